/*
 * Stores the player's consent answer under one key, with a missing entry and a cleared one both
 * reading as unanswered.
 */
#include "game/services/gdpr_helper.h"

#include "framework/runtime/storage.h"
#include "platform/core/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace Vandrel::Monetization {

using namespace platform;

void GDPRHelper::Describe(TypeBuilder<GDPRHelper>& type) {
  // The buttons' handlers are registered under these names, so a renamed method needs its string
  // checked too.
  type.Method("OnButtonAcceptPressed", &GDPRHelper::OnButtonAcceptPressed)
      .Method("OnButtonClosePressed", &GDPRHelper::OnButtonClosePressed)
      .Method("OnButtonPrivacyPolicyPressed", &GDPRHelper::OnButtonPrivacyPolicyPressed);
}

int GDPRHelper::GetValueGDPR() { return Storage::GetInt(GDPR_NPA_KEY, kUnanswered); }

void GDPRHelper::ClearStatusGDPR() { Storage::SetInt(GDPR_NPA_KEY, kUnanswered); }

void GDPRHelper::Answer(int answer) {
  Storage::SetInt(GDPR_NPA_KEY, answer);
  GetObject().SetActive(false);
  // Scale 1 is normal speed, which ends any pause in force while the panel was open.
  Time::SetScale(1);
}

}  // namespace Vandrel::Monetization
