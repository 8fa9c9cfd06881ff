#pragma once
// The worked steps and the graphs of the panels' last solves (解题过程), built apart from the
// window's thread, each by a BackgroundWork (app/view/background_work.h), so that the window goes
// on with its events while a page of a long coefficient is made.
//
// Asked for a panel's steps or graph, WorkedBuilds gives them if they are built; otherwise it
// starts building them and waits for them on the window's thread until kBuildOnThread after the
// first build of the page began, so that a quick page shows at once, with no flicker of 正在生成….
// A build that takes longer goes on apart: the caller is given nothing, and StepsBuilt or
// GraphBuilt tells once the steps or the graph are kept in the model (told of every build kept,
// the one waited for too, so that a page that another caller left saying 正在生成… follows). A
// build whose solve a new solve or Reset has replaced is never kept: DropStale gives it up, and a
// new one is started for the solve that replaced it when that is asked for.

#include <QObject>
#include <array>
#include <chrono>
#include <memory>

#include "app/model/graph.h"
#include "app/model/worked_steps.h"
#include "app/view/background_work.h"

namespace tamrix::view {

inline constexpr std::chrono::milliseconds kBuildOnThread{30};

class WorkedBuilds : public QObject {
  Q_OBJECT

 public:
  // The builds of `steps` and `graphs`, which must outlive it.
  WorkedBuilds(StepsBook& steps, GraphBook& graphs, QObject* parent);
  ~WorkedBuilds() override;

  // The steps of the panel's last solve (empty before its first solve); null while they are built
  // apart.
  const WorkedSteps* Steps(StepsPanel panel);
  // Its graph; no graph and `building` while it is built apart.
  GraphBook::Shown Graph(StepsPanel panel);
  // Starts building the steps and the graph of a page that shows both, side by side.
  void Prepare(StepsPanel panel);
  // Gives up the builds of solves that are no longer their panel's last.
  void DropStale();
  // Whether a build runs apart.
  bool Building() const;

 signals:
  // The steps or the graph of the panel's last solve, built apart, are kept in the model.
  void StepsBuilt(StepsPanel panel);
  void GraphBuilt(StepsPanel panel);
  // Building() has changed.
  void BuildingChanged();

 private:
  using Clock = std::chrono::steady_clock;
  struct PanelBuilds {
    BackgroundWork steps;
    BackgroundWork graph;
    std::shared_ptr<StepsBuild> steps_build;
    std::shared_ptr<GraphBuild> graph_build;
    // Until when the window's thread waits for the page's builds.
    Clock::time_point wait_until;
  };

  // Starts the build if it is to be made and none of the panel's last solve runs.
  void StartSteps(StepsPanel panel);
  void StartGraph(StepsPanel panel);
  // A build of the page starts now: the window's thread may wait for it until kBuildOnThread
  // after the first of the page's builds that start together.
  void BeginWait(PanelBuilds& builds) const;
  std::chrono::milliseconds WaitLeft(const PanelBuilds& builds) const;
  // Keeps what the panel's build that has ended made, and tells StepsBuilt or GraphBuilt if it was
  // kept.
  void KeepSteps(StepsPanel panel);
  void KeepGraph(StepsPanel panel);
  // Tells BuildingChanged if it has.
  void TellBuilding();

  StepsBook& steps_;
  GraphBook& graphs_;
  std::array<PanelBuilds, kStepsPanelCount> builds_;
  bool building_ = false;
};

}  // namespace tamrix::view
