// Helpers for lists, arrays, sets and sequences. A list is anything with a size and an index operator.
// Where a missing collection has a meaning or an error of its own, a pointer is taken as well.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/util/nullable.h"
#include "platform/core/error.h"
#include "platform/math/random.h"

namespace Vandrel::C {
namespace detail {

template <class T>
concept Sequence = requires(T& sequence) {
  std::begin(sequence) != std::end(sequence);
};
template <class T>
concept Counted = requires(T& collection) {
  std::size(collection);
};
template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};
template <class T>
concept List = Counted<T> && !Dictionary<T> && requires(T & list) {
  list[0];
};

template <class T>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<Pointee<T>&>()))>;

template <class T>
int Count(const T& collection) {
  return static_cast<int>(std::size(collection));
}

}  // namespace detail

template <class T>
struct Picked {
  T item{};
  int index = 0;
};

// Random picks draw from the engine's generator. An empty collection gives the default element.

// The index is -1 when there was nothing to pick.
template <class L>
Picked<detail::ElementOf<L>> PickRandomWithIndex(const L& collection) {
  const auto& list = detail::Required(collection, "collection");
  const int index = platform::Random::Range(0, detail::Count(list));
  if (std::empty(list)) return {{}, -1};
  return {list[index], index};
}

template <class L>
detail::ElementOf<L> PickRandom(const L& collection) {
  if (std::empty(detail::Required(collection, "collection"))) return {};
  return PickRandomWithIndex(collection).item;
}

// The index is 0 when there was nothing to pop.
template <class L>
Picked<detail::ElementOf<L>> PopRandomWithIndex(L&& collection) {
  auto& list = detail::Required(collection, "collection");
  if (list.empty()) return {};
  const int index = platform::Random::Range(0, detail::Count(list));
  Picked<detail::ElementOf<L>> picked{std::move(list[index]), index};
  list.erase(list.begin() + index);
  return picked;
}

template <class L>
detail::ElementOf<L> PopRandom(L&& collection) {
  return PopRandomWithIndex(collection).item;
}

// Does nothing when either index lies outside the list.
template <detail::List L>
void Swap(L& source, int oldIndex, int newIndex) {
  if (std::min(oldIndex, newIndex) < 0 || std::max(oldIndex, newIndex) >= detail::Count(source)) return;
  if (oldIndex != newIndex) std::iter_swap(std::begin(source) + oldIndex, std::begin(source) + newIndex);
}

// Always one cycle through all positions: no element stays where it was.
template <detail::List L>
void Shuffle(L& source) {
  for (int last = detail::Count(source) - 1; last > 0; --last)
    Swap(source, platform::Random::Range(0, last), last);
}

// A stable exchange sort for short lists, safe with any `compare`; a positive result puts its first
// argument last. A count below 1 means up to the end.
template <detail::List L, class Compare>
void Sort(L& list, Compare compare, int index = 0, int count = 0) {
  const std::ptrdiff_t end = count < 1 ? std::ssize(list) : std::ptrdiff_t{index} + count;
  bool changed = true;
  for (std::ptrdiff_t last = end - 1; changed && last > index; --last) {
    changed = false;
    for (int i = index; i < last; ++i) {
      if (compare(platform::At(list, i), platform::At(list, i + 1)) <= 0) continue;
      Swap(list, i, i + 1);
      changed = true;
    }
  }
}

template <class T>
requires detail::Counted<detail::Pointee<T>>
bool IsNullOrEmpty(const T& source) {
  const auto* collection = detail::AddressOf(source);
  return !collection || std::size(*collection) == 0;
}

// Two missing lists are equal.
template <class A, class B>
requires detail::List<detail::Pointee<A>>
bool Equal(const A& source, const B& target) {
  const auto* a = detail::AddressOf(source);
  const auto* b = detail::AddressOf(target);
  if (!a || !b) return !a && !b;
  return std::equal(std::begin(*a), std::end(*a), std::begin(*b), std::end(*b));
}

// -1 when it is not there.
template <detail::List L, class T>
int IndexOf(const L& source, const T& item) {
  const auto found = std::find(std::begin(source), std::end(source), item);
  return found == std::end(source) ? -1 : static_cast<int>(found - std::begin(source));
}

template <detail::List L>
decltype(auto) Last(L& list) {
  return platform::At(list, std::ssize(list) - 1);
}

// `action` gets a copy of each element, and may add to the list or shorten it.
template <class L, class Action>
void ForEach(const L& source, Action action) {
  const auto* list = detail::AddressOf(source);
  for (int i = 0; list && i < detail::Count(*list); ++i) {
    detail::ElementOf<L> element = (*list)[i];
    action(element);
  }
}

// Removes and gives the first element in the set's own order.
template <class S>
detail::ElementOf<S> Pop(S&& set) {
  auto& elements = detail::Required(set, "set");
  if (elements.empty()) throw platform::ArgumentError("HashSet must not be empty.");
  return std::move(elements.extract(elements.begin()).value());
}

// The count when the sequence knows it without being walked.
template <class S>
std::optional<int> CountIfMaterialized(const S& source) {
  [[maybe_unused]] const auto& sequence = detail::Required(source, "source");
  if constexpr (detail::Counted<detail::Pointee<S>>) return detail::Count(sequence);
  return std::nullopt;
}

// A collection that knows its count is handed back itself; any other sequence is walked once into a list.
template <detail::Sequence S>
decltype(auto) Materialize(S&& source, [[maybe_unused]] bool nullToEmpty = true) {
  if constexpr (detail::Counted<S>) {
    return S(std::forward<S>(source));
  } else {
    std::vector<detail::ElementOf<S>> elements;
    for (auto&& element : source) elements.push_back(element);
    return elements;
  }
}

template <detail::Sequence S>
decltype(auto) Materialize(S* source, bool nullToEmpty = true) {
  if (!source && !nullToEmpty) throw Error::ArgumentNull("source");
  if constexpr (detail::Counted<S>) {
    static const S empty{};
    return source ? std::as_const(*source) : empty;
  } else {
    return source ? Materialize(*source) : std::vector<detail::ElementOf<S>>();
  }
}

template <detail::List L>
void Resize(L& list, int newSize, const typename L::value_type& newValue = {}) {
  if (newSize < 0) throw Error::ArgumentOutOfRange("newSize");
  list.resize(newSize, newValue);
}

}  // namespace Vandrel::C
