#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "platform/ui/InputField.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

class ProfileTest : public StartedGameTest {
 protected:
  void Open(std::string_view screen) {
    game->Show(screen);
    game->Frames(30);
  }

  void Tap(Vec2 point) {
    game->Down(point);
    game->Up(point);
  }

  void TapHead(int id) {
    Tap(game->FindAll("UIPlayerInfo", "head_" + std::to_string((id - 1) % 4)).at((id - 1) / 4).center);
  }

  void Rename(std::string_view name) {
    game->Tap("UIPlayerInfo", "@img_edit");
    const Ref<InputField> field = InputField::Focused();
    for (std::size_t left = field->GetText().size(); left > 0; --left) field->Backspace();
    game->Type(name);
  }

  std::optional<Vec2> FindLanguage(std::string_view name) {
    for (const VisibleNode& row : game->FindAll("UILanguage", "@txt_name")) {
      if (row.text == name) return row.center;
    }
    return std::nullopt;
  }
};

TEST_F(ProfileTest, ANameAvatarAndLanguageChosenByTouchSurviveARestart) {
  Open("UIPlayerInfo");
  const int head = PlayerInfoManager::Instance().GetHead() % 4 + 1;
  TapHead(head);
  Rename("Zoë");
  game->Tap("UIPlayerInfo", "@img_ok");
  game->UntilHidden("UIPlayerInfo");

  Open("UILanguage");
  EXPECT_FALSE(FindLanguage("ไทย"));
  for (int i = 0; i < 3; ++i) game->Drag({375, 1000}, {375, 300});
  game->Frames(120);
  Tap(FindLanguage("ไทย").value_or(Vec2{}));
  game->Tap("UILanguage", "@btn_close");
  game->UntilHidden("UILanguage");

  Restart();
  Open("UIPlayerInfo");
  EXPECT_EQ(game->Text("UIPlayerInfo", "@input_name"), "Zoë");
  EXPECT_EQ(game->Find("UIPlayerInfo", "@img_head").sprite, HeadSpritePath(head));
  EXPECT_EQ(LanguageManager::Instance().LanguageId(), Language::Thai);
  Open("UILanguage");
  EXPECT_TRUE(FindLanguage("ไทย"));
}

TEST_F(ProfileTest, LockedAvatarsAndOverlongNamesAreRefusedAndClosingChangesNothing) {
  Open("UIPlayerInfo");
  const PlayerInfo before = PlayerInfoManager::Instance().GetPlayerInfo();
  TapHead(5);
  EXPECT_EQ(game->Text("UIEffect", "@txt_tip"), "Unlocks at level 3");
  EXPECT_EQ(game->Find("UIPlayerInfo", "@img_head").sprite, HeadSpritePath(before.head));

  Rename("一二三四五六七a八bc");
  EXPECT_EQ(game->Text("UIPlayerInfo", "@input_name"), "一二三四五六七ab");

  TapHead(before.head % 4 + 1);
  game->Tap("UIPlayerInfo", "@btn_close");
  game->UntilHidden("UIPlayerInfo");
  EXPECT_EQ(PlayerInfoManager::Instance().GetHead(), before.head);
  EXPECT_FALSE(PlayerInfoManager::Instance().GetName().ends_with("ab"));
}

}  // namespace
}  // namespace tavinore
