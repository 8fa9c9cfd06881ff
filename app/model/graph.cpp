#include "app/model/graph.h"

#include <cstdlib>

namespace tamrix {
namespace {

// The digits of a whole number with a decimal point `places` from the right: 15, 1 -> "1.5".
std::string WithPoint(std::string digits, long places) {
  if (places <= 0) return digits;
  const auto shift = static_cast<std::size_t>(places);
  if (digits.size() <= shift) digits.insert(0, shift - digits.size() + 1, '0');
  digits.insert(digits.size() - shift, ".");
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

std::string Superscript(long n) {
  static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = n < 0 ? "⁻" : "";
  for (char c : std::to_string(std::labs(n))) text += kDigits[c - '0'];
  return text;
}

}  // namespace

std::string PowerOfTenText(bool negative, std::string digits, long exponent, long power_from) {
  while (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
  if (digits == "0") return "0";
  const std::string sign = negative ? "−" : "";
  const long magnitude = static_cast<long>(digits.size()) - 1 + exponent;  // of the first digit
  if (magnitude >= power_from || magnitude < -4) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) mantissa += "." + digits.substr(1);
    return sign + mantissa + "×10" + Superscript(magnitude);
  }
  if (exponent >= 0) return sign + digits + std::string(static_cast<std::size_t>(exponent), '0');
  return sign + WithPoint(digits, -exponent);
}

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
  const std::vector<std::string>* texts = steps.TextsOf(panel);
  std::optional<Built>& built = built_[Index(panel)];
  if (texts == nullptr || !builder_) {
    built.reset();
    return {};
  }
  if (!built || built->texts != *texts) built = Built{*texts, builder_(panel, *texts), ++builds_};
  return {&built->graph, built->build};
}

}  // namespace tamrix
