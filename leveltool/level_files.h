// The three files of a level: its template and its shape, which ship, and its solution, which does not.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "leveltool/generator.h"

namespace leveltool {

// Texts by their path in the asset folder.
using AssetFiles = std::map<std::string, std::optional<std::string>>;

std::string TemplateFile(int level);
std::string TemplateText(int level, const Design& design);

// The project's folder, with assets/ and leveltool/solutions/ in it.
class ProjectFolder {
 public:
  explicit ProjectFolder(std::string path) : path_(std::move(path)) {}

  std::string Assets() const { return path_ + "/assets"; }
  // Throws when the file is missing or wrong.
  Solution ReadSolution(int level) const;
  void Write(int level, const AssetFiles& files, const Solution& solution) const;

 private:
  std::string SolutionPath(int level) const;

  std::string path_;
};

}  // namespace leveltool
