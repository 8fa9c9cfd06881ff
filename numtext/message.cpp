#include "numtext/message.h"

namespace tamrix {

std::string_view MessageKindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return "Warning";
    case MessageKind::Error:
      return "Error";
    case MessageKind::Plain:
      break;
  }
  return "Plain";
}

}  // namespace tamrix
