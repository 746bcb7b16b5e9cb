/*
 * Stores the consent answer as an integer preference and reads it back on each query, so there is
 * no cached copy to keep in step.
 */
#include "platform/sdk/privacy.h"

#include "platform/core/log.h"
#include "platform/io/prefs.h"

namespace eng::privacy {

bool consented() { return Prefs::getInt(kConsentKey, 0) == 1; }

bool setConsent(bool agreed) {
  Prefs::setInt(kConsentKey, agreed ? 1 : 0);
  Log::info(agreed ? "privacy: the player agreed to analytics and personalised ads"
                   : "privacy: the player did not agree; no analytics, non-personalised ads");
  return Prefs::save();
}

}  // namespace eng::privacy
