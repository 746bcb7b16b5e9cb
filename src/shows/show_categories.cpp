/*
 * Ranks an item by its place: index 7 of 25 gets 7 / 2 + 1 = 4.
 */
#include "shows/show_categories.h"

#include "platform/io/reflection.h"

namespace game {

int PositionRank(int index, int count) {
  int d = count / 10;
  // With fewer than 10 items the step would be 0 and the division below would fail.
  if (d == 0) d = 1;
  int q = index / d;
  return q < 10 ? q + 1 : 10;
}

}  // namespace game
