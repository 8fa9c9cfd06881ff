#pragma once
// The worked steps (解题过程) of each panel, as a Chinese textbook writes them, built from the
// coefficient texts of a solve press: every number in them exact, from the same exact arithmetic
// as the answers, and every root the one the panel gives.

#include <string>
#include <vector>

#include "app/model/worked_steps.h"

namespace tamrix {

// From the texts of the panel's coefficient fields in the order of the panel table: a, b
// (linear); a, b, c (quadratic); p, q (cubic); a, b and c of rows 1 to 3, then d of rows 1 to 3
// (system). The panel table declares them as its panels' steps.
WorkedSteps LinearSteps(const std::vector<std::string>& texts);
WorkedSteps QuadraticSteps(const std::vector<std::string>& texts);
WorkedSteps CubicSteps(const std::vector<std::string>& texts);
WorkedSteps SystemSteps(const std::vector<std::string>& texts);

}  // namespace tamrix
