#pragma once
// The pictures of an inequality in one unknown (输入方程): its 解集 on a number line (数轴), and
// the 解集 marked on the X axis under the curve y = left − right.
//
// A 解集 is a union of intervals, from left to right and apart from one another, each bound
// either infinite or a value with its exact form, included (≤, ≥) or not (<, >); an interval
// whose bounds are one included value is that single point.

#include <optional>
#include <string_view>
#include <vector>

#include "app/model/graph.h"
#include "worked/graphs/graph_value.h"

namespace tamrix {

struct SolutionBound {
  GraphValue value;
  bool closed = false;  // included: ≤ or ≥
};

// From `lower` to `upper`; nothing for −∞ or +∞.
struct SolutionInterval {
  std::optional<SolutionBound> lower, upper;
};

// The number line of the unknown with the 解集 drawn above it: each finite bound a point on the
// axis, filled where it is included and hollow where not, labelled with its exact value; each
// interval a bar, with an arrow where it runs on to −∞ or +∞. The default view takes in every
// bound and the origin (from −5 to 5 without a bound). An empty 解集 (无解) has the axis alone and
// a note, all the reals the whole line. The description says the 解集 as the steps write it:
// "数轴上表示解集：x < −1 或 x ≥ 2，−1 处为空心点，2 处为实心点". Where a bound is beyond what a
// graph can show, the graph has nothing to draw and its note says why.
Graph NumberLineGraph(std::string_view unknown, const std::vector<SolutionInterval>& set);

// The graph of the inequality's curve y = left − right (TypedGraph) with its 解集 marked: the part
// of the X axis shaded and the curve drawn thicker over it, said after the curve: "解集 1 < x < 3
// 在x轴上加粗表示". A graph without a curve is given back as it is.
Graph WithSolutionSet(Graph curve, std::string_view unknown,
                      const std::vector<SolutionInterval>& set);

}  // namespace tamrix
