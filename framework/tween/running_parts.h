// The parts of a tween (child tweens or tweeners) that are still running in its current run.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vandrel {

// Calling into a part runs callbacks, and any of them may end or restart the run. Every such change gives
// the list a new version, and a walk that finds one stops and answers false: the list is no longer its own.
// The owner keeps the parts alive; it never lets go of one.
template <class Part>
class RunningParts {
 public:
  RunningParts() = default;
  RunningParts(const RunningParts&) = delete;
  RunningParts& operator=(const RunningParts&) = delete;

  bool Empty() const { return parts_.Empty(); }
  Part& Front() const { return *parts_[0]; }
  unsigned Version() const { return version_; }

  void Assign(const std::vector<std::shared_ptr<Part>>& all) {
    Clear();
    for (const auto& part : all) parts_.PushBack(part.get());
  }

  void Clear() {
    ++version_;
    parts_.Clear();
  }

  void PopFront() { parts_.Erase(0); }

  // Visits last to first, dropping each part that does not play afterwards.
  template <class Visit>
  bool Sweep(Visit visit) {
    const unsigned version = version_;
    for (std::size_t i = parts_.Size(); i-- > 0;) {
      Part& part = *parts_[i];
      visit(part);
      if (version != version_) return false;
      if (!part.IsPlaying()) parts_.Erase(i);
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
  // A list that keeps its first entry inside the owner, which is where a step looks for it.
  class List {
   public:
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() {
      if (data_ != &inside_) delete[] data_;
    }

    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }
    Part* operator[](std::size_t i) const { return data_[i]; }
    void Clear() { size_ = 0; }

    void PushBack(Part* part) {
      if (size_ == capacity_) Grow();
      data_[size_++] = part;
    }

    void Erase(std::size_t i) {
      std::copy(data_ + i + 1, data_ + size_, data_ + i);
      --size_;
    }

   private:
    void Grow() {
      Part** grown = new Part*[2 * capacity_];
      std::copy(data_, data_ + size_, grown);
      if (data_ != &inside_) delete[] data_;
      data_ = grown;
      capacity_ *= 2;
    }

    Part** data_ = &inside_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 1;
    Part* inside_ = nullptr;
  };

  List parts_;
  unsigned version_ = 0;
};

template <class Part, class Owner, class Number>
Number SumOver(const std::vector<std::shared_ptr<Part>>& parts, Number (Owner::*measure)() const) {
  Number sum = 0;
  for (const auto& part : parts) sum += (*part.*measure)();
  return sum;
}

}  // namespace Vandrel
