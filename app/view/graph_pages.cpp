#include "app/view/graph_pages.h"

#include <QBoxLayout>

#include "app/model/frm_main.h"
#include "app/view/design_look.h"
#include "app/view/graph_widget.h"
#include "app/view/steps_window.h"

namespace tamrix::view {
namespace {

QString GraphName(StepsPanel panel) {
  return QStringLiteral("graph_") + FromUtf8(ControlsOf(panel).page);
}

}  // namespace

void AddGraphs(StepsWindow& steps, FrmMain& model) {
  int width = 0;
  for (const PanelControls& controls : kPanels) {
    const StepsPanel panel = controls.id;
    auto* graph = new GraphWidget(
        [&model, panel] { return model.Graphs().Of(panel, model.Steps()); }, &steps);
    graph->setObjectName(GraphName(panel));
    steps.Extras(panel)->addWidget(graph, 1);
    width = graph->sizeHint().width();
  }
  // The window grows by the graph, so the steps keep the width they are laid out for.
  steps.resize(steps.width() + width, steps.height());
  QObject::connect(&steps, &StepsWindow::PageShown, &steps,
                   [&steps](StepsPanel panel) { GraphOn(steps, panel)->Refresh(); });
}

GraphWidget* GraphOn(const StepsWindow& steps, StepsPanel panel) {
  return steps.findChild<GraphWidget*>(GraphName(panel));
}

}  // namespace tamrix::view
