#pragma once
// The panels' computations in doubles: the baseline that the exact computations are measured
// against. Each reads its coefficient texts into doubles, solves in doubles with rounding errors
// kept small (error-free products and sums, a rescaled cubic, one Newton step), writes each root
// with 15 significant digits, and checks the roots by their residuals, as a double program would.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tamrix::bench::baseline {

// Each returns the texts of the result fields followed by the check's verdict ("1" or "0").
std::vector<std::string> LinearSolveAndCheck(std::string_view a, std::string_view b);
std::vector<std::string> QuadraticSolveAndCheck(std::string_view a, std::string_view b,
                                                std::string_view c);
std::vector<std::string> CubicSolveAndCheck(std::string_view p, std::string_view q);
// The rows a1 b1 c1 d1, a2 ... d3 of a linear system; nothing when it is refused.
std::vector<std::string> LinearSystemSolveAndCheck(const std::array<std::string_view, 12>& rows);

}  // namespace tamrix::bench::baseline
