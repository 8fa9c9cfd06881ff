// Speed of the program's computations beside the libraries that do the same job, in one run:
// Google Benchmark's table, then the time per call of each pair and their ratio.
//
// Usage: tamrix_bench_speed [Google Benchmark flags, e.g. --benchmark_repetitions=10]
// With repetitions the ratios use the medians.

#include <benchmark/benchmark.h>
#include <gsl/gsl_poly.h>
#include <unistd.h>

#include <Eigen/Dense>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"
#include "bench/bench_cases.h"
#include "bench/double_baseline.h"
#include "numtext/number_text.h"
#include "solvers/linear_system.h"
#include "solvers/press/panel_handlers.h"
#include "tests/support/mp_reference.h"
#include "tests/support/random.h"

namespace tamrix::bench {
namespace {

using namespace tamrix::testing;  // the multiple-precision reference

constexpr std::uint64_t kSeed = 20250102;
// Inputs per benchmark, cycled through so that no call sees a constant; a power of two, and small
// enough to stay in the first-level cache.
constexpr std::size_t kInputs = 1024;

template <class Case, class Drawer>
std::vector<Case> Draw(std::uint64_t seed, Drawer draw, int wanted_sign = 0) {
  Random random(seed);
  std::vector<Case> cases;
  while (cases.size() < kInputs) {
    const Case c = draw(random);
    if constexpr (std::is_same_v<Case, Cubic>) {
      if (wanted_sign != 0 && CubicDiscriminantSign(c.p, c.q) != wanted_sign) continue;
    }
    cases.push_back(c);
  }
  return cases;
}

const std::vector<Quadratic>& Quadratics() {
  static const auto cases = Draw<Quadratic>(kSeed + 1, OrdinaryQuadratic);
  return cases;
}
const std::vector<Cubic>& OneRealRoot() {
  static const auto cases = Draw<Cubic>(kSeed + 2, AnyCubic, 1);
  return cases;
}
const std::vector<Cubic>& ThreeRealRootCases() {
  static const auto cases = Draw<Cubic>(kSeed + 3, ThreeRealRoots, -1);
  return cases;
}
const std::vector<textbook::SystemRows>& Systems(int unknowns) {
  static const auto two =
      Draw<textbook::SystemRows>(kSeed + 4, [](Random& r) { return RandomSystem(r, 2); });
  static const auto three =
      Draw<textbook::SystemRows>(kSeed + 5, [](Random& r) { return RandomSystem(r, 3); });
  return unknowns == 2 ? two : three;
}

// Coefficient texts as users type them: integers, decimals, exponents, blanks, a full-width form.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    Random random(kSeed + 6);
    char buffer[40];
    while (t.size() < kInputs) {
      const double v = random.Signed(-8, 8);
      switch (t.size() % 4) {
        case 0:
          std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(v) % 1000);
          break;
        case 1:
          std::snprintf(buffer, sizeof buffer, "%.6f", v);
          break;
        case 2:
          std::snprintf(buffer, sizeof buffer, "%.14E", v);
          break;
        default:
          std::snprintf(buffer, sizeof buffer, "%.3g", v);
          break;
      }
      t.emplace_back(buffer);
    }
    return t;
  }();
  return texts;
}

const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::vector<double> v;
    Random random(kSeed + 7);
    while (v.size() < kInputs) v.push_back(random.Signed(-6, 6));
    return v;
  }();
  return values;
}

// Calls `call` on the inputs in turn; the loop costs an index increment and mask per call.
template <class Inputs, class Call>
void Cycle(benchmark::State& state, const Inputs& inputs, Call call) {
  std::size_t i = 0;
  for (auto _ : state) {
    call(inputs[i]);
    i = (i + 1) & (kInputs - 1);
  }
}

// ---- Libraries --------------------------------------------------------------------------------

void GslQuadratic(benchmark::State& state) {
  Cycle(state, Quadratics(), [](const Quadratic& e) {
    double x0, x1;
    benchmark::DoNotOptimize(gsl_poly_solve_quadratic(e.a, e.b, e.c, &x0, &x1));
    benchmark::DoNotOptimize(x0);
    benchmark::DoNotOptimize(x1);
  });
}

