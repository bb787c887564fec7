#include "platform/physics/contacts.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

enum class Change { Enter, Stay, Exit };

// By index: a hook may add components.
template <class Listener, class Other>
void Tell(const Component& collider, void (Listener::*hook)(Other&), Other& other) {
  const SceneObject& object = collider.GetObject();
  for (std::size_t i = 0; i < object.Components().size() && object.IsAlive(); ++i) {
    if (auto* listener = dynamic_cast<Listener*>(object.Components()[i]))
      Guarded([&] { (listener->*hook)(other); });
  }
}

void Report(Collider& self, Collider& other, Change change) {
  if (self.isTrigger || other.isTrigger) {
    if (change == Change::Enter) Tell(self, &ITriggerListener::OnTriggerEnter, other);
    Tell(self, change == Change::Exit ? &ITriggerListener::OnTriggerExit : &ITriggerListener::OnTriggerStay,
         other);
  } else if (change == Change::Stay) {
    Tell(self, &ICollisionListener::OnCollisionStay, other);
  } else {
    Tell(
        self,
        change == Change::Exit ? &ICollisionListener::OnCollisionExit : &ICollisionListener::OnCollisionEnter,
        other);
  }
}

void Report(Collider2D& self, Collider2D& other, Change change) {
  if (change == Change::Enter) Tell(self, &ITriggerListener2D::OnTriggerEnter2D, other);
  if (change == Change::Exit) Tell(self, &ITriggerListener2D::OnTriggerExit2D, other);
}

Collider::Shape ShapeOf(const Collider& collider) { return collider.GetShape(); }
Collider::Shape ShapeOf(const Collider2D& collider) { return {collider.GetBounds()}; }

bool Overlap(const Collider::Shape& a, const Collider::Shape& b) {
  const Vector3 apart = a.core.center - b.core.center;
  const Vector3 gap = Max(Max(apart, -apart) - a.core.extents - b.core.extents, Vector3::Zero());
  const float reach = a.radius + b.radius;
  return gap.SqrMagnitude() <= reach * reach;
}

// A board has some dozens of colliders, so every pair is simply tried.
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
    std::pair<std::uint64_t, std::uint64_t> Key() const {
      return {std::min(a.GetHandle().Id(), b.GetHandle().Id()),
              std::max(a.GetHandle().Id(), b.GetHandle().Id())};
    }
    bool IsLive() const { return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled(); }
    void Report(Change change) const {
      if (IsLive()) platform::Report(*a, *b, change);
      if (IsLive()) platform::Report(*b, *a, change);
    }
    Ref<Kind> a, b;
  };

  void FindPairs() {
    const std::vector<Kind*>& all = EnabledList<Kind>::All();
    touching_.clear();
    shapes_.clear();
    for (const Kind* collider : all) shapes_.push_back(ShapeOf(*collider));
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        if (Overlap(shapes_[i], shapes_[j]) && &all[i]->GetObject() != &all[j]->GetObject()) {
          touching_.push_back({all[i], all[j]});
        }
      }
    }
    std::ranges::sort(touching_, {}, &Pair::Key);
  }

  std::vector<Collider::Shape> shapes_;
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
