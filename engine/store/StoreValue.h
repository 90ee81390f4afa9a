#pragma once
// The value types the settings store keeps: an int, a float or a string per
// key. A key holds exactly one of them; reads of another type see no value.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng {

using StoreValue = std::variant<int, float, std::string>;

/// Key to value, ordered; lookups take a string_view without copying it.
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

}  // namespace eng
