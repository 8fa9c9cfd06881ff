#include "app/model/graph_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <unordered_map>

namespace tamrix {
namespace {

// The narrowest view, relative to its distance from the origin: ticks and pointer coordinates stay
// distinct doubles.
constexpr double kNarrowest = 1e-12;
constexpr double kTiniest = 1e-290;
constexpr double kWidest = 1e302;  // leaves room for margins around kDrawableLimit
// The magnitude from which the pointer's coordinates are written m×10ⁿ, as the ticks are.
constexpr int kCoordinatePowerFrom = 15;

// Values of the curves at a few points of [lo, hi], for the extent of the view.
constexpr int kExtentSamples = 64;

double Evaluate(const std::array<double, 4>& c, double t) {
  return ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
}

// The values of a function's curve at X = centre + t.
std::function<double(double t)> ValuesAbout(const GraphCurve& curve, double centre) {
  if (curve.kind == GraphCurve::Kind::Rational) {
    return [local = LocalRationalOf(*curve.rational, centre, 0.0)](double t) {
      return static_cast<double>(local.At(t));
    };
  }
  return [c = LocalCoefficients(curve, centre, 0.0)](double t) { return Evaluate(c, t); };
}

// The least and greatest value of the graph's functions over [lo, hi], sampled; nothing when it
// has no function or none is finite there.
std::optional<std::pair<double, double>> Extent(const Graph& graph, double lo, double hi) {
  std::optional<std::pair<double, double>> extent;
  const double centre = lo / 2 + hi / 2;
  for (const GraphCurve& curve : graph.curves) {
    if (curve.kind == GraphCurve::Kind::Vertical || curve.kind == GraphCurve::Kind::Conic ||
        curve.guide) {
      continue;
    }
    const std::function<double(double)> value = ValuesAbout(curve, centre);
    for (int i = 0; i <= kExtentSamples; ++i) {
      const double x = lo + (hi - lo) * i / kExtentSamples;
      const double y = value(x - centre);
      if (!std::isfinite(y)) continue;
      if (!extent) {
        extent = {y, y};
      } else {
        extent->first = std::min(extent->first, y);
        extent->second = std::max(extent->second, y);
      }
    }
  }
  return extent;
}

// The half width s about X = 0 over which the graph's functions vary by `height`: the smallest s,
// found by doubling and bisection, since the variation over [−s, s] grows with s.
double HalfWidthFor(const Graph& graph, double height) {
  const auto variation = [&](double s) {
    const auto extent = Extent(graph, -s, s);
    return extent ? extent->second - extent->first : 0.0;
  };
  double lo = height;
  double hi = height;
  for (int i = 0; i < 200 && variation(hi) < height; ++i) hi *= 2;
  for (int i = 0; i < 200 && variation(lo) >= height; ++i) lo /= 2;
  if (!(variation(hi) >= height) || !(variation(lo) < height)) return height;
  for (int i = 0; i < 60; ++i) {
    const double mid = std::sqrt(lo * hi);
    (variation(mid) < height ? lo : hi) = mid;
  }
  return hi;
}

// The narrowest half extent of a view about `centre`.
double Narrowest(double centre) {
  return std::max(std::fabs(centre) * kNarrowest, kTiniest);
}

// The box with its margins, each extent held between the narrowest and the widest view.
GraphView Padded(double xlo, double xhi, double ylo, double yhi) {
  const double scale = 1 / (1 - 2 * kViewMargin);
  const auto half = [scale](double lo, double hi, double centre) {
    return std::clamp((hi / 2 - lo / 2) * scale, Narrowest(centre) * 4, kWidest);
  };
  const double cx = xlo / 2 + xhi / 2;
  const double cy = ylo / 2 + yhi / 2;
  return {cx, cy, half(xlo, xhi, cx), half(ylo, yhi, cy)};
}

bool Allowed(double centre, double half) {
  return std::isfinite(centre) && std::fabs(centre) <= kWidest && half <= kWidest &&
         half >= Narrowest(centre);
}

// The magnitude from which tick texts take the form m×10ⁿ.
constexpr long kTickPowerFrom = 7;

// multiple · 10^exponent, exactly.
std::string TickText(std::int64_t multiple, int exponent) {
  return PowerOfTenText(multiple < 0, std::to_string(multiple < 0 ? -multiple : multiple), exponent,
                        kTickPowerFrom);
}

double PowerOfTen(int exponent) {
  // Exact up to 10^22, and a division by an exact power correctly rounded below 1.
  if (exponent >= 0) return std::pow(10.0, exponent);
  return 1 / std::pow(10.0, -exponent);
}

double MultipleOf(std::int64_t multiple, int exponent) {
  if (exponent >= 0) return static_cast<double>(multiple) * std::pow(10.0, exponent);
  return static_cast<double>(multiple) / std::pow(10.0, -exponent);
}

std::string WithMinusSign(std::string text) {
  if (!text.empty() && text.front() == '-') text.replace(0, 1, "−");
  return text;
}

// Clips the segment a–b to the rectangle [0, w] × [0, h] (Liang and Barsky); false when nothing of
// it lies inside.
bool Clip(Pixel& a, Pixel& b, double w, double h) {
  double t0 = 0.0;
  double t1 = 1.0;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x, w - a.x, a.y, h - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  // Held inside, where rounding would leave an end a hair beyond the edge.
  const auto inside = [w, h](double x, double y) {
    return Pixel{std::clamp(x, 0.0, w), std::clamp(y, 0.0, h)};
  };
  const Pixel start = inside(a.x + t0 * dx, a.y + t0 * dy);
  b = inside(a.x + t1 * dx, a.y + t1 * dy);
  a = start;
  return true;
}

// A sample's pixel: a value that is not finite, or is far outside, is held at a distance that
// keeps the arithmetic finite; its side is kept.
constexpr double kFar = 1e7;
double Held(double pixel_y) {
  if (std::isnan(pixel_y)) return kFar;
  return std::clamp(pixel_y, -kFar, kFar);
}

constexpr int kMaxDepth = 16;
constexpr double kTolerance = 0.25;
// How often an interval across a pole is halved, to bring both branches up to it.
constexpr int kPoleDepth = 60;

// A sample of a function's curve in the plot's pixels, with the sign of its denominator there
// (always +1 for a polynomial; 0 where the function is undefined). Two samples of different
// signs have a pole between them, and no line is drawn from one to the other.
struct Sample {
  Pixel pixel;
  int side = 1;
};
using Sampler = std::function<Sample(double pixel_x)>;

// Whether the curve bends away from the chord a–b by more than the tolerance at m, within (or
// across) the plot.
bool Bends(Pixel a, Pixel m, Pixel b, double h) {
  const double top = std::min({a.y, b.y, m.y});
  const double bottom = std::max({a.y, b.y, m.y});
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double off = std::fabs((m.x - a.x) * dy - (m.y - a.y) * dx) / std::hypot(dx, dy);
  return bottom >= 0 && top <= h && off > kTolerance;
}

// The samples across the plot's width: once a pixel, halving an interval where the curve bends
// and, up to kPoleDepth, where it holds a pole.
std::vector<Sample> Samples(const Sampler& at, double w, double h) {
  std::vector<Sample> path;
  std::function<void(const Sample&, const Sample&, int)> refine = [&](const Sample& a,
                                                                      const Sample& b, int depth) {
    const double middle = a.pixel.x / 2 + b.pixel.x / 2;
    const Sample m = at(middle);
    const bool pole =
        a.side != b.side && depth < kPoleDepth && middle != a.pixel.x && middle != b.pixel.x;
    if (pole || (depth < kMaxDepth && Bends(a.pixel, m.pixel, b.pixel, h))) {
      refine(a, m, depth + 1);
      refine(m, b, depth + 1);
      return;
    }
    path.push_back(b);
  };
  const int columns = static_cast<int>(std::ceil(w));
  Sample previous = at(0.0);
  path.push_back(previous);
  for (int i = 1; i <= columns; ++i) {
    const Sample next = at(std::min(static_cast<double>(i), w));
    refine(previous, next, 0);
    previous = next;
  }
  return path;
}

// The samples as polylines within the plot: a piece ends where the curve leaves the plot or meets
// a pole.
std::vector<std::vector<Pixel>> Pieces(const std::vector<Sample>& path, double w, double h) {
  std::vector<std::vector<Pixel>> pieces;
  bool open = false;
  for (std::size_t i = 1; i < path.size(); ++i) {
    Pixel a = path[i - 1].pixel;
    Pixel b = path[i].pixel;
    const bool b_inside = b.x >= 0 && b.x <= w && b.y >= 0 && b.y <= h;
    if (path[i - 1].side != path[i].side || path[i].side == 0 || !Clip(a, b, w, h)) {
      open = false;
      continue;
    }
    if (!open) pieces.push_back({a});
    pieces.back().push_back(b);
    open = b_inside;
  }
  return pieces;
}

// The samples of a function's curve, seen from the centre of the view: t = X − cx and
// f(cx + t) − cy in pixels.
Sampler SamplerOf(const GraphCurve& curve, const PlotFrame& frame) {
  const double w = frame.width;
  const double h = frame.height;
  const double x_scale = w / (2 * frame.view.hx);
  const double y_scale = h / (2 * frame.view.hy);
  if (curve.kind == GraphCurve::Kind::Rational) {
    return [=, local =
                   LocalRationalOf(*curve.rational, frame.view.cx, frame.view.cy)](double pixel_x) {
      const long double t = (pixel_x - w / 2) / x_scale;
      const long double y = local.At(t);
      return Sample{{pixel_x, Held(static_cast<double>(h / 2 - y * y_scale))},
                    local.DenominatorSign(t)};
    };
  }
  return [=, c = LocalCoefficients(curve, frame.view.cx, frame.view.cy)](double pixel_x) {
    const double t = (pixel_x - w / 2) / x_scale;
    return Sample{{pixel_x, Held(h / 2 - Evaluate(c, t) * y_scale)}, 1};
  };
}

// A conic's curve by marching squares over the plot's pixels: its left side evaluated at every
// corner of a grid of one pixel, seen from the centre of the view, each edge between corners of
// opposite signs crossed where the linear interpolation of the two values is zero, and the
// crossings of each cell joined; a cell crossed on all four edges is parted as its centre's sign
// says. The segments are then chained into polylines.
class ConicTracer {
 public:
  ConicTracer(const Conic& conic, const PlotFrame& frame)
      : local_(LocalConicOf(conic, frame.view.cx, frame.view.cy)),
        w_(frame.width),
        h_(frame.height),
        columns_(static_cast<long>(std::ceil(frame.width))),
        rows_(static_cast<long>(std::ceil(frame.height))),
        x_scale_(2 * frame.view.hx / frame.width),
        y_scale_(2 * frame.view.hy / frame.height) {}

