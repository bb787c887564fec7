// Helpers for arrays. One of higher rank is a list of lists, such as int[2][3] or nested std::arrays.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/collections.h"
#include "platform/core/delegate.h"
#include "platform/core/format.h"

namespace Vandrel::C {

// The nearest entry of an ascending array that is not empty. A tie goes to the larger one.
int RoundIntToArray(int value, std::span<const int> array);
float RoundFloatToArray(float value, std::span<const float> array);
// The first of the nearest entries, in any order; -1 when there are none.
int FindNearestIndex(std::span<const float> items, float value);

std::vector<std::uint8_t> ToArray(std::span<const std::uint8_t> segment);

// Is told the dimension being walked and the current index in every dimension.
using TraverseCallback = platform::Action<int, std::span<const int>>;

namespace detail {

template <class T>
constexpr int RankOf() {
  if constexpr (List<T> && !std::is_convertible_v<T, std::string_view>) {
    return 1 + RankOf<std::remove_cvref_t<decltype(std::declval<T&>()[0])>>();
  } else {
    return 0;
  }
}

template <class A>
bool HasElements([[maybe_unused]] const A& array) {
  if constexpr (RankOf<A>() == 0) {
    return true;
  } else {
    return std::any_of(std::begin(array), std::end(array),
                       [](const auto& part) { return HasElements(part); });
  }
}

template <class A, class Visit>
void WalkDimension(const A& array, int dimension, std::span<int> indices, Visit& visit,
                   const TraverseCallback& begin, const TraverseCallback& end) {
  begin(dimension, indices);
  for (int i = 0; i < Count(array); ++i) {
    indices[dimension] = i;
    if constexpr (RankOf<A>() == 1) {
      visit(array[i], indices);
    } else {
      WalkDimension(array[i], dimension + 1, indices, visit, begin, end);
    }
  }
  end(dimension, indices);
}

template <class A, class Visit>
void Walk(const A& array, Visit visit, const TraverseCallback& begin, const TraverseCallback& end) {
  std::array<int, RankOf<A>()> indices{};
  if (HasElements(array)) WalkDimension(array, 0, indices, visit, begin, end);
}

struct CodeText {
  template <class T>
  std::string operator()(const T& element) const {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      if constexpr (std::is_pointer_v<T>) {
        if (!element) return "null";
      }
      return platform::Format("\"{0}\"", element);
    } else if constexpr (requires { *element; }) {
      return element ? (*this)(*element) : "null";
    } else {
      return platform::ToText(element);
    }
  }
};

}  // namespace detail

template <detail::List A>
std::vector<detail::ElementOf<A>> Sub(const A& source, int start, int count) {
  if (count < 0) throw platform::OverflowError("An array can't have a negative length.");
  std::vector<detail::ElementOf<A>> part;
  for (std::ptrdiff_t i = 0; i < count; ++i) part.push_back(platform::At(source, start + i));
  return part;
}

// A count below 1 means up to the end.
template <class A>
requires(detail::RankOf<A>() == 1) void SetValues(A& array, const detail::ElementOf<A>& value = {},
                                                  int index = 0, int count = 0) {
  const std::ptrdiff_t end = count < 1 ? std::ssize(array) : std::ptrdiff_t{index} + count;
  for (std::ptrdiff_t i = index; i < end; ++i) platform::At(array, i) = value;
}

// Both ends are included; an end of 0 or less means the last row or column.
template <class A>
requires(detail::RankOf<A>() == 2) void SetValues(A& array,
                                                  const detail::ElementOf<detail::ElementOf<A>>& value = {},
                                                  int beginRowIndex = 0, int beginColIndex = 0,
                                                  int endRowIndex = 0, int endColIndex = 0) {
  const int lastRow = endRowIndex > 0 ? endRowIndex : detail::Count(array) - 1;
  for (int r = beginRowIndex; r <= lastRow; ++r) {
    auto& row = platform::At(array, r);
    const int lastColumn = endColIndex > 0 ? endColIndex : detail::Count(row) - 1;
    for (int c = beginColIndex; c <= lastColumn; ++c) platform::At(row, c) = value;
  }
}

// The last index runs fastest. Nothing is called for an array without elements.
template <detail::List A>
void Traverse(const A& array, const TraverseCallback& onElement, const TraverseCallback& beginDimension = {},
              const TraverseCallback& endDimension = {}) {
  const auto visit = [&](const auto&, std::span<const int> indices) {
    onElement(detail::RankOf<A>() - 1, indices);
  };
  detail::Walk(array, visit, beginDimension, endDimension);
}

// Nested braces, with each inner array on an indented line of its own. Takes a pointer too.
template <class A, class ElementText = detail::CodeText>
std::string ToCodeString(const A& array, ElementText elementToString = {}) {
  const auto* elements = detail::AddressOf(array);
  if (!elements) return "Null Array";
  std::string text;
  const auto newLine = [](int dimension) { return '\n' + std::string(dimension, '\t'); };
  detail::Walk(
      *elements,
      [&](const auto& element, std::span<const int> indices) {
        text += indices.back() == 0 ? " " : ", ";
        text += elementToString(element);
      },
      [&](int dimension, std::span<const int> indices) {
        if (dimension > 0) text += (indices[dimension - 1] == 0 ? "" : ",") + newLine(dimension);
        text += '{';
      },
      [&](int dimension, std::span<const int> indices) {
        text += (dimension == std::ssize(indices) - 1 ? " " : newLine(dimension)) + '}';
      });
  return text;
}

}  // namespace Vandrel::C
