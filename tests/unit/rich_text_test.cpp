// The rich text of a line of steps: where it may break, its fractions stacked and the roots over
// them drawn, each formula that holds them drawn whole, and the names that carry those to the
// window.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model/math_object.h"
#include "worked/steps/renderings.h"

namespace tamrix::testing {
namespace {

constexpr std::string_view kOverline = "<span style=\"text-decoration: overline\">";
constexpr std::string_view kImage = "<img src=\"";

std::string KindWord(MathObject::Kind kind) {
  switch (kind) {
    case MathObject::Kind::Fraction:
      return "fraction";
    case MathObject::Kind::Root:
      return "root";
    case MathObject::Kind::CubeRoot:
      return "cuberoot";
    case MathObject::Kind::Brackets:
      return "brackets";
    case MathObject::Kind::Formula:
      return "formula";
  }
  return {};
}

// The rich text with its word joiners shown as "^", its no-break spaces as "~", an overline as
// "{…}" and each drawn part as "[kind: plain text | part | part]".
std::string Readable(const std::string& html) {
  std::string out;
  for (std::size_t i = 0; i < html.size();) {
    if (html.compare(i, kFormulaJoiner.size(), kFormulaJoiner) == 0) {
      out += '^';
      i += kFormulaJoiner.size();
    } else if (html.compare(i, kFormulaBlank.size(), kFormulaBlank) == 0) {
      out += '~';
      i += kFormulaBlank.size();
    } else if (html.compare(i, kOverline.size(), kOverline) == 0) {
      out += '{';
      i += kOverline.size();
    } else if (html.compare(i, 7, "</span>") == 0) {
      out += '}';
      i += 7;
    } else if (html.compare(i, kImage.size(), kImage) == 0) {
      const std::size_t from = i + kImage.size();
      const std::size_t to = html.find('"', from);
      const std::optional<MathObject> object = MathObject::FromName(html.substr(from, to - from));
      if (!object) return "no object in " + html;
      out += "[" + KindWord(object->kind) + ": " + object->text;
      for (const std::string& part : object->parts) out += " | " + Readable(part);
      out += "]";
      i = html.find('>', to) + 1;
    } else {
      out += html[i++];
    }
  }
  return out;
}

TEST(StepsRichText, BreaksOnlyBetweenFormulasAndAfterAnEqualsSign) {
  for (const auto& [line, html] : std::vector<std::pair<std::string, std::string>>{
           // After "=" and "≈" outside brackets, the blank that follows is an ordinary one.
           {"x = 2 ± √11 ≈ 5.3166", "x^~^= 2^~^±^~^√{^1^1}^~^≈ 5^.^3^1^6^6"},
           {"(a = 1) + b", "(^a^~^=^~^1^)^~^+^~^b"},
           // At the text and punctuation between formulas.
           {"a = 1，b = −4；c：d", "a^~^= 1，b^~^= −^4；c：d"},
           {"把 x = 3 代入原方程", "把 x^~^= 3 代入原方程"},
           {"a < b", "a^~^&lt;^~^b"},
           // A heading and the conclusion in bold.
           {"验算：X₁ = 1", "<b>验算：</b>X^₁^~^= 1"},
           {"∴ x = 1", "<b>∴^~^x^~^= 1</b>"},
       }) {
    EXPECT_EQ(Readable(steps::HtmlOf(line)), html) << line;
  }
}

TEST(StepsRichText, StacksFractionsAndDrawsTheRootsOverThem) {
  for (const auto& [line, html] : std::vector<std::pair<std::string, std::string>>{
           {"x = (−b ± √Δ)/(2a)",
            "x^~^= [formula: (−b ± √Δ)/(2a) | [fraction: (−b ± √Δ)/(2a) | −b ± √{Δ} | 2a]]"},
           {"3/2 + 1", "[formula: 3/2 + 1 | [fraction: 3/2 | 3 | 2] + 1]"},
           // Inside a stacked fraction a fraction stays on one line, with its brackets.
           {"(3/4 ± √(−5/48))/(2×(1/3))",
            "[formula: (3/4 ± √(−5/48))/(2×(1/3)) | "
            "[fraction: (3/4 ± √(−5/48))/(2×(1/3)) | 3/4 ± √{−5/48} | 2×(1/3)]]"},
           {"(−q/2)/√(−(p/3)³)",
            "[formula: (−q/2)/√(−(p/3)³) | [fraction: (−q/2)/√(−(p/3)³) | −q/2 | √{−(p/3)³}]]"},
           // A root over a stacked fraction is drawn; over anything else it is text.
           {"2√(−p/3)", "[formula: 2√(−p/3) | 2[root: √(−p/3) | −[fraction: p/3 | p | 3]]]"},
           {"∛(−1/4 + √(1/16))",
            "[formula: ∛(−1/4 + √(1/16)) | [cuberoot: ∛(−1/4 + √(1/16)) | "
            "−[fraction: 1/4 | 1 | 4] + [root: √(1/16) | [fraction: 1/16 | 1 | 16]]]]"},
           {"√(x + 1)", "√{^x^~^+^~^1}"},
           // Drawn parts three deep at most: a root deeper is text, the fraction in it stacked.
           {"∛(√(√(√(1/2))))",
            "[formula: ∛(√(√(√(1/2)))) | [cuberoot: ∛(√(√(√(1/2)))) | [root: √(√(√(1/2))) | "
            "√{√{[fraction: 1/2 | 1 | 2]}}]]]"},
           // Brackets around a stacked fraction are drawn as tall as it.
           {"Δ = (q/2)² + 1",
            "Δ^~^= [formula: (q/2)² + 1 | [brackets: (q/2) | [fraction: q/2 | q | 2]]² + 1]"},
           {"(x + 1)²", "(^x^~^+^~^1^)^²"},
           // A slash with no operand after it is text.
           {"a/", "a^/"},
       }) {
    EXPECT_EQ(Readable(steps::HtmlOf(line)), html) << line;
  }
  EXPECT_EQ(Readable(steps::HtmlOf("∴ x = 1/2")),
            "<b>∴^~^x^~^= [formula: 1/2 | [fraction: 1/2 | 1 | 2]]</b>");
}

// A formula wider than any page breaks at its blanks and after its fractions: kept whole, Qt
// would break it anywhere, and lay it out in time that grows with the square of its length.
TEST(StepsRichText, LeavesAFormulaLongerThanAnyPageBreakable) {
  std::string sum = "1/2";
  std::string html = "[fraction: 1/2 | 1 | 2]";
  for (int k = 3; sum.size() < 200; ++k) {
    sum += " + 1/" + std::to_string(k);
    html += " + [fraction: 1/" + std::to_string(k) + " | 1 | " + std::to_string(k) + "]";
  }
  EXPECT_EQ(Readable(steps::HtmlOf("x = " + sum + " = 1")), "x^~^= " + html + " = 1");
  const std::string digits(200, '7');
  EXPECT_EQ(Readable(steps::HtmlOf("x = " + digits)), "x^~^= " + digits);
}

// However deep the brackets around a fraction, the rich text grows with the line, not with a
// power of its depth.
TEST(StepsRichText, StaysShortForDeepBrackets) {
  const std::string line = "x = " + std::string(70, '(') + "x/2" + std::string(70, ')');
  const std::string html = steps::HtmlOf(line);
  EXPECT_LT(html.size(), 20 * line.size());
  EXPECT_NE(Readable(html).find("[brackets: "), std::string::npos);
}

TEST(MathObjectName, ReadsBackWhatItWrites) {
  for (const MathObject& object : {
           MathObject{MathObject::Kind::Fraction,
                      {"<span style=\"a\">x &amp; y</span>", "2/3 % 100"},
                      "(x & y)/(2/3 % 100)"},
           MathObject{MathObject::Kind::Root, {"−p/3"}, "√(−p/3)"},
           MathObject{MathObject::Kind::CubeRoot, {""}, ""},
           MathObject{MathObject::Kind::Brackets, {"a"}, "(a)"},
           MathObject{MathObject::Kind::Formula, {"x = <img src=\"a\">"}, "x = 1/2"},
       }) {
    const std::string name = object.Name();
    EXPECT_EQ(name.find_first_of("\"'<>&"), std::string::npos) << name;
    EXPECT_EQ(MathObject::FromName(name), object) << name;
  }
  for (const std::string_view name :
       {"", "tamrix-math:", "tamrix-math:fraction/a/b", "tamrix-math:root/a/b/c",
        "tamrix-math:square/a/b", "tamrix-math:root/%G1/x", "tamrix-math:root/a/%4",
        "other:root/a/b", "tamrix-math:root"}) {
    EXPECT_EQ(MathObject::FromName(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace tamrix::testing
