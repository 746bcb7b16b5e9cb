// The wardrobe categories of the three shows. A category's value is its index everywhere:
// the category buttons, `selectedItem` and every per-category table of the show.
#pragma once

#include "platform/io/reflection.h"

namespace game {

enum class FancyDressSelectedItem {
  BallDress, Frock, Maxi, Top, Lower, Hair, EyeShades, BlushOn, Lipstick, Bangels, NeckLace, EarRings, Juice, Shoes,
  BackGround
};
ENG_ENUM_NAMES(FancyDressSelectedItem, {0, "BallDress"}, {1, "Frock"}, {2, "Maxi"}, {3, "Top"}, {4, "Lower"},
               {5, "Hair"}, {6, "EyeShades"}, {7, "BlushOn"}, {8, "Lipstick"}, {9, "Bangels"}, {10, "NeckLace"},
               {11, "EarRings"}, {12, "Juice"}, {13, "Shoes"}, {14, "BackGround"})

enum class CasualSelectedItem {
  Dress, ShalwarQameez, Hair, EyeShades, BlushOn, Lipstick, Bangels, NeckLace, Flower, EarRings, Clutch, Shoes,
  BackGround
};
ENG_ENUM_NAMES(CasualSelectedItem, {0, "Dress"}, {1, "ShalwarQameez"}, {2, "Hair"}, {3, "EyeShades"}, {4, "BlushOn"},
               {5, "Lipstick"}, {6, "Bangels"}, {7, "NeckLace"}, {8, "Flower"}, {9, "EarRings"}, {10, "Clutch"},
               {11, "Shoes"}, {12, "BackGround"})

enum class BoneFireSelectedItem {
  Dress, ShortDress, Maxi, Hair, EyeShades, BlushOn, Lipstick, Bangels, NeckLace, EarRings, Clutch, Shoes, BackGround
};
ENG_ENUM_NAMES(BoneFireSelectedItem, {0, "Dress"}, {1, "ShortDress"}, {2, "Maxi"}, {3, "Hair"}, {4, "EyeShades"},
               {5, "BlushOn"}, {6, "Lipstick"}, {7, "Bangels"}, {8, "NeckLace"}, {9, "EarRings"}, {10, "Clutch"},
               {11, "Shoes"}, {12, "BackGround"})

// Position rank of the item at `index` in a category of `count` items: 1 to 10 by its place.
// d = count / 10 (at least 1); the rank is index / d + 1, at most 10.
int PositionRank(int index, int count);

}  // namespace game
