/*
 * Drives the profile and language screens by touch and typing, then checks what is still true
 * after a restart. The fixture turns a head number or a language name into a tap, so each choice
 * passes through the same input handling as a player's. The managers are asked what was stored and
 * the screens what is drawn, because the two may differ: an empty stored name is drawn as a
 * default.
 */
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

  // Heads count from 1 and share four node names, so head 5 becomes head_0 with index 1, the
  // second match of that name.
  void TapHead(int id) {
    Tap(game->FindAll("UIPlayerInfo", "head_" + std::to_string((id - 1) % 4)).at((id - 1) / 4).center);
  }

  void Rename(std::string_view name) {
    game->Tap("UIPlayerInfo", "@img_edit");
    const Ref<InputField> field = InputField::Focused();
    // The length is read once before the loop, since the text shrinks with each press.
    for (std::size_t left = field->GetText().size(); left > 0; --left) field->Backspace();
    game->Type(name);
  }

  std::optional<Vec2> FindLanguage(std::string_view name) {
    for (const VisibleNode& row : game->FindAll("UILanguage", "@txt_name")) {
      if (row.text == name) return row.center;
    }
    return std::nullopt;
  }

  std::string LadderName() {
    Open("UIGameResult");
    // The name is not there as soon as the screen opens, so reading it without this wait could
    // find no node.
    game->WaitUntil([this] { return !game->FindAll("UIGameResult", "@txt_selfName").empty(); });
    const std::string name = game->Text("UIGameResult", "@txt_selfName");
    game->Show("UIHome");
    return name;
  }

  // Reads what the label draws, which is the default when the stored name is empty.
  std::string ShownName() { return game->Find("UIPlayerInfo", "@input_name").node.As<Text>()->ShownText(); }
};

class ChineseProfileTest : public ProfileTest {
 protected:
  ChineseProfileTest() { options.language = "ZhCN"; }
};

TEST_F(ProfileTest, ANameAvatarAndLanguageChosenByTouchSurviveARestart) {
  Open("UIPlayerInfo");
  // Gives a head from 1 to 4 that differs from the present one: 1 leads to 2, and 4 wraps round to
  // 1.
  const int head = PlayerInfoManager::Instance().GetHead() % 4 + 1;
  TapHead(head);
  Rename("Zoë");
  game->Tap("UIPlayerInfo", "@img_ok");
  game->UntilHidden("UIPlayerInfo");

  Open("UILanguage");
  // Shows that the drags below are needed: the row cannot be found until the list has moved.
  EXPECT_FALSE(FindLanguage("ไทย"));
  for (int i = 0; i < 3; ++i) game->Drag({375, 1000}, {375, 300});
  game->Frames(120);
  // A row that is not found becomes a tap at (0, 0), and the language check after the restart then
  // fails.
  Tap(FindLanguage("ไทย").value_or(Vec2{}));
  game->Tap("UILanguage", "@btn_close");
  game->UntilHidden("UILanguage");

  Restart();
  Open("UIPlayerInfo");
  EXPECT_EQ(game->Text("UIPlayerInfo", "@input_name"), "Zoë");
  EXPECT_EQ(game->Find("UIPlayerInfo", "@img_head").sprite, HeadSpritePath(head));
  EXPECT_EQ(LanguageManager::Instance().LanguageId(), Language::Thai);
  Open("UILanguage");
  // No drag this time, so the list has to open with the chosen language already in view.
  EXPECT_TRUE(FindLanguage("ไทย"));
}

TEST_F(ProfileTest, LockedAvatarsAndOverlongNamesAreRefusedAndClosingChangesNothing) {
  Open("UIPlayerInfo");
  const PlayerInfo before = PlayerInfoManager::Instance().GetPlayerInfo();
  TapHead(5);
  EXPECT_EQ(game->Text("UIEffect", "@txt_tip"), "Unlocks at level 3");
  EXPECT_EQ(game->Find("UIPlayerInfo", "@img_head").sprite, HeadSpritePath(before.head));

  // The 八 has no room left, yet the narrower b after it is still taken and the c is not. A
  // character that does not fit is skipped and does not end the input.
  Rename("一二三四五六七a八bc");
  EXPECT_EQ(game->Text("UIPlayerInfo", "@input_name"), "一二三四五六七ab");

  // An allowed choice this time, left through the close button and not @img_ok, so neither it nor
  // the typed name may be kept.
  TapHead(before.head % 4 + 1);
  game->Tap("UIPlayerInfo", "@btn_close");
  game->UntilHidden("UIPlayerInfo");
  EXPECT_EQ(PlayerInfoManager::Instance().GetHead(), before.head);
  EXPECT_FALSE(PlayerInfoManager::Instance().GetName().ends_with("ab"));
}

// Until the player names themselves the profile has no name, and the screens show the default of the language
// that is chosen now, not of the one that the first start had.
TEST_F(ChineseProfileTest, TheDefaultNameFollowsTheLanguageUntilThePlayerTypesOne) {
  Open("UIPlayerInfo");
  EXPECT_EQ(ShownName(), "你的昵称");
  game->Tap("UIPlayerInfo", "@btn_close");
  game->UntilHidden("UIPlayerInfo");
  EXPECT_EQ(LadderName(), "玩家");

  Restart();  // Which also ends the result screen's award popups.
  Open("UILanguage");
  Tap(FindLanguage("English").value_or(Vec2{}));
  game->Tap("UILanguage", "@btn_close");
  game->UntilHidden("UILanguage");
  Restart();
  EXPECT_EQ(LanguageManager::Instance().LanguageId(), Language::UsEN);
  // The default must not have been written into the profile, or it would stay in the old language.
  EXPECT_EQ(PlayerInfoManager::Instance().GetName(), "");
  Open("UIPlayerInfo");
  EXPECT_EQ(ShownName(), "Your name");
  game->Tap("UIPlayerInfo", "@btn_close");
  game->UntilHidden("UIPlayerInfo");
  EXPECT_EQ(LadderName(), "Player");
  Open("UITreeRank");
  EXPECT_EQ(game->Text("UITreeRank", "@txt_selfName"), "Player");

  Restart();
  Open("UIPlayerInfo");
  Rename("Mei");
  game->Tap("UIPlayerInfo", "@img_ok");
  game->UntilHidden("UIPlayerInfo");
  Restart();
  EXPECT_EQ(PlayerInfoManager::Instance().GetName(), "Mei");
  EXPECT_EQ(LadderName(), "Mei");
}

}  // namespace
}  // namespace tavinore
