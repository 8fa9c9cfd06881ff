#pragma once
// Work made apart from the window's thread: a computation run on a detached thread of its own, its
// end told on the window's thread by a queued call, never by polling. The presses of the solve and
// check buttons (PressRunner) and the answers of the result fields (DescriptionMaker) run so.
//
// One BackgroundWork is one piece of work at a time, owned on the window's thread:
//
//   Start(context, work, ended)  runs work(token) on a thread of its own (RunDetached), with the
//                                token installed by a CancelScope, so that the loops asking
//                                StopIfCancelled() end once it is cancelled; a Cancelled thrown
//                                ends the work like a return. Once the work has returned and its
//                                thread has freed its caches (ReleaseThreadCaches), ended() is
//                                called on `context`'s thread, from its event loop. Starting again
//                                gives up the work under way, as Cancel() does.
//   EndWithin(timeout)           waits on the calling thread up to `timeout` for the work to end.
//                                If it ends, EndWithin returns true and ended() is never called:
//                                the caller goes on with the result at once, as though the work had
//                                run on the calling thread. Otherwise the work goes on apart.
//   Cancel()                     cancels the work's token and gives the work up: ended() is never
//                                called, even if the work has ended and its call is queued. The
//                                work itself stops at its next StopIfCancelled(); what it holds
//                                (its captures) goes with its thread.
//   Running()                    started, and neither given up nor ended with its end told (or
//                                taken by EndWithin): a work whose end is queued still runs.
//
// The work must touch nothing that the window's thread uses meanwhile: it computes on what it owns
// (a copy of the model, a shared result that it fills) and ended() takes the result from there. The
// context (the owner of the BackgroundWork, usually) must outlive it; destroying a BackgroundWork
// gives its work up. ended() may destroy the BackgroundWork that called it.
//
// A slow computation of the window that the user may wait for, say a solve that answers at once
// when it is quick and shows 正在计算… while it runs apart, cancelled by the next press:
//
//   auto result = std::make_shared<Result>();
//   solving_.Start(*this, [result, input](const CancelToken&) { *result = Solve(input); },
//                  [this, result] { Show(*result); });           // gives up a solve under way
//   if (solving_.EndWithin(kQuickEnough)) Show(*result); else ShowComputing();

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

#include "threads/interruption.h"

namespace tamrix::view {

class BackgroundWork {
 public:
  BackgroundWork() = default;
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  void Start(QObject& context, std::function<void(const CancelToken&)> work,
             std::function<void()> ended);
  bool EndWithin(std::chrono::milliseconds timeout);
  void Cancel();
  bool Running() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tamrix::view
