// Measures the tables in assets/Config by playing games, and prints the tables of docs/tuning.md.

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "app/utils/StringUtils.h"
#include "simulate/Samples.h"
#include "tree/game/TreeGameConfigManager.h"

namespace tavinore {
namespace {

constexpr int kDefaultGames = 1000;
constexpr int kGamesPerCareer = 10;  // Careers are long, so there are fewer of them.
constexpr int kEnergyCard = 2;

using Row = std::vector<std::string>;

void Print(const Row& row) {
  fmt::print("| {} |\n", fmt::join(row, " | "));
  // A row can take many games to compute, so each is shown as soon as it is ready.
  std::fflush(stdout);
}

void PrintHead(const Row& row) {
  fmt::print("\n");
  Print(row);
  // The separator takes its width from the heading; the rows that follow must have as many cells.
  Print(Row(row.size(), "---"));
}

template <class Sample, class Measure>
std::string Spread(const std::vector<Sample>& samples, Measure measure) {
  // The median, with the 10th and 90th percentiles in brackets. Of 1000 sorted samples these are
  // the values at positions 500, 100 and 900, counted from 0.
  return fmt::format("{} ({}-{})", Median(samples, measure), Percentile(samples, measure, 10),
                     Percentile(samples, measure, 90));
}

template <class Sample, class Condition>
std::string Share(const std::vector<Sample>& samples, Condition condition) {
  // A condition counts as 1 or 0, so its mean is a share: 25 games of 200 give 12.5%.
  return fmt::format("{:.1f}%", 100 * Mean(samples, condition));
}

std::string FrozenShare(const Games& games) {
  // Dividing the means gives the share of all drops, so long games weigh more. With 5 frozen drops
  // of 10 in one game and 5 of 90 in another it is 10%, where averaging the two games' own shares
  // would give 28%.
  return fmt::format("{:.0f}%",
                     100 * Mean(games, &GameRecord::frozenDrops) / Mean(games, &GameRecord::drops));
}

std::string LongestChain(const Games& games) {
  // At 100 percent, Percentile stops at the last sorted value, which makes this the maximum.
  return std::to_string(Percentile(games, &GameRecord::longestFreezeChain, 100));
}

void ReportNormal(int count) {
  PrintHead({"Normal game", "Drops", "Score", "Over before drop 25", "Freeze by drop 50", "Place",
             "First place", "Drops in a freeze", "Longest freeze chain"});
  // The cells follow the order of the heading above, so a column has to be added or moved in both
  // places.
  const auto report = [](const std::string& name, const Games& games) {
    Print({name, Spread(games, &GameRecord::drops), Spread(games, &GameRecord::score),
           Share(games, EndsBeforeDrop25), Share(games, FreezesByDrop50), Spread(games, &GameRecord::place),
           Share(games, TakesFirstPlace), FrozenShare(games), LongestChain(games)});
  };
  report("careless", PlayNormalGames(Skill::Careless, count));
  report("casual", PlayNormalGames(Skill::Casual, count));
  report("casual, deals never adapted", PlayNormalGames(Skill::Casual, count, Adapting::Never));
  report("strong", PlayNormalGames(Skill::Strong, count));
}

int PreferFreezeCards(const std::vector<int>& hand, int /*choice*/) {
  // The order of this list is the order of preference. The first of these cards found in the hand
  // wins; without any of them the front card is taken, and an empty hand is passed.
  for (const int cardId : {CardId::kPropEnergy, kEnergyCard, CardId::kFreezeScore, CardId::kFreezeTurns}) {
    if (std::ranges::count(hand, cardId) > 0) return cardId;
  }
  return hand.empty() ? 0 : hand.front();
}

void ReportTree(int count) {
  PrintHead({"Tree game", "Drops", "Score", "Over before drop 25", "Freeze by drop 50", "Card choices",
             "Water", "Drops in a freeze", "Longest freeze chain"});
  const auto report = [](const std::string& name, const Games& games) {
    Print({name, Spread(games, &GameRecord::drops), Spread(games, &GameRecord::score),
           Share(games, EndsBeforeDrop25), Share(games, FreezesByDrop50),
           Spread(games, &GameRecord::cardChoices), Spread(games, &GameRecord::water), FrozenShare(games),
           LongestChain(games)});
  };
  // The first three rows take random cards of the hand. The last repeats the strong player with a
  // fixed preference, so comparing the last two shows what the choice of cards is worth.
  report("careless", PlayTreeGames(Skill::Careless, count));
  report("casual", PlayTreeGames(Skill::Casual, count));
  report("strong", PlayTreeGames(Skill::Strong, count));
  report("strong, taking energy and freeze cards", PlayTreeGames(Skill::Strong, count, PreferFreezeCards));
}

// The figure on which a card acts most directly.
std::pair<std::string, double> EffectOf(const CardRule& card, const Games& games) {
  // Several figures below are rates and not plain means, because a card may also change how long a
  // game lasts. Totals per drop, freeze or line stay comparable between long and short games.
  const auto mean = [&games](auto measure) { return Mean(games, measure); };
  switch (card.cardType) {
    case CardType::RankEnergyAdd: return {"energy from props", mean(&GameRecord::propEnergy)};
    case CardType::GetEnergy:
      // A mean of 2 freezes in a mean of 80 drops gives 2.5.
      return {"freezes per 100 drops", 100 * mean(&GameRecord::freezes) / mean(&GameRecord::drops)};
    case CardType::FreezeStepAdd:
      return {"turns per freeze", mean(&GameRecord::frozenDrops) / mean(&GameRecord::freezes)};
    case CardType::ComboClearWaterAdd:
    case CardType::ComboClearWaterPrecentAdd:
      return {"water per line", mean(&GameRecord::water) / mean(&GameRecord::lines)};
    case CardType::ReviveProp: return {"drops", mean(&GameRecord::drops)};
    case CardType::Block_Reduce: {
      // Takes the game by value because operator[] cannot be used on a const map. It gives 0 for a
      // shape that never dropped.
      const auto drops = [&card](GameRecord game) { return game.dropsByShape[card.param]; };
      return {fmt::format("shape {} per 1000 drops", card.param),
              1000 * mean(drops) / mean(&GameRecord::drops)};
    }
    // Card types without a figure of their own are judged by the points they add to clears.
    default: return {"bonus points", mean(&GameRecord::bonusScore)};
  }
}

std::vector<CardRule> AllCards() {
  // Built only because its constructor loads the tables. It has to live until the loop is over,
  // and the rules are copied out so that they can be used after it is gone.
  const Simulation tables(Skill::Casual, 1);
  std::vector<CardRule> cards;
  for (int cardId = 1; cardId <= CardId::kLastWeightCard; ++cardId) {
    // An id without a rule gives null and is left out.
    if (const CardRule* card = TreeGameConfigManager::Instance().GetCardRuleByCardId(cardId))
      cards.push_back(*card);
  }
  return cards;
}

void ReportCards(int count) {
  PrintHead({"Card", "Mean of", "No card", "With it", "Mean score"});
  // The baseline passes every choice, so any difference from it comes from the single card under
  // test.
  const Games plain = PlayTreeGames(Skill::Casual, count, [](const auto&, int) { return 0; });
  for (const CardRule& card : AllCards()) {
    const Games games = PlayTreeGames(Skill::Casual, count, [&card](const auto&, int choice) {
      // Takes the card once, at the choice whose number is its createXunLimit, whether or not the
      // hand offers it, and passes all others. A game that ends before that choice stays in the
      // sample without the card.
      return choice == card.createXunLimit ? card.cardId : 0;
    });
    const auto [measure, with] = EffectOf(card, games);
    // Mean scores of 1200 with the card and 1000 without give 0.2, printed as +20%.
    const double gain = Mean(games, &GameRecord::score) / Mean(plain, &GameRecord::score) - 1;
    Print({std::to_string(card.cardId), measure, fmt::format("{:.2f}", EffectOf(card, plain).second),
           fmt::format("{:.2f}", with), fmt::format("{:+.0f}%", 100 * gain)});
  }
}

void ReportCareers(int count) {
  PrintHead({"A day's games", "Games to level 2", "Games to the tree", "Tree grown on day", "Tree place",
             "Top ten", "Tasks done on day", "All tasks done", "Gold a day", "Props a day", "Level"});
  for (const int treeGames : {kGamesPerDay, 1}) {
    // 1000 games asked for make 100 careers, and fewer than 10 still make one.
    std::vector<Career> careers(std::max(count / kGamesPerCareer, 1));
    // Starts again for each row, so both ways of spending the day are played with the same seeds
    // 1, 2, 3 and so on.
    unsigned seed = 0;
    for (Career& career : careers) career = PlayCareer(treeGames, ++seed);
    Print({fmt::format("{} tree, {} normal", treeGames, kGamesPerDay - treeGames),
           Spread(careers, &Career::gamesToLevelUp), Spread(careers, &Career::gamesToUnlockTree),
           Spread(careers, &Career::treeFinishedDay), Spread(careers, &Career::treePlace),
           Share(careers, [](const Career& career) { return career.treePlace <= 10; }),
           Spread(careers, &Career::tasksFinishedDay),
           Share(careers, [](const Career& career) { return career.tasksFinishedDay != Career::kNever; }),
           fmt::format("{:.0f}", Mean(careers, &Career::goldEarned) / Career::kDays),
           fmt::format("{:.1f}", Mean(careers, &Career::propsEarned) / Career::kDays),
           Spread(careers, &Career::level)});
  }
}

int Run(const std::vector<std::string_view>& arguments) {
  const std::map<std::string_view, void (*)(int)> reports{
      {"normal", ReportNormal}, {"tree", ReportTree}, {"cards", ReportCards}, {"careers", ReportCareers}};
  // Anything that ToInt turns into a number below 1 is refused by the check below.
  const int count = arguments.size() == 2 ? StringUtils::ToInt(arguments[1]) : kDefaultGames;
  // The test for no arguments has to come before arguments[0] is read.
  if (arguments.empty() || arguments.size() > 2 || !reports.contains(arguments[0]) || count < 1) {
    fmt::print(stderr, "usage: simulate normal|tree|cards|careers [GAMES]\n");
    return EXIT_FAILURE;
  }
  // Days and weeks are local, and the figures should be the same everywhere.
  setenv("TZ", "UTC", 1);
  // Makes the C library take up the new zone, before the report builds its first Simulation.
  tzset();
  reports.at(arguments[0])(count);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tavinore

int main(int argc, char** argv) {
  try {
    // Leaves out the program's name. The views point into argv, which lasts as long as the
    // process.
    return tavinore::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    // Exceptions from the loading of tables or from a refused placement end up here, and the exit
    // code tells a calling script.
    fmt::print(stderr, "simulate: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
