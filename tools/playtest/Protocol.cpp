/*
 * Turns one line of text into a call on Driver and a JSON reply. Answer takes the first word as
 * the command's name, finds it in kCommands, checks the number of words left, and runs the
 * handler. A Call hands the handler the driver, the remaining arguments and the reply. Handlers
 * read the arguments in order, each read moving on through the line, and add their fields to the
 * reply. An exception from any step becomes an error reply.
 */
#include "playtest/Protocol.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/sdk/local/LocalAds.h"
#include "playtest/Arguments.h"
#include "playtest/Driver.h"

namespace tavinore {
namespace {

using Reply = nlohmann::ordered_json;

// Holds references to the objects of one Answer, so it must not be kept after the handler returns.
struct Call {
  Driver& driver;
  Arguments& arguments;
  Reply& reply;
};

void Until(Call call) {
  // Read into a local first: C++ does not fix the order in which a call's arguments are evaluated,
  // so two reads in one call could take the words the wrong way round.
  const std::string_view screen = call.arguments.Word();
  call.driver.Until(screen, call.arguments.Integer());
}

void Tap(Call call) {
  const std::string_view screen = call.arguments.Word();
  call.driver.Tap(screen, call.arguments.Name());
}

void Drag(Call call) {
  // The starting point is read on its own line for the same reason as in Until.
  const Vec2 from = call.arguments.Point();
  call.driver.Drag(from, call.arguments.Point());
}

void View(Call call) {
  // A single word is the path; a clip can only be given after one.
  const std::string_view path = call.arguments.OptionalWord();
  call.driver.View(path, call.arguments.OptionalWord());
}

void Nodes(Call call) {
  // Rounds to one decimal to keep the reply short: 12.34 becomes 123.4, then 123, then 12.3.
  const auto tenths = [](double length) { return std::round(length * 10) / 10; };
  Reply& nodes = call.reply["nodes"] = Reply::array();
  for (const VisibleNode& visible : call.driver.Nodes(call.arguments.Word())) {
    // A node that takes touches is reported with its touch area instead of its drawn one; "touch"
    // tells which of the two "rect" is.
    const Rect rect = visible.touchRect.value_or(visible.rect);
    Reply& node = nodes.emplace_back();
    node["path"] = visible.path;
    // Left, top, width and height, not two corners: (10, 20) to (40, 60) gives [10, 20, 30, 40].
    node["rect"] = {tenths(rect.min.x), tenths(rect.min.y), tenths(rect.Size().x), tenths(rect.Size().y)};
    node["touch"] = visible.touchRect.has_value();
    if (visible.text) node["text"] = *visible.text;
    if (visible.sprite) node["sprite"] = *visible.sprite;
  }
}

// The slot, row and column of a drop.
std::pair<int, Block> Placement(Arguments& arguments) {
  // Negative and oversized coordinates are let through, so a script can also aim beside the board.
  constexpr int kFarOffTheBoard = 999;
  const int slot = arguments.Integer();
  const auto coordinate = [&arguments] { return arguments.Integer(-kFarOffTheBoard, kFarOffTheBoard); };
  // Braces evaluate their elements from left to right, so the row is read before the column.
  // Parentheses would not promise that.
  return {slot, Block{coordinate(), coordinate()}};
}

void Drop(Call call) {
  const auto [slot, origin] = Placement(call.arguments);
  call.driver.Drop(slot, origin);
}

void Carry(Call call) {
  const auto [slot, origin] = Placement(call.arguments);
  const Vec2 finger = call.driver.Carry(slot, origin);
  call.reply["finger"] = {finger.x, finger.y};
}

void Game(Call call) {
  const GameView game = call.driver.Game();
  Reply groups = Reply::array();
  for (const GameView::Group& group : game.groups) {
    Reply cells = Reply::array();
    for (const Block cell : group.shape.Offsets()) cells.push_back({cell.row, cell.column});
    groups.push_back({{"slot", group.slot}, {"id", group.id}, {"color", group.color}, {"cells", cells}});
  }
  Reply props = Reply::array();
  for (const BlockGameItem& prop : game.props) {
    props.push_back(
        {{"row", prop.block.row}, {"column", prop.block.column}, {"type", prop.type}, {"value", prop.value}});
  }
  // Update adds to the reply, so the "ok" that Answer put there stays.
  call.reply.update({{"state", game.state},
                     {"board", game.board},
                     {"painted", game.painted},
                     {"score", game.data.nowScore},
                     {"combo", game.data.comboData._comboCnt},
                     {"energy", game.data.energy},
                     {"maxEnergy", game.data.maxEnergy},
                     {"inFreeze", game.data.inFreeze},
                     {"remainFreezeCnt", game.data.remainFreezeCnt},
                     {"groups", groups},
                     {"props", props}});
}

void Pref(Call call) {
  // Indexing creates the field as null, and it stays null when the key has no value.
  Reply& value = call.reply["value"];
  if (const auto held = call.driver.Pref(call.arguments.Name())) {
    std::visit([&value](const auto& alternative) { value = alternative; }, *held);
  }
}

void Stats(Call call) {
  const Driver::Statistics stats = call.driver.Stats();
  call.reply.update({{"errors", stats.errors},
                     {"nodes", stats.nodes},
                     {"tweens", stats.tweens},
                     {"tasks", stats.tasks},
                     {"drawCalls", stats.drawCalls},
                     {"clippedTexts", stats.clipped.size()},
                     {"missingGlyphs", stats.missingGlyphs},
                     {"clipped", stats.clipped},
                     {"sounds", stats.sounds}});
}

void MoveClock(Call call) {
  call.driver.MoveClock(call.arguments.Number());
  // Clock counts in milliseconds and the script in seconds: 1500 is reported as 1.5.
  constexpr double kMillisecond = 1e-3;
  call.reply["time"] = static_cast<double>(Clock::WallMilliseconds()) * kMillisecond;
}

struct Command {
  std::string_view name;
  std::string_view parameters;  // One in brackets may be left out, and one with dots may hold spaces.
  void (*run)(Call);

