// A list that stays in order. Elements that compare equal keep the order in which they were added.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/delegate.h"

namespace Vandrel::EventBus::Utils {

template <class T>
class SortedCollection {
 public:
  // Negative, zero or positive as the first sorts before, with or after the second.
  using Comparison = platform::Delegate<int(const T&, const T&)>;

  explicit SortedCollection(Comparison comparer, std::size_t capacity = 0) : m_Comparer(std::move(comparer)) {
    m_Collection.reserve(capacity);
  }

  int Count() const { return static_cast<int>(m_Collection.size()); }
  bool IsReadOnly() const { return false; }

  // A walk, not a bisection: an element's order may have changed since it was added.
  void Add(T item) {
    const auto greater =
        std::ranges::find_if(m_Collection, [&](const T& x) { return m_Comparer(x, item) > 0; });
    m_Collection.insert(greater, std::move(item));
  }

  void Clear() { m_Collection.clear(); }
  bool Contains(const T& item) const { return Find(item) != end(); }

  void CopyTo(std::span<T> array, int arrayIndex) const {
    if (arrayIndex < 0) throw platform::ArgumentOutOfRangeError("arrayIndex");
    if (Count() > std::ssize(array) - arrayIndex)
      throw platform::ArgumentError("The array is too short.", "array");
    std::ranges::copy(m_Collection, array.begin() + arrayIndex);
  }

  // These take out the first match, and give false when there is none.
  bool Remove(const T& item) { return Erase(Find(item)); }
  template <class Predicate>
  bool RemoveFirst(Predicate matches) {
    return Erase(std::find_if(begin(), end(), matches));
  }
  bool Extract(const T& item, T& extracted) {
    const auto found = Find(item);
    extracted = found == end() ? T() : *found;
    return Erase(found);
  }

  auto begin() const { return m_Collection.begin(); }
  auto end() const { return m_Collection.end(); }

 private:
  using Iterator = typename std::vector<T>::const_iterator;

  // A pointer to something with an Equals goes by that.
  Iterator Find(const T& item) const {
    return std::find_if(begin(), end(), [&](const T& x) {
      if constexpr (requires { x->Equals(*item); }) {
        if (x && item) return x->Equals(*item);
      }
      return x == item;
    });
  }

  bool Erase(Iterator position) {
    if (position == end()) return false;
    m_Collection.erase(position);
    return true;
  }

  std::vector<T> m_Collection;
  Comparison m_Comparer;
};

}  // namespace Vandrel::EventBus::Utils
