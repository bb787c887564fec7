/*
 * Turns booleans and times into the integers and strings that the settings store holds, and back.
 * A setter and its getter share one encoding, so a change to one must be made to the other, or
 * stored settings read wrongly.
 */
#include "framework/runtime/storage.h"

#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"

namespace Vandrel::Storage {

using platform::DateTime;

// The default goes through the same encoding: true is handed over as 1, which the comparison turns
// back into true.
bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

DateTime GetTime(std::string_view key, DateTime defaultTime) {
  const std::string text = GetString(key);
  if (text.empty()) return defaultTime;
  // The error keeps its kind, and says which setting is wrong.
  const auto where = [&](const platform::Exception& error) {
    return platform::Format("The setting {0} holds {1}, which is no time: {2}", key,
                            platform::Settings::Quote(text), error.what());
  };
  try {
    return DateTime::FromBinary(platform::ParseLong(text));
  } catch (const platform::FormatError& error) {
    throw platform::FormatError(where(error));
  } catch (const platform::OverflowError& error) {
    throw platform::OverflowError(where(error));
  }
}

void SetTime(std::string_view key, DateTime time) { SetString(key, std::to_string(time.ToBinary())); }

}  // namespace Vandrel::Storage
