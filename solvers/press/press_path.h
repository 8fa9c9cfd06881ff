#pragma once
// Which computation a panel's press takes.

#include <cstddef>

namespace tamrix {

// The fast path first, where the panel has one and it decides, as the window's buttons do; or the
// exact computation alone. What a user sees is the same either way, which the tests and the
// benchmarks compare by connecting the handlers of each (ConnectPanelHandlers).
enum class PressPath { FastFirst, ExactOnly };
inline constexpr std::size_t kPressPaths = 2;

}  // namespace tamrix
