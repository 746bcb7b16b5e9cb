/*
 * Shows the challenges of one show as rows in a scrolled column and starts the one whose button is
 * pressed. Open swaps the two panels and calls ShowList, which stores the show's index in
 * shownShow and fills a pool of rows that grows but never shrinks. A row's button knows only its
 * position, so Play looks the challenge up again under shownShow at the moment of the press. Tabs
 * and shownShow both count in the order of showComponents().
 */
#include "screens/challenge_list.h"

#include "platform/core/engine.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "services/loading_bar.h"
#include "shows/challenge_progress.h"
#include "shows/challenge_round.h"

namespace game {

ENG_REGISTER_COMPONENT(ChallengeList)
void ChallengeList::reflect(eng::Reflect<ChallengeList>& r) {
  using T = ChallengeList;
  r.field("panel", &T::panel).field("modes", &T::modes).field("tabs", &T::tabs).field("content", &T::content);
  r.field("rowTemplate", &T::rowTemplate).field("rowStep", &T::rowStep).field("emptyText", &T::emptyText);
  r.field("loader", &T::loader).field("shownShow", &T::shownShow);
  r.method("Open", &T::Open).method("Close", &T::Close).method("ShowList", &T::ShowList).method("Play", &T::Play);
}

namespace {

// A clock of zero or less means the challenge has none. Minutes are whole ones, rounded down: 150
// seconds reads as 2 minutes.
std::string details(const Challenge& c) {
  const std::string level = c.difficulty == Difficulty::easy     ? eng::tr("Easy")
                            : c.difficulty == Difficulty::medium ? eng::tr("Medium")
                                                                 : eng::tr("Hard");
  if (c.clockSeconds <= 0) return eng::trf("{0} - no clock", {level});
  return eng::trn("{0} - {n} minute", "{0} - {n} minutes", c.clockSeconds / 60, {level});
}

void setChildText(eng::GameObject& row, const char* child, const std::string& value) {
  if (eng::GameObject* g = row.find(child))
    if (auto* t = g->getComponent<eng::Text>()) t->text = value;
}

}  // namespace

void ChallengeList::Open() {
  eng::refs::setActive(modes, false);
  eng::refs::setActive(panel, true);
  ShowList(shownShow);
}

void ChallengeList::Close() {
  eng::refs::setActive(panel, false);
  eng::refs::setActive(modes, true);
}

// An index outside the show list changes nothing, so the rows and the chosen tab stay in step with
// each other.
void ChallengeList::ShowList(int show) {
  const auto& shows = showComponents();
  if (show < 0 || show >= static_cast<int>(shows.size())) {
    ENG_WARN(this, "ChallengeList: there is no show " + std::to_string(show) + "; the list stays as it is");
    return;
  }
  shownShow = show;
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (eng::GameObject* tab = tabs[i].get())
      if (eng::GameObject* on = tab->find("On")) on->setActive(static_cast<int>(i) == show);
  const std::string& name = shows[static_cast<std::size_t>(show)];
  const ShowChallenges& list = showChallenges(name);
  eng::GameObject* parent = content.get();
  eng::GameObject* tmpl = rowTemplate.get();
  if (!parent || !tmpl) {
    ENG_WARN(this, "ChallengeList: the list needs its content and a row template");
    return;
  }
  // Rows are made once and reused for the next tab.
  while (rows_.size() < list.challenges.size()) {
    eng::GameObject* row = eng::instantiate(*tmpl, parent);
    // The size before the row is appended is its position, so the first row gets index 0 and the
    // name Row1. It stays right for every later show because rows keep their places.
    const int index = static_cast<int>(rows_.size());
    row->name = "Row" + std::to_string(index + 1);
    if (eng::GameObject* play = row->find("Play"))
      if (auto* button = play->getComponent<eng::Button>()) {
        // The listener holds a Ref and checks it at the press, instead of relying on a plain
        // pointer to this list.
        eng::Ref<ChallengeList> self(this);
        button->onClick.addListener([self, index] {
          if (auto* s = self.get()) s->Play(index);
        });
      }
    rows_.emplace_back(row);
  }
  // The 20 is a margin of 10 above the first row and 10 below the last: three rows at a step of
  // 270 give 830.
  parent->transform().sizeDelta.y = rowStep * static_cast<float>(list.challenges.size()) + 20;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    eng::GameObject* row = rows_[i].get();
    if (!row) continue;
    // Rows beyond this show's count are hidden, not destroyed, and come back when a longer list is
    // chosen.
    row->setActive(i < list.challenges.size());
    if (i >= list.challenges.size()) continue;
    const Challenge& c = list.challenges[i];
    // The half step puts the position in the middle of the row's slot: at a step of 270 row 0 sits
    // at -145 and row 1 at -415.
    row->transform().localPosition.y = -10 - rowStep * (static_cast<float>(i) + 0.5f);
    setChildText(*row, "Title", c.title);
    setChildText(*row, "Brief", c.brief);
    setChildText(*row, "Details", details(c));
    setChildText(*row, "Reward", eng::trf("Up to {0} coins", {std::to_string(rewardOf(c))}));
    // Read again on each showing, so stars earned since the last one appear. With 2 earned, Star1
    // and Star2 are lit and the rest are dark.
    const int earned = starsOf(name, c.id);
    if (eng::GameObject* stars = row->find("Stars"))
      for (int s = 1; s <= kMaxChallengeStars; ++s)
        if (eng::GameObject* star = stars->find("Star" + std::to_string(s)))
          if (eng::GameObject* on = star->find("On")) on->setActive(s <= earned);
  }
  eng::refs::setActive(emptyText, list.challenges.empty());
}

bool ChallengeList::Play(int index) {
  if (starting_) return false;  // a challenge is already being opened
  const auto& shows = showComponents();
  if (shownShow < 0 || shownShow >= static_cast<int>(shows.size())) return false;
  const std::string& show = shows[static_cast<std::size_t>(shownShow)];
  const auto& list = showChallenges(show).challenges;
  if (index < 0 || index >= static_cast<int>(list.size())) {
    ENG_WARN(this, "ChallengeList: " + show + " has no challenge " + std::to_string(index));
    return false;
  }
  const std::string scene = startChallenge(show, list[static_cast<std::size_t>(index)].id);
  // No scene name means there is nothing to load; starting_ is still false, so a later press can
  // try again.
  if (scene.empty()) return false;
  SceneLoader* l = loader.get();
  if (!l) {
    ENG_WARN(this, "ChallengeList: no scene loader to open " + scene + " with");
    return false;
  }
  // Set only once a loader is at hand, and not cleared in this class, so further presses during
  // the load are refused.
  starting_ = true;
  l->Load(scene);
  return true;
}

}  // namespace game
