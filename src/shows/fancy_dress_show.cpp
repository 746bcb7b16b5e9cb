/*
 * Instantiates the show screen over FancyDressTable and registers FancyDressShow with its
 * reflection.
 */
#include "shows/dress_up_show_impl.h"
#include "shows/show_screens.h"

namespace game {

template class DressUpShow<FancyDressTable>;

ENG_REGISTER_COMPONENT(FancyDressShow)
void FancyDressShow::reflect(eng::Reflect<FancyDressShow>& r) { reflectShow(r); }

}  // namespace game
