// The LaTeX and the spoken form of every line of worked steps say the numbers of its plain text:
// the steps of random problems of every panel and of typed equations, from the builders the
// program uses, read number by number in each rendering.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/scripts.h"
#include "solvers/press/panel_handlers.h"
#include "tests/support/random.h"
#include "worked/steps/renderings.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::testing {
namespace {

std::vector<std::string> CodePoints(std::string_view text) {
  std::vector<std::string> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    points.emplace_back(text.substr(i, length));
    i += length;
  }
  return points;
}

// The ASCII digit or minus sign that a superscript or subscript stands for; 0 for none.
char Script(const std::string& c, bool super) {
  if (super && c == kSuperscriptMinus) return '-';
  const auto& digits = super ? kSuperscriptDigits : kSubscriptDigits;
  const auto at = std::find(digits.begin(), digits.end(), c);
  return at == digits.end() ? 0 : static_cast<char>('0' + (at - digits.begin()));
}

bool IsDecimal(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
}

// The numbers of a plain line in the order they are written: each run of digits and full stops
// holding a digit ("0.5", "10"), each power "^-6" and index "_1" written in superscripts and
// subscripts, and each sign "+", "-" (for − and -), "±", "∓".
std::vector<std::string> PlainNumbers(const std::string& line) {
  std::vector<std::string> numbers;
  const std::vector<std::string> points = CodePoints(line);
  for (std::size_t i = 0; i < points.size();) {
    const std::string& c = points[i];
    if (c.size() == 1 && IsDecimal(c[0])) {
      std::string run;
      while (i < points.size() && points[i].size() == 1 && IsDecimal(points[i][0]))
        run += points[i++];
      if (run.find_first_not_of('.') != std::string::npos) numbers.push_back(run);
      continue;
    }
    if (Script(c, true) != 0 || Script(c, false) != 0) {
      const bool super = Script(c, true) != 0;
      std::string script(super ? "^" : "_");
      while (i < points.size() && Script(points[i], super) != 0)
        script += Script(points[i++], super);
      numbers.push_back(script);
      continue;
    }
    if (c == "−" || c == "-") numbers.emplace_back("-");
    if (c == "+" || c == "±" || c == "∓") numbers.push_back(c);
    ++i;
  }
  return numbers;
}

// The same numbers read from LaTeX: "^{-6}" and "_{1}" are a power and an index, \pm and \mp the
// signs; the 3 of \sqrt[3] is part of the sign ∛.
std::vector<std::string> LatexNumbers(const std::string& latex) {
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < latex.size();) {
    const char c = latex[i];
    if (c == '\\') {
      std::size_t end = i + 1;
      while (end < latex.size() && std::isalpha(static_cast<unsigned char>(latex[end])) != 0) {
        ++end;
      }
      const std::string command = latex.substr(i + 1, end - i - 1);
      if (command.empty()) ++end;  // "\\", "\{"
      if (command == "pm") numbers.emplace_back("±");
      if (command == "mp") numbers.emplace_back("∓");
      if (command == "sqrt" && latex.compare(end, 3, "[3]") == 0) end += 3;
      i = end;
    } else if ((c == '^' || c == '_') && i + 1 < latex.size() && latex[i + 1] == '{') {
      const std::size_t close = latex.find('}', i);
      numbers.push_back(c + latex.substr(i + 2, close - i - 2));
      i = close + 1;
    } else if (IsDecimal(c)) {
      std::string run;
      while (i < latex.size() && IsDecimal(latex[i])) run += latex[i++];
      if (run.find_first_not_of('.') != std::string::npos) numbers.push_back(run);
    } else {
      if (c == '-' || c == '+') numbers.emplace_back(1, c);
      ++i;
    }
  }
  return numbers;
}

// The runs of digits that a screen reader says for a plain line, in any order: each run of the
// line, each index and each power but a square or a cube (said in words), without its sign; and
// the number of each equation ①, ② ….
std::vector<std::string> SaidDigits(const std::string& line) {
  std::vector<std::string> digits;
  for (const std::string& number : PlainNumbers(line)) {
    if (number[0] == '^' || number[0] == '_') {
      const std::string bare = number.substr(number[1] == '-' ? 2 : 1);
      if (number[0] == '_' || (number != "^2" && number != "^3")) digits.push_back(bare);
    } else if (IsDecimal(number[0])) {
      digits.push_back(number);
    }
  }
  for (const std::string& c : CodePoints(line)) {
    // ① … ⑳ are U+2460 … U+2473.
    if (c.size() == 3 && c.compare(0, 2, "\xE2\x91") == 0) {
      const int n = static_cast<unsigned char>(c[2]) - 0xA0 + 1;
      if (n >= 1 && n <= 20) digits.push_back(std::to_string(n));
    }
  }
  std::sort(digits.begin(), digits.end());
  return digits;
}

std::vector<std::string> SpokenDigits(const std::string& spoken) {
  std::vector<std::string> digits;
  for (std::size_t i = 0; i < spoken.size();) {
    if (!IsDecimal(spoken[i])) {
      ++i;
      continue;
    }
    std::string run;
    while (i < spoken.size() && IsDecimal(spoken[i])) run += spoken[i++];
    if (run.find_first_not_of('.') != std::string::npos) digits.push_back(run);
  }
  std::sort(digits.begin(), digits.end());
  return digits;
}

