// The settings' language list: one row per language the game speaks (platform/io/language.h),
// each named in its own language (so a player lost in a language they cannot read still finds
// theirs), a tick on the one in use. `Choose(i)` switches to the i-th language at once (every
// label follows at its next draw) and keeps the choice with the preferences.
//
// The rows are the children of `rows`, in the order of Language::all(); each has a "Label"
// text and a "Tick" object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace game {

class LanguagePanel : public eng::Component {
  ENG_COMPONENT(LanguagePanel)
 public:
  eng::Ref<eng::GameObject> rows;

  void Choose(int index);
  void onEnable() override;

 private:
  void showRows();
};

}  // namespace game
