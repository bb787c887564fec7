/*
 * Reads the project settings from JSON once for each world and keeps them there.
 */
#include "platform/scene/project.h"

#include <optional>

#include "platform/core/per_world.h"
#include "platform/core/serializer.h"
#include "platform/scene/resources.h"

namespace platform {

void Project::Describe(TypeBuilder<Project>& type) {
  type.Field("scenes", &Project::scenes).Field("layers", &Project::layers);
}

const Project& Project::Get() {
  auto& loaded = PerWorld<std::optional<Project>>();
  if (!loaded) {
    Project project;
    JsonReader("project.json").Read(Resources::ReadJson("project.json"), project);
    // Stored after the read has succeeded, so one that throws leaves the slot empty and the next
    // call tries again.
    loaded = std::move(project);
  }
  return *loaded;
}

}  // namespace platform
