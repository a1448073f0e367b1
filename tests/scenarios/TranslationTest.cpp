/*
 * Checks every language in two ways: the table must hold a proper translation for each English
 * text, and each text must turn up somewhere in the game and be readable there. The second test
 * leads a proofreader through messages, effects, ads and every screen of the catalogue. Texts that
 * these do not bring up by themselves are put into their nodes from the two lists of alternatives.
 * The proofreader belongs to the fixture and not to the game, so what it has met adds up across
 * the restarts between screens.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "app/language/LanguageManager.h"
#include "app/ui/QuickUIManager.h"
#include "platform/assets/Assets.h"
#include "platform/host/Host.h"
#include "platform/sdk/local/LocalContent.h"
#include "playtest/ScreenCatalog.h"
#include "support/Proofreader.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

// In the order of Language.
constexpr std::array<const char*, kLanguageCount> kColumns{
    "ArAE", "ZhCN",   "ZhTC",    "UsEN", "Spanish", "Jp",      "Korea",  "Brasil", "French", "Turkish",
    "Ina",  "German", "Italian", "VN",   "Russian", "Finnish", "Polish", "Dutch",  "Thai",   "MAS"};

// A row without this column gives an empty text instead of an error, so the first test can report
// it by its id.
std::map<int, std::string> ReadColumn(const char* column) {
  const auto table =
      nlohmann::json::parse(Assets::ReadBytes("Assets/AssetPackage/Config/LocalizationConf.json"));
  std::map<int, std::string> texts;
  for (const auto& row : table.at("LanguageConf")) texts[row.at("Id")] = row.value(column, "");
  return texts;
}

// Counts places and not kinds: "%s of %s" gives 2.
int CountMarkers(const std::string& text) {
  int count = 0;
  for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 1)) ++count;
  return count;
}

// Both ends are included: Ids(100124, 100126) gives three ids. The last must not be less than the
// first.
std::vector<int> Ids(int first, int last) {
  std::vector<int> ids(last - first + 1);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

// Texts that the catalogue's samples do not bring up, each with the node that shows it in play.
struct Alternatives {
  std::string_view place;  // A screen or a view.
  std::string_view node;
  std::vector<int> ids;
};

// A screen may have several entries, and all of them are tried. The place must match the
// catalogue's name exactly, or the entry is passed over and its texts are reported as unmet.
const std::vector<Alternatives> kInScreens{
    {"UIBuyProp", "@txt_title", {100088}},
    {"UICollectAward", "@txt_desc", Ids(110111, 110118)},
    {"UIFeedBack", "@input_content", {100101}},
    {"UIGameDie", "@txt_title", {100023, 100266}},
    {"UIGameMagicTime", "@txt_title", Ids(117101, 117118)},
    {"UIGameMagicTime", "@txt_desc", Ids(117201, 117211)},
    {"UIGameRank", "@txt_name", {111025, 117002}},
    {"UIGameResult", "@txt_ranking", Ids(110101, 110108)},
    {"UILucky", "@txt_video", {100062, 100087}},
    {"UIMoreGame", "@txt_download", {113003}},
    {"UIPlayerInfo", "@input_name", {112002}},
    {"UIStar", "@txt_txt1", {100005, 100010, 100011}},
    {"UITask", "@txt_conent", Ids(114001, 114005)},
    {"UITask", "@txt_conent", {100158, 100159}},
    {"UITask", "@txt_remainTime", {100243}},
    {"UITreeRule", "@txt_content", Ids(100124, 100126)},
};

// These views are made on their own from their prefabs, without playing the moves that would bring
// them up.
const std::vector<Alternatives> kInEffects{
    {"Game/Effect/BlockClearChat.prefab", "@txt_label", Ids(110001, 110005)},
    {"Game/Effect/BlockCombo.prefab", "@txt_label", {110006}},
    {"Game/Effect/BlockClearScreen.prefab", "@txt_label", {110007}},
    {"Game/Effect/GameMaxScore.prefab", "@txt_label", {110008}},
};

class TranslationTest : public StartedGameTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kSample = 50;  // For every number.
  // This text takes a name as its first value, so it is given the name text, itself filled in, and
  // the number comes second.
  static constexpr int kUsePropText = 114002;
  static constexpr int kRefreshNameText = 100158;

  void SetUp() override {
    StartedGameTest::SetUp();
    LanguageManager::Instance().SetLanguageId(static_cast<Language>(GetParam()));
    // The same parameter picks the language and the column, so kColumns has to keep the order of
    // Language. A wrong order would compare the screens with another language's texts.
    texts = ReadColumn(kColumns.at(GetParam()));
    // Made here and not in the constructor, because it needs the column that has just been read.
    reader.emplace(texts);
  }

  // Long enough for the slowest screen to reveal its last text.
  void Watch(int seconds) {
    constexpr int kLooksPerSecond = 4;
    // Looks four times a second, so that a text which is shown only briefly is met too. Five
    // seconds make 20 looks.
    for (int look = 0; look < seconds * kLooksPerSecond; ++look) {
      game->Frames(Driver::kFramesPerSecond / kLooksPerSecond);
      reader->Read(Scene::Canvas());
      reader->Read(Scene::Overlay());
    }
  }

  // Each text is read while it stands in its real node, so its fit is judged with that node's size
  // and font. The next one replaces it, and the last one stays.
  void Try(const Ref<Node>& root, const Alternatives& alternatives) {
    const Ref<Text> text = root->Find<Text>(alternatives.node);
    for (const int id : alternatives.ids) {
      text->SetText(id == kUsePropText ? Localized(id, Localized(kRefreshNameText), kSample)
                                       : Localized(id, kSample, kSample));
      reader->Read(root);
    }
  }

  void ReadScreens() {
    for (const auto& [screen, show] : MakeScreenCatalog()) {
      SCOPED_TRACE(screen);
      Restart();  // Which also ends the system screens, under which the game stands still.
      game->Show(screen);
      Watch(5);
      for (const Alternatives& alternatives : kInScreens) {
        // The first node listed stands for the screen's root, in which the text's node is then
        // searched.
        if (alternatives.place == screen) Try(game->Nodes(screen).front().node, alternatives);
      }
    }
  }

  void ReadEffectsAndAds() {
    for (const Alternatives& effect : kInEffects) Try(game->View(effect.place), effect);
    for (const char* kind : {"Ad", "Banner"}) {
      for (const char* theme : {"Blocks", "Tree", "Treasure"}) {
        // Two kinds and three themes make six views, such as AdBlocks and BannerTree.
        const Ref<Node> view = game->View(fmt::format("Services/UI/{}{}.prefab", kind, theme));
        // The view has to be labelled before it is read, as it is read only once.
        LocalContent::Get().Label(view);
        reader->Read(view);
      }
    }
  }

  void ReadMessages() {
    for (const int id : {100089, 100102, 100103, 100141, 100242}) {
      QuickUIManager::Instance().ShowTips(Localized(id, kSample));
    }
    // The message takes a path, so a long one stands in for the number to try its fit.
    Host::Notify(Localized(119001, "/home/me/.local/share/tavinore/save.damaged"));
    Watch(1);
  }

  std::map<int, std::string> texts;
  std::optional<Proofreader> reader;
};

TEST_P(TranslationTest, EveryTextIsTranslatedWithItsMarkers) {
  // Goes through the English rows, so an id is checked even when its translation is empty.
  for (const auto& [id, english] : ReadColumn("UsEN")) {
    EXPECT_NE(texts.at(id), "") << id;
    // With a marker too few a value would be lost, and with one too many a place would stay
    // unfilled.
    EXPECT_EQ(CountMarkers(texts.at(id)), CountMarkers(english)) << id;
    // Single words and short names may well be the same in two languages.
    const bool isSentence = std::ranges::count(english, ' ') >= 2;
    // Two spaces, so three words or more, make a sentence. English is left out because it would be
    // compared with itself.
    EXPECT_FALSE(isSentence && texts.at(id) == english && static_cast<Language>(GetParam()) != Language::UsEN)
        << id;
  }
}

TEST_P(TranslationTest, EveryTextIsShownSomewhereAndCanBeRead) {
  ReadMessages();
  ReadEffectsAndAds();
  ReadScreens();
  EXPECT_TRUE(reader->Faults().empty()) << reader->Faults();
  // A text new to the table fails here until a screen, a message or one of the lists above shows
  // it.
  EXPECT_THAT(reader->Unmet(), testing::IsEmpty())
      << "Remove these texts, or say above where they are shown.";
}

// The column names become the names of the test cases, so a failure tells its language.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::Range(0, kLanguageCount),
                         [](const auto& language) { return kColumns.at(language.param); });

}  // namespace
}  // namespace tavinore
