/*
 * Instantiates DressUpShow for BoneFireTable and registers BoneFireLook, with fields reflected by
 * reflectShow.
 */
#include "shows/dress_up_show_impl.h"
#include "shows/show_screens.h"

namespace game {

template class DressUpShow<BoneFireTable>;

ENG_REGISTER_COMPONENT(BoneFireLook)
void BoneFireLook::reflect(eng::Reflect<BoneFireLook>& r) { reflectShow(r); }

}  // namespace game