  std::vector<std::vector<Pixel>> Pieces() {
    std::vector<long double> above(static_cast<std::size_t>(columns_ + 1));
    std::vector<long double> below(above.size());
    for (long i = 0; i <= columns_; ++i) above[static_cast<std::size_t>(i)] = At(i, 0);
    for (long j = 0; j < rows_; ++j) {
      for (long i = 0; i <= columns_; ++i) below[static_cast<std::size_t>(i)] = At(i, j + 1);
      for (long i = 0; i < columns_; ++i) Cell(i, j, above, below);
      std::swap(above, below);
    }
    return Chained();
  }

 private:
  double PixelX(long i) const { return std::min(static_cast<double>(i), w_); }
  double PixelY(long j) const { return std::min(static_cast<double>(j), h_); }
  long double At(double pixel_x, double pixel_y) const {
    return local_.At((pixel_x - w_ / 2) * x_scale_, (h_ / 2 - pixel_y) * y_scale_);
  }
  long double At(long i, long j) const { return At(PixelX(i), PixelY(j)); }

  // The edges of the grid: from the corner (i, j) rightwards, or downwards.
  long long Edge(long i, long j, bool down) const {
    return (static_cast<long long>(j) * (columns_ + 1) + i) * 2 + (down ? 1 : 0);
  }

