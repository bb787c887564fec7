/*
 * Hands out and takes back the table slots behind weak handles. Acquire takes the head of a free
 * list threaded through nextFree and grows the table when the list is empty; Release puts the slot
 * back with a raised generation, so that old handles stop matching it.
 */
#include "platform/core/object.h"

#include <vector>

#include "platform/core/value.h"

namespace platform {
namespace {
// Zero means that the list is empty, which works because entry 0 is never handed out.
std::uint32_t firstFree = 0;
}

constinit Handle::Entry Handle::firstEntry_;
constinit Handle::Entry* Handle::table_ = &firstEntry_;

Handle Handle::Acquire(Object& object) {
  // Never freed: handles in static storage are read until the process ends.
  static auto& entries = *new std::vector<Entry>(1);
  if (firstFree == 0) {
    firstFree = static_cast<std::uint32_t>(entries.size());
    entries.emplace_back();
    // Growth can move the entries, so the pointer must be renewed before the slot is used.
    table_ = entries.data();
  }
  Handle handle;
  Entry& entry = table_[firstFree];
  handle.index_ = std::exchange(firstFree, entry.nextFree);
  handle.generation_ = entry.generation;
  entry.object = &object;
  return handle;
}

void Handle::Release() const {
  // Makes a second release harmless; without it the slot would enter the free list twice.
  if (!IsAlive()) return;
  Entry& entry = table_[index_];
  entry = {.generation = entry.generation + 1, .nextFree = firstFree};
  firstFree = index_;
}

const Type& Object::GetType() const { return Type::Of(typeid(*this)); }

}  // namespace platform
