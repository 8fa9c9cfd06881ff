#include "app/model/graph.h"

namespace tamrix {

std::array<double, 4> LocalCoefficients(const GraphCurve& curve, double x0, double y0) {
  if (!curve.local) return {};
  return curve.local(x0, y0);
}

std::string PointText(const GraphPoint& point) {
  if (point.root) return point.name + (point.x.exact ? " = " : " ≈ ") + point.x.brief;
  return point.name + " " + CoordinatesText(point, true);
}

std::string CoordinatesText(const GraphPoint& point, bool brief) {
  const auto coordinate = [brief](const ValueText& v) {
    return (v.exact ? "" : "≈") + (brief ? v.brief : v.text);
  };
  return "(" + coordinate(point.x) + ", " + coordinate(point.y) + ")";
}

void GraphBook::SetBuilder(GraphBuilder builder) {
  builder_ = std::move(builder);
  built_ = {};
}

GraphBook::Shown GraphBook::Of(StepsPanel panel, const StepsBook& steps) {
  const std::vector<std::string>* texts = steps.Pressed(panel);
  std::optional<Built>& built = built_[Index(panel)];
  if (texts == nullptr || !builder_) {
    built.reset();
    return {};
  }
  if (!built || built->texts != *texts) built = Built{*texts, builder_(panel, *texts), ++builds_};
  return {&built->graph, built->build};
}

}  // namespace tamrix