  // The parameter text doubles as the rule. "[PATH] [CLIP]" has two words and two brackets, so 0
  // to 2 words pass; "SCREEN NODE..." needs 2 and takes more; "SLOT ROW COL" needs exactly 3.
  bool Takes(int words) const {
    const int most = Arguments(parameters).WordsLeft();
    return words >= most - std::ranges::count(parameters, '[') &&
           (words <= most || parameters.ends_with("..."));
  }
};

// Changing the words of a parameter text changes both the usage message and the number of words
// accepted.
const std::vector<Command> kCommands{
    {"ads", "fill|none|fail",
     [](Call call) {
       // The position of the chosen word is cast to Mode, so this list must keep the order of the
       // enumerators.
       LocalAds::SetMode(static_cast<LocalAds::Mode>(call.arguments.Choice({"fill", "none", "fail"})));
     }},
    {"back", "", [](Call call) { call.driver.Back(); }},
    {"carry", "SLOT ROW COL", Carry},
    {"clock", "SECONDS", MoveClock},
    {"down", "X Y", [](Call call) { call.driver.Down(call.arguments.Point()); }},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"drop", "SLOT ROW COL", Drop},
    {"frames", "N", [](Call call) { call.driver.Frames(call.arguments.Integer()); }},
    {"game", "", Game},
    {"move", "X Y", [](Call call) { call.driver.Move(call.arguments.Point()); }},
    {"network", "on|off",
     [](Call call) { call.driver.SetNetwork(call.arguments.Choice({"off", "on"}) == 1); }},
    {"nodes", "SCREEN", Nodes},
    {"pref", "KEY...", Pref},
    {"quit", "", [](Call call) { call.driver.Quit(); }},
    {"restart", "", [](Call call) { call.driver.Restart(); }},
    {"screens", "", [](Call call) { call.reply["screens"] = call.driver.Screens(); }},
    {"shot", "FILE...", [](Call call) { call.driver.Shot(call.arguments.Name()); }},
    {"show", "SCREEN", [](Call call) { call.driver.Show(call.arguments.Word()); }},
    {"stats", "", Stats},
    {"tap", "SCREEN NODE...", Tap},
    {"type", "TEXT...", [](Call call) { call.driver.Type(call.arguments.Rest()); }},
    {"until", "SCREEN MAX", Until},
    {"up", "X Y", [](Call call) { call.driver.Up(call.arguments.Point()); }},
    {"view", "[PATH] [CLIP]", View},
};

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  Reply reply{{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string_view name = arguments.OptionalWord();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) throw std::runtime_error(fmt::format("unknown command '{}'", name));
    // Beforehand, so that a command that is refused has done nothing.
    if (!command->Takes(arguments.WordsLeft()))
      throw std::runtime_error(fmt::format("usage: {} {}", name, command->parameters));
    command->run({driver, arguments, reply});
  } catch (const std::exception& error) {
    // Replaces the whole reply, so fields that a handler wrote before it threw are not sent.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the JSON on one line. Invalid UTF-8 is replaced rather than thrown on,
  // which matters because this call stands outside the try.
  return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

}  // namespace tavinore
