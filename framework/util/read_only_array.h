// A view of an array that can be read but not written through. Writes to the array itself show in it.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "framework/util/error.h"
#include "platform/core/registry.h"

namespace Vandrel {

// Walks a sequence whose element type the caller doesn't know. It starts before the first element.
class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual platform::Value BoxedCurrent() const = 0;
  virtual void Reset() = 0;
};

template <class T>
class IEnumeratorOf : public IEnumerator {
 public:
  virtual T Current() const = 0;
  platform::Value BoxedCurrent() const final { return Current(); }
};

class IEnumerable {
 public:
  virtual ~IEnumerable() = default;
  virtual std::unique_ptr<IEnumerator> EnumerateBoxed() const = 0;
};

template <class T>
class IReadOnlyList : public IEnumerable {
 public:
  virtual typename std::vector<T>::const_reference operator[](int index) const = 0;
  virtual int Count() const = 0;
  virtual std::unique_ptr<IEnumeratorOf<T>> Enumerate() const = 0;
  std::unique_ptr<IEnumerator> EnumerateBoxed() const final { return Enumerate(); }
};

template <class T>
class ReadOnlyArray final : public IReadOnlyList<T> {
 public:
  using Source = std::shared_ptr<const std::vector<T>>;

  // A value: making and using one allocates nothing.
  class Enumerator : public IEnumeratorOf<T> {
   public:
    explicit Enumerator(Source source) : _source(std::move(source)) {}

    bool MoveNext() final { return ++_index < std::ssize(*_source); }
    T Current() const final { return platform::At(*_source, _index); }
    void Reset() final { _index = -1; }
    void Dispose() {}

   private:
    Source _source;
    std::ptrdiff_t _index = -1;
  };
  // The interfaces hand out the same enumerator, on the heap.
  using RefEnumerator = Enumerator;

  explicit ReadOnlyArray(Source source) : _source(std::move(source)) {
    Error::ThrowArgumentNullException(_source, "source");
  }

  typename std::vector<T>::const_reference operator[](int index) const override {
    return platform::At(*_source, index);
  }
  int Count() const override { return static_cast<int>(size()); }
  Enumerator GetEnumerator() const { return Enumerator(_source); }
  std::unique_ptr<IEnumeratorOf<T>> Enumerate() const override {
    return std::make_unique<RefEnumerator>(_source);
  }

  auto begin() const { return _source->begin(); }
  auto end() const { return _source->end(); }
  std::size_t size() const { return _source->size(); }

 private:
  Source _source;
};

namespace ReadOnlyArrayExtensions {

template <class T>
ReadOnlyArray<T> AsReadOnly(std::shared_ptr<std::vector<T>> source) {
  return ReadOnlyArray<T>(std::move(source));
}

// A shared array is viewed as it is; any other sequence is copied.
template <class T>
ReadOnlyArray<T> ToReadOnlyArray(std::shared_ptr<std::vector<T>> source) {
  return AsReadOnly(std::move(source));
}

template <class Sequence>
requires requires(Sequence& sequence) { std::begin(sequence); }
auto ToReadOnlyArray(Sequence&& source) {
  auto copy = std::make_shared<std::vector<std::iter_value_t<decltype(std::begin(source))>>>();
  for (auto&& element : source) copy->push_back(element);
  return AsReadOnly(std::move(copy));
}

}  // namespace ReadOnlyArrayExtensions
}  // namespace Vandrel
