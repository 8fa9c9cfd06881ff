#include "numtext/interruption.h"

#include <flint/flint.h>

#include <utility>

namespace tamrix {
namespace {

thread_local const CancelToken* current = nullptr;

}  // namespace

CancelScope::CancelScope(CancelToken token) : previous_(current), token_(std::move(token)) {
  current = &token_;
}

CancelScope::~CancelScope() {
  current = previous_;
}

void StopIfCancelled() {
  if (current != nullptr && current->Cancelled()) throw Cancelled();
}

void ReleaseThreadCaches() {
  flint_cleanup();
}

}  // namespace tamrix
