#include "tests/support/result_text.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <utility>

namespace tamrix::testing {
namespace {

// The magnitude in FormatGeneral's two forms: plain ("2", ".5", "2.5") and exponent ("1.5E+20",
// "9E-05").
const std::string kMagnitude =
    R"((0|[1-9][0-9]*|[1-9][0-9]*\.[0-9]*[1-9]|\.[0-9]*[1-9]|[1-9](\.[0-9]*[1-9])?E[+-][0-9]{2,3}))";
const std::string kGeneral = "[ -]" + kMagnitude;

bool Matches(std::string_view text, const std::regex& pattern) {
  return std::regex_match(text.begin(), text.end(), pattern);
}

}  // namespace

bool IsFixedText(std::string_view text, int places) {
  static const std::regex pattern(R"(-?(0|[1-9][0-9]*)\.([0-9]*[1-9])?)");
  if (!Matches(text, pattern) || text == "-0.") return false;
  const std::size_t point = text.find('.');
  return static_cast<int>(text.size() - point - 1) <= places;
}

bool IsGeneralText(std::string_view text) {
  static const std::regex pattern(kGeneral);
  return Matches(text, pattern) && text != "-0";
}

bool IsComplexRootText(std::string_view text) {
  static const std::regex pattern(kGeneral + " [+-] " + kMagnitude + " i");
  return Matches(text, pattern);
}

bool IsKnownMessage(MessageKind kind, std::string_view text) {
  using enum MessageKind;
  static constexpr std::pair<MessageKind, std::string_view> kKnown[] = {
      {Error, msg::kOutOfRange},
      {Warning, msg::kCoefficientTooLong},
      {Plain, msg::kCheckCorrect},
      {Plain, msg::kCheckDoubtful},
      {Plain, msg::kLinearZeroCoefficient},
      {Plain, msg::kQuadraticZeroCoefficient},
      {Warning, msg::kQuadraticComplexRoots},
      {Warning, msg::kQuadraticNoRealRoots},
      {Plain, msg::kSystemXOrYMissing},
      {Error, msg::kSystemParallelLines},
      {Plain, msg::kSystemParallelLines},
      {Warning, msg::kSystemInfinitelySolvable},
      {Plain, msg::kSystemInfinitelySolvable},
      {Warning, msg::kSystemFirstXCoefficientZero},
      {Plain, msg::kSystemFirstXCoefficientZero},
      {Warning, msg::kSystemReducedSingular},
      {Plain, msg::kSystemCheckReducedSingular},
      {Plain, msg::kSystemCheckCorrect},
      {Plain, msg::kSystemCheckDoubtful},
  };
  return std::any_of(std::begin(kKnown), std::end(kKnown), [&](const auto& known) {
    return known.first == kind && known.second == text;
  });
}

}  // namespace tamrix::testing
