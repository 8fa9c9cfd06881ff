#pragma once
// The worked steps (解题过程) of each panel, as a Chinese textbook writes them, built from the
// coefficient texts of a solve press: every number in them exact, from the same exact arithmetic
// as the answers, and every root the one the panel gives.

#include <string>
#include <vector>

#include "app/model/worked_steps.h"

namespace tamrix {

class FrmMain;

// From the texts of a, b (linear); a, b, c (quadratic); p, q (cubic); the twelve fields of a
// system, row by row (a, b, c, d).
WorkedSteps LinearSteps(const std::vector<std::string>& texts);
WorkedSteps QuadraticSteps(const std::vector<std::string>& texts);
WorkedSteps CubicSteps(const std::vector<std::string>& texts);
WorkedSteps SystemSteps(const std::vector<std::string>& texts);

// Sets each panel's builder in the model's book of steps.
void ConnectStepsBuilders(FrmMain& form);

}  // namespace tamrix
