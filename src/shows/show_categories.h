// The wardrobe categories of the three shows. A category's value is its index everywhere:
// the category buttons, `selectedItem` and every per-category table of the show.
#pragma once

#include "platform/core/type_info.h"

namespace game {

ENG_ENUM(FancyDressSelectedItem, BallDress, Frock, Maxi, Top, Lower, Hair, EyeShades, BlushOn, Lipstick, Bangels, NeckLace,
         EarRings, Juice, Shoes, BackGround)

ENG_ENUM(CasualSelectedItem, Dress, ShalwarQameez, Hair, EyeShades, BlushOn, Lipstick, Bangels, NeckLace, Flower, EarRings,
         Clutch, Shoes, BackGround)

ENG_ENUM(BoneFireSelectedItem, Dress, ShortDress, Maxi, Hair, EyeShades, BlushOn, Lipstick, Bangels, NeckLace, EarRings, Clutch,
         Shoes, BackGround)

// Position rank of the item at `index` in a category of `count` items: 1 to 10 by its place.
// d = count / 10 (at least 1); the rank is index / d + 1, at most 10.
int PositionRank(int index, int count);

}  // namespace game
