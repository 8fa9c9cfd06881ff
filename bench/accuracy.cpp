// Accuracy of the solvers: for every class of input, many random equations from a fixed seed, and
// for every root its error in units in the last place against an MPFR reference of the equation
// with exactly the double coefficients the solvers were given. Three solvers side by side: the
// program's, the textbook formulas (a named baseline), and a library (GSL for polynomials, Eigen's
// partial-pivot LU for linear systems). Of a cubic, every solver's largest real root is compared
// with the root the program aims at; a root a solver does not give counts as missing.
//
// Usage: tamrix_bench_accuracy [cases per class, default 100000]

#include <gsl/gsl_poly.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "bench/bench_cases.h"
#include "bench/textbook_formulas.h"
#include "solvers/cubic.h"
#include "solvers/linear_system.h"
#include "solvers/quadratic.h"
#include "tests/support/mp_reference.h"
#include "tests/support/random.h"

namespace tamrix::bench {
namespace {

using namespace tamrix::testing;  // the multiple-precision reference

constexpr std::uint64_t kSeed = 20250101;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A root whose condition number is at most this counts as well conditioned.
constexpr double kWellConditioned = 10.0;

// The errors of one solver over one subset of the roots, each also divided by the condition number
// of its problem: a solver that is as good as doubles allow keeps that quotient near 1 even where
// the problem itself amplifies every rounding. A root the solver did not give (no real roots,
// "No Root!", a refused system) counts as missing and as an infinite error.
class Tally {
 public:
  // `input` is the equation's coefficients, kept for the worst error (the first of the worst).
  void Add(double ulps, double condition, std::span<const double> input) {
    if (errors_.empty() || ulps > worst_) {
      worst_ = ulps;
      worst_input_.assign(input.begin(), input.end());
    }
    errors_.push_back(ulps);
    scaled_.push_back(condition > 0 ? ulps / condition : ulps);
  }
  void AddMissing(std::span<const double> input) {
    ++missing_;
    Add(kInfinity, 1.0, input);
  }

  // The coefficients of the worst case, in the order the class names them.
  void PrintWorst(const std::string& solver, const std::string& subset,
                  const std::string& names) const {
    if (errors_.empty()) return;
    std::printf("  worst %s, %s: %s =", solver.c_str(), subset.c_str(), names.c_str());
    for (const double v : worst_input_) std::printf(" %.17g", v);
    std::printf(" (%s ulps)\n", Ulps(worst_).c_str() + std::strspn(Ulps(worst_).c_str(), " "));
  }

  void Print(const std::string& solver, const std::string& subset) {
    std::printf("  %-9s %-17s", solver.c_str(), subset.c_str());
    if (errors_.empty()) {
      std::printf("%8d%9s%9s%9s%9s%8s%9s%9s\n", 0, "-", "-", "-", "-", "-", "-", "-");
      return;
    }
    std::sort(errors_.begin(), errors_.end());
    std::sort(scaled_.begin(), scaled_.end());
    const std::size_t n = errors_.size(), p99 = (n * 99 + 99) / 100 - 1;
    const auto over = static_cast<std::size_t>(
        errors_.end() - std::upper_bound(errors_.begin(), errors_.end(), 8.0));
    std::printf("%8zu %s %s %s %7.3f%% %7zu %s %s\n", n, Ulps(errors_[(n - 1) / 2]).c_str(),
                Ulps(errors_[p99]).c_str(), Ulps(errors_.back()).c_str(),
                100.0 * static_cast<double>(over) / static_cast<double>(n), missing_,
                Ulps(scaled_[p99]).c_str(), Ulps(scaled_.back()).c_str());
  }

 private:
  static std::string Ulps(double u) {
    char text[32];
    if (std::isinf(u)) {
      std::snprintf(text, sizeof text, "%8s", "inf");
    } else if (u < 1000) {
      std::snprintf(text, sizeof text, "%8.2f", u);
    } else {
      std::snprintf(text, sizeof text, "%8.2g", u);
    }
    return text;
  }

