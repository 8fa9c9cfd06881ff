#include "app/typed_page.h"

#include <cctype>
#include <string>
#include <vector>

#include "worked/graphs/typed_graph.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/typed/polynomial_roots.h"
#include "worked/typed/typed_solver.h"

namespace tamrix {
namespace {

// The unknown's letter, from a root's label ("x2" → "x"); "x" where no root names it.
std::string UnknownOf(const typed::TypedAnswer& answer) {
  if (answer.roots.empty()) return "x";
  std::string label = answer.roots.front().label;
  while (!label.empty() && std::isdigit(static_cast<unsigned char>(label.back())) != 0) {
    label.pop_back();
  }
  return label.empty() ? "x" : label;
}

// The real ones of `roots` as the graph marks them, named like the conclusion's roots.
std::vector<TypedPoint> RealPoints(const std::vector<typed::FoundRoot>& roots,
                                   std::vector<std::string> labels, std::string_view unknown) {
  std::vector<TypedPoint> points;
  const std::size_t count = roots.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!roots[i].real) continue;
    const std::string name = count == 1 ? std::string(unknown) : steps::Subscripted(unknown, i + 1);
    const std::string label = i < labels.size() ? labels[i] : std::string(unknown);
    points.push_back({label, name, roots[i].exact, roots[i].decimal, roots[i].real_nearest});
  }
  return points;
}

// Where the denominator is zero, each place once: an asymptote, or a hole where a 增根 stands.
std::vector<TypedPoint> Asymptotes(const std::vector<mpq_class>& denominator) {
  if (denominator.size() < 2) return {};
  typed::ListedRoots listed;
  try {
    listed = typed::AllRoots(typed::FactorOverQ(denominator));
  } catch (const typed::RootsTooCostly&) {
    // A denominator whose roots would take too long to find: the graph without its asymptotes.
    return {};
  }
  std::vector<TypedPoint> points;
  for (std::size_t i = 0; i < listed.roots.size(); ++i) {
    const typed::FoundRoot& root = listed.roots[i];
    if (root.real && !listed.again[i]) {
      points.push_back({"", "", root.exact, root.decimal, root.real_nearest});
    }
  }
  return points;
}

Graph GraphOf(const typed::TypedAnswer& answer) {
  if (answer.kind == "error") return {};
  const std::string unknown = UnknownOf(answer);
  std::vector<typed::FoundRoot> roots;
  std::vector<std::string> labels;
  for (const typed::TypedAnswer::Root& root : answer.roots) {
    roots.push_back(root.found);
    labels.push_back(root.label);
  }
  return TypedGraph(answer.numerator, answer.denominator, RealPoints(roots, labels, unknown),
                    RealPoints(answer.extraneous, {}, unknown), Asymptotes(answer.denominator),
                    unknown);
}

}  // namespace

EquationSolution SolveForPage(std::string_view text) {
  typed::TypedAnswer answer = typed::SolveTyped(text);
  EquationSolution solution;
  solution.graph = GraphOf(answer);
  solution.text = std::move(answer.text);
  solution.kind = std::move(answer.kind);
  for (typed::TypedAnswer::Root& root : answer.roots) {
    solution.roots.push_back(
        {std::move(root.label), std::move(root.exact), std::move(root.decimal)});
  }
  for (const auto& values : answer.solutions) {
    std::vector<EquationValue> written;
    for (std::size_t i = 0; i < values.size() && i < answer.unknowns.size(); ++i) {
      written.push_back({answer.unknowns[i], values[i].exact, values[i].decimal});
    }
    solution.solutions.push_back(std::move(written));
  }
  const auto bound = [](const std::optional<typed::TypedAnswer::Value>& value) {
    return value ? std::optional<std::string>(value->exact.value_or(value->decimal)) : std::nullopt;
  };
  for (const typed::TypedAnswer::Interval& interval : answer.solution) {
    solution.intervals.push_back(
        {bound(interval.from), interval.from_closed, bound(interval.to), interval.to_closed});
  }
  solution.steps = steps::Rendered(std::move(answer.lines));
  solution.message = std::move(answer.message);
  if (answer.fault) solution.fault = EquationFault{answer.fault->position, answer.fault->length};
  return solution;
}

}  // namespace tamrix
