#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/StartupConfig.h"

// What the loaders of the configuration files have in common.
namespace tavinore::ConfigFile {

// Runs a step of a load. A failure comes out with the place in front, so nested calls name file, table and
// row.
template <class Step>
auto At(std::string_view place, Step step) {
  try {
    return step();
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string(place) + ": " + error.what());
  }
}

template <class Row, class Visitor>
void ForEachRow(std::string_view table, const std::vector<Row>& rows, Visitor visit) {
  for (const Row& row : rows) At(std::string(table) + " row " + std::to_string(row.Id), [&] { visit(row); });
}

template <class Root>
Root Map(std::string_view path, std::string_view text) {
  return At(path, [text] { return Json::ToObject<Root>(text); });
}

// The first row whose field has that value, or null.
template <class Row, class Field, class Value>
const Row* FindRow(const std::vector<Row>& rows, Field Row::* field, const Value& value) {
  const auto row =
      std::find_if(rows.begin(), rows.end(), [&](const Row& each) { return each.*field == value; });
  return row == rows.end() ? nullptr : &*row;
}

// The value of a key-and-value table, or the empty text.
inline std::string GlobalValue(const std::vector<gameconf::GlobalConfDefine>& rows, std::string_view key) {
  const auto* row = FindRow(rows, &gameconf::GlobalConfDefine::Key, key);
  return row ? row->Value : std::string();
}

}  // namespace tavinore::ConfigFile
