// The parts of a tween (child tweens or tweeners) that are still running in its current run.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Vandrel {

// Calling into a part runs callbacks, and any of them may end or restart the run. Every such change gives
// the list a new version, and a walk that finds one stops and answers false: the list is no longer its own.
// The owner keeps the parts alive; it never lets go of one.
template <class Part>
class RunningParts {
 public:
  bool Empty() const { return parts_.empty(); }
  Part& Front() const { return *parts_.front(); }
  unsigned Version() const { return version_; }

  void Assign(const std::vector<std::shared_ptr<Part>>& all) {
    Clear();
    for (const auto& part : all) parts_.push_back(part.get());
  }

  void Clear() {
    ++version_;
    parts_.clear();
  }

  void PopFront() { parts_.erase(parts_.begin()); }

  // Visits last to first, dropping each part that does not play afterwards.
  template <class Visit>
  bool Sweep(Visit visit) {
    const unsigned version = version_;
    for (std::size_t i = parts_.size(); i-- > 0;) {
      Part& part = *parts_[i];
      visit(part);
      if (version != version_) return false;
      if (!part.IsPlaying()) parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
  }

  // Takes the parts out first to last, visiting each.
  template <class Visit>
  bool Drain(Visit visit) {
    const unsigned version = ++version_;
    while (!Empty()) {
      Part& part = Front();
      PopFront();
      visit(part);
      if (version != version_) return false;
    }
    return true;
  }

  // Visits all of the owner's parts, running or not, last to first.
  template <class Visit>
  void VisitBackwards(const std::vector<std::shared_ptr<Part>>& all, Visit visit) const {
    const unsigned version = version_;
    for (std::size_t i = all.size(); i-- > 0 && version == version_;) visit(*all[i]);
  }

 private:
  std::vector<Part*> parts_;
  unsigned version_ = 0;
};

template <class Part, class Owner, class Number>
Number SumOver(const std::vector<std::shared_ptr<Part>>& parts, Number (Owner::*measure)() const) {
  Number sum = 0;
  for (const auto& part : parts) sum += (*part.*measure)();
  return sum;
}

}  // namespace Vandrel
