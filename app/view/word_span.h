#pragma once
// The word around a character of a text, as the screen-reader interfaces of the fields and the
// pages of 解题过程 give it: counted in characters (code points).

#include <QChar>
#include <QList>
#include <algorithm>

namespace tamrix::view {

// The word at character `at` of `characters`: it runs from its first character to the first
// character of the next one, the blanks between them included; at the end of the text it is the
// last word.
inline void WordSpan(const QList<uint>& characters, int at, int* start, int* end) {
  const int count = int(characters.size());
  const auto word_starts_at = [&characters](int i) {
    return i == 0 || (QChar::isSpace(characters[i - 1]) && !QChar::isSpace(characters[i]));
  };
  const int inside = count == 0 ? 0 : std::min(at, count - 1);
  int first = inside;
  while (first > 0 && !word_starts_at(first)) --first;
  int next = inside + 1;
  while (next < count && !word_starts_at(next)) ++next;
  *start = first;
  *end = std::min(next, count);
}

}  // namespace tamrix::view