void GslCubic(benchmark::State& state, const std::vector<Cubic>& inputs) {
  Cycle(state, inputs, [](const Cubic& e) {
    double x0, x1, x2;
    benchmark::DoNotOptimize(gsl_poly_solve_cubic(0.0, e.p, e.q, &x0, &x1, &x2));
    benchmark::DoNotOptimize(x0);
    benchmark::DoNotOptimize(x1);
    benchmark::DoNotOptimize(x2);
  });
}

template <int N, bool kFullPivot>
void EigenSolve(benchmark::State& state) {
  Cycle(state, Systems(N), [](const textbook::SystemRows& rows) {
    Eigen::Matrix<double, N, N> a;
    Eigen::Matrix<double, N, 1> rhs;
    for (int i = 0; i < N; ++i) {
      for (int j = 0; j < N; ++j) a(i, j) = rows[i][j];
      rhs(i) = -rows[i][3];
    }
    Eigen::Matrix<double, N, 1> x;
    if constexpr (kFullPivot) {
      x = a.fullPivLu().solve(rhs);
    } else {
      x = a.partialPivLu().solve(rhs);
    }
    benchmark::DoNotOptimize(x);
  });
}

void Strtod(benchmark::State& state) {
  Cycle(state, Texts(), [](const std::string& text) {
    benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  });
}

void Snprintf(benchmark::State& state) {
  Cycle(state, Values(), [](double v) {
    char buffer[40];
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", v));
    benchmark::DoNotOptimize(buffer);
  });
}

void ToChars(benchmark::State& state) {
  Cycle(state, Values(), [](double v) {
    char buffer[40];
    benchmark::DoNotOptimize(
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr);
    benchmark::DoNotOptimize(buffer);
  });
}

// ---- The program ------------------------------------------------------------------------------

class QuietPresenter : public FrmMainPresenter {
 public:
  void ShowMessage(MessageKind, std::string_view, std::string_view) override {}
};

// Short decimals as a student types them: up to three digits before the point and one to three
// after, of either sign ("-12.75", "3.1", "0.004").
const std::vector<std::string>& ShortDecimals() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    Random random(kSeed + 8);
    char buffer[16];
    while (t.size() < kInputs) {
      const int places = 1 + static_cast<int>(random.Uniform(0, 3));
      std::snprintf(buffer, sizeof buffer, "%.*f", places, random.Sign() * random.Uniform(0, 1000));
      t.emplace_back(buffer);
    }
    return t;
  }();
  return texts;
}

// A panel's fields typed with short decimals, then its solve and its check pressed, through the
// window model; the handlers' steps are exactly those behind the window's buttons. With `exact`,
// the handlers are those of the exact path alone; with `answer`, the answer of the result fields
// is asked for after the solve, as a tooltip or a screen reader asks.
template <std::size_t N>
void PanelSolveAndCheck(benchmark::State& state, std::array<Field, N> fields, Button solve,
                        Button check, bool exact = false, std::optional<Field> answer = {}) {
  QuietPresenter presenter;
  FrmMain form;
  form.SetPresenter(&presenter);
  ConnectPanelHandlers(form, exact ? PressPath::ExactOnly : PressPath::FastFirst);
  const auto& texts = ShortDecimals();
  std::size_t i = 0;
  for (auto _ : state) {
    for (const Field field : fields) {
      form.SetText(field, texts[i]);
      i = (i + 1) & (kInputs - 1);
    }
    form.Click(solve);
    if (answer) benchmark::DoNotOptimize(form.Description(*answer));
    form.Click(check);
  }
}

// The same fields solved and checked in doubles (bench/double_baseline.cpp).
template <std::size_t N, class Call>
void BaselineSolveAndCheck(benchmark::State& state, Call call) {
  const auto& texts = ShortDecimals();
  std::size_t i = 0;
  for (auto _ : state) {
    std::array<std::string_view, N> fields;
    for (auto& field : fields) {
      field = texts[i];
      i = (i + 1) & (kInputs - 1);
    }
    benchmark::DoNotOptimize(std::apply(call, fields));
  }
}

const std::string& MegabyteCoefficient() {
  static const std::string huge = MegabyteDecimal('1', kSeed + 9);
  return huge;
}

