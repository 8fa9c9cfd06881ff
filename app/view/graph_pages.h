#pragma once
// The graph on each page of the window 解题过程, beside the steps, following the page's last solve.

#include "app/model/worked_steps.h"

namespace tamrix {
class FrmMain;
}

namespace tamrix::view {

class GraphWidget;
class StepsWindow;

// Puts a graph of `model`'s panel on each page of `steps`; each is built when its page is shown.
void AddGraphs(StepsWindow& steps, FrmMain& model);

// The graph on a page (named "graph_" and the panel's name: graph_linear … graph_system).
GraphWidget* GraphOn(const StepsWindow& steps, StepsPanel panel);

}  // namespace tamrix::view
