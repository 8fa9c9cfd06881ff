#include "app/view/graph_pages.h"

#include <QBoxLayout>
#include <optional>

#include "app/model/frm_main.h"
#include "app/view/design_look.h"
#include "app/view/equation_page_view.h"
#include "app/view/graph_widget.h"
#include "app/view/steps_window.h"
#include "app/view/view_texts.h"
#include "app/view/worked_builds.h"

namespace tamrix::view {
namespace {

QString GraphName(StepsPanel panel) {
  return QStringLiteral("graph_") + FromUtf8(ControlsOf(panel).page);
}

QString EquationGraphName() {
  return QStringLiteral("graph_") + FromUtf8(equation_text::kPageName);
}

// A graph without a plot goes under its page's steps, which then have the window's width.
void PutUnderWithoutPlot(StepsWindow& steps, std::optional<StepsPanel> page, GraphWidget& graph) {
  steps.PutExtrasUnder(page, !graph.HasPlot());
  QObject::connect(&graph, &GraphWidget::PlotChanged, &steps,
                   [&steps, page](bool has_plot) { steps.PutExtrasUnder(page, !has_plot); });
}

}  // namespace

void AddGraphs(StepsWindow& steps, FrmMain& model) {
  int width = 0;
  for (const PanelControls& controls : kPanels) {
    const StepsPanel panel = controls.id;
    auto* graph = new GraphWidget([&steps, panel] { return steps.Builds().Graph(panel); }, &steps);
    graph->setObjectName(GraphName(panel));
    steps.Extras(panel)->addWidget(graph, 1);
    PutUnderWithoutPlot(steps, panel, *graph);
    width = graph->sizeHint().width();
  }
  auto* equation = new GraphWidget([&model] { return model.Equation().ShownGraph(); }, &steps);
  equation->setObjectName(EquationGraphName());
  steps.Equation().Extras()->addWidget(equation, 1);
  PutUnderWithoutPlot(steps, std::nullopt, *equation);
  // The window grows by the graph, so the steps keep the width they are laid out for.
  steps.resize(steps.width() + width, steps.height());
  QObject::connect(&steps, &StepsWindow::PageShown, &steps,
                   [&steps](StepsPanel panel) { GraphOn(steps, panel)->Refresh(); });
  // A graph that says 正在生成… follows its build; any other is refreshed when its page is shown.
  QObject::connect(&steps.Builds(), &WorkedBuilds::GraphBuilt, &steps, [&steps](StepsPanel panel) {
    GraphWidget* graph = GraphOn(steps, panel);
    if (graph->Building()) graph->Refresh();
  });
  QObject::connect(&steps, &StepsWindow::EquationShown, equation,
                   [equation] { equation->Refresh(); });
}

GraphWidget* EquationGraphOn(const StepsWindow& steps) {
  return steps.findChild<GraphWidget*>(EquationGraphName());
}

GraphWidget* GraphOn(const StepsWindow& steps, StepsPanel panel) {
  return steps.findChild<GraphWidget*>(GraphName(panel));
}

}  // namespace tamrix::view
