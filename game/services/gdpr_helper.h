// The consent panel for personalised ads. Its buttons record the player's answer and close it.
#pragma once

#include "platform/scene/component.h"

namespace Vandrel::Monetization {

class GDPRHelper : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<GDPRHelper>& type);

  static constexpr const char* GDPR_NPA_KEY = "gdpr_npa_key";
  static constexpr int kUnanswered = -1;
  static constexpr int kAccepted = 0;
  static constexpr int kClosed = 1;

  static int GetValueGDPR();
  static bool CheckStatusGDPR() { return GetValueGDPR() != kUnanswered; }
  static void ClearStatusGDPR();

  void OnButtonAcceptPressed() { Answer(kAccepted); }
  void OnButtonClosePressed() { Answer(kClosed); }
  void OnButtonPrivacyPolicyPressed() {}

 private:
  void Answer(int answer);
};

}  // namespace Vandrel::Monetization
