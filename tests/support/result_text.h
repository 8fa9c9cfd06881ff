#pragma once
// What a user may legitimately see: the well-formed texts of the result fields and the messages
// the program shows. Shared by the fuzzer and the random walk.

#include <string_view>

#include "numtext/message.h"

namespace tamrix::testing {

// A text FormatFixed can produce with at most `places` digits after the full stop.
bool IsFixedText(std::string_view text, int places);

// A text FormatGeneral can produce.
bool IsGeneralText(std::string_view text);

// One of the two texts of a conjugate complex pair: general + " +" or " -" + general + " i",
// the imaginary part positive.
bool IsComplexRootText(std::string_view text);

// Whether the program shows this text with this kind anywhere.
bool IsKnownMessage(MessageKind kind, std::string_view text);

}  // namespace tamrix::testing
