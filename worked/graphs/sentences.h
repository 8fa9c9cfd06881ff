#pragma once
// The sentences of the graphs' descriptions: lists and clauses, alike for the panels' graphs and
// a typed equation's.

#include <initializer_list>
#include <string>
#include <vector>

#include "app/model/graph_text.h"

namespace tamrix {

// "A", "A 和 B", "A、B 和 C".
inline std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? graph_text::kAnd : graph_text::kListComma;
    text += items[i];
  }
  return text;
}

// The clauses that are not empty, joined by "，".
inline std::string Clauses(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += graph_text::kComma;
    text += part;
  }
  return text;
}

}  // namespace tamrix
