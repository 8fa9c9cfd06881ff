#include "app/view/worked_builds.h"

#include <algorithm>
#include <utility>

namespace tamrix::view {

WorkedBuilds::WorkedBuilds(StepsBook& steps, GraphBook& graphs, QObject* parent)
    : QObject(parent), steps_(steps), graphs_(graphs) {}

WorkedBuilds::~WorkedBuilds() = default;

const WorkedSteps* WorkedBuilds::Steps(StepsPanel panel) {
  if (const WorkedSteps* built = steps_.Built(panel)) return built;
  PanelBuilds& builds = builds_[Index(panel)];
  StartSteps(panel);
  if (builds.steps.EndWithin(WaitLeft(builds))) KeepSteps(panel);
  TellBuilding();
  return steps_.Built(panel);
}

GraphBook::Shown WorkedBuilds::Graph(StepsPanel panel) {
  if (const std::optional<GraphBook::Shown> built = graphs_.Built(panel, steps_)) return *built;
  PanelBuilds& builds = builds_[Index(panel)];
  StartGraph(panel);
  if (builds.graph.EndWithin(WaitLeft(builds))) KeepGraph(panel);
  TellBuilding();
  return graphs_.Built(panel, steps_).value_or(GraphBook::Shown{.building = true});
}

void WorkedBuilds::Prepare(StepsPanel panel) {
  StartSteps(panel);
  StartGraph(panel);
  TellBuilding();
}

void WorkedBuilds::StartSteps(StepsPanel panel) {
  PanelBuilds& builds = builds_[Index(panel)];
  if (builds.steps_build != nullptr && steps_.Current(*builds.steps_build)) return;
  std::shared_ptr<StepsBuild> build = steps_.PrepareBuild(panel);
  if (build == nullptr) return;
  BeginWait(builds);
  builds.steps_build = build;
  builds.steps.Start(
      *this, [build](const CancelToken&) { build->Run(); },
      [this, panel] {
        KeepSteps(panel);
        TellBuilding();
      });
}

void WorkedBuilds::StartGraph(StepsPanel panel) {
  PanelBuilds& builds = builds_[Index(panel)];
  if (builds.graph_build != nullptr && GraphBook::Current(*builds.graph_build, steps_)) return;
  std::shared_ptr<GraphBuild> build = graphs_.PrepareBuild(panel, steps_);
  if (build == nullptr) return;
  BeginWait(builds);
  builds.graph_build = build;
  builds.graph.Start(
      *this, [build](const CancelToken&) { build->Run(); },
      [this, panel] {
        KeepGraph(panel);
        TellBuilding();
      });
}

void WorkedBuilds::BeginWait(PanelBuilds& builds) const {
  // The page's other build, begun a moment ago, shares its wait.
  const Clock::time_point now = Clock::now();
  if (builds.wait_until <= now) builds.wait_until = now + kBuildOnThread;
}

std::chrono::milliseconds WorkedBuilds::WaitLeft(const PanelBuilds& builds) const {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(builds.wait_until - Clock::now());
  return std::max(left, std::chrono::milliseconds::zero());
}

void WorkedBuilds::KeepSteps(StepsPanel panel) {
  const std::shared_ptr<StepsBuild> build =
      std::exchange(builds_[Index(panel)].steps_build, nullptr);
  if (build != nullptr && steps_.Keep(*build)) emit StepsBuilt(panel);
}

void WorkedBuilds::KeepGraph(StepsPanel panel) {
  const std::shared_ptr<GraphBuild> build =
      std::exchange(builds_[Index(panel)].graph_build, nullptr);
  if (build != nullptr && graphs_.Keep(*build, steps_)) emit GraphBuilt(panel);
}

void WorkedBuilds::DropStale() {
  for (PanelBuilds& builds : builds_) {
    if (builds.steps_build != nullptr && !steps_.Current(*builds.steps_build)) {
      builds.steps.Cancel();
      builds.steps_build.reset();
    }
    if (builds.graph_build != nullptr && !GraphBook::Current(*builds.graph_build, steps_)) {
      builds.graph.Cancel();
      builds.graph_build.reset();
    }
  }
  TellBuilding();
}

bool WorkedBuilds::Building() const {
  return std::ranges::any_of(builds_, [](const PanelBuilds& builds) {
    return builds.steps.Running() || builds.graph.Running();
  });
}

void WorkedBuilds::TellBuilding() {
  const bool building = Building();
  if (building == building_) return;
  building_ = building;
  emit BuildingChanged();
}

}  // namespace tamrix::view
