#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/ui/ScrollList.h"

namespace tavinore {

// The data source of a recycling list whose cells are Items: sub-views constructed from their root. Each cell
// view gets its Item the first time it is used.
template <class Item>
class ListSource {
 public:
  struct Rows {
    std::function<int()> count;
    std::function<float(int index)> size;
    std::function<void(Item& item, int index)> fill;
  };

  ListSource() = default;
  ListSource(const ListSource&) = delete;
  ListSource& operator=(const ListSource&) = delete;

  // Reload the list afterwards, and whenever the count or the sizes change.
  void Attach(const Ref<ScrollList>& list, const Ref<Node>& cellTemplate, Rows rows) {
    list->SetSource({
        .cellTemplate = cellTemplate,
        .count = std::move(rows.count),
        .cellSize = std::move(rows.size),
        .fill = [this, fill = std::move(rows.fill)](const Ref<Node>& cell,
                                                    int index) { fill(ItemOf(cell), index); },
    });
  }

  Item& ItemOf(const Ref<Node>& cell) {
    std::unique_ptr<Item>& item = viewDic[cell.Get()];
    if (!item || !item->Root()) item = std::make_unique<Item>(cell);
    return *item;
  }

 private:
  std::map<const Node*, std::unique_ptr<Item>> viewDic;
};

}  // namespace tavinore
