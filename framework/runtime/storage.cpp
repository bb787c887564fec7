#include "framework/runtime/storage.h"

#include "platform/core/parse.h"

namespace Vandrel::Storage {

using platform::DateTime;

bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

DateTime GetTime(std::string_view key, DateTime defaultTime) {
  const std::string text = GetString(key);
  return text.empty() ? defaultTime : DateTime::FromBinary(platform::ParseLong(text));
}

void SetTime(std::string_view key, DateTime time) { SetString(key, std::to_string(time.ToBinary())); }

}  // namespace Vandrel::Storage
