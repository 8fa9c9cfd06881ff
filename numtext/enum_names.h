#pragma once
// Names of enumerators: one table for each enumeration, looked up both ways, so that a name is
// written in one place only.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tamrix {

template <typename Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

template <typename Enum, std::size_t N>
using EnumNames = std::array<EnumName<Enum>, N>;

// The name of `value` in `names`; empty when the table does not hold it.
template <typename Enum, std::size_t N>
constexpr std::string_view NameIn(const EnumNames<Enum, N>& names, Enum value) {
  const auto found = std::find_if(names.begin(), names.end(), [value](const EnumName<Enum>& entry) {
    return entry.value == value;
  });
  return found != names.end() ? found->name : std::string_view();
}

// The value named `name` in `names`, or nothing.
template <typename Enum, std::size_t N>
constexpr std::optional<Enum> ValueIn(const EnumNames<Enum, N>& names, std::string_view name) {
  const auto found = std::find_if(names.begin(), names.end(), [name](const EnumName<Enum>& entry) {
    return entry.name == name;
  });
  return found != names.end() ? std::optional(found->value) : std::nullopt;
}

}  // namespace tamrix
