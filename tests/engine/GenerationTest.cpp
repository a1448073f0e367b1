/*
 * Checks how block groups are dealt from the tables and how those tables are parsed. Score and
 * easing choose a level, the level gives a shape pool and weighted rules, and the drawn rule says
 * how many of the three shapes should clear lines, merely fit, or be free. Tests edit a small set
 * of tables in memory, and an edit takes effect only after Load() or Use() has passed it as JSON
 * to the shared configuration. The board is set separately through SetBoard, and a fixed seed
 * makes the random deals repeatable.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/utils/RandUtils.h"
#include "engine/GameConfigManager.h"
#include "engine/logic/BlockGenerator.h"
#include "framework/LogManager.h"
#include "support/Boards.h"
#include "support/SmallTables.h"
#include "tree/game/TreeGameConfigManager.h"

namespace tavinore {
namespace {

using namespace SmallTables;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr CellMask kFull = ~CellMask{0};
constexpr int kDeals = 100;

class GenerationTest : public testing::Test {
 protected:
  // Runs after the members are initialised, so the generator already refers to the configuration
  // when Load() first fills it. Later loads reach the same generator too, with no need to build a
  // new one.
  GenerationTest() {
    LogManager::Instance().SetLogLevel(LogLevel::Publish);
    RandUtils::SetSeed(1);
    Load();
  }
  ~GenerationTest() override { DestroyGlobals(); }

  static GameConfigManager& Config() { return GameConfigManager::Instance(); }
  void Load() const { Config().LoadConfig(Json::ToJson(tables)); }
  // Rewrites only the first pool and the first rule, which a deal at score 0 uses. The strings are
  // lists of "id,weight" for the pool and "count,weight" for the two counts, so "3,1" means a
  // count of 3 with weight 1.
  void Use(std::string pool, std::string clearCounts, std::string downCounts) {
    tables.BlockPoolConf[0].BlockWeight = std::move(pool);
    tables.BlockRandConf[0] = {1, 1, std::move(clearCounts), std::move(downCounts)};
    Load();
  }

  // Drops the order of the groups, since tests care only about which shapes came and how often. A
  // colour outside the range from Green to Yellow is not counted, so it fails the check just as a
  // repeated colour does.
  static std::multiset<int> Shapes(const std::vector<BlockGroupItem>& groups) {
    std::multiset<int> shapes;
    std::set<int> colors;
    for (const BlockGroupItem& group : groups) {
      shapes.insert(group.id);
      if (group.color >= BlockColor::Green && group.color <= BlockColor::Yellow) colors.insert(group.color);
    }
    EXPECT_EQ(colors.size(), groups.size()) << "Each group has a colour of its own.";
    return shapes;
  }
  // Every outcome of many deals.
  std::set<std::multiset<int>> Deals() {
    std::set<std::multiset<int>> deals;
    for (int i = 0; i < kDeals; ++i) deals.insert(Shapes(generator.Deal(game, false, 0)));
    return deals;
  }
  static auto Three(int a, int b, int c) { return std::multiset{a, b, c}; }

  gameconf::GameConfig tables = Normal();
  BlockGenerator generator{Config()};
  GameData game;
};

TEST_F(GenerationTest, TheScoreAndTheEasingChooseThePool) {
  // The first level ends at 100 inclusive. An easing of 5 either way goes past the ends of the
  // three levels and is held at 1 or 3. Each pool here yields the shape numbered like its level,
  // which makes the chosen pool visible.
  const struct {
    int score, easing, difficulty;
  } cases[] = {{0, 0, 1}, {100, 0, 1}, {101, 0, 2}, {10'000, 0, 2}, {101, -5, 1}, {101, 5, 3}};
  for (const auto& c : cases) {
    game = {.nowScore = c.score};
    EXPECT_EQ(generator.Deal(game, false, c.easing).at(0).id, c.difficulty) << c.score << " " << c.easing;
    EXPECT_EQ(game.blockDifficult.difficultId, c.difficulty);
  }
}

TEST_F(GenerationTest, AnEasedDealTakesTheLowerPoolButKeepsTheDriftedWeights) {
  // Reads as rule 1, weight 10, plus 0 when another rule is drawn, minus 1 when it is drawn
  // itself. Two deals therefore take the weight from 10 to 9 to 8, even though the second one
  // draws its shapes from the lower pool.
  tables.BlockDifficultConf[1].NormalRand = "1,10,0,1";
  Load();
  game.nowScore = 101;
  generator.Deal(game, false, 0);
  EXPECT_EQ(generator.Deal(game, false, -1).at(0).id, kDot);
  EXPECT_EQ(game.blockDifficult.difficultId, 2);
  EXPECT_EQ(game.blockDifficult.normal->items.at(0).rate, 8);
  generator.Deal(game, false, 1);
  EXPECT_EQ(game.blockDifficult.normal->items.at(0).rate, 10) << "A higher level starts afresh.";
}

TEST_F(GenerationTest, CompensationsAddUpAndRunOut) {
  // Each call uses up one turn of both counters. The first gives 10 - 2 = 8 from the refresh, the
  // second 0 - 1 = -1 because only the revive has a turn left, and the third has neither, so the
  // new best alone gives 5 once the score is 400.
  game = {.nowScore = 399, .showNewScore = true, .reviveRemainDiffCnt = 2, .refreshRemainDiffCnt = 1};
  EXPECT_EQ(generator.DifficultDiff(game, 10), 8) << "Of both props the lower counts.";
  EXPECT_EQ(generator.DifficultDiff(game, 0), -1);
  game.nowScore = 400;
  EXPECT_EQ(generator.DifficultDiff(game, 0), 5);
  EXPECT_EQ(game.reviveRemainDiffCnt, 0);
  EXPECT_EQ(game.refreshRemainDiffCnt, 0);

  GameSimulateConfig::Instance().Revive_Difficult_Diff = 1;
  // Without showNewScore a score of 400 adds nothing, so only the revive setting of 1 could change
  // the result, and a positive one is cut to 0.
  game = {.nowScore = 400, .reviveRemainDiffCnt = 1};
  EXPECT_EQ(generator.DifficultDiff(game, 0), 0) << "A revive never makes a deal harder.";
}

TEST_F(GenerationTest, EachSituationDrawsFromItsOwnColumn) {
  using Row = gameconf::BlockDifficultConfDefine;
  const struct {
    bool inFreeze, refresh;
    int energy, filled, combo;
    std::string Row::* column;
  } cases[] = {{true, true, 5, 32, 3, &Row::DiamondRand},      {false, true, 5, 32, 3, &Row::ReflashRand},
               {false, false, 5, 32, 3, &Row::DiamondPreRand}, {false, false, 4, 32, 3, &Row::ComboRand},
               {false, false, 5, 31, 3, &Row::ComboRand},      {false, false, 4, 31, 2, &Row::NormalRand}};
  for (const auto& c : cases) {
    tables = Normal();
    // Only the column under test starts at 1000 and loses 1 when drawn. Finding 999 afterwards
    // proves that this column was used, whichever shapes were dealt.
    tables.BlockDifficultConf[0].*c.column = "1,1000,0,1";
    Load();
    SetBoard((CellMask{1} << c.filled) - 1);
    game = {.comboData = {c.combo}, .energy = c.energy, .maxEnergy = 10, .inFreeze = c.inFreeze};
    generator.Deal(game, c.refresh, 0);
    EXPECT_THAT(Json::ToJson(game.blockDifficult), HasSubstr(R"("rate":999)")) << "Case " << &c - cases;
  }
}

TEST_F(GenerationTest, WeightsDriftAfterEveryDrawAndNoWeightMeansRuleOne) {
  // The fields are rule, weight, gain when not drawn and loss when drawn. Only the first entry has
  // weight, so rule 7 comes up, and both entries of rule 7 pay: 10 - 4 = 6 and 0 - 1 = -1, while
  // rule 8 gains 2.
  BlockDifficultItem rules{{{7, 10, 2, 4}, {8, 0, 2, 4}, {7, 0, 2, 1}}};
  const auto rates = [&rules] {
    return std::vector{rules.items[0].rate, rules.items[1].rate, rules.items[2].rate};
  };
  EXPECT_EQ(BlockGenerator::GetRandomBlockRandId(rules), 7);
  EXPECT_THAT(rates(), ElementsAre(6, 2, -1));

  // No weight is positive, so rule 1 is the fallback. It still pays its loss, 0 - 4 = -4, and the
  // others still gain, -9 + 2 = -7.
  rules = {{{7, -9, 2, 4}, {8, 0, 2, 4}, {1, 0, 2, 4}}};
  EXPECT_EQ(BlockGenerator::GetRandomBlockRandId(rules), 1);
  EXPECT_THAT(rates(), ElementsAre(-7, 2, -4));
}

TEST_F(GenerationTest, TheCountsAlwaysAddUpToThree) {
  const struct {
    int clear, down;
    std::array<int, 3> counts;
  } cases[] = {{4, 2, {3, 0, 0}}, {1, 5, {1, 2, 0}}, {-1, 1, {0, 1, 2}}, {1, -1, {1, 0, 2}}};
  for (const auto& c : cases) {
    // The leading entry with count 2 has weight 0, so it must never be picked.
    const auto counts = BlockGenerator::RandomRandRule({{{2, 0}, {c.clear, 1}}, {{c.down, 1}}});
    EXPECT_EQ((std::array{counts.clearCnt, counts.downCnt, counts.randCnt}), c.counts);
  }
}

TEST_F(GenerationTest, ADealHoldsTheShapesThatItsRuleAsksFor) {
  // The bar clears the first row, the dot only fits, and the square fits nowhere.
  CellMask chequered = 0;
  for (const Block cell : kAllBlocks) chequered |= (cell.row + cell.column) % 2 == 1 ? MaskOf(cell) : 0;
  SetBoard((chequered | RowMask(0)) & ~CellMask{0b111});
  const std::string pool = "1,10;2,10;3,10";
  Use(pool, "3,1", "0,1");
  EXPECT_THAT(Deals(), ElementsAre(Three(kBar, kBar, kBar)));
  Use(pool, "2,1", "1,1");
  // Two shapes must clear, which only the bar can do. The third must merely fit, so it may be the
  // dot or the bar.
  EXPECT_THAT(Deals(), ElementsAre(Three(kDot, kBar, kBar), Three(kBar, kBar, kBar)));
  // With the dot at weight 0, the fitting shape is the bar as well. The third is free and may
  // therefore be the square that fits nowhere.
  Use("1,0;2,10;3,10", "1,1", "1,1");
  EXPECT_THAT(Deals(), ElementsAre(Three(kBar, kBar, kBar), Three(kBar, kBar, kSquare)));

  SetBoard(chequered);
  Use(pool, "2,1", "1,1");
  EXPECT_THAT(Deals(), ElementsAre(Three(kDot, kDot, kDot))) << "With nothing to clear, they at least fit.";
}

TEST_F(GenerationTest, AShapeThatCouldClearFiveLinesIsNoClearingCandidate) {
  tables.BlockConf.push_back({4, "0,0;0,1;0,2;0,3"});
  Use("2,1;4,1000", "3,1", "0,1");
  // The bar of three clears three columns here, and the bar of four clears four and the row.
  SetBoard(kFull << 4);
  EXPECT_THAT(Deals(), ElementsAre(Three(kBar, kBar, kBar)));
}

TEST_F(GenerationTest, ADealOrAFillIsNeverShort) {
  SetBoard(kFull);
  // Nothing clears or fits on a full board, so the choice falls back to the weights. A shape of
  // weight 0 stays out beside one that has weight, but still comes when the pool holds nothing
  // else.
  for (const char* pool : {"2,0;3,10", "3,0"}) {
    Use(pool, "3,1", "0,1");
    EXPECT_THAT(Deals(), ElementsAre(Three(kSquare, kSquare, kSquare)));
    EXPECT_THAT(Shapes(generator.Fill(game, 2)), ElementsAre(kSquare, kSquare));
  }
}

TEST_F(GenerationTest, AFillHasAShapeThatFitsFromTheHeldLevelsPool) {
  tables.BlockPoolConf[1].BlockWeight = "1,1;3,100000";
  Load();
  // The score stays 0, which alone would mean level 1, so the shapes can come from the second pool
  // only through the level held in the game.
  game = {.blockDifficult = Config().ParseBlockDifficult(2)};
  // One cell is free. The weights strongly favour the square, so the dot comes because one shape
  // of the fill has to fit, while the other follows the weights.
  SetBoard(kFull << 1);
  EXPECT_THAT(Shapes(generator.Fill(game, 2)), ElementsAre(kDot, kSquare));
}

TEST_F(GenerationTest, EmptyPartsAndPartsOfTheWrongLengthAreSkipped) {
  // Parts are split and their length checked before any number is read: "x" is skipped here,
  // whereas "1,x,1,1" has the right length and makes a load fail.
  tables.BlockDifficultConf[0].NormalRand = "1,50,5,10;1,2,3;1,40,5,10;x";
  tables.BlockConf[0].Coordinate = "0,0;;0,1;7";
  Use("3,10;2,20;", "0,1;", "3,1");
  EXPECT_EQ(Config().ParseBlockDifficult(1).normal->items.size(), 2U);
  EXPECT_THAT(Config().GetBlockShapeById(kDot).Offsets(), ElementsAre(Block{0, 0}, Block{0, 1}));
  EXPECT_EQ(Config().GetBlockPoolById(10).size(), 2U);
  EXPECT_EQ(Config().GetNearByScoreDiff(), 153);
}

TEST_F(GenerationTest, AFaultyTableFailsTheLoadWithItsPlaceNamed) {
  // Rows are counted from 1 in the messages and from 0 in the vectors. Each function spoils a
  // fresh copy of the tables, so a case shows just its own fault. Entries ending in a colon leave
  // the rest of the message open.
  const std::pair<const char*, void (*)(gameconf::GameConfig&)> cases[] = {
      {"BlockDifficultConf: row 2 is missing", [](auto& t) { t.BlockDifficultConf[1].Id = 9; }},
      {"BlockDifficultConf row 2: there is no pool 20", [](auto& t) { t.BlockPoolConf[1].BlockPool = 2; }},
      {"BlockDifficultConf row 3: there is no rule 6",
       [](auto& t) { t.BlockDifficultConf[2].ComboRand = "6,1,1,1"; }},
      {"BlockDifficultConf row 1: ", [](auto& t) { t.BlockDifficultConf[0].NormalRand = "1,x,1,1"; }},
      {"BlockPoolConf row 3: there is no shape 3", [](auto& t) { t.BlockConf.pop_back(); }},
      {"BlockPoolConf row 1: ", [](auto& t) { t.BlockPoolConf[0].BlockWeight = "1"; }},
      {"BlockPoolConf row 2: the pool is empty", [](auto& t) { t.BlockPoolConf[1].BlockWeight = ""; }},
      {"BlockRandConf row 1: ", [](auto& t) { t.BlockRandConf[0].ClearBlock = "one,1"; }},
      {"BlockConf row 2: ", [](auto& t) { t.BlockConf[1].Coordinate = "0,0;0,8"; }},
      {"ScoreConf: row 16 is missing", [](auto& t) { t.ScoreConf.pop_back(); }},
      {"RangeConf is empty", [](auto& t) { t.RangeConf.clear(); }},
      {"SuperConf is empty", [](auto& t) { t.SuperConf.clear(); }},
      {"GameRankTypeConf is empty", [](auto& t) { t.GameRankTypeConf.clear(); }},
      {"GameRankConf row 4: minPoint", [](auto& t) { t.GameRankConf[3].maxPoint = 0; }},
      {"GameGlobclConf Revive_MaxCnt", [](auto& t) { t.GameGlobclConf.pop_back(); }},
      {"GameGlobclConf Refresh_Difficult", [](auto& t) { t.GameGlobclConf[0].Value = "1"; }},
      {"GuideConf needs a row", [](auto& t) { t.GuideConf.pop_back(); }},
      {"GuideConf row 2: TargetPos", [](auto& t) { t.GuideConf[1].TargetPos = "0,0;1,0;2,0"; }},
  };
  for (const auto& [place, spoil] : cases) {
    tables = Normal();
    spoil(tables);
    EXPECT_THAT([this] { Load(); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::string("/GameConf.json: ") + place)));
  }
}

TEST_F(GenerationTest, TheTreeModesFaultsNameItsOwnFileAndTables) {
  // Follows the same scheme with another manager, so the message must start from that mode's own
  // file name and table names.
  const std::pair<const char*, void (*)(gameconf::TreeGameConfig&)> cases[] = {
      {"TreeScoreConf: row 16", [](auto& t) { t.TreeScoreConf.pop_back(); }},
      {"TreeMagicConf row 4: ",
       [](auto& t) { t.TreeMagicConf = {{.Id = 4, .cardId = 1, .value = "x", .cardGroupId = 1}}; }},
      {"TreeRankPropConf row 2: propType", [](auto& t) { t.TreeRankPropConf = {{2, 100, 4}}; }},
  };
  for (const auto& [place, spoil] : cases) {
    gameconf::TreeGameConfig tree = Tree();
    spoil(tree);
    EXPECT_THAT([&] { TreeGameConfigManager::Instance().LoadConfig(Json::ToJson(tree)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::string("/TreeGameConf.json: ") + place)));
  }
}

}  // namespace
}  // namespace tavinore
