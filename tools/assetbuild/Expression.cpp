/*
 * Replaces the {expression} parts of a text. Interpolate finds the braces and either inserts a
 * variable as it stands or hands the expression to an Evaluator, whose result FormatNumber prints.
 * The Evaluator eats its input from the front: Sum calls Product, which calls Operand, which
 * returns to Sum for parentheses and arguments, so the nesting of the calls is the precedence of
 * the operators. Faults leave as a BuildError from whatever depth they occur at.
 */
#include "assetbuild/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "assetbuild/Problems.h"
#include "assetbuild/Strings.h"

namespace tavinore::assetbuild {
namespace {

// Four decimals are finer than any pixel, and let sin(180) read as 0.
std::string FormatNumber(double value) {
  // With four decimals always printed, the zeros cut off are never those of a whole number: 100
  // becomes "100.0000", "100." and then "100". A tiny negative such as -0.00001 comes out as "-0",
  // hence the last step.
  std::string text = fmt::format("{:.4f}", value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

// Evaluates one expression by recursive descent.
class Evaluator {
 public:
  Evaluator(std::string_view expression, const Variables& variables, const std::string& where)
      : _expression(expression), _rest(expression), _variables(variables), _where(where) {}

  double Evaluate() {
    const double value = Sum();
    // Anything left over is a fault: "2 3" stops after the 2.
    if (!Trim(_rest).empty()) Fail(fmt::format("unexpected '{}'", _rest));
    // Floating-point division does not throw. 1/0 gives infinity and 5 % 0 gives NaN, and either
    // is caught here if it reaches the result.
    if (!std::isfinite(value)) Fail("division by zero");
    return value;
  }

 private:
  // The loop works from left to right, so 7 - 2 - 1 is 4 and not 6.
  double Sum() {
    for (double value = Product();;) {
      if (Accept('+')) {
        value += Product();
      } else if (Accept('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Operand();;) {
      if (Accept('*')) {
        value *= Operand();
      } else if (Accept('/')) {
        value /= Operand();
      } else if (Accept('%')) {
        // fmod keeps the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, Operand());
      } else {
        return value;
      }
    }
  }

  double Operand() {
    // Accept trims blanks even when it does not match. Name and Number depend on that, as
    // from_chars skips no leading space.
    if (Accept('-')) return -Operand();
    if (Accept('(')) {
      const double value = Sum();
      ExpectClose();
      return value;
    }
    const std::string_view name = Name();
    if (name.empty()) return Number();
    return Accept('(') ? Call(name) : Variable(name);
  }

  std::string_view Name() {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    // A leading digit means a number, so "2x" reads as 2 and leaves an unexpected x.
    if (_rest.empty() || std::isdigit(static_cast<unsigned char>(_rest.front())) != 0) return {};
    const std::string_view name(_rest.begin(), std::ranges::find_if_not(_rest, isNamePart));
    _rest.remove_prefix(name.size());
    return name;
  }

  double Number() {
    double value = 0;
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    // Also reached when the expression ends early or has a stray symbol where a value belongs, as
    // in "1 +".
    if (error != std::errc()) Fail("a value is missing");
    _rest.remove_prefix(end - _rest.data());
    return value;
  }

  double Variable(std::string_view name) const {
    const auto found = _variables.find(name);
    if (found == _variables.end()) Fail(fmt::format("unknown variable '{}'", name));
    // Variables are text, and have to be numbers only once they take part in a calculation.
    const auto value = ParseNumber(found->second);
    if (!value) Fail(fmt::format("'{}' is \"{}\", not a number", name, found->second));
    return *value;
  }

  double Call(std::string_view name) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    // One argument is always read, so min and max never see an empty list, and "min()" fails for
    // want of a value.
    std::vector<double> arguments{Sum()};
    while (Accept(',')) arguments.push_back(Sum());
    ExpectClose();
    if (name == "min") return std::ranges::min(arguments);
    if (name == "max") return std::ranges::max(arguments);
    if (arguments.size() == 1) {
      if (name == "floor") return std::floor(arguments[0]);
      if (name == "abs") return std::abs(arguments[0]);
      if (name == "sin") return std::sin(arguments[0] * kRadiansPerDegree);
      if (name == "cos") return std::cos(arguments[0] * kRadiansPerDegree);
    }
    Fail(fmt::format("no function '{}' of {} argument(s)", name, arguments.size()));
  }

  bool Accept(char symbol) {
    _rest = Trim(_rest);
    if (!_rest.starts_with(symbol)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void ExpectClose() {
    if (!Accept(')')) Fail("')' is missing");
  }

  [[noreturn]] void Fail(std::string_view fault) const {
    throw BuildError(_where, "{} in {{{}}}", fault, _expression);
  }

  std::string_view _expression;
  // What is still to be read; _expression stays whole for the error messages.
  std::string_view _rest;
  const Variables& _variables;
  const std::string& _where;
};

}  // namespace

std::string Interpolate(std::string_view text, const Variables& variables, const std::string& where) {
  std::string result;
  // Each round cuts the text off behind the closing brace, so inserted values are not searched for
  // braces again. With n = 3, "w{n*2}px" becomes "w6px".
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw BuildError(where, "'}}' is missing in \"{}\"", text);
    const std::string_view expression = Trim(text.substr(open + 1, close - open - 1));
    // A lone variable skips the Evaluator: it may be any text, and "007" is not turned into 7.
    const auto lone = variables.find(expression);
    result += text.substr(0, open);
    result += lone != variables.end() ? lone->second
                                      : FormatNumber(Evaluator(expression, variables, where).Evaluate());
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

}  // namespace tavinore::assetbuild
