// The time to build each panel's worked steps (解题过程) from the coefficient texts of a press:
// typical problems (short decimals, as in the speed benchmark, and the worked examples of the
// tests), and fields of a megabyte of digits.
//
// Usage: tamrix_bench_steps [Google Benchmark flags, e.g. --benchmark_repetitions=5]

#include "worked/steps/steps.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/random.h"

namespace tamrix::bench {
namespace {

using testing::Random;

constexpr std::uint64_t kSeed = 20261225;
constexpr std::size_t kInputs = 256;

// Short decimals with one to three places, up to 1000 in magnitude; every third an integer.
std::string ShortDecimal(Random& random) {
  char buffer[16];
  if (random.Below(3) == 0) {
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(random.Below(41)) - 20);
  } else {
    const int places = 1 + static_cast<int>(random.Below(3));
    std::snprintf(buffer, sizeof buffer, "%.*f", places, random.Sign() * random.Uniform(0, 1000));
  }
  return buffer;
}

// Whether a system's coefficient (a, b and c of rows 1 to 3, then d of rows 1 to 3) is in the Z
// column or row 3, which two unknowns leave empty.
bool ZOrRowThree(std::size_t i) {
  return (i < 9 && (i % 3 == 2 || i >= 6)) || i == 11;
}

// `count` texts per problem; for a system of two unknowns the Z column and row 3 stay empty.
std::vector<std::vector<std::string>> Problems(std::uint64_t seed, std::size_t count, bool pair) {
  Random random(seed);
  std::vector<std::vector<std::string>> problems;
  while (problems.size() < kInputs) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) {
      texts.push_back(pair && ZOrRowThree(i) ? "" : ShortDecimal(random));
    }
    problems.push_back(std::move(texts));
  }
  return problems;
}

template <class Build>
void Cycle(benchmark::State& state, const std::vector<std::vector<std::string>>& problems,
           Build build) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(build(problems[i]));
    i = (i + 1) % problems.size();
  }
}

const std::string& Megabyte() {
  static const std::string huge = testing::MegabyteDecimal('1', kSeed + 9);
  return huge;
}

// Every field of the problem a megabyte of digits (the Z column and row 3 empty for a pair).
std::vector<std::vector<std::string>> AllMegabyte(std::size_t count, bool pair) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) {
    const bool empty = pair && ZOrRowThree(i);
    // The fields differ in their last digit, so that no system is singular.
    std::string text = Megabyte();
    text.back() = static_cast<char>('0' + (i * 7 + 3) % 10);
    texts.push_back(empty ? "" : text);
  }
  return {texts};
}

void Register() {
  const auto add = [](const char* name, std::vector<std::vector<std::string>> problems,
                      WorkedSteps (*build)(const std::vector<std::string>&), bool slow) {
    auto* b = benchmark::RegisterBenchmark(
        name, [problems = std::move(problems), build](benchmark::State& state) {
          Cycle(state, problems, build);
        });
    b->Unit(slow ? benchmark::kMillisecond : benchmark::kMicrosecond);
    if (slow) b->Iterations(3);
  };
  add("linear/short_decimals", Problems(kSeed + 1, 2, false), LinearSteps, false);
  add("quadratic/short_decimals", Problems(kSeed + 2, 3, false), QuadraticSteps, false);
  add("cubic/short_decimals", Problems(kSeed + 3, 2, false), CubicSteps, false);
  add("system/2_unknowns/short_decimals", Problems(kSeed + 4, 12, true), SystemSteps, false);
  add("system/3_unknowns/short_decimals", Problems(kSeed + 5, 12, false), SystemSteps, false);
  // The worked examples: whole numbers with rational, surd and complex roots.
  add("quadratic/2X²−7X+3, X²−4X−7, X²+X+1", {{"2", "-7", "3"}, {"1", "-4", "-7"}, {"1", "1", "1"}},
      QuadraticSteps, false);
  add("cubic/X³+3X−4, X³−2, X³−3X+1", {{"3", "-4"}, {"0", "-2"}, {"-3", "1"}}, CubicSteps, false);
  add("linear/1MB_fields", AllMegabyte(2, false), LinearSteps, true);
  add("quadratic/1MB_fields", AllMegabyte(3, false), QuadraticSteps, true);
  add("cubic/1MB_fields", AllMegabyte(2, false), CubicSteps, true);
  add("system/2_unknowns/1MB_fields", AllMegabyte(12, true), SystemSteps, true);
  add("system/3_unknowns/1MB_fields", AllMegabyte(12, false), SystemSteps, true);
}

}  // namespace
}  // namespace tamrix::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tamrix::bench::Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