  // The crossing of an edge between corners p and q of values a and b of opposite signs.
  void Crossing(long long edge, Pixel p, Pixel q, long double a, long double b) {
    const double share = static_cast<double>(a / (a - b));
    crossings_.emplace(edge, Pixel{p.x + (q.x - p.x) * share, p.y + (q.y - p.y) * share});
  }

  void Cell(long i, long j, const std::vector<long double>& above,
            const std::vector<long double>& below) {
    const auto at = static_cast<std::size_t>(i);
    // The corners clockwise from the top left, and the edges after each.
    const std::array<long double, 4> v = {above[at], above[at + 1], below[at + 1], below[at]};
    if (!std::all_of(v.begin(), v.end(), [](long double x) { return std::isfinite(x); })) return;
    const std::array<Pixel, 4> p = {Pixel{PixelX(i), PixelY(j)}, Pixel{PixelX(i + 1), PixelY(j)},
                                    Pixel{PixelX(i + 1), PixelY(j + 1)},
                                    Pixel{PixelX(i), PixelY(j + 1)}};
    const std::array<long long, 4> edges = {Edge(i, j, false), Edge(i + 1, j, true),
                                            Edge(i, j + 1, false), Edge(i, j, true)};
    std::vector<int> crossed;
    for (int k = 0; k < 4; ++k) {
      const auto from = static_cast<std::size_t>(k);
      const auto to = static_cast<std::size_t>((k + 1) % 4);
      if ((v[from] > 0) == (v[to] > 0)) continue;
      Crossing(edges[from], p[from], p[to], v[from], v[to]);
      crossed.push_back(k);
    }
    const auto join = [&](int a, int b) {
      segments_.push_back({edges[static_cast<std::size_t>(a)], edges[static_cast<std::size_t>(b)]});
    };
    if (crossed.size() == 2) {
      join(crossed[0], crossed[1]);
    } else if (crossed.size() == 4) {
      // The top-left corner's region runs through the centre when they have one sign.
      const bool through = (At(PixelX(i) + 0.5, PixelY(j) + 0.5) > 0) == (v[0] > 0);
      if (through) {
        join(0, 1);
        join(2, 3);
      } else {
        join(3, 0);
        join(1, 2);
      }
    }
  }

