#pragma once

#include <string>

#include "endurance/Dice.h"

namespace tavinore::endurance {

struct Mutation {
  std::string text;
  std::string description;
};

// Damages a JSON text in one to three places. It mostly keeps the structure, since damage that the parser
// turns away tests nothing behind it: values become extreme, negative, null or another's, members go missing,
// rows are dropped or repeated, and so are the numbers inside a text such as "0,50;100002,1".
Mutation MutateJson(const std::string& text, Dice& dice);

}  // namespace tavinore::endurance
