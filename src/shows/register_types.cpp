/*
 * Makes the shows' component types and singletons known to the engine's registry. Components are
 * added by their static type descriptions, the shows themselves by a walk over the ShowTypes list.
 * Each singleton is added with a name, its type and a function that returns the instance.
 */
#include "shows/register_types.h"

#include "shows/capture_screenshot_mgr.h"
#include "shows/challenge_progress_driver.h"
#include "shows/colour_swatches.h"
#include "shows/duel.h"
#include "shows/duel_send.h"
#include "shows/figure_portrait.h"
#include "shows/item_info.h"
#include "shows/look_photo.h"
#include "shows/score_card.h"
#include "shows/share_card.h"
#include "shows/look_book.h"
#include "shows/look_code_driver.h"
#include "shows/looks_file.h"
#include "shows/show_screens.h"
#include "shows/wardrobe_history.h"
#include "platform/io/reflection.h"

namespace game::shows {

void registerTypes() {
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(ItemInfo::staticType());
  add(CaptureScreenshotMgr::staticType());
  // The lambda is instantiated for each type in ShowTypes, so a show added to that list needs no
  // line here.
  forEachType(ShowTypes{}, [&]<class Show>() { add(Show::staticType()); });
  add(ScoreCard::staticType());
  add(LookPhoto::staticType());
  add(LookBook::staticType());
  add(WardrobeHistory::staticType());
  add(ColourSwatches::staticType());
  add(FigurePortrait::staticType());
  add(DuelSend::staticType());
  add(DuelCodeEntry::staticType());
  add(ShareCard::staticType());
  // The cast to void* drops the type, so the static type given beside it must belong to the same
  // class.
  eng::Registry::addSingleton("Duels", Duels::staticType(), [] { return static_cast<void*>(&Duels::Instance()); });
  eng::Registry::addSingleton("LookCodes", LookCodes::staticType(), [] { return static_cast<void*>(&LookCodes::Instance()); });
  eng::Registry::addSingleton("DailyChallenges", DailyChallenges::staticType(),
                              [] { return static_cast<void*>(&DailyChallenges::Instance()); });
}

}  // namespace game::shows