  std::vector<double> errors_, scaled_;
  std::size_t missing_ = 0;
  double worst_ = 0.0;
  std::vector<double> worst_input_;
};

void PrintHeader(const std::string& title, std::size_t cases, const std::string& note) {
  std::printf("\n%s: %zu cases; %s\n", title.c_str(), cases, note.c_str());
  std::printf("  %-9s %-17s%8s %8s %8s %8s %8s %7s %8s %8s\n", "solver", "subset", "roots",
              "median", "p99", "max", ">8 ulps", "missing", "p99/κ", "max/κ");
}

// ---- Quadratics -------------------------------------------------------------------------------

using QuadraticRoots = std::optional<std::pair<double, double>>;

struct QuadraticSolver {
  std::string name;
  std::function<QuadraticRoots(const Quadratic&)> solve;
};

std::vector<QuadraticSolver> QuadraticSolvers() {
  return {
      {"program",
       [](const Quadratic& e) -> QuadraticRoots {
         const auto roots = SolveQuadratic(ExactOf(e.a), ExactOf(e.b), ExactOf(e.c));
         const auto* real = std::get_if<RealRoots>(&roots);
         if (real == nullptr) return std::nullopt;
         return std::pair{*real->x1.NearestDouble(), *real->x2.NearestDouble()};
       }},
      {"textbook", [](const Quadratic& e) { return textbook::Quadratic(e.a, e.b, e.c); }},
      {"GSL",
       [](const Quadratic& e) -> QuadraticRoots {
         double x0 = 0, x1 = 0;
         if (gsl_poly_solve_quadratic(e.a, e.b, e.c, &x0, &x1) != 2) return std::nullopt;
         return std::pair{x0, x1};
       }},
  };
}

// Draws equations until `cases` of them have real roots (by the exact discriminant of the drawn
// coefficients) and tallies both roots of each for every solver, all roots and well-conditioned
// ones apart; the roots are paired in ascending order.
void RunQuadratic(const std::string& title, std::uint64_t seed, std::size_t cases,
                  const std::function<Quadratic(Random&)>& draw) {
  Random random(seed);
  const auto solvers = QuadraticSolvers();
  std::vector<Tally> all(solvers.size()), well(solvers.size());
  // Skipped equations (complex roots) for which a solver nevertheless gave real roots.
  std::vector<std::size_t> wrong_kind(solvers.size());
  std::size_t well_roots = 0, drawn = 0;
  for (std::size_t done = 0; done < cases;) {
    const Quadratic e = draw(random);
    ++drawn;
    const auto reference = QuadraticRealRoots(e.a, e.b, e.c);
    if (reference.empty()) {
      for (std::size_t s = 0; s < solvers.size(); ++s)
        wrong_kind[s] += solvers[s].solve(e).has_value();
      continue;
    }
    ++done;
    const std::array input{e.a, e.b, e.c};
    std::array<double, 2> condition{};
    std::array<bool, 2> is_well{};
    for (int i = 0; i < 2; ++i) {
      condition[i] = RootCondition({e.c, e.b, e.a}, reference[i]);
      is_well[i] = condition[i] <= kWellConditioned;
      well_roots += is_well[i];
    }
    for (std::size_t s = 0; s < solvers.size(); ++s) {
      const auto roots = solvers[s].solve(e);
      for (int i = 0; i < 2; ++i) {
        if (!roots) {
          all[s].AddMissing(input);
          if (is_well[i]) well[s].AddMissing(input);
          continue;
        }
        const double x =
            i == 0 ? std::min(roots->first, roots->second) : std::max(roots->first, roots->second);
        const double ulps = UlpError(x, reference[i]);
        all[s].Add(ulps, condition[i], input);
        if (is_well[i]) well[s].Add(ulps, condition[i], input);
      }
    }
  }
  PrintHeader(title, cases,
              std::to_string(drawn - cases) + " drawn with complex roots skipped; " +
                  std::to_string(well_roots) + " of " + std::to_string(2 * cases) +
                  " roots well conditioned");
  for (std::size_t s = 0; s < solvers.size(); ++s) {
    all[s].Print(solvers[s].name, "all");
    well[s].Print(solvers[s].name, "well conditioned");
  }
  all[0].PrintWorst(solvers[0].name, "all", "a, b, c");
  well[0].PrintWorst(solvers[0].name, "well conditioned", "a, b, c");
  if (drawn > cases) {
    std::printf("  real roots given for the skipped equations with complex roots:");
    for (std::size_t s = 0; s < solvers.size(); ++s) {
      std::printf(" %s %zu%s", solvers[s].name.c_str(), wrong_kind[s],
                  s + 1 < solvers.size() ? "," : "\n");
    }
  }
}

// ---- Incomplete cubics ------------------------------------------------------------------------

struct CubicSolver {
  std::string name;
  std::function<std::optional<double>(const Cubic&)> solve;
};

std::vector<CubicSolver> CubicSolvers() {
  return {
      {"program",
       [](const Cubic& e) {
         return SolveIncompleteCubic(ExactOf(e.p), ExactOf(e.q)).shown.NearestDouble();
       }},
      {"textbook", [](const Cubic& e) { return textbook::IncompleteCubic(e.p, e.q); }},
      {"GSL",
       [](const Cubic& e) -> std::optional<double> {
         // The largest real root, as the program gives: GSL returns one or three in ascending
         // order.
         double x[3] = {0, 0, 0};
         const int n = gsl_poly_solve_cubic(0.0, e.p, e.q, &x[0], &x[1], &x[2]);
         return x[n - 1];
       }},
  };
}

// The wanted sign of Cardano's discriminant for a class of cubics that may have either.
constexpr int kEitherSign = 2;

void RunCubic(const std::string& title, std::uint64_t seed, std::size_t cases, int wanted_sign,
              const std::function<Cubic(Random&)>& draw) {
  Random random(seed);
  const auto solvers = CubicSolvers();
  std::vector<Tally> all(solvers.size()), well(solvers.size());
  std::size_t well_roots = 0, drawn = 0;
  for (std::size_t done = 0; done < cases;) {
    const Cubic e = draw(random);
    ++drawn;
    if (wanted_sign != kEitherSign && CubicDiscriminantSign(e.p, e.q) != wanted_sign) continue;
    ++done;
    const std::array input{e.p, e.q};
    const Big reference = CubicTargetRoot(e.p, e.q);
    const double condition = RootCondition({e.q, e.p, 0.0, 1.0}, reference);
    const bool is_well = condition <= kWellConditioned;
    well_roots += is_well;
    for (std::size_t s = 0; s < solvers.size(); ++s) {
      const auto x = solvers[s].solve(e);
      if (!x) {
        all[s].AddMissing(input);
        if (is_well) well[s].AddMissing(input);
        continue;
      }
      const double ulps = UlpError(*x, reference);
      all[s].Add(ulps, condition, input);
      if (is_well) well[s].Add(ulps, condition, input);
    }
  }
  PrintHeader(title, cases,
              std::to_string(drawn - cases) + " drawn outside the class skipped; " +
                  std::to_string(well_roots) + " roots well conditioned");
  for (std::size_t s = 0; s < solvers.size(); ++s) {
    all[s].Print(solvers[s].name, "all");
    well[s].Print(solvers[s].name, "well conditioned");
  }
  all[0].PrintWorst(solvers[0].name, "all", "p, q");
  well[0].PrintWorst(solvers[0].name, "well conditioned", "p, q");
}

// ---- Linear systems ---------------------------------------------------------------------------

using Unknowns = std::optional<std::array<double, 3>>;

struct SystemSolver {
  std::string name;
  std::function<Unknowns(const textbook::SystemRows&)> solve;
};

// The rows aX + bY + cZ + d = 0 as the matrix equation A·x = -d.
LinearSystem AsMatrix(const textbook::SystemRows& rows, int n) {
  LinearSystem s;
  s.n = n;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) s.a[i][j] = rows[i][j];
    s.rhs[i] = -rows[i][3];
  }
  return s;
}

