/*
 * Pins down the exact text a record is written as, and which gaps in the input are filled from
 * defaults and which values are refused.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

namespace tavinore {
namespace {

enum class Kind { First, Second };

struct Part {
  int count = 3;
  JSON_FIELDS(count)
};

struct Record {
  std::string name;
  bool flag = false;
  std::int64_t time = 0;
  Kind kind = Kind::First;
  Part part;
  std::optional<Part> extra;
  std::vector<Part> parts;
  Json::IntMap map;
  JSON_FIELDS(name, flag, time, kind, part, extra, parts, map)
};

TEST(Json, WritesTheStoredFormAndReadsItBack) {
  // 0x7F and the non-ASCII characters become four-digit escapes, the emoji a surrogate pair, while
  // the slash stays bare. The map keeps 9 before 2, the order given.
  const Record record{"a\"\\\n\x7F/é😀", true, 5'000'000'000, Kind::Second, {}, {}, {{1}, {-2}},
                      {{9, 1}, {2, 0}}};
  const std::string text = Json::ToJson(record);
  EXPECT_EQ(text,
            R"({"name":"a\"\\\n\u007F/\u00E9\uD83D\uDE00","flag":true,"time":5000000000,"kind":1,)"
            R"("part":{"count":3},"extra":null,"parts":[{"count":1},{"count":-2}],"map":{"9":1,"2":0}})");
  EXPECT_EQ(Json::ToJson(Json::ToObject<Record>(text)), text);
}

TEST(Json, SkipsUnknownMembersAndKeepsAbsentFields) {
  const auto record = Json::ToObject<Record>(R"({"other":[1],"name":null,"parts":[{}]})");
  EXPECT_EQ(record.part.count, 3);
  EXPECT_EQ(record.parts.at(0).count, 3);
}

TEST(Json, RejectsWhatARecordCannotHold) {
  // 2147483648 and 9223372036854775808 are one past the largest int and int64. The last text nests
  // arrays 100000 deep inside an unknown member, so even a value that is skipped has a limit.
  for (const std::string& text : std::vector<std::string>{
           "", "null", "{", R"({"part":null})", R"({"flag":1})", R"({"part":{"count":1.5}})",
           R"({"part":{"count":2147483648}})", R"({"time":9223372036854775808})", R"({"parts":[null]})",
           R"({"map":{"x":1}})", "{\"other\":" + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
    EXPECT_THROW(Json::ToObject<Record>(text), Json::Error) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace tavinore
