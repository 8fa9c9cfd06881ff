#pragma once
// The graph on each page of the window 解题过程, beside the steps, following the page's last solve
// (on the page 输入方程, the graph of y = left − right of the equation solved last).

#include "app/model/worked_steps.h"

namespace tamrix {
class FrmMain;
}

namespace tamrix::view {

class GraphWidget;
class StepsWindow;

// Puts a graph of `model`'s panel on each panel's page of `steps`, each built apart from the
// window's thread when its page is shown (StepsWindow::Builds), and the graph of the typed equation
// on the page 输入方程.
void AddGraphs(StepsWindow& steps, FrmMain& model);

// The graph on a page (named "graph_" and the panel's name: graph_linear … graph_system).
GraphWidget* GraphOn(const StepsWindow& steps, StepsPanel panel);
// The graph on the page 输入方程 (named graph_equation).
GraphWidget* EquationGraphOn(const StepsWindow& steps);

}  // namespace tamrix::view
