#pragma once
// The renderings of a list of plain-text steps: Qt rich text, LaTeX and the spoken form.
//
// The plain text is the one source. Each line is read as text with formulas in it: brackets
// "( )" group, "√" and "∛" take the group or the run of digits and letters after them, "/" makes a
// fraction of the operands on either side, and superscript and subscript digits belong to the run
// they follow. Chinese text and full-width punctuation stay text.

#include <string>
#include <vector>

#include "app/model/worked_steps.h"

namespace tamrix::steps {

// The steps with their rich text, LaTeX and spoken forms made from the lines. The first line is
// the problem; for a system (`system`) it holds its equations separated by "，", which LaTeX sets
// one a row in cases. The rich text reads as the lines, for a screen reader.
WorkedSteps Rendered(std::vector<std::string> lines, bool system = false);

// One line in each rendering.
std::string HtmlOf(const std::string& line);
std::string LatexOf(const std::string& line);
std::string SpokenOf(const std::string& line);

}  // namespace tamrix::steps
