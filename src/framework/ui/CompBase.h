#pragma once

#include <string_view>
#include <utility>

#include "platform/scene/Node.h"

namespace tavinore::inline Framework {

// The base of a sub-view or list cell: an object over a node that exists already. It finds its children as it
// is constructed:
//
//   Ref<Text> txt_name = Find<Text>("@txt_name");
class CompBase {
 public:
  explicit CompBase(Ref<Node> root) : transform(std::move(root)) {}
  CompBase(const CompBase&) = delete;
  CompBase& operator=(const CompBase&) = delete;

  const Ref<Node>& Root() const { return transform; }

 protected:
  ~CompBase() = default;

  template <class T = Node>
  Ref<T> Find(std::string_view path) const {
    return transform->Find<T>(path);
  }

 private:
  Ref<Node> transform;
};

}  // namespace tavinore::inline Framework
