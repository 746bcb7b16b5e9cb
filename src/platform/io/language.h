// The game's language: which catalog (assets/locale/<code>.po) the texts are looked up in.
// The player's choice is kept in the preferences ("language"); without one the game follows
// the system's preferred locales (the desktop's, the browser's navigator.languages), and
// falls back to English. A catalog that cannot be read leaves the game in English with a
// warning naming the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::Language {

struct Choice {
  std::string code;          // the catalog's name: "en", "es", "pt_BR", "fr", "hi", "ar"
  std::string name;          // in its own language, for the settings row
  bool rightToLeft = false;  // its script runs right to left (Arabic)
};

// The languages the game speaks, English first.
const std::vector<Choice>& all();
// The game's language for a list of locales, best first ("pt-BR", "fr_CA.UTF-8", "es"):
// a whole match before a match of the language alone; "en" when none matches.
std::string bestFor(const std::vector<std::string>& locales);
// The player's kept choice, else bestFor(systemLocales); then uses it.
void start(const std::vector<std::string>& systemLocales);
// Reads the catalog of `code` and looks texts up in it ("en": none); false (nothing changed)
// for a code that is not one of all().
bool use(std::string_view code);
// use(), and keeps the choice in the preferences.
bool choose(std::string_view code);
// The language in use.
const std::string& current();
// Whether the language in use is written right to left: where the layout of text and of rows
// that read in order asks which way to run.
bool rightToLeft();

}  // namespace eng::Language
