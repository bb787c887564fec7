#include <malloc.h>

#include <cstdio>

#include "game/screens/money_handler.h"
#include "platform/render/rendering.h"
#include "tests/game/endurance/endurance_test.h"
#include "tests/support/run_length.h"

using namespace platform;

namespace test {
namespace {

class LongPlayTest : public EnduranceTest {
 protected:
  struct Memory {
    std::ptrdiff_t objects;
    std::ptrdiff_t heapBytes;  // 0 under a sanitizer, which has a heap of its own.
  };

  void Win(int levels) {
    for (int i = 0; i < levels; ++i) {
      GoToBoard();
      Solve();
    }
    GoToBoard();
  }

  // Levels differ in size, so this is always taken over the first.
  Memory Measure() {
    const int level = game::Data::CurrentLevel();
    Open(1);
    player.Wait(5);
    const struct mallinfo2 heap = mallinfo2();
    const Memory memory{std::ssize(FindObjectsOfType<Transform>(true)),
                        static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd)};
    std::printf("Before level %d: %td objects, %td KB of heap\n", level, memory.objects,
                memory.heapBytes / 1024);
    Open(level);
    return memory;
  }

 private:
  static void Open(int level) {
    game::Data::SetCurrentLevel(level);
    Game().Init();
  }
};

TEST_F(LongPlayTest, MemoryIsFlatOverLevelsInARow) {
  // Buffers grow to fit the largest level so far, and pictures are kept once they have been shown.
  constexpr std::ptrdiff_t kSlackBytes = 256 * 1024;
  constexpr std::ptrdiff_t kSlackObjects =
      game::MoneyHandler::kMostCoins;  // The pool grows with the rewards.
  const int half = RunLength("LONG_PLAY_LEVELS", 12) / 2;
  Rendering::SetTarget([](const auto&) {});
  player.frameTime = 1.0 / 30;
  player.speed = 15;

  Win(half);
  const Memory warm = Measure();
  Win(half);
  const Memory late = Measure();
  EXPECT_LE(late.objects, warm.objects + kSlackObjects);
  EXPECT_LE(late.heapBytes, warm.heapBytes + kSlackBytes);
}

}  // namespace
}  // namespace test
