/*
 * Holds the rows and tables of the start-up files as plain data, with no checks or lookups of its
 * own. Each row struct describes one entry, and the wrapper struct after it has the list of those
 * entries. JSON_FIELDS names the members a second time, so a new member has to be added there too.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

// The smaller files that are loaded at start-up.
namespace tavinore::gameconf {

// One text, with a column for each Language, in its order.
struct LanguageConfDefine {
  int Id = 0;
  // The text columns stand in the order of Language, so a new one belongs at the matching place
  // both here and in JSON_FIELDS.
  std::string ArAE;
  std::string ZhCN;
  std::string ZhTC;
  std::string UsEN;
  std::string Spanish;
  std::string Jp;
  std::string Korea;
  std::string Brasil;
  std::string French;
  std::string Turkish;
  std::string Ina;
  std::string German;
  std::string Italian;
  std::string VN;
  std::string Russian;
  std::string Finnish;
  std::string Polish;
  std::string Dutch;
  std::string Thai;
  std::string MAS;
  JSON_FIELDS(Id, ArAE, ZhCN, ZhTC, UsEN, Spanish, Jp, Korea, Brasil, French, Turkish, Ina, German, Italian,
              VN, Russian, Finnish, Polish, Dutch, Thai, MAS)
};

struct LocalizationConfig {
  std::vector<LanguageConfDefine> LanguageConf;
  JSON_FIELDS(LanguageConf)
};

struct GameListDefine {
  int Id = 0;
  std::string name;
  int content = 0;  // A text id.
  std::string iconPath;
  std::string packageName;
  int sort = 0;
  JSON_FIELDS(Id, name, content, iconPath, packageName, sort)
};

struct GameExConfig {
  std::vector<GameListDefine> GameList;
  JSON_FIELDS(GameList)
};

struct GlobalConfDefine {
  int Id = 0;
  std::string Key;
  // Held as text whatever the key, so a reader that needs a number has to convert it.
  std::string Value;
  JSON_FIELDS(Id, Key, Value)
};

struct GlobalConfig {
  std::vector<GlobalConfDefine> GlobalConf;
  JSON_FIELDS(GlobalConf)
};

struct RobotConfDefine {
  int Id = 0;
  std::string Name;
  std::string Country;
  std::string Gender;
  JSON_FIELDS(Id, Name, Country, Gender)
};

struct GameRobotConfig {
  std::vector<RobotConfDefine> RobotConf;
  JSON_FIELDS(RobotConf)
};

}  // namespace tavinore::gameconf
