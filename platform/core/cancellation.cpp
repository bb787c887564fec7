/*
 * Lets a source tell its tokens to stop and runs what was registered with them. Source and tokens
 * share one state, where the flag is set under the mutex that guards the list, so a callback is
 * either in the list when Cancel takes it or finds the flag set in Register. Callbacks run with
 * the mutex released, so they may call back in here.
 */
#include "platform/core/cancellation.h"

#include <mutex>

namespace platform {

struct detail::CancellationState {
  std::mutex mutex;
  std::atomic<bool> cancelled = false;
  std::vector<std::weak_ptr<Action<>>> callbacks;  // Owned by their registrations.
};

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw CanceledError();
}

CancellationRegistration CancellationToken::Register(Action<> callback) const {
  if (!state_) return nullptr;
  if (const std::lock_guard lock(state_->mutex); !state_->cancelled) {
    std::erase_if(state_->callbacks, [](const auto& each) { return each.expired(); });
    auto registration = std::make_shared<Action<>>(std::move(callback));
    state_->callbacks.push_back(registration);
    return registration;
  }
  callback();
  return nullptr;
}

CancellationSource::CancellationSource() { token_.state_ = std::make_shared<detail::CancellationState>(); }

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
  CancellationSource linked;
  // Copied before linked has any links, so the callbacks don't come to own themselves.
  const Action<> cancel = [source = linked] { source.Cancel(); };
  for (const CancellationToken& token : tokens) linked.links_.push_back(token.Register(cancel));
  return linked;
}

void CancellationSource::Cancel() const {
  std::vector<std::weak_ptr<Action<>>> callbacks;
  {
    const std::lock_guard lock(token_.state_->mutex);
    token_.state_->cancelled = true;
    callbacks.swap(token_.state_->callbacks);
  }
  for (const auto& each : callbacks) {
    // A callback whose registration has ended is skipped, and lock keeps a running one alive.
    if (const auto callback = each.lock()) (*callback)();
  }
}

}  // namespace platform