template <int N>
Unknowns EigenSolve(const textbook::SystemRows& rows) {
  Eigen::Matrix<double, N, N> a;
  Eigen::Matrix<double, N, 1> rhs;
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) a(i, j) = rows[i][j];
    rhs(i) = -rows[i][3];
  }
  const Eigen::Matrix<double, N, 1> x = a.partialPivLu().solve(rhs);
  std::array<double, 3> out{};
  for (int i = 0; i < N; ++i) out[i] = x(i);
  return out;
}

Unknowns ProgramSystem(const textbook::SystemRows& r) {
  const auto outcome = SolveLinearSystem(AsCoefficients(r));
  const auto* solution = std::get_if<SystemSolution>(&outcome);
  if (!solution) return std::nullopt;
  return std::array{solution->x.nearest, solution->y.nearest,
                    solution->z ? solution->z->nearest : 0.0};
}

std::vector<SystemSolver> SystemSolvers(int n) {
  return {
      {"program", ProgramSystem},
      {"textbook", [](const textbook::SystemRows& r) { return textbook::LinearSystem(r); }},
      {"Eigen", n == 2 ? EigenSolve<2> : EigenSolve<3>},
  };
}

// Tallies every unknown twice (so the counts of the table are unknowns, not systems): componentwise
// (in ulps of that unknown) and normwise (in ulps of the unknown of largest magnitude, the measure
// that a backward-stable method bounds by about κ·ε·|x|max). `draw` gives rows and the class keeps
// those with the wanted condition numbers.
void RunSystems(const std::string& title, std::uint64_t seed, std::size_t cases, int n,
                double min_condition, double max_condition,
                const std::function<textbook::SystemRows(Random&)>& draw) {
  Random random(seed);
  const auto solvers = SystemSolvers(n);
  std::vector<Tally> component(solvers.size()), normwise(solvers.size());
  std::vector<std::size_t> refused(solvers.size());
  std::vector<double> conditions;
  std::size_t drawn = 0;
  while (conditions.size() < cases) {
    const textbook::SystemRows rows = draw(random);
    ++drawn;
    const LinearSystem system = AsMatrix(rows, n);
    const double condition = ConditionNumber(system);
    if (!(condition >= min_condition && condition <= max_condition)) continue;
    conditions.push_back(condition);
    std::vector<double> input;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < 4; ++j) {
        if (j != 2 || n == 3) input.push_back(rows[i][j]);
      }
    }
    const auto reference = LinearSystemSolution(system);
    int largest = 0;
    for (int i = 1; i < n; ++i) {
      if (mpfr_cmpabs(reference[i].get(), reference[largest].get()) > 0) largest = i;
    }
    for (std::size_t s = 0; s < solvers.size(); ++s) {
      const Unknowns x = solvers[s].solve(rows);
      if (!x) ++refused[s];
      for (int i = 0; i < n; ++i) {
        if (!x) {
          component[s].AddMissing(input);
          normwise[s].AddMissing(input);
          continue;
        }
        component[s].Add(UlpError((*x)[i], reference[i]), condition, input);
        normwise[s].Add(UlpError((*x)[i], reference[i], reference[largest]), condition, input);
      }
    }
  }
  std::sort(conditions.begin(), conditions.end());
  char note[160];
  std::snprintf(note, sizeof note,
                "condition number κ∞ median %.2g, max %.2g; %zu drawn outside the class skipped",
                conditions[conditions.size() / 2], conditions.back(), drawn - cases);
  PrintHeader(title, cases, note);
  for (std::size_t s = 0; s < solvers.size(); ++s) {
    component[s].Print(solvers[s].name, "componentwise");
    normwise[s].Print(solvers[s].name, "normwise");
  }
  // A refused system is missing all its unknowns in the table; here it counts once.
  std::printf("  systems refused:");
  for (std::size_t s = 0; s < solvers.size(); ++s) {
    std::printf("%s %s %zu", s == 0 ? "" : ",", solvers[s].name.c_str(), refused[s]);
  }
  std::printf(" of %zu\n", cases);
  const std::string names = n == 2 ? "rows (a b d)" : "rows (a b c d)";
  component[0].PrintWorst(solvers[0].name, "componentwise", names);
  normwise[0].PrintWorst(solvers[0].name, "normwise", names);
}

}  // namespace
}  // namespace tamrix::bench