  std::vector<std::vector<Pixel>> Chained() const {
    std::unordered_map<long long, std::vector<std::size_t>> at_edge;
    for (std::size_t s = 0; s < segments_.size(); ++s) {
      for (long long edge : segments_[s]) at_edge[edge].push_back(s);
    }
    std::vector<bool> used(segments_.size(), false);
    // Follows the chain from `edge`, the far end of segment s, appending the crossings.
    const auto follow = [&](std::size_t s, long long edge, std::vector<Pixel>& line) {
      for (;;) {
        const std::vector<std::size_t>& next = at_edge.at(edge);
        const auto other = std::find_if(next.begin(), next.end(),
                                        [&](std::size_t n) { return n != s && !used[n]; });
        if (other == next.end()) return;
        s = *other;
        used[s] = true;
        edge = segments_[s][0] == edge ? segments_[s][1] : segments_[s][0];
        line.push_back(crossings_.at(edge));
      }
    };
    std::vector<std::vector<Pixel>> pieces;
    for (std::size_t s = 0; s < segments_.size(); ++s) {
      if (used[s]) continue;
      used[s] = true;
      std::vector<Pixel> back{crossings_.at(segments_[s][0])};
      follow(s, segments_[s][0], back);
      std::vector<Pixel> line(back.rbegin(), back.rend());
      line.push_back(crossings_.at(segments_[s][1]));
      follow(s, segments_[s][1], line);
      pieces.push_back(std::move(line));
    }
    return pieces;
  }

