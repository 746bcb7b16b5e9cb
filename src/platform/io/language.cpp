/*
 * Chooses one of a fixed table of languages and installs its catalog for text lookup. start()
 * takes the kept preference or else bestFor() on the system's locales, and choose() takes the
 * player's pick; both hand the code to use(), which alone changes the current code. Only choose()
 * writes the preference, so a language found from the system is worked out afresh at each start.
 */
#include "platform/io/language.h"

#include <algorithm>
#include <cctype>

#include "platform/core/catalog.h"
#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/io/assets.h"
#include "platform/io/prefs.h"

namespace eng::Language {
namespace {

constexpr std::string_view kPrefKey = "language";

struct State {
  std::string code = "en";
};
std::string& currentCode() { return context().get<State>().code; }

// "pt-BR.UTF-8" -> {"pt", "BR"}: language lower case, region upper case.
std::pair<std::string, std::string> partsOf(std::string_view locale) {
  // Drops an encoding or modifier; with neither, find_first_of gives npos and the whole text is
  // kept.
  locale = locale.substr(0, locale.find_first_of(".@"));
  size_t sep = locale.find_first_of("-_");
  std::string lang(locale.substr(0, sep)), region;
  if (sep != std::string_view::npos) region = std::string(locale.substr(sep + 1));
  // The cast matters because tolower is undefined for negative values, which a plain char may
  // hold.
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return {lang, region};
}

// Compares codes exactly: "pt_BR" is found, "pt-BR" is not. The pointer stays valid because the
// table is static.
const Choice* find(std::string_view code) {
  for (const Choice& c : all())
    if (c.code == code) return &c;
  return nullptr;
}

}  // namespace

const std::vector<Choice>& all() {
  static const std::vector<Choice> kAll = {
      {"en", "English"},  {"es", "Español"}, {"pt_BR", "Português (Brasil)"},
      {"fr", "Français"}, {"hi", "हिन्दी"},   {"ar", "العربية", true},
  };
  return kAll;
}

// The order of the locales outranks the quality of the match: for "fr-CA", "es" the result is
// "fr", since the language match for the first locale returns before "es" is looked at. Likewise
// "pt-PT" gives "pt_BR", the first entry with that language.
std::string bestFor(const std::vector<std::string>& locales) {
  for (const std::string& locale : locales) {
    auto [lang, region] = partsOf(locale);
    if (lang.empty()) continue;
    const Choice* languageOnly = nullptr;
    for (const Choice& c : all()) {
      auto [cl, cr] = partsOf(c.code);
      if (cl != lang) continue;
      // Two empty regions are equal too, so "fr" is a whole match for "fr".
      if (cr == region) return c.code;
      if (!languageOnly) languageOnly = &c;
    }
    if (languageOnly) return languageOnly->code;
  }
  return "en";
}

void start(const std::vector<std::string>& systemLocales) {
  std::string kept = Prefs::getString(kPrefKey);
  if (!kept.empty() && !find(kept)) {
    ENG_WARN("language", "the kept language \"" + kept.substr(0, 20) + "\" is not one the game speaks; following the system");
    kept.clear();
  }
  use(kept.empty() ? bestFor(systemLocales) : kept);
}

bool use(std::string_view code) {
  const Choice* choice = find(code);
  // Returns before anything is touched, so the language in use stays.
  if (!choice) return false;
  currentCode() = choice->code;
  if (choice->code == "en") {
    useCatalog(nullptr);
    return true;
  }
  const std::string path = "locale/" + choice->code + ".po";
  auto text = Assets::readText(path);
  if (!text) {
    ENG_WARN("language", "assets/" + path + " cannot be read; texts show in English");
    useCatalog(nullptr);
    // Still true, since the code is a known one; false is kept for codes outside the table.
    return true;
  }
  useCatalog(parseCatalog("assets/" + path, *text));
  Log::info("language: " + choice->code);
  return true;
}

bool choose(std::string_view code) {
  if (!use(code)) return false;
  // Reached only for a code use() accepted, so an unknown one is not saved.
  Prefs::setString(kPrefKey, currentCode());
  Prefs::save();
  return true;
}

const std::string& current() { return currentCode(); }

bool rightToLeft() {
  const Choice* c = find(currentCode());
  return c && c->rightToLeft;
}

}  // namespace eng::Language
