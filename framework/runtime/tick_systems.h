// What stands in the update hub's three tick lists.
#pragma once

namespace Vandrel {

class ITickSystem {
 public:
  virtual ~ITickSystem() = default;
  virtual void OnTick() = 0;
};

class IFixedTickSystem {
 public:
  virtual ~IFixedTickSystem() = default;
  virtual void OnFixedTick() = 0;
};

class ILateTickSystem {
 public:
  virtual ~ILateTickSystem() = default;
  virtual void OnLateTick() = 0;
};

}  // namespace Vandrel
