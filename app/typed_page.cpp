#include "app/typed_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/model/graph_text.h"
#include "worked/graphs/inequality_graph.h"
#include "worked/graphs/plane_graph.h"
#include "worked/graphs/sentences.h"
#include "worked/graphs/typed_graph.h"
#include "worked/graphs/typed_graph_text.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/typed/polynomial_roots.h"
#include "worked/typed/typed_solver.h"

namespace tamrix {
namespace {

// The unknown's letter as typed; "x" where the text has none.
std::string UnknownOf(const typed::TypedAnswer& answer) {
  return answer.unknowns.empty() ? "x" : answer.unknowns.front();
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

// The distinct real roots of p from left to right, or none where they would take too long to find.
std::vector<typed::FoundRoot> DistinctRealRoots(const std::vector<mpq_class>& p) {
  std::vector<typed::FoundRoot> roots;
  try {
    const typed::ListedRoots listed = typed::AllRoots(typed::FactorOverQ(p));
    for (std::size_t i = 0; i < listed.roots.size(); ++i) {
      if (listed.roots[i].real && !listed.again[i]) roots.push_back(listed.roots[i]);
    }
  } catch (const typed::RootsTooCostly&) {
    return {};
  }
  std::sort(roots.begin(), roots.end(), [](const typed::FoundRoot& a, const typed::FoundRoot& b) {
    return a.real_nearest < b.real_nearest;
  });
  return roots;
}

GraphValue ValueOf(const typed::TypedAnswer::Value& value) {
  return {value.exact, value.decimal, value.nearest};
}

// A system in two unknowns of degree 2 at most in the plane of its unknowns; in three, the note
// that it has no graph in the plane; none for more.
Graph SystemGraphOf(const typed::TypedAnswer& answer) {
  if (answer.unknowns.size() == 3) {
    return Unplotted(graph_text::kThreeUnknownsName, graph_text::kThreeUnknowns);
  }
  if (answer.unknowns.size() != 2) return {};
  std::vector<PlaneEquation> equations;
  for (std::size_t k = 0; k < answer.polynomials.size(); ++k) {
    PlaneEquation equation{{}, k < answer.equations.size() ? answer.equations[k] : ""};
    for (const auto& [exponents, coefficient] : answer.polynomials[k]) {
      if (exponents.size() != 2 || exponents[0] + exponents[1] > 2) return {};
      equation.c[exponents[0]][exponents[1]] = coefficient;
    }
    equations.push_back(std::move(equation));
  }
  std::vector<PlaneSolution> solutions;
  for (const std::vector<typed::TypedAnswer::Value>& values : answer.solutions) {
    if (values.size() == 2) solutions.push_back({ValueOf(values[0]), ValueOf(values[1])});
  }
  return PlaneSystemGraph(answer.unknowns[0], answer.unknowns[1], equations, solutions);
}

// An inequality's 解集 under its curve y = left − right where it is of degree 2 or more or a
// fraction, else on a number line.
Graph InequalityGraphOf(const typed::TypedAnswer& answer) {
  const std::string unknown = answer.unknowns.empty() ? "x" : answer.unknowns.front();
  std::vector<SolutionInterval> set;
  for (const typed::TypedAnswer::Interval& interval : answer.solution) {
    SolutionInterval drawn;
    if (interval.from) drawn.lower = SolutionBound{ValueOf(*interval.from), interval.from_closed};
    if (interval.to) drawn.upper = SolutionBound{ValueOf(*interval.to), interval.to_closed};
    set.push_back(drawn);
  }
  const bool curved = answer.kind == "inequality" && !answer.numerator.empty() &&
                      (answer.numerator.size() > 2 || answer.denominator.size() > 1);
  if (!curved) return NumberLineGraph(unknown, set);
  std::vector<std::string> labels;
  const std::vector<typed::FoundRoot> roots = DistinctRealRoots(answer.numerator);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    labels.push_back(roots.size() == 1 ? unknown : unknown + std::to_string(i + 1));
  }
  return WithSolutionSet(
      TypedGraph(answer.numerator, answer.denominator, RealPoints(roots, labels, unknown), {},
                 Asymptotes(answer.denominator), unknown),
      unknown, set);
}

}  // namespace

Graph GraphOfAnswer(const typed::TypedAnswer& answer) {
  if (answer.kind == "error") {
    return Unplotted(typed_graph_text::kName, typed_graph_text::kNoGraphOfFault);
  }
  if (answer.kind.starts_with("system")) return SystemGraphOf(answer);
  if (answer.kind.starts_with("inequality")) return InequalityGraphOf(answer);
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

EquationSolution SolveForPage(std::string_view text) {
  typed::TypedAnswer answer = typed::SolveTyped(text);
  EquationSolution solution;
  solution.graph = GraphOfAnswer(answer);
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
  // A system's first line, its equations or inequalities, is set in LaTeX as cases.
  const bool system = solution.kind == "system" || solution.kind == "system-quadratic" ||
                      solution.kind == "inequality-system";
  solution.steps = steps::Rendered(std::move(answer.lines), system);
  solution.message = std::move(answer.message);
  if (answer.fault) solution.fault = EquationFault{answer.fault->position, answer.fault->length};
  return solution;
}

}  // namespace tamrix
