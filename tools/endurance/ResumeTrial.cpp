// A move killed in each of its frames, resumed, and compared with the same move left alone.
//
// One run plays a staged position's move and leaves it alone until it is through, keeping the store as a kill
// after each frame would leave it: the writer's commit of that frame, and no later one. Every store that
// differs from those before it is then resumed by a game of its own, which must reach what the move left
// alone reached.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "app/flow/InitManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "endurance/CalmPlayer.h"
#include "endurance/Saves.h"
#include "endurance/StagedGame.h"
#include "endurance/Trial.h"
#include "engine/GameConfigManager.h"
#include "engine/board/GameAlgorithm.h"
#include "play/board/BoardScreen.h"
#include "services/ads/VideoManager.h"
#include "services/props/PropManager.h"
#include "support/TemporaryDirectory.h"
#include "tree/event/TreeManager.h"
#include "tree/game/TreeGameConfigManager.h"

namespace tavinore::endurance {
namespace {

constexpr int kLongestMove = 8 * Session::kSecond;
// A dialog that waits for the player is left up this long, for what flies beneath it to land.
constexpr int kUnderADialog = 2 * Session::kSecond;
constexpr int kAdPatience = 60 * Session::kSecond;
constexpr int kPreferred = 4;  // The weight of a drop that takes a prop or completes a line.
constexpr std::string_view kCards = "UIGameMagicTime";
constexpr std::string_view kEnded = "ended";
constexpr std::string_view kInPlay = "in play";
constexpr std::string_view kAtRevive = "at the revive popup";
constexpr std::string_view kChoosing = "choosing a card";

// What a move settles. Of a game that has ended only what outlasts it counts.
struct Settled {
  std::string outcome;
  std::vector<int> board;
  int score = 0;
  int combo = 0;
  int energy = 0;
  int maxEnergy = 0;
  bool inFreeze = false;
  int freezeTurns = 0;
  int groups = 0;
  std::vector<int> shapes;  // Those waiting, sorted: a deal after a restart may differ.
  bool anyFits = false;
  std::vector<BlockGameItem> props;
  int revives = 0;
  int refreshes = 0;
  int gold = 0;
  int water = 0;  // Banked or poured.
  Json::IntMap stacks;
  int pendingChoices = 0;
  int nextChoice = 0;
  JSON_FIELDS(outcome, board, score, combo, energy, maxEnergy, inFreeze, freezeTurns, groups, shapes, anyFits,
              props, revives, refreshes, gold, water, stacks, pendingChoices, nextChoice)
};

// What the run left alone hands to the resumed ones.
struct Case {
  bool moved = false;
  GameMode mode = GameMode::Normal;
  std::string position;
  std::string move;
  std::int64_t time = 0;
  std::vector<BlockGameItem> propsBefore;
  std::vector<Block> dropped;
  Settled alone;
  std::vector<int> frames;  // Those whose store is new, counted from 1 for the frame of the release.
  int lastFrame = 0;        // Of the move.
  JSON_FIELDS(moved, mode, position, move, time, propsBefore, dropped, alone, frames, lastFrame)
};

std::filesystem::path StoreOf(const std::filesystem::path& scratch, int frame) {
  return scratch / fmt::format("frame-{}", frame);
}

std::string Outcome(const BoardScreen& screen, const Driver& game) {
  switch (screen.Phase()) {
    case GameState::Wait_Start: return std::string(kEnded);
    case GameState::Wait_Revive: return std::string(kAtRevive);
    case GameState::InGame: return std::string(game.IsShown(kCards) ? kChoosing : kInPlay);
    default: return fmt::format("waiting in state {}", static_cast<int>(screen.Phase()));
  }
}

Settled Observe(Session& session, GameMode mode) {
  const BoardScreen* screen = BoardScreen::Shown();
  if (!screen || screen->Mode() != mode) throw std::runtime_error("the game screen has gone");
  const GameView view = session.Game().Game();
  const GameData& data = view.data;
  const bool ended = screen->Phase() == GameState::Wait_Start;
  // The tree screen pours what is banked, and a resumed game is entered through it.
  const TreeInfo& tree = TreeManager::Instance().GetInfo();
  Settled settled{.outcome = Outcome(*screen, session.Game()),
                  .board = {view.board.begin(), view.board.end()},
                  .score = ended ? screen->Logic().NowScore() : data.nowScore,
                  .groups = static_cast<int>(ended ? view.groups.size() : data.blockGroupItems.size()),
                  .revives = PropManager::Instance().GetPropCnt(PropId::BooomPropId),
                  .refreshes = PropManager::Instance().GetPropCnt(PropId::RefreshPropId),
                  .gold = PlayerInfoManager::Instance().GetGold(),
                  .water = SaturatingAdd(tree.waterCnt, tree.saveWaterCnt)};
  for (const GameView::Group& group : view.groups) {
    settled.shapes.push_back(group.id);
    settled.anyFits =
        settled.anyFits || GameAlgorithm::Instance().CanDown(group.shape, !ended && data.inFreeze);
  }
  std::ranges::sort(settled.shapes);
  if (ended) return settled;
  settled.combo = data.comboData._comboCnt;
  settled.energy = data.energy;
  settled.maxEnergy = data.maxEnergy;
  settled.inFreeze = data.inFreeze;
  settled.freezeTurns = data.remainFreezeCnt;
  settled.props = view.props;
  if (mode == GameMode::Tree) {
    const TreeCardInfo& cards = TreeCardManager::Instance().GetInfo();
    std::ranges::copy_if(cards.addLimitMap, std::back_inserter(settled.stacks),
                         [](const auto& entry) { return entry.second != 0; });
    std::ranges::sort(settled.stacks);
    settled.pendingChoices = cards.remainCardCnt;
    settled.nextChoice = cards.cardCnt;
  }
  return settled;
}

// Until the game has ended, or a dialog that waits for the player has been up for a while, or the longest
// move is through.
void LeaveAlone(Session& session, const std::function<void()>& afterFrame = {}) {
  for (int frame = 0, underDialog = 0; frame < kLongestMove && underDialog < kUnderADialog; ++frame) {
    const BoardScreen* screen = BoardScreen::Shown();
    if (!screen) throw std::runtime_error("the game screen has gone");
    if (screen->Phase() == GameState::Wait_Start) return;
    if (screen->Phase() == GameState::Wait_Revive || session.Game().IsShown(kCards)) ++underDialog;
    session.Game().Frames(1);
    if (afterFrame) afterFrame();
  }
}

// Both runs have the same ads, so that a revive is offered in both or in neither.
void StartUp(Session& session, GameMode mode) {
  Driver& game = session.Game();
  game.WaitUntil([] { return InitManager::Instance().InitFinish; });
  game.WaitUntil([] { return VideoManager::Instance().CanVideoPlay(VideoAwardLevel::Low); }, kAdPatience);
  CalmPlayer(session).Enter(mode);
}

std::string Describe(const BlockGameItem& prop) {
  if (prop.type == BlockGameItemType::Energy) return fmt::format("energy {}", prop.value);
  return prop.type == BlockGameItemType::Copy ? "copy" : "card";
}

// Props that lay there before the move must be where they were; those planted since are on cells of chance,
// which may be those that the drop took a prop from.
std::pair<std::vector<std::string>, std::vector<std::string>> SplitProps(
    const std::vector<BlockGameItem>& props, const Case& played) {
  std::vector<std::string> kept;
  std::vector<std::string> planted;
  for (const BlockGameItem& prop : props) {
    const bool wasThere =
        std::ranges::count(played.dropped, prop.block) == 0 &&
        std::ranges::any_of(played.propsBefore, [&prop](const BlockGameItem& old) {
          return old.block == prop.block && old.type == prop.type && old.value == prop.value;
        });
    if (wasThere)
      kept.push_back(
          fmt::format("{} at row {}, column {}", Describe(prop), prop.block.row, prop.block.column));
    if (!wasThere) planted.push_back(Describe(prop));
  }
  std::ranges::sort(planted);
  return {kept, planted};
}

std::vector<std::string> Differences(const Settled& alone, const Settled& killed, const Case& played) {
  std::vector<std::string> lines;
  const auto compare = [&lines](std::string_view field, const auto& left, const auto& resumed) {
    if (left != resumed) lines.push_back(fmt::format("{}: left alone {} vs killed {}", field, left, resumed));
  };
  // With other groups dealt, the end test may rightly decide otherwise.
  if (alone.shapes == killed.shapes) compare("outcome", alone.outcome, killed.outcome);
  if (alone.board != killed.board) {
    const std::string leftText = Picture(alone.board, {});
    const std::string resumedText = Picture(killed.board, {});
    const std::vector<std::string_view> left = StringUtils::Split(leftText, '\n');
    const std::vector<std::string_view> resumed = StringUtils::Split(resumedText, '\n');
    lines.emplace_back("board: left alone vs killed");
    for (int row = 0; row < kBoardSize; ++row)
      lines.push_back(fmt::format("{}   {}", left.at(row), resumed.at(row).substr(2)));
  }
  compare("score", alone.score, killed.score);
  compare("waiting groups", alone.groups, killed.groups);
  compare("revive cards", alone.revives, killed.revives);
  compare("refreshes", alone.refreshes, killed.refreshes);
  compare("gold", alone.gold, killed.gold);
  compare("water", alone.water, killed.water);
  if (alone.outcome == kEnded || killed.outcome == kEnded) return lines;
  compare("combo", alone.combo, killed.combo);
  compare("energy", alone.energy, killed.energy);
  compare("bar size", alone.maxEnergy, killed.maxEnergy);
  compare("in a freeze", alone.inFreeze, killed.inFreeze);
  compare("freeze turns left", alone.freezeTurns, killed.freezeTurns);
  const auto [keptAlone, plantedAlone] = SplitProps(alone.props, played);
  const auto [keptKilled, plantedKilled] = SplitProps(killed.props, played);
  compare("props on the board", keptAlone, keptKilled);
  compare("props planted", plantedAlone, plantedKilled);
  compare("card stacks", Json::ToJson(alone.stacks), Json::ToJson(killed.stacks));
  compare("pending card choices", alone.pendingChoices, killed.pendingChoices);
  compare("number of the next choice", alone.nextChoice, killed.nextChoice);
  return lines;
}

// What the end test must have decided, whichever groups were dealt, and where props may lie.
std::optional<std::string> EndTestFault(const Settled& settled) {
  for (const BlockGameItem& prop : settled.props) {
    if (settled.board.at(prop.block.Index()) != BlockColor::None)
      return fmt::format("a {} prop lies under a block at row {}, column {}", Describe(prop), prop.block.row,
                         prop.block.column);
  }
  const bool stopped = settled.outcome == kEnded || settled.outcome == kAtRevive;
  if (stopped && settled.anyFits) return fmt::format("the game is {}, though a group fits", settled.outcome);
  if (settled.outcome == kInPlay && !settled.inFreeze && !settled.anyFits)
    return "the game is in play, though no group fits and no freeze runs";
  return std::nullopt;
}

// Drops that take a prop or complete a line are the likelier.
std::optional<std::string> Drop(Session& session, Dice& dice, const std::function<void()>& beforeRelease,
                                std::vector<Block>& dropped) {
  const GameView view = session.Game().Game();
  const GameAlgorithm& board = GameAlgorithm::Instance();
  struct Choice {
    const GameView::Group* group;
    Block origin;
  };
  std::vector<Choice> choices;
  for (const GameView::Group& group : view.groups) {
    for (CellMask origins = group.shape.FittingOrigins(view.data.inFreeze ? 0 : board.Filled()); origins != 0;
         origins &= origins - 1) {
      const Block origin = Block::FromIndex(std::countr_zero(origins));
      const std::vector<Block> cells = group.shape.CellsAt(origin);
      const bool takesProp = std::ranges::any_of(cells, [&view](Block cell) {
        return std::ranges::count(view.props, cell, &BlockGameItem::block) > 0;
      });
      const bool clears =
          !view.data.inFreeze && board.Algorithm_CanMatch(origin, group.shape).value_or(0) > 0;
      choices.insert(choices.end(), takesProp || clears ? kPreferred : 1, {&group, origin});
    }
  }
  if (choices.empty()) return std::nullopt;
  const Choice choice = dice.Pick(choices);
  const std::optional<Vec2> finger = session.Carry(choice.group->slot, choice.origin);
  if (!finger) return std::nullopt;
  dropped = choice.group->shape.CellsAt(choice.origin);
  beforeRelease();
  session.Game().Up(*finger);
  return fmt::format("the group in slot {} (shape {}) dropped at row {}, column {}", choice.group->slot,
                     choice.group->id, choice.origin.row, choice.origin.column);
}

// The cards that act at once, or on the next freeze, are the likelier.
std::optional<std::string> ChooseCard(Session& session, Dice& dice,
                                      const std::function<void()>& beforeRelease) {
  Driver& game = session.Game();
  const std::vector<int> hand = TreeCardManager::Instance().GetInfo().cardList;
  const std::vector<VisibleNode> cards = game.FindAll(kCards, "@btn_card");
  if (hand.empty() || cards.size() != hand.size()) return std::nullopt;
  std::vector<std::size_t> choices;
  for (std::size_t index = 0; index < hand.size(); ++index) {
    const CardType type = TreeGameConfigManager::Instance().GetCardRuleByCardId(hand[index])->cardType;
    const bool preferred =
        type == CardType::GetEnergy || type == CardType::ReviveProp || type == CardType::FreezeStepAdd;
    choices.insert(choices.end(), preferred ? kPreferred : 1, index);
  }
  const std::size_t index = dice.Pick(choices);
  session.Tap(cards[index]);
  game.Frames(Session::kSecond / 3);
  const Vec2 button = game.Find(kCards, "@img_choose").center;
  session.Notes().Note(fmt::format("choose card {}", hand[index]));
  game.Down(button);
  beforeRelease();
  game.Up(button);
  return fmt::format("card {} of the hand {} chosen", hand[index], hand);
}

void WriteCase(const std::filesystem::path& scratch, const Case& played) {
  std::ofstream(scratch / "case.json") << Json::ToJson(played);
}

Case ReadCase(const std::filesystem::path& scratch) {
  std::ifstream file(scratch / "case.json");
  return Json::ToObject<Case>(std::string(std::istreambuf_iterator<char>(file), {}));
}

void PlayAlone(const std::filesystem::path& scratch, std::uint64_t seed, Journal& journal) {
  const TemporaryDirectory data;
  Saves::Write(data.Path(), Saves::Veteran());
  Session session(data.Path(), seed, Saves::kStartTime, journal);
  Dice dice(seed);
  const GameMode mode = dice.OneIn(2) ? GameMode::Tree : GameMode::Normal;
  // A mode's rules are loaded as it is entered, and then read its records, so the staging comes in between.
  session.Game().WaitUntil([] { return InitManager::Instance().InitFinish; });
  const Task<> loading = mode == GameMode::Tree ? TreeGameConfigManager::Instance().InitConfig()
                                                : GameConfigManager::Instance().InitConfig();
  session.Game().WaitUntil([&loading] { return loading.IsDone(); });
  const StagedGame staged = StagedGame::Draw(dice, mode);
  staged.Store();
  TreeManager::Instance().UpdatePop();
  StartUp(session, staged.mode);
  session.Game().Frames(Session::kSecond);

  Case played{.mode = staged.mode};
  journal.Describe(fmt::format("{} position", staged.mode == GameMode::Tree ? "a tree" : "a normal"));
  const BoardScreen& screen = *BoardScreen::Shown();
  std::set<Saves::Store> seen;
  // The game holds the store's file to itself, so it is read from a copy of the directory.
  const std::filesystem::path copy = scratch / "copy";
  const auto readStore = [&] {
    Prefs::WaitForDisk();
    std::filesystem::remove_all(copy);
    std::filesystem::copy(data.Path(), copy, std::filesystem::copy_options::recursive);
    return Saves::Read(copy);
  };
  const auto beforeRelease = [&] {
    seen.insert(readStore());
    played.propsBefore = screen.Logic().Props().All();
    // As it is entered: catching up on the score may plant props, and a pending choice deals a hand.
    played.position = StagedGame::Shown(staged.mode).Describe();
    played.time = Clock::WallMilliseconds() / 1000;
  };
  std::optional<std::string> move;
  if (session.Game().IsShown(kCards)) {
    move = ChooseCard(session, dice, beforeRelease);
  } else if (screen.Phase() == GameState::InGame) {
    move = Drop(session, dice, beforeRelease, played.dropped);
  }
  if (!move) {
    journal.Count("position: no move");
    WriteCase(scratch, played);
    return;
  }
  journal.Count(move->starts_with("card") ? "move: a card chosen" : "move: a drop");
  played.moved = true;
  played.move = *move;

  int frame = 1;
  const auto keepStore = [&] {
    if (seen.insert(readStore()).second) {
      std::filesystem::rename(copy, StoreOf(scratch, frame));
      played.frames.push_back(frame);
    }
    ++frame;
  };
  keepStore();
  LeaveAlone(session, keepStore);
  played.lastFrame = frame - 1;
  played.alone = Observe(session, staged.mode);
  journal.Count(fmt::format("left alone: {}", played.alone.outcome));
  WriteCase(scratch, played);
  if (const auto fault = EndTestFault(played.alone)) {
    throw std::runtime_error(fmt::format("{}\n{}\nleft alone, {}", played.position, played.move, *fault));
  }
}

// `frames` are those in which a kill leaves this store.
void Resume(const std::filesystem::path& store, std::string_view frames, const Case& played,
            std::uint64_t seed, Journal& journal) {
  const TemporaryDirectory data;
  std::filesystem::copy(store, data.Path(), std::filesystem::copy_options::recursive);
  // After the store's last write.
  Session session(data.Path(), seed, played.time + kLongestMove / Session::kSecond, journal);
  StartUp(session, played.mode);
  LeaveAlone(session);
  const Settled killed = Observe(session, played.mode);
  std::vector<std::string> differences = Differences(played.alone, killed, played);
  if (const auto fault = EndTestFault(killed)) differences.push_back("resumed, " + *fault);
  if (!differences.empty()) {
    throw std::runtime_error(fmt::format("{}\n{}\nkilled {} frames into the move and resumed:\n{}",
                                         played.position, played.move, frames, fmt::join(differences, "\n")));
  }
  journal.Count(played.alone.shapes == killed.shapes ? "check: resumed as left alone"
                                                     : "check: resumed as left alone, with another deal");
  session.Game().Quit();
}

}  // namespace

void ResumeMidMove(Trial& trial) {
  trial.ForEachCase([&trial](std::uint64_t seed) {
    const TemporaryDirectory scratch;
    if (!trial.Isolated([&] { PlayAlone(scratch.Path(), seed, trial.Notes()); })) return;
    const Case played = ReadCase(scratch.Path());
    for (std::size_t i = 0; i < played.frames.size(); ++i) {
      const int first = played.frames[i];
      const int last = i + 1 < played.frames.size() ? played.frames[i + 1] - 1 : played.lastFrame;
      const std::string frames = first == last ? std::to_string(first) : fmt::format("{} to {}", first, last);
      trial.Notes().Note(fmt::format("SIGKILL {} frames into the move", frames));
      trial.Isolated([&] { Resume(StoreOf(scratch.Path(), first), frames, played, seed, trial.Notes()); });
    }
  });
}

}  // namespace tavinore::endurance
