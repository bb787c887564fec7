/*
 * Detects a message that comes back to a dispatcher it is still passing through, by walking the
 * chain of open passages outwards.
 */
#include "framework/eventbus/message.h"

#include "platform/core/error.h"

namespace Vandrel::EventBus {

Message::Passage::Passage(const Message& message, std::uint64_t dispatcher)
    : message_(message), outer_(message.passage_), dispatcher_(dispatcher) {
  for (const Passage* each = outer_; each; each = each->outer_) {
    if (each->dispatcher_ == dispatcher) {
      throw platform::InvalidOperationError("The bus is subscribed to itself, or to a bus below it.");
    }
  }
  // Linked in only after the check: a constructor that throws gets no destructor call to unlink
  // it.
  message.passage_ = this;
}

}  // namespace Vandrel::EventBus
