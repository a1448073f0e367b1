/*
 * Gives out the shared content and puts words on views, leaving texts without a tag as they are.
 */
#include "platform/sdk/local/LocalContent.h"

#include "platform/core/Global.h"
#include "platform/ui/Text.h"

namespace tavinore {

LocalContent& LocalContent::Get() {
  return Global<LocalContent>();
}

void LocalContent::Label(const Ref<Node>& view) const {
  for (const Ref<Text>& label : view->FindAll<Text>()) {
    if (!label->Tag().empty()) label->SetText(text(label->Tag()));
  }
}

}  // namespace tavinore
