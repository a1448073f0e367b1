#pragma once

#include <memory>

#include "platform/skeleton/Skeleton.h"
#include "play/board/RankMarker.h"
#include "tree/game/TreeGamePropManager.h"

namespace tavinore {

class CardEffects;

// A score milestone on the bar above the board. Reaching it brings its prop, or opens its card choice.
class UIPropItemBase : public RankMarker {
 public:
  // Null for a milestone of no known kind.
  static std::unique_ptr<UIPropItemBase> CreateScript(BoardScreen& screen, CardEffects& cards,
                                                      const TreeRankPropItem& conf);

  // What tells the three kinds apart.
  struct Kind {
    BlockGameItemType type;
    std::string_view path;
    std::string_view skeleton;
    std::string_view farClip;
    std::string_view nearClip;
    std::string_view reachedClip;
  };

  UIPropItemBase(BoardScreen& screen, CardEffects& cards, const Kind& kind, int score);

 private:
  void OnNormal() override;
  void OnNearBy() override { _sp->Loop(_kind.nearClip); }
  Task<> OnOverLoad(Seconds dt) override;

  CardEffects& _cards;
  const Kind& _kind;
  Ref<Skeleton> _sp = Find<Skeleton>(_kind.skeleton);
};

}  // namespace tavinore
