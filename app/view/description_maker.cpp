#include "app/view/description_maker.h"

#include <chrono>
#include <future>
#include <utility>

#include "app/model/pending_description.h"
#include "threads/interruption.h"

namespace tamrix::view {

// A description, its token and the sign that its thread has finished with it. The thread holds
// the description too, so one given up goes when its thread has noticed.
struct DescriptionMaker::Making {
  std::shared_ptr<PendingDescription> pending;
  CancelToken token;
  std::future<void> done;
};

DescriptionMaker::DescriptionMaker(std::function<void(const PendingDescription&)> made,
                                   QObject* parent)
    : QObject(parent), made_(std::move(made)) {
  // How late a description may appear after it has been made.
  poll_.setInterval(20);
  connect(&poll_, &QTimer::timeout, this, &DescriptionMaker::Poll);
}

DescriptionMaker::~DescriptionMaker() {
  CancelAll();
}

void DescriptionMaker::Make(std::shared_ptr<PendingDescription> pending) {
  if (pending->Made()) return;
  for (const Making& making : making_) {
    if (making.pending == pending) return;
  }
  Making making{std::move(pending), CancelToken(), {}};
  making.done = RunDetached([pending = making.pending, token = making.token] {
    try {
      const CancelScope scope(token);
      pending->Get();
    } catch (const Cancelled&) {
      // Given up: left to whoever asks for it next, if anybody does.
    }
  });
  making_.push_back(std::move(making));
  poll_.start();
}

void DescriptionMaker::KeepOnly(const std::function<bool(const PendingDescription&)>& wanted) {
  std::erase_if(making_, [&wanted](const Making& making) {
    if (wanted(*making.pending)) return false;
    making.token.Cancel();
    return true;
  });
  if (making_.empty()) poll_.stop();
}

void DescriptionMaker::CancelAll() {
  KeepOnly([](const PendingDescription&) { return false; });
}

void DescriptionMaker::Poll() {
  std::vector<std::shared_ptr<PendingDescription>> made;
  std::erase_if(making_, [&made](const Making& making) {
    if (making.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    if (making.pending->Made()) made.push_back(making.pending);
    return true;
  });
  if (making_.empty()) poll_.stop();
  for (const auto& pending : made) made_(*pending);
}

}  // namespace tamrix::view
