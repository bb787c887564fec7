// The settings store, with the two encodings it lacks: booleans and times.
#pragma once

#include <string_view>

#include "platform/core/date_time.h"
#include "platform/storage/settings_store.h"

namespace Vandrel::Storage {

using platform::Settings::DeleteAll;
using platform::Settings::DeleteKey;
using platform::Settings::GetFloat;
using platform::Settings::GetInt;
using platform::Settings::GetString;
using platform::Settings::HasKey;
using platform::Settings::Save;
using platform::Settings::SetFloat;
using platform::Settings::SetInt;
using platform::Settings::SetString;

// Stored as 1 or 0. Any other integer reads as false.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

// Stored as the decimal text of the time's binary form. The empty text reads as the default; one that is no
// 64-bit integer throws the format or the overflow error, naming the key and the text.
platform::DateTime GetTime(std::string_view key, platform::DateTime defaultTime = {});
void SetTime(std::string_view key, platform::DateTime time);

}  // namespace Vandrel::Storage
