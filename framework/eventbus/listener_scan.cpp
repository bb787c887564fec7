/*
 * Finds the marked classes and static methods among the registered types and subscribes a listener
 * for each to the global bus. Init calls Scan, which first goes through the types for classes and
 * then again for methods, as the two flags ask. Each candidate runs under its own WarnOnError, so
 * one that fails costs a warning and the rest are still tried. Listeners that are no components
 * are owned by scanned_, since the bus is given only a raw pointer.
 */
#include "framework/eventbus/listener_scan.h"

#include "framework/crypto/byte_text.h"
#include "framework/eventbus/global_bus.h"
#include "framework/eventbus/utils.h"
#include "framework/util/types.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/crypto/primitives.h"
#include "platform/scene/transform.h"

using namespace platform;

namespace Vandrel::EventBus {
namespace {

template <class T>
const T* AttributeOf(const MethodInfo& method) {
  for (const Value& attribute : method.attributes) {
    if (const T* found = attribute.TryAs<T>()) return found;
  }
  return nullptr;
}

template <class Work>
void WarnOnError(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
}

}  // namespace

// A random identifier in the form of RFC 4122.
std::string detail::NewUniqueName() {
  // The high half of byte 6 becomes 4, the version for random identifiers, and the top two bits of
  // byte 8 become the variant, 10. So 0xA7 in byte 6 turns into 0x47, and 0xFF in byte 8 into
  // 0xBF.
  crypto::Bytes bytes = crypto::RandomBytes(16);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  std::string text = ToLower(BytesAndStringExtensions::ToHexString(bytes));
  // The positions count the hyphens already put in, so they must rise: 32 digits become 36
  // characters, grouped 8-4-4-4-12.
  for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

void GlobalBus::Scan() {
  if (!CollectClasses && !CollectFunctions) return;
  const std::vector<const Type*> types = Type::All();  // A copy: making a listener may register more.
  for (const Type* type : types) {
    if (CollectClasses) WarnOnError([&] { ScanClass(*type); });
  }
  if (!CollectFunctions) return;

  // A base class is registered with the classes derived from it, so its methods are met exactly once.
  for (const Type* type : types) {
    for (const MethodInfo& method : type->methods) WarnOnError([&] { ScanMethod(method); });
  }
}

void GlobalBus::ScanClass(const Type& type) {
  const auto* mark = C::GetAttribute<ListenerAttribute>(type, true);
  const bool isGeneric = type.fullName.find('<') != std::string::npos;
  // An inherited mark can reach abstract classes and template instances, which are passed over
  // without a warning.
  if (!mark || !mark->Active || type.isAbstract || isGeneric || !Utils::Implements<ISubscriber>(type)) return;

  if (Utils::Implements<Component>(type)) {
    if (!type.createObject) throw NotSupportedError(type.name + " has no parameterless constructor.");
    Component& component = SceneObject::Create(mark->Name).AddComponent(type);
    // As a child of the bus's transform, the component belongs to the bus's object tree and needs
    // no place in scanned_.
    component.GetTransform().SetParent(&GetTransform());
    Subscribe(dynamic_cast<ISubscriber*>(&component));
  } else {
    if (!type.create) throw NotSupportedError(type.name + " has no parameterless constructor.");
    const std::shared_ptr<void> listener = type.create();
    scanned_.push_back(listener);
    // The void pointer is the address of the whole object, while its ISubscriber part may lie at
    // an offset. The conversion has to go through the registered type; a direct cast would skip
    // that adjustment.
    Subscribe(static_cast<ISubscriber*>(platform::Instance{listener.get(), &type}.As(TypeOf<ISubscriber>())));
  }
}

void GlobalBus::ScanMethod(const MethodInfo& method) {
  const auto* mark = AttributeOf<ListenerAttribute>(method);
  if (!method.isStatic || !mark || !mark->Active || method.parameters.size() != 1) return;

  // MarkListener leaves the binding out when a one-parameter function returns a result. The error
  // thrown for it ends as a warning in Scan.
  const auto* binding = AttributeOf<detail::ListenerBinding>(method);
  if (!binding)
    throw ArgumentError(method.declaringType->name + "." + method.name + " can't be bound as a listener.");
  const std::shared_ptr<ISubscriber> listener = binding->bind(*mark, method);
  scanned_.push_back(listener);
  Subscribe(listener.get());
}

}  // namespace Vandrel::EventBus
