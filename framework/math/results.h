// Up to two or three results, held inline. Nothing changes a set: Add gives a new one. Entries beyond
// `count` hold T's default, and every failure is the index error.
#pragma once

#include <iterator>
#include <optional>
#include <tuple>

#include "platform/core/error.h"

namespace Vandrel {

// Walks a copy of a set. It is also the set's iterator in a range-based for.
template <class Set>
class ResultsEnumerator {
 public:
  explicit constexpr ResultsEnumerator(const Set& set) : value(set) {}

  constexpr bool MoveNext() { return currentIndex < value.count && ++currentIndex < value.count; }
  // The index error before the first MoveNext and after the last.
  constexpr auto Current() const { return value[currentIndex]; }
  constexpr void Reset() { currentIndex = -1; }

  constexpr auto operator*() const { return Current(); }
  constexpr ResultsEnumerator& operator++() {
    MoveNext();
    return *this;
  }
  constexpr bool operator==(std::default_sentinel_t) const { return currentIndex >= value.count; }

 private:
  int currentIndex = -1;
  Set value;
};

template <class T>
struct ResultsMax2 {
  using ResultsMax2Enumerator = ResultsEnumerator<ResultsMax2>;

  constexpr ResultsMax2() = default;
  explicit constexpr ResultsMax2(T a) : count(1), a(a) {}
  constexpr ResultsMax2(T a, T b) : count(2), a(a), b(b) {}

  constexpr T operator[](int i) const {
    if (i < 0 || i >= count) throw platform::IndexError();
    return i == 0 ? a : b;
  }

  [[nodiscard]] constexpr ResultsMax2 Add(T value) const {
    if (count >= 2) throw platform::IndexError("Can't add more than two values to ResultsMax2");
    return count == 0 ? ResultsMax2(value) : ResultsMax2(a, value);
  }

  constexpr ResultsMax2Enumerator GetEnumerator() const { return ResultsMax2Enumerator(*this); }
  constexpr ResultsMax2Enumerator begin() const { return ++GetEnumerator(); }
  constexpr std::default_sentinel_t end() const { return {}; }

  int count = 0;
  T a{};
  T b{};
};

template <class T>
struct ResultsMax3 {
  using ResultsMax3Enumerator = ResultsEnumerator<ResultsMax3>;

  constexpr ResultsMax3() = default;
  constexpr ResultsMax3(T a) : count(1), a(a) {}
  constexpr ResultsMax3(T a, T b) : count(2), a(a), b(b) {}
  constexpr ResultsMax3(T a, T b, T c) : count(3), a(a), b(b), c(c) {}
  constexpr ResultsMax3(const ResultsMax2<T>& m2) : count(m2.count), a(m2.a), b(m2.b) {}
  // The items that are present, in order.
  constexpr ResultsMax3(const std::tuple<std::optional<T>, std::optional<T>, std::optional<T>>& items) {
    for (const std::optional<T>& item : {std::get<0>(items), std::get<1>(items), std::get<2>(items)}) {
      if (item) *this = Add(*item);
    }
  }

  explicit constexpr operator ResultsMax2<T>() const {
    if (count >= 3)
      throw platform::IndexError("Attempt to cast ResultsMax3 to ResultsMax2 when it had 3 results");
    return count == 0 ? ResultsMax2<T>() : count == 1 ? ResultsMax2<T>(a) : ResultsMax2<T>(a, b);
  }

  constexpr T operator[](int i) const {
    if (i < 0 || i >= count) throw platform::IndexError();
    return i == 0 ? a : i == 1 ? b : c;
  }

  [[nodiscard]] constexpr ResultsMax3 Add(T value) const {
    if (count >= 3) throw platform::IndexError("Can't add more than three values to ResultsMax3");
    return count == 0 ? ResultsMax3(value) : count == 1 ? ResultsMax3(a, value) : ResultsMax3(a, b, value);
  }

  constexpr ResultsMax3Enumerator GetEnumerator() const { return ResultsMax3Enumerator(*this); }
  constexpr ResultsMax3Enumerator begin() const { return ++GetEnumerator(); }
  constexpr std::default_sentinel_t end() const { return {}; }

  int count = 0;
  T a{};
  T b{};
  T c{};
};

}  // namespace Vandrel
