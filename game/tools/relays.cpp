/*
 * Describes the tag and the events under the names by which a file can set them; the raising is
 * done inline in the header.
 */
#include "game/tools/relays.h"

#include "platform/core/registry.h"

using namespace platform;

namespace Quenbrask::Tools {

void ContactRelay::Describe(TypeBuilder<ContactRelay>& type) {
  // DefaultBase names ContactRelay itself, so its real base has to be given here.
  type.Base<Component>()
      .Field("tagToCompare", &ContactRelay::tagToCompare)
      .Field("eventEnter", &ContactRelay::eventEnter)
      .Field("eventExit", &ContactRelay::eventExit)
      .Field("eventStay", &ContactRelay::eventStay);
}

void OnEnableEvent::Describe(TypeBuilder<OnEnableEvent>& type) {
  type.Field("eventEnable", &OnEnableEvent::eventEnable);
}

void OnDisableEvent::Describe(TypeBuilder<OnDisableEvent>& type) {
  type.Field("eventDisable", &OnDisableEvent::eventDisable);
}

}  // namespace Quenbrask::Tools