int main(int argc, char** argv) {
  using namespace tamrix::bench;
  const std::size_t cases = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
  std::printf(
      "Errors in ulps against MPFR at %d bits; seed %llu; well conditioned: condition number of "
      "the root <= %g.\n",
      static_cast<int>(kReferenceBits), static_cast<unsigned long long>(kSeed), kWellConditioned);

  RunQuadratic("Quadratic, ordinary roots", kSeed + 1, cases, OrdinaryQuadratic);
  RunQuadratic("Quadratic, b² ≫ |4ac| (ratio 1e4 to 1e20)", kSeed + 2, cases, DominantLinearTerm);
  RunQuadratic("Quadratic, nearly double roots (relative gap 1e-15 to 1e-3)", kSeed + 3, cases,
               NearlyDoubleRoots);

  RunCubic("Incomplete cubic, one real root (p, q from 1e-8 to 1e8)", kSeed + 11, cases, 1,
           AnyCubic);
  RunCubic("Incomplete cubic, three real roots (p from -1e-8 to -1e8)", kSeed + 12, cases, -1,
           ThreeRealRoots);
  RunCubic("Incomplete cubic, p > 0 large (p from 1e2 to 1e8, q²/p³ from 1e-20 to 1e-4)",
           kSeed + 13, cases, 1, LargePositiveP);
  RunCubic("Incomplete cubic, q² ≫ |p³| (|p³|/q² from 1e-24 to 1e-6)", kSeed + 14, cases, 1,
           DominantConstant);
  RunCubic("Incomplete cubic, nearly double root (relative gap 1e-15 to 1e-3)", kSeed + 15, cases,
           kEitherSign, NearlyDoubleRoot);

  for (const int n : {2, 3}) {
    const std::string name = "Linear system, " + std::to_string(n) + " unknowns, ";
    RunSystems(name + "well conditioned (κ∞ <= 100)", kSeed + 20 + n, cases, n, 0, 100,
               [n](Random& r) { return RandomSystem(r, n); });
    RunSystems(name + "badly conditioned (κ∞ >= 1e6)", kSeed + 30 + n, cases, n, 1e6, kInfinity,
               [n](Random& r) { return NearlySingularSystem(r, n); });
  }
  return 0;
}