// What a benchmark of a panel with megabyte fields times: the solve press, the check press right
// after a solve, or the making of the answer that a solve left to be made when asked.
enum class Timed { Solve, Check, Answer };

// Every field of a panel a megabyte long, each with its own digits after the given leading ones;
// the press or the answer timed, a solve before it untimed.
template <std::size_t N>
void PanelWithMegabyteFields(benchmark::State& state, std::array<Field, N> fields,
                             std::array<char, N> leading, const PanelControls& panel, Timed timed) {
  QuietPresenter presenter;
  FrmMain form;
  form.SetPresenter(&presenter);
  ConnectPanelHandlers(form);
  for (std::size_t k = 0; k < N; ++k)
    form.SetText(fields[k], MegabyteDecimal(leading[k], kSeed + 20 + k));
  for (auto _ : state) {
    if (timed != Timed::Solve) state.PauseTiming();
    form.Click(panel.solve);
    if (timed != Timed::Solve) state.ResumeTiming();
    if (timed == Timed::Check) form.Click(panel.check);
    if (timed == Timed::Answer) benchmark::DoNotOptimize(form.Description(panel.results[0].field));
  }
}

// One field of a megabyte of digits, the others short; the solve alone.
template <std::size_t N>
void PanelSolveWithAMegabyteField(benchmark::State& state, std::array<Field, N> fields,
                                  Button solve) {
  QuietPresenter presenter;
  FrmMain form;
  form.SetPresenter(&presenter);
  ConnectPanelHandlers(form);
  for (std::size_t k = 0; k < N; ++k) {
    form.SetText(fields[k], k == 0 ? MegabyteCoefficient() : ShortDecimals()[k]);
  }
  for (auto _ : state) form.Click(solve);
}

void ReadCoefficientMegabyte(benchmark::State& state) {
  const std::string& huge = MegabyteCoefficient();
  for (auto _ : state) benchmark::DoNotOptimize(ReadCoefficient(huge));
}

constexpr std::array kLinearFields = {Field::Text1, Field::Text2};
constexpr std::array kQuadraticFields = {Field::Text4, Field::Text5, Field::Text6};
constexpr std::array kCubicFields = {Field::Text10, Field::Text11};
// The linear-system panel's rows a, b, c, d, row 1 first; two unknowns leave every c and row 3
// empty.
constexpr std::array kSystemFields = {Field::Text13, Field::Text14, Field::Text15, Field::Text9,
                                      Field::Text16, Field::Text17, Field::Text18, Field::Text25,
                                      Field::Text19, Field::Text20, Field::Text21, Field::Text26};
constexpr std::array kPairFields = {Field::Text13, Field::Text14, Field::Text9,
                                    Field::Text16, Field::Text17, Field::Text25};

template <int N>
void SolveLinearSystemBench(benchmark::State& state) {
  Cycle(state, Systems(N), [](const textbook::SystemRows& rows) {
    benchmark::DoNotOptimize(SolveLinearSystem(AsCoefficients(rows)));
  });
}

void ReadCoefficientBench(benchmark::State& state) {
  Cycle(state, Texts(),
        [](const std::string& text) { benchmark::DoNotOptimize(ReadCoefficient(text)); });
}

// The exact value of a double written with 15 significant digits.
void FormatFixedBench(benchmark::State& state) {
  Cycle(state, Values(), [](double v) {
    benchmark::DoNotOptimize(FormatFixed(ExactReal(ExactOf(v)), Places::Sixteen));
  });
}

// Which benchmark is measured against which: the program's first, the library's second.
struct Pair {
  const char* program;
  const char* library;
};
constexpr std::array kPairs = {
    Pair{"linear/solve_and_check", "baseline_double/linear/solve_and_check"},
    Pair{"exact_path/linear/solve_and_check", "baseline_double/linear/solve_and_check"},
    Pair{"exact_path/quadratic/solve_and_check", "baseline_double/quadratic/solve_and_check"},
    Pair{"exact_path/cubic/solve_and_check", "baseline_double/cubic/solve_and_check"},
    Pair{"exact_path/linear_system/2_unknowns/solve_and_check",
         "baseline_double/linear_system/2_unknowns/solve_and_check"},
    Pair{"exact_path/linear_system/3_unknowns/solve_and_check",
         "baseline_double/linear_system/3_unknowns/solve_and_check"},
    Pair{"quadratic/solve_and_check", "baseline_double/quadratic/solve_and_check"},
    Pair{"cubic/solve_and_check", "baseline_double/cubic/solve_and_check"},
    Pair{"linear_system/2_unknowns/solve_and_check",
         "baseline_double/linear_system/2_unknowns/solve_and_check"},
    Pair{"linear_system/3_unknowns/solve_and_check",
         "baseline_double/linear_system/3_unknowns/solve_and_check"},
    Pair{"SolveLinearSystem/2_unknowns", "Eigen_Matrix2d_partialPivLu"},
    Pair{"SolveLinearSystem/3_unknowns", "Eigen_Matrix3d_partialPivLu"},
    Pair{"ReadCoefficient", "strtod"},
    Pair{"FormatFixed/16", "snprintf_%.15g"},
};

