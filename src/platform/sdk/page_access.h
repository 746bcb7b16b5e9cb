// What the web page does for players who use a screen reader or ask for less motion: the
// page's live region announces texts (each screen's title, the focused button's label), the
// page's language follows the game's, and the browser tells whether the system asks for
// reduced motion. Outside a browser page every call does nothing and the query is false.
#pragma once

#include <string>

namespace eng::page {

// The system's prefers-reduced-motion (read when asked).
bool prefersReducedMotion();
// Hands a text to the page's polite live region.
void announce(const std::string& text);
// Sets the page's `lang` (a BCP 47 tag such as "es" or "pt-BR"); other text is refused.
void setLanguage(const std::string& tag);

// True for a short BCP 47 tag of letters, digits and hyphens (what setLanguage accepts).
bool isLanguageTag(const std::string& tag);
// A catalog's code as a page's language tag: "pt_BR" -> "pt-BR".
std::string languageTag(const std::string& catalogCode);

}  // namespace eng::page
