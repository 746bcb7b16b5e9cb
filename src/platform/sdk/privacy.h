// The player's privacy choice: whether they agreed to analytics and personalised ads. It is
// kept in the preference store under the consent screen's key "IsFirstTime" (1 = agreed,
// anything else = not agreed), so a progress reset never touches it and it survives restarts.
// The analytics SDK and both ad SDKs ask it at every event and every ad request, so a
// withdrawal takes effect at once: no design event is written and ads are requested
// non-personalised from then on.
#pragma once

namespace eng::privacy {

// Preference key of the choice (the consent screen's).
inline constexpr const char* kConsentKey = "IsFirstTime";

// True when the player agreed; false before any answer, after "No" and after a withdrawal.
bool consented();
// Stores the answer and writes the preference store; false when the store could not be saved
// (the answer still holds for this run).
bool setConsent(bool agreed);

}  // namespace eng::privacy