void Register() {
  const auto add = [](const char* name, auto&& function) {
    benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kNanosecond);
  };
  add("gsl_poly_solve_quadratic", GslQuadratic);
  add("gsl_poly_solve_cubic/one_real", [](benchmark::State& s) { GslCubic(s, OneRealRoot()); });
  add("gsl_poly_solve_cubic/three_real",
      [](benchmark::State& s) { GslCubic(s, ThreeRealRootCases()); });
  add("Eigen_Matrix2d_partialPivLu", EigenSolve<2, false>);
  add("Eigen_Matrix3d_partialPivLu", EigenSolve<3, false>);
  add("Eigen_Matrix3d_fullPivLu", EigenSolve<3, true>);
  add("strtod", Strtod);
  add("snprintf_%.15g", Snprintf);
  add("to_chars_general_15", ToChars);
  add("linear/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kLinearFields, Button::Command1, Button::Command6);
  });
  add("quadratic/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kQuadraticFields, Button::Command2, Button::Command7);
  });
  add("cubic/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kCubicFields, Button::Command3, Button::Command8);
  });
  add("exact_path/linear/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kLinearFields, Button::Command1, Button::Command6, true);
  });
  add("exact_path/quadratic/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kQuadraticFields, Button::Command2, Button::Command7, true);
  });
  add("exact_path/cubic/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kCubicFields, Button::Command3, Button::Command8, true);
  });
  add("exact_path/linear_system/2_unknowns/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kPairFields, Button::Command4, Button::Command5, true);
  });
  add("exact_path/linear_system/3_unknowns/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kSystemFields, Button::Command4, Button::Command5, true);
  });
  add("answer_asked/linear/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kLinearFields, Button::Command1, Button::Command6, false, Field::Text3);
  });
  add("answer_asked/quadratic/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kQuadraticFields, Button::Command2, Button::Command7, false,
                       Field::Text7);
  });
  add("answer_asked/cubic/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kCubicFields, Button::Command3, Button::Command8, false, Field::Text12);
  });
  add("answer_asked/linear_system/2_unknowns/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kPairFields, Button::Command4, Button::Command5, false, Field::Text22);
  });
  add("answer_asked/linear_system/3_unknowns/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kSystemFields, Button::Command4, Button::Command5, false, Field::Text22);
  });
  add("baseline_double/linear/solve_and_check",
      [](benchmark::State& s) { BaselineSolveAndCheck<2>(s, baseline::LinearSolveAndCheck); });
  add("baseline_double/quadratic/solve_and_check",
      [](benchmark::State& s) { BaselineSolveAndCheck<3>(s, baseline::QuadraticSolveAndCheck); });
  add("baseline_double/cubic/solve_and_check",
      [](benchmark::State& s) { BaselineSolveAndCheck<2>(s, baseline::CubicSolveAndCheck); });
  add("linear_system/2_unknowns/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kPairFields, Button::Command4, Button::Command5);
  });
  add("linear_system/3_unknowns/solve_and_check", [](benchmark::State& s) {
    PanelSolveAndCheck(s, kSystemFields, Button::Command4, Button::Command5);
  });
  add("baseline_double/linear_system/2_unknowns/solve_and_check", [](benchmark::State& s) {
    BaselineSolveAndCheck<6>(s, [](auto a1, auto b1, auto d1, auto a2, auto b2, auto d2) {
      return baseline::LinearSystemSolveAndCheck({a1, b1, "", d1, a2, b2, "", d2, "", "", "", ""});
    });
  });
  add("baseline_double/linear_system/3_unknowns/solve_and_check", [](benchmark::State& s) {
    BaselineSolveAndCheck<12>(
        s, [](auto... texts) { return baseline::LinearSystemSolveAndCheck({texts...}); });
  });
  add("SolveLinearSystem/2_unknowns", SolveLinearSystemBench<2>);
  add("SolveLinearSystem/3_unknowns", SolveLinearSystemBench<3>);
  add("ReadCoefficient", ReadCoefficientBench);
  add("FormatFixed/16", FormatFixedBench);
  // A megabyte of digits: milliseconds, so a few iterations each.
  const auto add_slow = [](const char* name, auto&& function) {
    benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->Iterations(5);
  };
  add_slow("ReadCoefficient/1MB", ReadCoefficientMegabyte);
  add_slow("linear/solve/1MB_field", [](benchmark::State& s) {
    PanelSolveWithAMegabyteField(s, kLinearFields, Button::Command1);
  });
  add_slow("quadratic/solve/1MB_field", [](benchmark::State& s) {
    PanelSolveWithAMegabyteField(s, kQuadraticFields, Button::Command2);
  });
  add_slow("cubic/solve/1MB_field", [](benchmark::State& s) {
    PanelSolveWithAMegabyteField(s, kCubicFields, Button::Command3);
  });
  // Row 1's X coefficient, which enters every product of the elimination.
  add_slow("linear_system/solve/1MB_field", [](benchmark::State& s) {
    PanelSolveWithAMegabyteField(s, kSystemFields, Button::Command4);
  });
  // Every field a megabyte: a press of the solve, of the check (which complex roots disable), and
  // the answer.
  const auto add_all_fields = [&add_slow](const std::string& name, auto fields, auto leading,
                                          Button solve) {
    for (const auto& [step, timed] :
         {std::pair{"solve", Timed::Solve}, std::pair{"check", Timed::Check},
          std::pair{"answer", Timed::Answer}}) {
      if (timed == Timed::Check && name == "quadratic/complex") continue;
      add_slow((name + "/" + step + "/all_fields_1MB").c_str(),
               [=, timed = timed](benchmark::State& s) {
                 PanelWithMegabyteFields(s, fields, leading, PanelOf(solve), timed);
               });
    }
  };
  add_all_fields("linear", kLinearFields, std::array{'3', '1'}, Button::Command1);
  // b² − 4ac about 1 − 4 < 0, and 9 − 4 > 0.
  add_all_fields("quadratic/complex", kQuadraticFields, std::array{'1', '1', '1'},
                 Button::Command2);
  add_all_fields("quadratic/real", kQuadraticFields, std::array{'1', '3', '1'}, Button::Command2);
  add_all_fields("cubic", kCubicFields, std::array{'1', '1'}, Button::Command3);
  add_all_fields("linear_system/2_unknowns", kPairFields, std::array{'1', '2', '3', '4', '5', '6'},
                 Button::Command4);
  add_all_fields("linear_system/3_unknowns", kSystemFields,
                 std::array{'2', '1', '1', '3', '1', '2', '1', '4', '1', '1', '3', '5'},
                 Button::Command4);
}

// Google Benchmark's console table, then the pairs' times and ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a saved table stays plain text.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      // An iteration time stands until a median of the same benchmark replaces it.
      const std::string name = run.run_name.str();
      if (!median && medians_.count(name) != 0) continue;
      if (median) medians_[name] = true;
      ns_[name] = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-36s %10s   %-34s %10s   %s\n", "program", "ns/call", "library", "ns/call",
                "ratio");
    for (const Pair& pair : kPairs) {
      const auto p = ns_.find(pair.program), l = ns_.find(pair.library);
      if (p == ns_.end() || l == ns_.end()) continue;
      std::printf("%-36s %10.2f   %-34s %10.2f   %.2f\n", pair.program, p->second, pair.library,
                  l->second, p->second / l->second);
    }
  }

 private:
  std::map<std::string, double> ns_;
  std::map<std::string, bool> medians_;
};

}  // namespace
}  // namespace tamrix::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tamrix::bench::Register();
  tamrix::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
