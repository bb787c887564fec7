// What needs the real game: a level's shape file, its proof, and where its slots are in a window.
// Each call boots worlds of its own, so none may be running.
#pragma once

#include "leveltool/level_files.h"

namespace leveltool {

// A level as the asset folder has it, except for the files that stand in.
struct LevelSource {
  int level;
  std::string assetFolder;
  AssetFiles standIns;
};

struct Facts {
  int ropes, crossings, moves, budget;
};

// The design's template, and the shape file that the game saves once the design's ropes are put into it.
AssetFiles MakeFiles(int level, const std::string& assetFolder, const Design& design);

// Leaves the level alone for a while, then plays the solution with several hands at several frame rates, by
// finger events alone. Throws the invalid-operation error, saying what went wrong, unless all is well.
Facts Prove(const LevelSource& source, const Solution& solution);

// One drag a line, "x1 y1 x2 y2", in pixels from the window's top-left corner.
std::string InWindowPixels(const LevelSource& source, const Solution& solution, int width, int height);

}  // namespace leveltool
