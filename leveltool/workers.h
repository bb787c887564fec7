// Runs a job for each level in a process of its own, as the game's state is static.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace leveltool {

struct Outcome {
  int level;
  bool passed;
  std::string text;  // what the job returned, or the message of the error it threw
};

// At most `workers` jobs run at a time. `report` is called in the order of `levels`, as soon as it can be.
void RunInWorkers(const std::vector<int>& levels, int workers,
                  const std::function<std::string(int level)>& job,
                  const std::function<void(const Outcome&)>& report);

}  // namespace leveltool
