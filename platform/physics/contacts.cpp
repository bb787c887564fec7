#include "platform/physics/contacts.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/pair_finder.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

enum class Change { Enter, Stay, Exit };

// Every listener among the components of the collider's object, by index, as a hook may add or remove
// components. While they stay as they were, the listeners found the last time are told without a search.
template <class Listener, class Other>
void Tell(const Component& collider, ListenerList<Listener>& known, void (Listener::*hook)(Other&),
          Other& other) {
  const SceneObject& object = collider.GetObject();
  const std::uint64_t revision = object.ComponentsRevision();
  if (known.revision != revision) {
    known.found.clear();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
      if (auto* listener = dynamic_cast<Listener*>(object.Components()[i]))
        known.found.emplace_back(i, listener);
    }
    known.revision = revision;
  }
  std::size_t next = 0;  // The first place not yet looked at.
  for (std::size_t i = 0; i < known.found.size(); ++i) {
    if (object.ComponentsRevision() != revision || !object.IsAlive()) break;
    const auto [place, listener] = known.found[i];
    Guarded([&] { (listener->*hook)(other); });
    next = place + 1;
  }
  if (object.ComponentsRevision() == revision) return;
  for (std::size_t i = next; i < object.Components().size() && object.IsAlive(); ++i) {
    if (auto* listener = dynamic_cast<Listener*>(object.Components()[i]))
      Guarded([&] { (listener->*hook)(other); });
  }
}

void Report(Collider& self, Collider& other, Change change) {
  if (self.isTrigger || other.isTrigger) {
    auto& known = self.triggerListeners;
    if (change == Change::Enter) Tell(self, known, &ITriggerListener::OnTriggerEnter, other);
    Tell(self, known,
         change == Change::Exit ? &ITriggerListener::OnTriggerExit : &ITriggerListener::OnTriggerStay, other);
  } else if (change == Change::Stay) {
    Tell(self, self.collisionListeners, &ICollisionListener::OnCollisionStay, other);
  } else {
    Tell(
        self, self.collisionListeners,
        change == Change::Exit ? &ICollisionListener::OnCollisionExit : &ICollisionListener::OnCollisionEnter,
        other);
  }
}

void Report(Collider2D& self, Collider2D& other, Change change) {
  if (change == Change::Enter)
    Tell(self, self.triggerListeners, &ITriggerListener2D::OnTriggerEnter2D, other);
  if (change == Change::Exit) Tell(self, self.triggerListeners, &ITriggerListener2D::OnTriggerExit2D, other);
}

Collider::Shape ShapeOf(const Collider& collider) { return collider.GetShape(); }
Collider::Shape ShapeOf(const Collider2D& collider) { return {collider.GetBounds()}; }

bool Overlap(const Collider::Shape& a, const Collider::Shape& b) {
  const Vector3 apart = a.core.center - b.core.center;
  const Vector3 gap = Max(Max(apart, -apart) - a.core.extents - b.core.extents, Vector3::Zero());
  const float reach = a.radius + b.radius;
  return gap.SqrMagnitude() <= reach * reach;
}

// A box that holds the shape, grown by more than the rounding in Overlap could make up, so that no pair that
// Overlap accepts is missed. False when the shape is too far out, or not finite.
bool BoxAround(const Collider::Shape& shape, int firstRival, PairFinder::Box& box) {
  constexpr float kFar = 1e18f, kSlack = 1e-5f;
  const Vector3 extents = shape.core.extents;
  // Overlap adds the radii before it squares them, so a negative one reaches as far as its size.
  const Lanes reach = ToLanes(Max(extents, -extents) + Vector3::One() * std::abs(shape.radius));
  const Lanes center = ToLanes(shape.core.center);
  const Lanes size = Higher(center, -center) + reach;
  if (!(std::max({size[0], size[1], size[2]}) < kFar)) return false;
  const Lanes grown = reach + size * kSlack;
  box = {center - grown, center + grown, firstRival};
  return true;
}

// The broad phase names the pairs whose boxes meet, and only those are tried.
template <class Kind>
class ContactTracker {
 public:
  void Step() {
    std::swap(touching_, before_);
    FindPairs();
    for (const Pair& pair : before_) {
      if (!std::ranges::binary_search(touching_, pair.Key(), {}, &Pair::Key)) pair.Report(Change::Exit);
    }
    for (const Pair& pair : touching_) {
      pair.Report(std::ranges::binary_search(before_, pair.Key(), {}, &Pair::Key) ? Change::Stay
                                                                                  : Change::Enter);
    }
  }

 private:
  struct Pair {
    Pair(Kind* first, Kind* second) : a(first), b(second) {
      const std::uint64_t idA = a.GetHandle().Id(), idB = b.GetHandle().Id();
      key = {std::min(idA, idB), std::max(idA, idB)};
    }
    // The same for as long as the pair is kept, as a handle stands for one object for the whole run.
    const std::pair<std::uint64_t, std::uint64_t>& Key() const { return key; }
    bool IsLive() const { return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled(); }
    void Report(Change change) const {
      if (IsLive()) platform::Report(*a, *b, change);
      if (IsLive()) platform::Report(*b, *a, change);
    }
    Ref<Kind> a, b;
    std::pair<std::uint64_t, std::uint64_t> key;
  };

  void FindPairs() {
    const std::vector<Kind*>& all = EnabledList<Kind>::All();
    touching_.clear();
    shapes_.clear();
    boxes_.resize(all.size());
    bool boxed = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
      shapes_.push_back(ShapeOf(*all[i]));
      boxed = BoxAround(shapes_[i], static_cast<int>(i) + 1, boxes_[i]) && boxed;
    }
    const auto tryPair = [&](std::size_t i, std::size_t j) {
      if (Overlap(shapes_[i], shapes_[j]) && &all[i]->GetObject() != &all[j]->GetObject()) {
        touching_.emplace_back(all[i], all[j]);
      }
    };
    if (boxed) {
      for (const PairFinder::Pair& pair : pairFinder_.Find(boxes_)) tryPair(pair.a, pair.b);
    } else {
      for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) tryPair(i, j);
      }
    }
    std::ranges::sort(touching_, {}, &Pair::Key);
  }

  std::vector<Collider::Shape> shapes_;
  std::vector<PairFinder::Box> boxes_;
  PairFinder pairFinder_;
  std::vector<Pair> touching_, before_;
};

}  // namespace

void RegisterColliders() {
  Register<BoxCollider, SphereCollider, BoxCollider2D, Rigidbody, Rigidbody2D>();
  AddStartupHook(Startup::Engine, [] {
    FrameLoop::AddStep(Phase::Physics, "Contacts", [] {
      PerWorld<ContactTracker<Collider>>().Step();
      PerWorld<ContactTracker<Collider2D>>().Step();
    });
  });
}

}  // namespace platform
