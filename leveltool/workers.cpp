/*
 * Forks a child for each level, which sends its text back through a pipe and tells by its exit
 * status whether the job passed. The parent keeps up to `workers` children running, waits for
 * whichever ends first, and stores its outcome by position until all earlier levels have been
 * reported.
 */
#include "leveltool/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/core/error.h"

namespace leveltool {
namespace {

struct Worker {
  std::size_t job;
  int answer;  // the reading end of its pipe
};

[[noreturn]] void Work(const std::function<std::string(int)>& job, int level, int answer) {
  bool passed = true;
  std::string text;
  try {
    text = job(level);
  } catch (const std::exception& error) {
    passed = false;
    text = error.what();
  }
  // What fits in the pipe is written without waiting for a reader.
  text = text.substr(0, PIPE_BUF);
  passed &= write(answer, text.data(), text.size()) >= 0;
  // Unlike exit, this runs no static destructors or exit handlers, which the child has inherited
  // from the parent.
  _exit(passed ? 0 : 1);
}

}  // namespace

void RunInWorkers(const std::vector<int>& levels, int workers,
                  const std::function<std::string(int level)>& job,
                  const std::function<void(const Outcome&)>& report) {
  std::map<pid_t, Worker> running;
  std::vector<std::optional<Outcome>> outcomes(levels.size());
  std::size_t started = 0, reported = 0;
  while (reported < levels.size()) {
    for (; started < levels.size() && std::ssize(running) < workers; started++) {
      // Otherwise the child would inherit a copy of unwritten output, which could then appear
      // twice.
      std::fflush(nullptr);
      int ends[2];
      const pid_t id = pipe(ends) == 0 ? fork() : -1;
      if (id < 0) throw platform::IoError("A worker process could not be started.");
      if (id == 0) Work(job, levels[started], ends[1]);
      // With the parent's writing end closed, reading from a worker that died without a word gives
      // end of file instead of blocking.
      close(ends[1]);
      running[id] = {started, ends[0]};
    }

    int status = 0;
    const auto ended = running.extract(wait(&status));
    // Also reached when wait fails, as its -1 is no key of the map.
    if (!ended) throw platform::IoError("A worker process was lost.");
    const Worker& worker = ended.mapped();
    std::string text(PIPE_BUF, '\0');
    const ssize_t length = read(worker.answer, text.data(), text.size());
    close(worker.answer);
    text.resize(length > 0 ? length : 0);
    if (WIFSIGNALED(status)) text = "the worker was ended by signal " + std::to_string(WTERMSIG(status));
    outcomes[worker.job] = {levels[worker.job], WIFEXITED(status) && WEXITSTATUS(status) == 0,
                            std::move(text)};

    // If the third level ends first, it waits here until the first two are in; then all three are
    // reported in a row.
    for (; reported < levels.size() && outcomes[reported]; reported++) report(*outcomes[reported]);
  }
}

}  // namespace leveltool
