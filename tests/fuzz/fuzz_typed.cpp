// Fuzzes 输入方程: the bytes are the text typed. Whatever the page shows must be well formed: a
// fault marks characters of the text, a solved page starts with the equation (or the system) and
// ends with its conclusion (a linear system's 验算 after it), no check says the sides differ but
// the one that finds a linear system has no solution, and every rational root or solution
// substitutes exactly into the equations as typed; an inequality's page ends with its 解集.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "worked/typed/evaluate.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace {

using namespace tamrix::typed;

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  std::fprintf(stderr, "%.*s: \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(text.size()), text.data());
  std::abort();
}

const std::set<std::string> kKinds = {"identity", "contradiction", "linear",     "quadratic",
                                      "cubic",    "quartic",       "polynomial", "fractional"};

void CheckFault(const TypedAnswer& answer, std::size_t characters) {
  if (!answer.fault || !answer.message || answer.message->empty()) Fail("fault", answer.text);
  if (*answer.message != answer.fault->message) Fail("fault message", *answer.message);
  if (answer.fault->position + answer.fault->length > characters) Fail("fault mark", answer.text);
  if (!answer.lines.empty() || !answer.roots.empty()) Fail("refused page", answer.text);
}

void CheckRoots(const TypedAnswer& answer, const Equation& equation) {
  for (const TypedAnswer::Root& root : answer.roots) {
    if (root.label.empty() || root.decimal.empty()) Fail("root", root.label);
    if (!root.found.quadratic_surd || root.found.coefficient != 0) continue;
    try {
      if (RationalValue(equation.left, root.found.rational) !=
          RationalValue(equation.right, root.found.rational)) {
        Fail("root substituted", root.decimal);
      }
    } catch (const ZeroDivisor&) {
      Fail("root outside the domain", root.decimal);
    } catch (const TooLarge&) {
    }
  }
}

// 二元二次方程组: a page of its own; a message only for infinitely many solutions, as concluded.
void CheckLinearQuadratic(const TypedAnswer& answer) {
  if (answer.fault || answer.unknowns.size() != 2) Fail("system kind", answer.text);
  if (answer.message &&
      ("∴ " + *answer.message != answer.lines.back() || !answer.solutions.empty())) {
    Fail("general solution", answer.text);
  }
  if (answer.lines.size() < 2 || !answer.lines.front().starts_with("解方程组：") ||
      !answer.lines.back().starts_with("∴ ")) {
    Fail("system page", answer.text);
  }
  for (const std::string& line : answer.lines) {
    if (line.find("左边 ≠ 右边") != std::string::npos) Fail("check", line);
  }
  for (const auto& solution : answer.solutions) {
    if (solution.size() != 2) Fail("solution", answer.text);
  }
}

// An inequality's page: it names the inequality, concludes with its 解集 and writes that in set
// notation; one inequality keeps y = left − right for its graph.
void CheckInequality(const TypedAnswer& answer) {
  const std::vector<std::string>& lines = answer.lines;
  if (answer.message || answer.fault || lines.size() < 3 ||
      !lines.front().starts_with("解不等式") || !lines[lines.size() - 2].starts_with("∴ ") ||
      !lines.back().starts_with("用集合表示：")) {
    Fail("inequality page", answer.text);
  }
  if (answer.kind == "inequality" && answer.denominator.empty()) Fail("graph", answer.text);
  for (const TypedAnswer::Interval& i : answer.solution) {
    if ((i.from && i.from->decimal.empty()) || (i.to && i.to->decimal.empty())) {
      Fail("bound", answer.text);
    }
  }
}

// The rationals, each unknown given its value by its letter.
struct LetterOps {
  std::map<char, mpq_class> at;
  mpq_class Number(const mpq_class& q) const { return q; }
  mpq_class Unknown(char letter) const { return at.at(letter); }
  static bool IsZero(const mpq_class& q) { return q == 0; }
  static mpq_class Checked(mpq_class q, const Expr& e) { return RationalOps::Checked(q, e); }
  static mpq_class Power(const mpq_class& base, unsigned n, const Expr& e) {
    return RationalOps::Power(base, n, e);
  }
};

// 方程组 of linear equations: the conclusion before 验算, a general solution as concluded, a
// check that fails only where the system has no solution, and each solution with exact values
// substituted exactly into every equation as typed.
void CheckLinearSystem(const TypedAnswer& answer, const std::string& text) {
  if (answer.fault || answer.lines.size() < 3 || !answer.lines.front().starts_with("解方程组：")) {
    Fail("linear system page", text);
  }
  bool concluded = false;
  for (const std::string& line : answer.lines) {
    concluded = concluded || line.starts_with("∴ ");
    if (line.find("左边 ≠ 右边") != std::string::npos &&
        line.find("所以方程组无解") == std::string::npos) {
      Fail("check", line);
    }
    if (line.find("\xEF\xBF\xBD") != std::string::npos) Fail("unreadable text shown", line);
  }
  if (!concluded) Fail("linear system conclusion", text);
  if (answer.message &&
      (!answer.solutions.empty() ||
       std::find(answer.lines.begin(), answer.lines.end(),
                 "∴ 原方程组有无数组解：" + *answer.message) == answer.lines.end())) {
    Fail("general solution", text);
  }
  const TypedInput input = std::get<TypedInput>(ParseInput(text));
  for (const auto& solution : answer.solutions) {
    if (solution.size() != answer.unknowns.size()) Fail("solution", text);
    LetterOps ops;
    for (std::size_t j = 0; j < solution.size(); ++j) {
      if (!solution[j].exact) return;
      ops.at[answer.unknowns[j][0]] =
          RationalValue(std::get<Equation>(Parse(*solution[j].exact)).left);
    }
    try {
      for (const Equation& part : input.parts) {
        if (Evaluate<mpq_class>(part.left, ops) != Evaluate<mpq_class>(part.right, ops)) {
          Fail("solution substituted", text);
        }
      }
    } catch (const TooLarge&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TypedAnswer answer = SolveTyped(text);
  const std::size_t characters = CodePoints(text).size();
  if (answer.kind == "error") {
    CheckFault(answer, characters);
    return 0;
  }
  if (answer.kind == "system") {
    CheckLinearSystem(answer, text);
    return 0;
  }
  if (answer.kind == "system-quadratic") {
    CheckLinearQuadratic(answer);
    return 0;
  }
  if (answer.kind == "inequality" || answer.kind == "inequality-system") {
    CheckInequality(answer);
    return 0;
  }
  if (!kKinds.contains(answer.kind) || answer.message || answer.fault) Fail("kind", answer.kind);
  if (answer.lines.size() < 2 || !answer.lines.front().starts_with("解方程：") ||
      !answer.lines.back().starts_with("∴ ")) {
    Fail("page", text);
  }
  for (const std::string& line : answer.lines) {
    if (line.find("左边 ≠ 右边") != std::string::npos) Fail("check", line);
    if (line.find("\xEF\xBF\xBD") != std::string::npos) Fail("unreadable text shown", line);
  }
  if (answer.denominator.empty()) Fail("graph", text);
  const auto parsed = Parse(text);
  CheckRoots(answer, std::get<Equation>(parsed));
  return 0;
}
