// What a graph of 解题过程 costs: one repaint of the widget (into an image of its size, on the
// offscreen platform) for typical equations of every panel and for one whose coefficient has a
// million digits, at scales 1 and 2, after a zoom as after opening; and building that graph, which
// happens once a solve, when its page is first shown.
//
// Usage: QT_QPA_PLATFORM=offscreen tamrix_bench_graph [Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "app/view/graph_widget.h"
#include "solvers/press/panel_handlers.h"

namespace tamrix::bench {
namespace {

struct GraphCase {
  const char* name;
  StepsPanel panel;
  std::vector<std::string> texts;
};

// A decimal of a million digits that reads as about 3.14.
std::string MegabyteCoefficient() {
  std::string text = "3.";
  text.reserve(1'000'002);
  for (int i = 0; i < 1'000'000; ++i) text += static_cast<char>('0' + (i * 7 + 3) % 10);
  return text;
}

const std::vector<GraphCase>& Cases() {
  static const std::vector<GraphCase> cases = {
      {"linear", StepsPanel::Linear, {"2", "-4"}},
      {"quadratic", StepsPanel::Quadratic, {"1", "-4", "-7"}},
      {"cubic", StepsPanel::Cubic, {"-7", "6"}},
      {"system", StepsPanel::System, {"3", "4", "", "2", "-3", "", "", "", "", "-10", "-1", ""}},
      {"quadratic_1MB", StepsPanel::Quadratic, {"1", MegabyteCoefficient(), "-7"}},
      {"cubic_1MB", StepsPanel::Cubic, {"-" + MegabyteCoefficient(), "1"}},
  };
  return cases;
}

void Repaint(benchmark::State& state, const GraphCase& c, double scale, bool zoomed) {
  const Graph graph = GraphOf(c.panel, c.texts);
  view::GraphWidget widget([&graph] { return GraphBook::Shown{&graph, 1}; }, nullptr);
  widget.resize(420, 360);
  widget.Refresh(true);
  if (zoomed) {
    // As after a few notches of the wheel about the first marked point.
    const QPointF at =
        widget.PixelOf(graph.points.front().x_nearest, graph.points.front().y_nearest);
    for (int i = 0; i < 5; ++i) {
      QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(&widget, &wheel);
    }
  }
  QImage image(QSize(420, 360) * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  for (auto _ : state) {
    widget.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void Build(benchmark::State& state, const GraphCase& c) {
  for (auto _ : state) {
    Graph graph = GraphOf(c.panel, c.texts);
    benchmark::DoNotOptimize(graph.points.data());
  }
}

void Register() {
  for (const GraphCase& c : Cases()) {
    for (double scale : {1.0, 2.0}) {
      for (bool zoomed : {false, true}) {
        const std::string name = std::string("repaint/") + c.name + "/scale" +
                                 std::to_string(static_cast<int>(scale)) +
                                 (zoomed ? "/zoomed" : "/opened");
        benchmark::RegisterBenchmark(name.c_str(), [&c, scale, zoomed](benchmark::State& s) {
          Repaint(s, c, scale, zoomed);
        })->Unit(benchmark::kMillisecond);
      }
    }
    benchmark::RegisterBenchmark((std::string("build/") + c.name).c_str(),
                                 [&c](benchmark::State& s) { Build(s, c); })
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace
}  // namespace tamrix::bench

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  tamrix::bench::Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
