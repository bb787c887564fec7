// The engine's own settings, from assets/project.json.
#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace platform {

struct Project {
  static void Describe(TypeBuilder<Project>& type);
  // Read on first use; the asset error when the file is missing or wrong.
  static const Project& Get();

  std::vector<std::string> scenes;  // By build index.
  std::vector<std::string> layers;  // By number.
};

}  // namespace platform
