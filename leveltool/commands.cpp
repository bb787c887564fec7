/*
 * Turns the command line into work on levels and an exit status. Run has ParseOptions check all
 * arguments before any level is touched. It then sends generate and verify through ForEachLevel,
 * which gives the matching job to the workers and reports each outcome, while solution is printed
 * directly. Jobs return a line of text on success and signal failure by throwing.
 */
#include "leveltool/commands.h"

#include <algorithm>
#include <ostream>
#include <thread>

#include "leveltool/proof.h"
#include "leveltool/recipe.h"
#include "leveltool/workers.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"

namespace leveltool {
namespace {

using namespace platform;

// Defaults and limits are enforced further down, so a change to Options or ParseOptions may need
// one here too.
constexpr const char* kHelp = R"(Makes the levels of Loose Ends and proves that they can be won.

  level-tool generate [LEVEL...]          make levels from the fixed seed and write their files
  level-tool verify [LEVEL...]            play the stored solutions in the real game scene
  level-tool solution LEVEL --window WxH  print a solution as window pixels, one drag a line: x1 y1 x2 y2

Without a LEVEL, all levels are meant.

  --jobs N       worker processes (default: one for each core)
  --project DIR  the folder that holds assets/ and leveltool/solutions/ (default: the source tree)
  --help         this text
)";

struct Options {
  std::string command;
  std::vector<int> levels;
  // hardware_concurrency may return 0 when the number of cores is unknown; one worker is then
  // used.
  int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // Only the solution command reads the window size.
  int width = 540, height = 960;
  ProjectFolder project{PROJECT_FOLDER};
};

// Accepts 1 to `most`; zero, negative numbers and text that is no number all throw. `what` carries
// its own article to fit the sentence: "0" is not a number of jobs from 1 to 256.
int Number(const std::string& text, int most, const char* what) {
  const std::optional<int> number = TryParseInt(text);
  if (!number || *number < 1 || *number > most)
    throw ArgumentError(Format("\"{0}\" is not {1} from 1 to {2}.", text, what, most));
  return *number;
}

// Options may stand anywhere. The first word that is not an option is the command, and later ones
// are levels, kept in the order given and with repeats.
Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); i++) {
    const std::string& argument = arguments[i];
    // Moves the loop's own index on, so the value is not read again as an argument. An option at
    // the very end has no value and throws.
    const auto value = [&]() -> const std::string& {
      if (++i == arguments.size()) throw ArgumentError(argument + " needs a value.");
      return arguments[i];
    };
    if (argument == "--jobs") {
      options.jobs = Number(value(), 256, "a number of jobs");
    } else if (argument == "--project") {
      options.project = ProjectFolder(value());
    } else if (argument == "--window") {
      const std::string& size = value();
      // For 540x960 the cross is at index 3, which leaves "540" before it and "960" after it.
      const std::size_t cross = size.find('x');
      if (cross == std::string::npos) throw ArgumentError("--window takes a size such as 540x960.");
      options.width = Number(size.substr(0, cross), 16384, "a width");
      options.height = Number(size.substr(cross + 1), 16384, "a height");
    } else if (argument.starts_with("--")) {
      throw ArgumentError("There is no option " + argument + ".");
    } else if (options.command.empty()) {
      options.command = argument;
    } else {
      options.levels.push_back(Number(argument, kLevelCount, "a level"));
    }
  }

  if (options.command == "solution") {
    if (options.levels.size() != 1) throw ArgumentError("solution takes one level.");
  } else if (options.command != "generate" && options.command != "verify") {
    throw ArgumentError("The commands are generate, verify and solution.");
  }
  // Comes after the check of solution, so that command without a level is an error and does not
  // mean all levels.
  if (options.levels.empty()) {
    for (int level = 1; level <= kLevelCount; level++) options.levels.push_back(level);
  }
  return options;
}

std::string Summary(const Facts& facts) {
  return Format("{0,2} ropes, {1,2} crossings, {2,2} moves of {3,2}", facts.ropes, facts.crossings,
                facts.moves, facts.budget);
}

std::string GenerateLevel(const ProjectFolder& project, int level) {
  LevelSource source{level, project.Assets(), {}};
  Facts facts{};
  // Each candidate overwrites `source` and `facts`. What is written and summed up below therefore
  // fits the design only if Generate returns the candidate that was accepted last.
  const Design design = Generate(level, [&](const Design& candidate) {
    source.standIns = MakeFiles(level, project.Assets(), candidate);
    // Only an InvalidOperationError rejects the candidate; other exceptions pass out of this
    // check.
    try {
      facts = Prove(source, candidate.solution);
      return true;
    } catch (const InvalidOperationError&) {
      return false;
    }
  });
  // Nothing is written until a design has been proved, so a failed search leaves the stored level
  // as it was.
  project.Write(level, source.standIns, design.solution);
  return Summary(facts);
}

// Works from the project's assets and stored solution, and hands over no files of its own as
// GenerateLevel does.
std::string VerifyLevel(const ProjectFolder& project, int level) {
  return Summary(Prove({level, project.Assets(), {}}, project.ReadSolution(level)));
}

int ForEachLevel(const Options& options, std::string (*job)(const ProjectFolder&, int), const char* done,
                 std::ostream& out) {
  std::size_t passed = 0;
  RunInWorkers(
      options.levels, options.jobs, [&](int level) { return job(options.project, level); },
      [&](const Outcome& outcome) {
        // A bool adds 1 or 0, so this counts the levels that passed.
        passed += outcome.passed;
        // endl flushes, so progress shows during a long run.
        out << Format("Level {0,3}: {1}{2}", outcome.level, outcome.passed ? "" : "FAILED: ", outcome.text)
            << std::endl;
      });
  out << Format("{0} of {1} levels {2}\n", passed, options.levels.size(), done);
  return passed == options.levels.size() ? 0 : 1;
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  // Looked for before parsing, so help is given even beside arguments that make no sense.
  if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
    out << kHelp;
    return 0;
  }
  Options options;
  // Has a try of its own, because bad arguments end with status 2 and failed work with 1.
  try {
    options = ParseOptions(arguments);
  } catch (const ArgumentError& error) {
    errors << error.Message() << " See --help.\n";
    return 2;
  }

  try {
    if (options.command == "generate") return ForEachLevel(options, GenerateLevel, "generated", out);
    if (options.command == "verify") return ForEachLevel(options, VerifyLevel, "verified", out);
    // ParseOptions has made sure that solution comes with exactly one level.
    const int level = options.levels[0];
    out << InWindowPixels({level, options.project.Assets(), {}}, options.project.ReadSolution(level),
                          options.width, options.height);
    return 0;
  } catch (const std::exception& error) {
    errors << error.what() << '\n';
    return 1;
  }
}

}  // namespace leveltool
