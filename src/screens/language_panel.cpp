/*
 * Fills the language rows from Language::all() and switches language by position in that same
 * list. Choose stores the choice, passes it to the page and then calls showRows, which also runs
 * whenever the panel is enabled.
 */
#include "screens/language_panel.h"

#include <string>
#include "platform/io/reflection.h"

#include "platform/core/warn.h"
#include "platform/io/language.h"
#include "platform/sdk/page_access.h"
#include "platform/ui/graphic.h"

namespace game {

ENG_REGISTER_COMPONENT(LanguagePanel)
void LanguagePanel::reflect(eng::Reflect<LanguagePanel>& r) {
  r.field("rows", &LanguagePanel::rows);
  r.method("Choose", &LanguagePanel::Choose);
}

void LanguagePanel::Choose(int index) {
  const auto& all = eng::Language::all();
  ENG_FAIL_IF(index < 0 || index >= static_cast<int>(all.size()), this, "no language number " + std::to_string(index));
  eng::Language::choose(all[static_cast<size_t>(index)].code);
  // The page's lang follows, so a screen reader speaks the page in the game's language.
  eng::page::setLanguage(eng::page::languageTag(eng::Language::current()));
  // Comes after the switch because the ticks are set from Language::current().
  showRows();
}

void LanguagePanel::onEnable() { showRows(); }

void LanguagePanel::showRows() {
  eng::GameObject* list = rows.get();
  ENG_FAIL_IF(!list, this, "the language panel has no rows");
  const auto& all = eng::Language::all();
  // Stops at the shorter of the two, so surplus rows keep their contents and surplus languages get
  // no row.
  for (size_t i = 0; i < list->childCount() && i < all.size(); ++i) {
    eng::GameObject* row = list->child(i);
    for (size_t k = 0; k < row->childCount(); ++k) {
      eng::GameObject* part = row->child(k);
      if (part->name == "Label") {
        if (auto* t = part->getComponent<eng::Text>()) {
          t->translated = false;  // a language's own name reads the same in every language
          t->text = all[i].name;
        }
      } else if (part->name == "Tick") {
        // Set for every row, so the tick leaves the previous language as it appears on the new
        // one.
        part->setActive(all[i].code == eng::Language::current());
      }
    }
  }
}

}  // namespace game
