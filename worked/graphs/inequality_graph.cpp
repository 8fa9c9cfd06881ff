/*
 * Turns a solved inequality's intervals into a graph, either as a number line of its own or as
 * marks added to an existing curve. Both public functions first check that each finite bound can
 * be drawn, then convert the intervals for drawing and put the same set into words for the
 * description. The number line also gets its bounds as points, and the sentence about hollow and
 * filled points is read back from those, so the points must be added before the description is
 * built. No state is kept between calls.
 */
#include "worked/graphs/inequality_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/model/graph_text.h"
#include "worked/graphs/typed_graph_text.h"
#include "worked/steps/renderings.h"

namespace tamrix {
namespace {

namespace tt = typed_graph_text;

// The span a number line opens with when its 解集 has no finite bound.
constexpr double kBareSpan = 5;

// A bound as the description writes it: "3/2", "≈1.41421356237310".
std::string Written(const SolutionBound& bound) {
  return ApproximateText(TextOf(bound.value));
}

// One interval as the steps write it: "x < 3", "−1 ≤ x < 2", "x = 0", "全体实数".
std::string IntervalSaid(const SolutionInterval& interval, std::string_view unknown) {
  const std::string x(unknown);
  const auto& lower = interval.lower;
  const auto& upper = interval.upper;
  if (!lower && !upper) return tt::kAllReals;
  // A single point is recognised by the nearest doubles of its bounds, not by their exact texts.
  // It is written from the lower bound alone, without a look at the closed flags.
  if (lower && upper && lower->value.nearest == upper->value.nearest) {
    return x + tt::kEquals + Written(*lower);
  }
  if (!lower) return x + (upper->closed ? tt::kLessOrEqual : tt::kLess) + Written(*upper);
  // With the unknown written first, a lower bound needs the sign turned round: an included 2 gives
  // "x ≥ 2", whereas the two-sided form below puts the bound first and uses ≤.
  if (!upper) return x + (lower->closed ? tt::kGreaterOrEqual : tt::kGreater) + Written(*lower);
  return Written(*lower) + (lower->closed ? tt::kLessOrEqual : tt::kLess) + x +
         (upper->closed ? tt::kLessOrEqual : tt::kLess) + Written(*upper);
}

// The 解集: "x < −1 或 x ≥ 2", "无解".
std::string SetSaid(const std::vector<SolutionInterval>& set, std::string_view unknown) {
  if (set.empty()) return tt::kNoSolution;
  std::string said;
  for (const SolutionInterval& interval : set) {
    if (!said.empty()) said += tt::kOr;
    said += IntervalSaid(interval, unknown);
  }
  return said;
}

// A missing bound stays infinite and open: x ≥ 2 becomes from 2, closed, to +HUGE_VAL, not closed.
GraphInterval IntervalOf(const SolutionInterval& interval) {
  GraphInterval drawn{-HUGE_VAL, HUGE_VAL, false, false};
  if (interval.lower) {
    drawn.from = interval.lower->value.nearest;
    drawn.from_closed = interval.lower->closed;
  }
  if (interval.upper) {
    drawn.to = interval.upper->value.nearest;
    drawn.to_closed = interval.upper->closed;
  }
  return drawn;
}

// Infinite bounds are skipped and an empty set passes, so 无解 and 全体实数 both count as drawable.
bool Drawable(const std::vector<SolutionInterval>& set) {
  return std::all_of(set.begin(), set.end(), [](const SolutionInterval& interval) {
    return (!interval.lower || Drawable(interval.lower->value)) &&
           (!interval.upper || Drawable(interval.upper->value));
  });
}

// The finite bounds as points on the axis, each place once: hollow where it is not included.
void AddBounds(const std::vector<SolutionInterval>& set, Graph& graph) {
  for (const SolutionInterval& interval : set) {
    for (const std::optional<SolutionBound>& bound : {interval.lower, interval.upper}) {
      if (!bound) continue;
      const bool hollow = !bound->closed;
      // A point is a duplicate only if both place and filling agree. The interval x = 0 has two
      // included bounds at 0 and gives one filled point; x < 1 或 x > 1 gives one hollow point at
      // 1.
      const bool marked = std::any_of(graph.points.begin(), graph.points.end(), [&](auto& p) {
        return p.x_nearest == bound->value.nearest && p.hollow == hollow;
      });
      if (marked) continue;
      GraphPoint point{tt::kBound,           "", TextOf(bound->value), {"0", true, "0"},
                       bound->value.nearest, 0.0};
      point.hollow = hollow;
      graph.points.push_back(point);
    }
  }
}

// Which bounds are hollow and which filled: "−1 处为空心点，2 处为实心点".
std::string BoundsSaid(const Graph& graph) {
  // Takes every point of the graph for a bound, which holds for a number line, where AddBounds
  // alone adds points.
  std::string said;
  for (const GraphPoint& point : graph.points) {
    if (!said.empty()) said += graph_text::kComma;
    said += ApproximateText(point.x) + (point.hollow ? tt::kHollowAt : tt::kFilledAt);
  }
  return said;
}

}  // namespace

Graph NumberLineGraph(std::string_view unknown, const std::vector<SolutionInterval>& set) {
  Graph graph;
  graph.accessible_name = tt::kNumberLineName;
  // Returns before the kind, axis and intervals are set, so the graph carries only its name, note
  // and description.
  if (!Drawable(set)) {
    graph.note = graph_text::kOutOfRange;
    graph.description = steps::SpokenOf(graph.note);
    return graph;
  }
  graph.kind = Graph::Kind::NumberLine;
  graph.x_axis = unknown;
  for (const SolutionInterval& interval : set) graph.intervals.push_back(IntervalOf(interval));
  AddBounds(set, graph);
  // Without points nothing else would give the view an extent. This covers both the empty set and
  // all the reals.
  if (graph.points.empty()) graph.shape_points = {{-kBareSpan, 0.0}, {kBareSpan, 0.0}};
  if (set.empty()) graph.note = tt::kNoSolutionNote;
  if (set.size() == 1 && !set.front().lower && !set.front().upper) graph.note = tt::kAllRealsNote;
  std::string said = tt::kNumberLineSaid + SetSaid(set, unknown);
  if (!graph.points.empty()) said += graph_text::kComma + BoundsSaid(graph);
  graph.description = steps::SpokenOf(said);
  return graph;
}

Graph WithSolutionSet(Graph curve, std::string_view unknown,
                      const std::vector<SolutionInterval>& set) {
  // Here an undrawable bound leaves the curve as it came, with its own name and description and no
  // note, since the curve itself can still be shown.
  if (curve.curves.empty() || !Drawable(set)) return curve;
  curve.accessible_name = tt::kInequalityName;
  for (const SolutionInterval& interval : set) curve.intervals.push_back(IntervalOf(interval));
  // An empty set has nothing thickened on the axis, so its wording stops after 无解.
  const std::string marked = set.empty() ? std::string(tt::kSolutionSet) + tt::kNoSolution
                                         : std::string(tt::kSolutionSet) + SetSaid(set, unknown) +
                                               tt::kOnAxis + std::string(unknown) + tt::kThickened;
  // Appended, because the curve's own description must still be said first.
  curve.description += steps::SpokenOf(graph_text::kComma + marked);
  return curve;
}

}  // namespace tamrix