  LocalConic local_;
  double w_, h_;
  long columns_, rows_;
  double x_scale_, y_scale_;
  std::unordered_map<long long, Pixel> crossings_;
  std::vector<std::array<long long, 2>> segments_;
};

}  // namespace

GraphView DefaultView(const Graph& graph) {
  double xlo = 0.0, xhi = 0.0, ylo = 0.0, yhi = 0.0;
  const auto take = [&](double x, double y) {
    xlo = std::min(xlo, x);
    xhi = std::max(xhi, x);
    ylo = std::min(ylo, y);
    yhi = std::max(yhi, y);
  };
  for (const GraphPoint& point : graph.points) take(point.x_nearest, point.y_nearest);
  for (const auto& [x, y] : graph.shape_points) {
    if (std::fabs(x) <= kDrawableLimit && std::fabs(y) <= kDrawableLimit) take(x, y);
  }
  for (const GraphCurve& curve : graph.curves) {
    if (curve.kind == GraphCurve::Kind::Vertical && std::fabs(curve.x) <= kDrawableLimit) {
      take(curve.x, 0.0);
    }
  }
  if (xhi - xlo == 0) {
    const double s = yhi - ylo == 0 ? 1.0 : HalfWidthFor(graph, yhi - ylo);
    xlo = -s;
    xhi = s;
  }
  if (yhi - ylo == 0) {
    if (const auto extent = Extent(graph, xlo, xhi)) {
      ylo = std::min(ylo, extent->first);
      yhi = std::max(yhi, extent->second);
    }
    if (yhi - ylo == 0) {
      ylo = -1.0;
      yhi = 1.0;
    }
  }
  return Padded(xlo, xhi, ylo, yhi);
}

GraphView Zoomed(const GraphView& view, double x, double y, double factor) {
  const GraphView zoomed{x + (view.cx - x) * factor, y + (view.cy - y) * factor, view.hx * factor,
                         view.hy * factor};
  if (!Allowed(zoomed.cx, zoomed.hx) || !Allowed(zoomed.cy, zoomed.hy)) return view;
  return zoomed;
}

GraphView Panned(const GraphView& view, double right, double up) {
  GraphView panned = view;
  panned.cx += 2 * view.hx * right;
  panned.cy += 2 * view.hy * up;
  if (!Allowed(panned.cx, panned.hx) || !Allowed(panned.cy, panned.hy)) return view;
  return panned;
}

std::vector<Tick> Ticks(double lo, double hi, double pixels, double spacing) {
  std::vector<Tick> ticks;
  if (!(hi > lo) || !(pixels > 0)) return ticks;
  const double least = (hi - lo) * spacing / pixels;
  int exponent = static_cast<int>(std::floor(std::log10(least)));
  int mantissa = 1;
  for (int m : {1, 2, 5, 10}) {
    mantissa = m;
    if (m * PowerOfTen(exponent) >= least) break;
  }
  if (mantissa == 10) {
    mantissa = 1;
    ++exponent;
  }
  const double step = mantissa * PowerOfTen(exponent);
  const double first = std::ceil(lo / step);
  const double last = std::floor(hi / step);
  if (!(last - first < 1000)) return ticks;
  for (double k = first; k <= last; ++k) {
    const std::int64_t multiple = static_cast<std::int64_t>(k) * mantissa;
    const double value = MultipleOf(multiple, exponent);
    if (value < lo || value > hi) continue;
    ticks.push_back({value, TickText(multiple, exponent)});
  }
  return ticks;
}

std::string CoordinateText(double value, double resolution) {
  const int places = std::clamp(static_cast<int>(std::ceil(-std::log10(resolution))), 0, 300);
  char buffer[400];
  if (std::fabs(value) >= PowerOfTen(kCoordinatePowerFrom) ||
      (places > 12 && std::fabs(value) < 1e-4)) {
    const int digits =
        std::clamp(static_cast<int>(std::ceil(std::log10(std::fabs(value) / resolution))), 1, 15);
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, std::fabs(value));
    // "1.51e+15": the digits without their point, and the power of ten of the last of them.
    const char* e = std::strchr(buffer, 'e');
    if (e == nullptr) return buffer;  // not a finite number
    std::string mantissa(static_cast<const char*>(buffer), e);
    std::erase(mantissa, '.');
    const long exponent =
        std::strtol(e + 1, nullptr, 10) - (static_cast<long>(mantissa.size()) - 1);
    return PowerOfTenText(value < 0, mantissa, exponent, kCoordinatePowerFrom);
  }
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  std::string text = buffer;
  if (std::strtod(buffer, nullptr) == 0) return "0";
  return WithMinusSign(text);
}

