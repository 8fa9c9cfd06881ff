#pragma once
// Makes the descriptions that presses leave to be made (the answers of the result fields) apart
// from the window's thread (BackgroundWork), so that the window's thread does not wait for an
// answer that nobody has asked for yet. Whoever asks for one meanwhile waits for it
// (PendingDescription::Get).

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace tamrix {
class PendingDescription;
}

namespace tamrix::view {

class DescriptionMaker : public QObject {
  Q_OBJECT

 public:
  // `made` is called on the window's thread with every description made here, as soon as it is.
  DescriptionMaker(std::function<void(const PendingDescription&)> made, QObject* parent);
  ~DescriptionMaker() override;

  // Starts making `pending`, unless it is made or being made here already.
  void Make(std::shared_ptr<PendingDescription> pending);
  // Gives up the makings that `wanted` says nobody waits for any more; they are not reported.
  void KeepOnly(const std::function<bool(const PendingDescription&)>& wanted);
  // Gives up every making.
  void CancelAll();

 private:
  struct Making;
  void Made(const PendingDescription& made);

  std::function<void(const PendingDescription&)> made_;
  std::vector<std::unique_ptr<Making>> making_;
};

}  // namespace tamrix::view
