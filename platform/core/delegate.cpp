/*
 * Keeps an event's listeners in an immutable list behind an atomic pointer. Adding and removing
 * hand an edit to Change, which applies it to a copy and swaps that in. Readers hold the list they
 * loaded, so later changes don't touch it.
 */
#include "platform/core/delegate.h"

#include <algorithm>

namespace platform {

EventBase::EventBase(const EventBase& other) : list_(other.Listeners()) {}

EventBase& EventBase::operator=(const EventBase& other) {
  list_.store(other.Listeners());
  return *this;
}

int EventBase::Count() const {
  const auto list = Listeners();
  if (!list) return 0;
  return static_cast<int>(std::ranges::count_if(*list, [](const auto& body) { return !body->IsDead(); }));
}

void EventBase::Clear() { list_.store(nullptr); }

std::shared_ptr<const EventBase::List> EventBase::Listeners() const { return list_.load(); }

// `edit` may run more than once, since a failed exchange reloads `read` and starts again; it must
// change nothing but the list it is given.
template <class Edit>
void EventBase::Change(Edit edit) {
  std::shared_ptr<const List> read = list_.load();
  for (;;) {
    List edited = read ? *read : List();
    std::erase_if(edited, [](const auto& body) { return body->IsDead(); });
    edit(edited);
    auto stored = edited.empty() ? nullptr : std::make_shared<const List>(std::move(edited));
    if (list_.compare_exchange_strong(read, std::move(stored))) return;
  }
}

void EventBase::AddBody(const std::shared_ptr<DelegateBody>& body) {
  if (body) Change([&](List& list) { list.push_back(body); });
}

void EventBase::RemoveBody(const DelegateBody* body) {
  if (!body) return;
  Change([&](List& list) {
    const auto last =
        std::find_if(list.rbegin(), list.rend(), [&](auto& each) { return each->Equals(*body); });
    // A reverse iterator's base lies one past its element, so next() is needed to erase the match
    // itself.
    if (last != list.rend()) list.erase(std::next(last).base());
  });
}

}  // namespace platform