std::vector<std::vector<Pixel>> SampleCurve(const GraphCurve& curve, const PlotFrame& frame) {
  const double w = frame.width;
  const double h = frame.height;
  if (curve.kind == GraphCurve::Kind::Vertical) {
    const double x = frame.PixelX(curve.x);
    if (!(x >= 0 && x <= w)) return {};
    return {{{x, 0.0}, {x, h}}};
  }
  if (curve.kind == GraphCurve::Kind::Conic) return ConicTracer(*curve.conic, frame).Pieces();
  return Pieces(Samples(SamplerOf(curve, frame), w, h), w, h);
}

std::vector<Marker> Markers(const Graph& graph) {
  struct Group {
    double x, y;
    bool hollow;
    std::vector<const GraphPoint*> roots;
    std::vector<const GraphPoint*> others;
  };
  std::vector<Group> groups;
  for (const GraphPoint& point : graph.points) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.x == point.x_nearest && g.y == point.y_nearest && g.hollow == point.hollow;
    });
    if (group == groups.end()) {
      groups.push_back({point.x_nearest, point.y_nearest, point.hollow, {}, {}});
      group = std::prev(groups.end());
    }
    (point.root ? group->roots : group->others).push_back(&point);
  }
  std::vector<Marker> markers;
  for (const Group& group : groups) {
    Marker marker{group.x, group.y, {}, group.hollow};
    if (!group.roots.empty()) {
      // Roots at one place have one value: "X₁ = X₂ = −1".
      std::string line;
      for (const GraphPoint* root : group.roots) line += root->name + " = ";
      line.resize(line.size() - 3);
      const GraphPoint& first = *group.roots.front();
      line += (first.x.exact ? " = " : " ≈ ") + first.x.brief;
      marker.lines.push_back(line);
    }
    for (const GraphPoint* other : group.others) marker.lines.push_back(PointText(*other));
    markers.push_back(std::move(marker));
  }
  return markers;
}

bool Box::Overlaps(const Box& other) const {
  return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
         other.y < y + height;
}

namespace {

// The rings of places around a marker, each a label's height farther out.
constexpr int kRings = 6;

// The places for a label w × h beside the marker m at the distance d: around it, then above and
// below it held within the plot's width, for a label too wide to stand beside a marker near an
// edge.
std::array<Pixel, 10> Candidates(Pixel m, double w, double h, double d, double width) {
  const double held = std::clamp(m.x - w / 2, 0.0, std::max(width - w, 0.0));
  return {{{m.x + d, m.y - d - h},
           {m.x - d - w, m.y - d - h},
           {m.x + d, m.y + d},
           {m.x - d - w, m.y + d},
           {m.x + d, m.y - h / 2},
           {m.x - d - w, m.y - h / 2},
           {m.x - w / 2, m.y - d - h},
           {m.x - w / 2, m.y + d},
           {held, m.y - d - h},
           {held, m.y + d}}};
}

// Whether a sample of the curves lies inside the box.
bool CoversCurve(const Box& box, const std::vector<Pixel>& curves) {
  return std::any_of(curves.begin(), curves.end(), [&](const Pixel& p) {
    return p.x > box.x && p.x < box.x + box.width && p.y > box.y && p.y < box.y + box.height;
  });
}

// The first place for one label, of the given size, around the marker m that lies in the plot
// and overlaps no obstacle (and, if asked, covers no sample of the curves).
std::optional<Box> PlaceLabel(Pixel m, Pixel size, double radius, double width, double height,
                              const std::vector<Box>& obstacles, const std::vector<Pixel>* curves) {
  const double w = size.x;
  const double h = size.y;
  for (int ring = 0; ring < kRings; ++ring) {
    const double d = radius + 3 + ring * std::max(h, 8.0);
    for (const Pixel& corner : Candidates(m, w, h, d, width)) {
      const Box box{corner.x, corner.y, w, h};
      if (box.x < 0 || box.y < 0 || box.x + w > width || box.y + h > height) continue;
      if (std::any_of(obstacles.begin(), obstacles.end(),
                      [&](const Box& o) { return box.Overlaps(o); })) {
        continue;
      }
      if (curves != nullptr && CoversCurve(box, *curves)) continue;
      return box;
    }
  }
  return std::nullopt;
}

// The gap between a line and its label, in pixels.
constexpr double kLineLabelGap = 4;
// Where along a line its label is tried, as shares of its length: near its ends first.
constexpr std::array<double, 9> kAlongLine = {0.08, 0.92, 0.2, 0.8, 0.3, 0.7, 0.4, 0.6, 0.5};

// The point at the share `along` of a polyline's length.
Pixel PointAlong(const std::vector<Pixel>& piece, double along) {
  double length = 0;
  for (std::size_t i = 1; i < piece.size(); ++i) {
    length += std::hypot(piece[i].x - piece[i - 1].x, piece[i].y - piece[i - 1].y);
  }
  double left = along * length;
  for (std::size_t i = 1; i < piece.size(); ++i) {
    const double step = std::hypot(piece[i].x - piece[i - 1].x, piece[i].y - piece[i - 1].y);
    if (step > 0 && left <= step) {
      const double t = left / step;
      return {piece[i - 1].x + (piece[i].x - piece[i - 1].x) * t,
              piece[i - 1].y + (piece[i].y - piece[i - 1].y) * t};
    }
    left -= step;
  }
  return piece.back();
}

}  // namespace

