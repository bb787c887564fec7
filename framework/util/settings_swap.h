// Exchanging two entries of the settings store.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/storage/settings_store.h"

namespace Vandrel::C {

// T is int, float or std::string; any other does nothing. An absent entry counts as zero or empty.
template <class T>
void SwapPlayerPrefs(std::string_view keyA, std::string_view keyB) {
  namespace Settings = platform::Settings;
  [[maybe_unused]] const auto exchange = [&](auto get, auto set) {
    const auto a = get(keyA, {});
    set(keyA, get(keyB, {}));
    set(keyB, a);
  };
  if constexpr (std::same_as<T, int>) exchange(Settings::GetInt, Settings::SetInt);
  if constexpr (std::same_as<T, float>) exchange(Settings::GetFloat, Settings::SetFloat);
  if constexpr (std::same_as<T, std::string>) exchange(Settings::GetString, Settings::SetString);
}

}  // namespace Vandrel::C
