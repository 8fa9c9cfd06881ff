// The time of 输入方程 from the text to the whole page: reading, expanding, solving, the steps and
// the checks (SolveTyped), and with them the page's renderings and its graph (SolveForPage, what
// the page shows). A textbook equation of each kind, a 二元二次方程组, linear systems in four
// unknowns, an inequality, a system of two and a quadratic inequality, a polynomial of degree 20
// with whole coefficients, and equations of 10,000 characters.
//
// Usage: tamrix_bench_typed [Google Benchmark flags, e.g. --benchmark_repetitions=5]

#include <benchmark/benchmark.h>

#include <string>

#include "app/typed_page.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::bench {
namespace {

// The solution alone, or (state.range(0) = 1) the whole page with its renderings and graph.
void Solve(benchmark::State& state, const std::string& text) {
  const bool page = state.range(0) == 1;
  for (auto _ : state) {
    if (page) {
      const EquationSolution solution = SolveForPage(text);
      benchmark::DoNotOptimize(&solution);
    } else {
      const typed::TypedAnswer answer = typed::SolveTyped(text);
      benchmark::DoNotOptimize(answer.lines.data());
    }
  }
}

void BM_TextbookLinear(benchmark::State& state) {
  Solve(state, "(x + 1)/2 − (2x − 1)/3 = 1");
}
void BM_TextbookFractional(benchmark::State& state) {
  Solve(state, "x/(x − 1) − 1 = 3/((x − 1)(x + 2))");
}
void BM_TextbookQuadratic(benchmark::State& state) {
  Solve(state, "x² − 4x − 7 = 0");
}

void BM_TextbookSystemQuadratic(benchmark::State& state) {
  Solve(state, "x + y = 5，xy = 6");
}

// A system in four unknowns: four levels of 代入消元法, back substitution and 验算; and one in
// four unknowns without a coefficient ±1, solved by 加减消元法 with fractions and brackets typed.
void BM_SystemFourUnknowns(benchmark::State& state) {
  Solve(state, "x + y + z + w = 10，x − y + z − w = 0，2x + y − z + w = 5，x + 2y + 3z − w = 8");
}
void BM_SystemFourUnknownsByAddition(benchmark::State& state) {
  Solve(state,
        "2x + 3y − 4z + 5w = 12，3(x − 2y) + 2z − 4w = 1，(4x + 5y)/2 + 3z + 2w = 20，"
        "5x − 2y + 3z − 3w = 7");
}

void BM_InequalityLinear(benchmark::State& state) {
  Solve(state, "(x + 1)/2 − (2x − 1)/3 ≤ 1");
}
void BM_InequalitySystem(benchmark::State& state) {
  Solve(state, "2x − 1 < 3，x + 1 ≥ 0");
}
void BM_InequalityQuadratic(benchmark::State& state) {
  Solve(state, "x² − 4x + 1 < 0");
}

void BM_Degree20(benchmark::State& state) {
  Solve(state,
        "3x^20 − 7x^19 + 2x^17 − x^15 + 11x^12 − 5x^10 + 4x^9 − 8x^7 + 6x^5 − 2x^3 + 9x^2 − x + "
        "13 = "
        "0");
}

// Quotients by 2 to 9 and products of brackets, summed until the text is 10,000 characters.
std::string TenThousandCharacters() {
  std::string text = "x";
  for (int k = 0; text.size() < typed::kMaxTextLength - 40; ++k) {
    text += " + (" + std::to_string(k % 7 + 1) + "x − " + std::to_string(k % 5) + ")/" +
            std::to_string(k % 8 + 2);
  }
  text += " = 1";
  while (typed::CodePoints(text).size() < typed::kMaxTextLength) text.insert(0, " ");
  return text;
}

void BM_TenThousandCharacters(benchmark::State& state) {
  const std::string text = TenThousandCharacters();
  Solve(state, text);
  state.counters["characters"] = static_cast<double>(typed::CodePoints(text).size());
}

// A chain of 5000 quotients, refused as nested too deep once read: its reading must not copy the
// chain at every link.
void BM_TenThousandCharacterQuotients(benchmark::State& state) {
  std::string text = "x";
  while (text.size() + 2 < typed::kMaxTextLength - 4) text += "/2";
  Solve(state, text + " = 1");
}

BENCHMARK(BM_TextbookLinear)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookFractional)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookQuadratic)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextbookSystemQuadratic)
    ->ArgName("page")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SystemFourUnknowns)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SystemFourUnknownsByAddition)
    ->ArgName("page")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InequalityLinear)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InequalitySystem)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InequalityQuadratic)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Degree20)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandCharacters)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandCharacterQuotients)
    ->ArgName("page")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamrix::bench

BENCHMARK_MAIN();