// Every line in LaTeX and in words, and the page's LaTeX as a whole (a system's equations in
// cases), against the plain lines.
void ExpectSameNumbers(const WorkedSteps& page, const std::string& where) {
  std::vector<std::string> all;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const std::string& line = page.lines[i];
    const std::vector<std::string> plain = PlainNumbers(line);
    const std::string latex = steps::LatexOf(line);
    EXPECT_EQ(LatexNumbers(latex), plain)
        << where << "\n  line: " << line << "\n  LaTeX: " << latex;
    EXPECT_EQ(SpokenDigits(page.spoken[i]), SaidDigits(line))
        << where << "\n  line: " << line << "\n  spoken: " << page.spoken[i];
    all.insert(all.end(), plain.begin(), plain.end());
  }
  EXPECT_EQ(LatexNumbers(page.latex), all) << where << "\n" << page.latex;
}

TEST(RenderingNumbers, ReadsTheNumbersOfEachRendering) {
  EXPECT_EQ(PlainNumbers("左边 = 2×(−1/4)² − 1×10⁻³²⁰ = X₁₂ ± √2.25"),
            (std::vector<std::string>{"2", "-", "1", "4", "^2", "-", "1", "10", "^-320", "_12", "±",
                                      "2.25"}));
  EXPECT_EQ(LatexNumbers("$2\\times \\left(-\\frac{1}{4}\\right)^{2} \\mp \\sqrt[3]{7}_{12}$\\par"),
            (std::vector<std::string>{"2", "-", "1", "4", "^2", "∓", "7", "_12"}));
  EXPECT_EQ(SaidDigits("①×10⁻⁶ + X₂³ − (0.5)²"),
            (std::vector<std::string>{"0.5", "1", "10", "2", "6"}));
}

// What the user types into a coefficient field: mostly short numbers, with long digits, powers of
// ten from 1E-320 to 1E+300, negative and decimal values among them.
std::string Coefficient(Random& random) {
  static constexpr std::array<const char*, 20> kOdd = {"1E-320",
                                                       "-1E-320",
                                                       "1E+300",
                                                       "-1E+300",
                                                       "12345678901234567",
                                                       "-12345678901234567",
                                                       "1E-6",
                                                       "-2.5E-7",
                                                       "3E+16",
                                                       "0.000001",
                                                       "123456789.123456789",
                                                       "-9.87654321",
                                                       "1E-7",
                                                       "4E-1",
                                                       "1.5E-300",
                                                       "-7.25E+299",
                                                       "0.1",
                                                       "0",
                                                       "99999999999999999999",
                                                       "-0.0003"};
  if (random.Below(4) == 0) return kOdd[random.Below(kOdd.size())];
  const long whole = static_cast<long>(random.Below(21)) - 10;
  switch (random.Below(3)) {
    case 0:
      return std::to_string(whole) + "." + std::to_string(random.Below(100));
    default:
      return std::to_string(whole);
  }
}

TEST(RenderingNumbers, LatexAndWordsSayTheNumbersOfEveryPanelsSteps) {
  Random random(20270104);
  for (const PanelControls& panel : kPanels) {
    for (int n = 0; n < 300; ++n) {
      std::vector<std::string> texts;
      std::string where = std::string(panel.page) + ":";
      for (std::size_t i = 0; i < panel.coefficients.size(); ++i) {
        // The Z column empty half of the time: two unknowns.
        const bool z_column = panel.id == StepsPanel::System && i < 9 && i % 3 == 2;
        texts.push_back(z_column && n % 2 == 0 ? "" : Coefficient(random));
        where += " " + texts.back();
      }
      ExpectSameNumbers(kPanelSpecs[static_cast<std::size_t>(Index(panel.id))].steps(texts), where);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A number of a typed equation: whole, decimal, a fraction, long or tiny.
std::string TypedNumber(Random& random) {
  static constexpr std::array<const char*, 8> kOdd = {
      "12345678901234567", "0.000001", "3/7", "-2/3", "1.25", "100000000000000000000", "0.5", "7"};
  if (random.Below(3) == 0) return kOdd[random.Below(kOdd.size())];
  return std::to_string(static_cast<long>(random.Below(19)) - 9);
}

TEST(RenderingNumbers, LatexAndWordsSayTheNumbersOfTypedEquations) {
  static constexpr std::array<const char*, 6> kShapes = {
      "(A)x^2 + (B)x + (C) = 0", "(A)x + (B) = (C)x - 1", "x^3 + (A) = 0",
      "(A)/(x + 2) = (B)",       "(x + (A))^2 = (B)",     "(A)x^3 + (B)x = (C)"};
  Random random(7);
  for (int n = 0; n < 240; ++n) {
    std::string text = kShapes[static_cast<std::size_t>(n) % kShapes.size()];
    for (const char* name : {"(A)", "(B)", "(C)"}) {
      if (const std::size_t at = text.find(name); at != std::string::npos) {
        // A whole or decimal number not below zero without its brackets half of the time.
        const std::string number = TypedNumber(random);
        const bool bare = number.find_first_of("-/") == std::string::npos && random.Coin();
        text.replace(at, 3, bare ? number : "(" + number + ")");
      }
    }
    const typed::TypedAnswer answer = typed::SolveTyped(text);
    ExpectSameNumbers(steps::Rendered(answer.lines), "typed: " + text);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace tamrix::testing
