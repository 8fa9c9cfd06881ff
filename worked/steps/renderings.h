#pragma once
// The renderings of a page of steps: Qt rich text, LaTeX and the spoken form.
//
// A builder writes each step with its kind and its heading word (Page); a page of plain lines
// (Rendered) has them read from the lines. The text of a step is read as text with formulas in
// it: brackets "( )" group, "√" and "∛" take the group or the run of digits and letters after
// them, "/" makes a fraction of the operands on either side, and superscript and subscript digits
// belong to the run they follow. Chinese text and full-width punctuation stay text.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/model/worked_steps.h"

namespace tamrix::steps {

// One line of a page as its builder writes it: its kind, the heading word it opens with and its
// text. Its plain text is the heading, then the parts joined by "，".
struct Step {
  enum class Kind {
    Problem,     // the first line, in bold; a system's has one part for each equation
    Line,        // a step
    Conclusion,  // "∴ …", in bold
  };
  Kind kind = Kind::Line;
  // "解：", "验算："…, in bold; empty for none.
  std::string_view heading;
  std::vector<std::string> parts;

  std::string Text() const;
};

// The steps of a page as a builder writes them, one after another, and their renderings.
class Page {
 public:
  // A page opening with its problem: one equation, or a system's equations.
  explicit Page(std::vector<std::string> problem) {
    steps_.push_back({Step::Kind::Problem, {}, std::move(problem)});
  }
  void Line(std::string text) { steps_.push_back({Step::Kind::Line, {}, {std::move(text)}}); }
  void Line(std::string_view text) { Line(std::string(text)); }
  // A line opening with a heading word: "解：a = 2，…", "验算：".
  void Headed(std::string_view heading, std::string text = {}) {
    steps_.push_back({Step::Kind::Line, heading, {std::move(text)}});
  }
  void Headed(std::string_view heading, std::string_view text) {
    Headed(heading, std::string(text));
  }
  void Conclusion(std::string text) {
    steps_.push_back({Step::Kind::Conclusion, {}, {std::move(text)}});
  }
  WorkedSteps Rendered() const;

 private:
  std::vector<Step> steps_;
};

// The steps of plain lines with their rich text, LaTeX and spoken forms. The first line is the
// problem; for a system (`system`) it holds its equations separated by "，", which LaTeX sets one a
// row in cases. A line opening with a heading word of words::kHeadings or with "∴" is read as
// such. The rich text reads as the lines, for a screen reader.
WorkedSteps Rendered(std::vector<std::string> lines, bool system = false);

// One line in each rendering.
std::string HtmlOf(const std::string& line);
std::string LatexOf(const std::string& line);
std::string SpokenOf(const std::string& line);

}  // namespace tamrix::steps
