#pragma once
// The sentences of the graphs' descriptions: lists and clauses, alike for the panels' graphs and
// a typed equation's, and a graph that is only its sentence.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/graph.h"
#include "app/model/graph_text.h"
#include "worked/steps/renderings.h"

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

// A graph with nothing to plot: its name, the sentence shown in its place and, in words, what a
// screen reader is told.
inline Graph Unplotted(std::string_view name, std::string_view note) {
  Graph graph;
  graph.accessible_name = name;
  graph.note = note;
  graph.description = steps::SpokenOf(graph.note);
  return graph;
}

}  // namespace tamrix
