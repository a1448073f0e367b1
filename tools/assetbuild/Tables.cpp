/*
 * Turns the game's configuration into build input: a prefab view for each block shape, and one
 * JSON table of the texts in all languages. Shapes go from the two config files through ParseCells
 * into a map by id, and from there through BlockGroupView into instances of a shared template.
 * Text files are read line by line into rows by id, then written out together. Exceptions of the
 * JSON library become BuildErrors that name the file or line at fault.
 */
#include "assetbuild/Tables.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "assetbuild/Strings.h"

namespace tavinore::assetbuild {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kBlockGroupTemplate = "Game/Game/Prefab/_NewBlock.prefab";
constexpr std::string_view kLanguages =
    "ArAE ZhCN ZhTC UsEN Spanish Jp Korea Brasil French Turkish Ina German Italian VN Russian Finnish Polish Dutch Thai MAS";

struct Cell {
  int row;
  int column;

  bool operator==(const Cell&) const = default;
};
using Shapes = std::map<int, std::vector<Cell>>;

// Runs `step`, blaming whatever the JSON library objects to on `where`.
auto Blaming(const std::string& where, const auto& step) {
  // Only the library's exceptions are translated. A BuildError thrown inside `step` passes through
  // with its own place and message.
  try {
    return step();
  } catch (const Json::exception& error) {
    throw BuildError(where, "{}", error.what());
  }
}

Json ReadJson(const fs::path& file) {
  return Blaming(file, [&] { return Json::parse(ReadFile(file)); });
}

std::vector<Cell> ParseCells(const std::string& coordinates, const fs::path& file) {
  std::vector<Cell> cells;
  for (const std::string& part : Split(coordinates, ";")) {
    const auto numbers = Split(part, ",");
    // "0,1" gives row 0 and column 1; anything but two whole numbers leaves an optional empty.
    // Split has already dropped blank parts, so a trailing ";" is accepted.
    const auto row = numbers.size() == 2 ? ParseInteger(numbers[0]) : std::nullopt;
    const auto column = row ? ParseInteger(numbers[1]) : std::nullopt;
    if (!row || !column) throw BuildError(file, "\"{}\" is not a cell of a shape", part);
    cells.push_back({*row, *column});
  }
  // BlockGroupView takes the minimum and maximum of the cells, which needs at least one.
  if (cells.empty()) throw BuildError(file, "a shape has no cells");
  return cells;
}

void ReadShapes(const fs::path& file, const std::string& table, Shapes& shapes) {
  if (!fs::exists(file)) return;
  const Json config = ReadJson(file);
  Blaming(file, [&] {
    for (const Json& row : config.at(table)) {
      const int id = row.at("Id").get<int>();
      const auto cells = ParseCells(row.at("Coordinate").get<std::string>(), file);
      // On a repeated id emplace keeps and returns the first definition, so both tables may hold
      // the same shape as long as its cells match, order included.
      if (shapes.emplace(id, cells).first->second != cells) {
        throw BuildError(file, "the shape {} is already defined with other cells", id);
      }
    }
  });
}

// Moves the shape to the origin of its bounding box. The cells 1,2 1,3 2,2 give rows 2, columns 2
// and count 3, and are listed as 0,0 0,1 1,0.
Instance BlockGroupView(const std::vector<Cell>& cells) {
  const auto [top, bottom] = std::ranges::minmax(cells, {}, &Cell::row);
  const auto [left, right] = std::ranges::minmax(cells, {}, &Cell::column);
  Instance view{kBlockGroupTemplate,
                {{"rows", std::to_string(bottom.row - top.row + 1)},
                 {"columns", std::to_string(right.column - left.column + 1)},
                 {"count", std::to_string(cells.size())}}};
  for (const Cell& cell : cells) {
    view.lists["cells"].push_back(
        {{"row", std::to_string(cell.row - top.row)}, {"column", std::to_string(cell.column - left.column)}});
  }
  return view;
}

void ReadTextLine(std::string_view line, const std::string& where, const std::string& language,
                  std::map<int, Json>& rows) {
  if (line.empty() || line.starts_with('#')) return;
  const std::size_t equals = line.find('=');
  // Without a "=" this reads the whole line, so a bare "5" yields an id and is caught by the
  // second half of the check.
  const auto id = ParseInteger(line.substr(0, equals));
  if (!id || equals == std::string_view::npos) throw BuildError(where, "expected ID = TEXT");

  std::string text(Trim(line.substr(equals + 1)));
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
    text.replace(at, 2, "\n");
  // dump throws on invalid UTF-8. Trying it here blames this line before any row is created;
  // otherwise the final dump in MergeTexts would fail for the whole table.
  Blaming(where, [&] { return Json(text).dump(); });  // Only UTF-8 can be written.

  Json& row = rows[*id];
  // A new row is null, for which contains is false; the assignments below turn it into an object.
  if (row.contains(language)) throw BuildError(where, "the id {} is given twice", *id);
  row["Id"] = *id;
  row[language] = text;
}

}  // namespace

Instances BlockGroupViews(const fs::path& folder, Problems& problems) {
  if (!fs::exists(folder / kBlockGroupTemplate)) return {};
  Shapes shapes;
  problems.Attempt([&] { ReadShapes(folder / "Config/GameConf.json", "BlockConf", shapes); });
  problems.Attempt([&] { ReadShapes(folder / "Config/TreeGameConf.json", "TreeBlockConf", shapes); });
  Instances views;
  for (const auto& [id, cells] : shapes) {
    // The shape 7 becomes Game/Game/Prefab/NewBlock_7.prefab, beside the template.
    views[fs::path(kBlockGroupTemplate).replace_filename(fmt::format("NewBlock_{}.prefab", id))] =
        BlockGroupView(cells);
  }
  return views;
}

std::string MergeTexts(const fs::path& folder, Problems& problems) {
  std::map<int, Json> rows;
  for (const fs::path& name : FilesBelow(folder / kTextsFolder)) {
    if (name.extension() != ".txt") continue;
    const fs::path file = folder / kTextsFolder / name;
    const std::string language = name.stem();
    if (!HasWord(kLanguages, language)) {
      problems.Add(BuildError(file, "'{}' is none of the languages: {}", language, kLanguages));
      continue;
    }
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      const std::string where = fmt::format("{}:{}", file.string(), ++number);
      // Each line is attempted by itself, so several faults in a file can be reported in one run.
      problems.Attempt([&] { ReadTextLine(Trim(line), where, language, rows); });
    }
  }
  Json table = Json::array();
  // The map yields ascending ids, so the order of the rows does not depend on the order of the
  // files.
  for (auto& [id, row] : rows) table.push_back(std::move(row));
  return Json{{"LanguageConf", std::move(table)}}.dump();
}

void CheckJson(const fs::path& file) {
  ReadJson(file);
}

}  // namespace tavinore::assetbuild
