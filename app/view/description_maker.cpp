#include "app/view/description_maker.h"

#include <algorithm>
#include <utility>

#include "app/model/pending_description.h"
#include "app/view/background_work.h"

namespace tamrix::view {

// A description being made. Its thread shares it, so one given up goes when its thread has
// noticed, and is left to whoever asks for it next, if anybody does.
struct DescriptionMaker::Making {
  std::shared_ptr<PendingDescription> pending;
  BackgroundWork work;
};

DescriptionMaker::DescriptionMaker(std::function<void(const PendingDescription&)> made,
                                   QObject* parent)
    : QObject(parent), made_(std::move(made)) {}

DescriptionMaker::~DescriptionMaker() {
  CancelAll();
}

void DescriptionMaker::Make(std::shared_ptr<PendingDescription> pending) {
  if (pending->Made()) return;
  if (std::ranges::any_of(making_, [&pending](const std::unique_ptr<Making>& making) {
        return making->pending == pending;
      })) {
    return;
  }
  auto making = std::make_unique<Making>();
  making->pending = std::move(pending);
  making->work.Start(
      *this, [pending = making->pending](const CancelToken&) { pending->Get(); },
      [this, &made = *making->pending] { Made(made); });
  making_.push_back(std::move(making));
}

void DescriptionMaker::KeepOnly(const std::function<bool(const PendingDescription&)>& wanted) {
  std::erase_if(making_, [&wanted](const std::unique_ptr<Making>& making) {
    return !wanted(*making->pending);
  });
}

void DescriptionMaker::CancelAll() {
  making_.clear();
}

void DescriptionMaker::Made(const PendingDescription& made) {
  const auto found = std::ranges::find_if(making_, [&made](const std::unique_ptr<Making>& making) {
    return making->pending.get() == &made;
  });
  if (found == making_.end()) return;
  // The making goes first, so that `made_` sees none under way.
  const std::shared_ptr<PendingDescription> pending = std::move((*found)->pending);
  making_.erase(found);
  if (pending->Made()) made_(*pending);
}

}  // namespace tamrix::view
