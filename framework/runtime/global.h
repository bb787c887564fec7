// Where tools put the scripts they generate. The running game never comes here.
#pragma once

#include "framework/util/files.h"

namespace Vandrel::Global {

inline constexpr char DEFAULT_SCRIPT_GEN_PATH[] = "Assets/_Root/Scripts";  // From the working folder.

inline void ValidateScriptGenPath() {
  if (!C::DirectoryExists(DEFAULT_SCRIPT_GEN_PATH)) C::CreateDirectory(DEFAULT_SCRIPT_GEN_PATH);
}

}  // namespace Vandrel::Global
