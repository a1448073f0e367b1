#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameTypes.h"

namespace tavinore {

namespace StringUtils {

bool IsChinese(char32_t ch);
// The width in which names are measured: 2 for a Chinese character, 1 for any other.
int GetStringLength(std::string_view text);
// A name of more than `len` characters, cut to that width and ended with "...".
std::string DealNickName(std::string_view nickname, int len);
// Markers beyond the last parameter stay, and parameters beyond the last marker are dropped.
std::string FormatReplaceString(std::string_view origion, std::string_view replace,
                                const std::vector<std::string>& paras);

std::vector<std::string_view> Split(std::string_view text, char separator);  // Keeps empty parts.
// A decimal with an optional sign and blanks around it; throws for anything else.
int ToInt(std::string_view text);
// The numbers of "1,2,3,"; empty parts are skipped.
std::vector<int> ToInts(std::string_view text);
// The parts of "1,2;3,4" that have exactly that many numbers.
std::vector<std::vector<int>> ToTuples(std::string_view text, std::size_t size, char split = ';',
                                       char split2 = ',');

}  // namespace StringUtils

namespace StringExtension {

using StringUtils::FormatReplaceString;
int GetFirstId(std::string_view str, char split = ',');
int GetSecondId(std::string_view str, char split = ',');
std::vector<AwardItem> GetAwardItems(std::string_view str, char split = ';', char split2 = ',');

}  // namespace StringExtension

namespace QuickUtils {

std::pair<int, int> Parse(std::string_view str);
std::string GetRankName(int rank);  // "1st", "12th", "23rd"

}  // namespace QuickUtils

// One text builder for the whole process; a build that begins while another is open clears it.
namespace StringBuilderTool {

void BeginBuilder();
void AppendString(std::initializer_list<std::string_view> strs);
std::string EndBuilder();

}  // namespace StringBuilderTool
}  // namespace tavinore
