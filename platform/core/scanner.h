// A cursor for hand-written parsers. It never recurses, so no input is too long for it.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/core/text.h"

namespace platform {

// Each Take consumes what it matched, and nothing when it did not match.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }
  std::string_view Rest() const { return rest_; }

  bool Take(char c) { return rest_.starts_with(c) && !TakeCount(1).empty(); }
  bool TakeIgnoreCase(std::string_view word) {
    return StartsWithIgnoreCase(rest_, word) && !TakeCount(word.size()).empty();
  }
  bool TakeWhiteSpace() { return !TakeCount(rest_.size() - TrimStart(rest_).size()).empty(); }
  std::string_view TakeDigits() { return TakeWhile(IsDigit); }

  template <class Predicate>
  std::string_view TakeWhile(Predicate matches) {
    std::size_t count = 0;
    while (count < rest_.size() && matches(rest_[count])) ++count;
    return TakeCount(count);
  }

  // At most `count` bytes.
  std::string_view TakeCount(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

 private:
  std::string_view rest_;
};

}  // namespace platform
