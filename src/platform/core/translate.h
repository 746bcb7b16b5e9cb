// The player's words: every text a player reads is written in English in the scenes and the
// code and looked up here in the chosen language's catalog when it is shown. Texts made in
// code go through tr(); a text with values in it uses numbered places, "{0} coins", filled by
// trf() after the lookup, so a translation may put them in another order.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct Catalog;

// `msgid` in the chosen language (the English text itself when there is no translation).
std::string tr(std::string_view msgid);
// tr(), then "{0}", "{1}", ... replaced by `args` in that order of numbers.
std::string trf(std::string_view msgid, std::initializer_list<std::string_view> args);
// The singular or plural form for `n` in the chosen language, then filled like trf(); "{n}"
// stands for `n` itself.
std::string trn(std::string_view singular, std::string_view plural, long n, std::initializer_list<std::string_view> args = {});
// The catalog texts are looked up in; null for English. Each change counts a generation, so
// whoever keeps a looked-up text (a label) knows to look it up again.
void useCatalog(std::shared_ptr<const Catalog> catalog);
std::shared_ptr<const Catalog> currentCatalog();
// Starts at 1 and grows with every useCatalog().
unsigned long catalogGeneration();
// Marks an English text kept as it is for a later lookup (a constant a label is given), so
// the extractor finds it; gettext's N_().
constexpr const char* N_(const char* msgid) { return msgid; }
// Fills numbered places ("{0}") and "{n}" without looking anything up.
std::string fillPlaces(std::string_view text, std::initializer_list<std::string_view> args, long n = 0);

}  // namespace eng