std::optional<Box> PlaceLineLabel(const std::vector<std::vector<Pixel>>& pieces, Pixel size,
                                  double width, double height, const std::vector<Box>& obstacles,
                                  const std::vector<Pixel>& curves) {
  const auto longest = std::max_element(
      pieces.begin(), pieces.end(),
      [](const std::vector<Pixel>& a, const std::vector<Pixel>& b) { return a.size() < b.size(); });
  if (longest == pieces.end() || longest->empty()) return std::nullopt;
  const double w = size.x;
  const double h = size.y;
  const double d = kLineLabelGap;
  for (const std::vector<Pixel>* avoid :
       {&curves, static_cast<const std::vector<Pixel>*>(nullptr)}) {
    for (const double along : kAlongLine) {
      const Pixel p = PointAlong(*longest, along);
      for (const Pixel corner : {Pixel{p.x + d, p.y - d - h}, Pixel{p.x - d - w, p.y - d - h},
                                 Pixel{p.x + d, p.y + d}, Pixel{p.x - d - w, p.y + d}}) {
        const Box box{corner.x, corner.y, w, h};
        if (box.x < 0 || box.y < 0 || box.x + w > width || box.y + h > height) continue;
        if (std::any_of(obstacles.begin(), obstacles.end(),
                        [&](const Box& o) { return box.Overlaps(o); })) {
          continue;
        }
        if (avoid != nullptr && CoversCurve(box, *avoid)) continue;
        return box;
      }
    }
  }
  return std::nullopt;
}

std::vector<std::optional<Box>> PlaceLabels(const std::vector<Pixel>& markers,
                                            const std::vector<Pixel>& sizes, double radius,
                                            double width, double height,
                                            const std::vector<Pixel>& curves,
                                            const std::vector<Box>& fixed) {
  std::vector<Box> obstacles = fixed;
  for (const Pixel& m : markers) {
    obstacles.push_back({m.x - radius, m.y - radius, 2 * radius, 2 * radius});
  }
  std::vector<std::optional<Box>> placed(markers.size());
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const Pixel m = markers[i];
    if (!(m.x >= 0 && m.x <= width && m.y >= 0 && m.y <= height)) continue;
    // First a place clear of the curves, then any place clear of labels and markers.
    placed[i] = PlaceLabel(m, sizes[i], radius, width, height, obstacles, &curves);
    if (!placed[i]) placed[i] = PlaceLabel(m, sizes[i], radius, width, height, obstacles, nullptr);
    if (placed[i]) obstacles.push_back(*placed[i]);
  }
  return placed;
}

}  // namespace tamrix
