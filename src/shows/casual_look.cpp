/*
 * Instantiates DressUpShow for CasualTable and registers CasualLook, its fields reflected by
 * reflectShow.
 */
#include "shows/dress_up_show_impl.h"
#include "shows/show_screens.h"

namespace game {

template class DressUpShow<CasualTable>;

ENG_REGISTER_COMPONENT(CasualLook)
void CasualLook::reflect(eng::Reflect<CasualLook>& r) { reflectShow(r); }

}  // namespace game
