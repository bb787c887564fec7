// Asking work that is under way to stop.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/delegate.h"

namespace platform {

namespace detail {
struct CancellationState;
}

// Keeps a callback registered until the end of its scope.
using CancellationRegistration = std::shared_ptr<void>;

// A default token is never cancelled.
class CancellationToken {
 public:
  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  // `callback` runs once on the thread that cancels; at once when the token is already cancelled.
  [[nodiscard]] CancellationRegistration Register(Action<> callback) const;

 private:
  friend class CancellationSource;
  std::shared_ptr<detail::CancellationState> state_;
};

class CancellationSource {
 public:
  CancellationSource();
  // A source that is also cancelled by any of `tokens`.
  static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

  CancellationToken Token() const { return token_; }
  bool IsCancellationRequested() const { return token_.IsCancellationRequested(); }
  void Cancel() const;

 private:
  CancellationToken token_;
  std::vector<CancellationRegistration> links_;
};

}  // namespace platform
