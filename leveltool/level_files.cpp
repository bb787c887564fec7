/*
 * Turns a finished design into the text of its level template, and keeps solutions as plain text
 * in the project folder. Each rope, bolt and tutorial hand becomes a JSON object that names a
 * template and lists what differs from it. The move budget and the reward both follow from the
 * length of the solution. What is written as a solution can be read back by the reader here.
 */
#include "leveltool/level_files.h"

#include <array>
#include <sstream>

#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/json.h"

namespace leveltool {
namespace {

using namespace platform;

constexpr std::array kColourNames = {"Red", "Green", "Blue", "Yellow", "Cyan", "Pink", "Purple", "Orange"};
constexpr std::array kPinNames = {"Head", "Tail"};

// Half as many moves again as the solution takes, and at least two more.
int MoveBudget(int moves) { return moves + std::max(2, moves / 2); }
// Whole division, so 2 and 3 moves both earn 15.
int Reward(int moves) { return 10 + 5 * (moves / 2); }

Json One(const char* key, Json value) { return Json::Object({{key, std::move(value)}}); }
Json PlacedAt(Cell cell) { return One("Transform", One("localPosition", Json::Array({cell.x, 0, cell.z}))); }

// The underscore is there because `template` is a C++ keyword.
Json Instance(std::string name, const char* template_, Json components) {
  return Json::Object(
      {{"name", std::move(name)}, {"template", template_}, {"components", std::move(components)}});
}

Json RopeObject(const Design& design, int rope) {
  const Layout& layout = design.board.GetLayout();
  Json pins;
  for (const int pin : {2 * rope, 2 * rope + 1}) {
    Json components = PlacedAt(layout.pins[pin]);
    // Written for locked pins alone; a movable one gets no pinType here.
    if (layout.locked[pin]) components.Set("PinHandler", One("pinType", "Static"));
    pins.Set(kPinNames[pin % 2], One("components", std::move(components)));
  }
  Json object = Instance(Format("Rope {0}", rope + 1), "Templates/Rope",
                         One("RopeSkin", One("ropeColor", At(kColourNames, design.colours[rope]))));
  object.Set("overrides", std::move(pins));
  return object;
}

// Each element on a line of its own, so that a change to one rope is a change to one line.
std::string Lines(const std::vector<Json>& items) {
  std::string text;
  for (const Json& item : items) text += (text.empty() ? "\n    " : ",\n    ") + item.Dump();
  return "[" + text + "\n  ]";
}

}  // namespace

std::string TemplateFile(int level) { return Format("Levels/Level {0}.json", level); }

std::string TemplateText(int level, const Design& design) {
  const Layout& layout = design.board.GetLayout();
  const int moves = static_cast<int>(design.solution.size());

  std::vector<Json> bodies;
  for (int rope = 0; rope < layout.RopeCount(); rope++) bodies.push_back(RopeObject(design, rope));
  for (std::size_t bolt = 0; bolt < layout.bolts.size(); bolt++) {
    bodies.push_back(Instance(Format("Bolt {0}", bolt + 1), "Templates/Bolt", PlacedAt(layout.bolts[bolt])));
  }
  const Json components = Json::Object(
      {{"Level", One("levelReward", Reward(moves))}, {"LevelMoves", One("moves", MoveBudget(moves))}});

  // Joined by hand, as the line breaks and indents have to fit those that Lines makes.
  std::string text = "{\n  \"template\": \"Templates/Level\",\n  \"components\": " + components.Dump() +
                     ",\n  \"overrides\": {\"Solver\": {\"children\": " + Lines(bodies) + "}}";
  if (level == 1) {
    // The hand stands where the first move starts, so level 1 needs a solution of at least one
    // move.
    text += ",\n  \"children\": " +
            Lines({Instance("Tutorial", "Templates/TutorialHand", PlacedAt(design.solution[0].from))});
  }
  return text + "\n}\n";
}

std::string ProjectFolder::SolutionPath(int level) const {
  return Format("{0}/leveltool/solutions/Level {1}.txt", path_, level);
}

// A solution is one move a line: x and z of the slot that a pin leaves, then of the slot it goes to.
Solution ProjectFolder::ReadSolution(int level) const {
  const std::optional<std::string> text = ReadFile(SolutionPath(level));
  if (!text) throw IoError(SolutionPath(level) + " is missing");
  std::istringstream numbers(*text);
  Solution solution;
  // Skipping blanks first lets the end be seen after the last newline, which would otherwise begin
  // a move that cannot be read. An empty file gives an empty solution.
  while (!(numbers >> std::ws).eof()) {
    Move& move = solution.emplace_back();
    if (!(numbers >> move.from.x >> move.from.z >> move.to.x >> move.to.z)) {
      // The failed move is already in the list, so the size is its number, counted from 1.
      throw FormatError(
          Format("{0}: move {1} is not four whole numbers", SolutionPath(level), solution.size()));
    }
  }
  return solution;
}

void ProjectFolder::Write(int level, const AssetFiles& files, const Solution& solution) const {
  // An absent text throws here, when the files before it in the map are written and the solution
  // is not.
  for (const auto& [file, text] : files) WriteFile(Assets() + "/" + file, text.value());
  std::string lines;
  // Two characters a number keep -2 and 2 in line; the reader skips the padding.
  for (const auto& [from, to] : solution)
    lines += Format("{0,2} {1,2}  {2,2} {3,2}\n", from.x, from.z, to.x, to.z);
  WriteFile(SolutionPath(level), lines);
}

}  // namespace leveltool
