// The rival's look in a challenge: drawn like the competition's first opponent (a random item
// in each category of its first stage, in the dressing order, a piece taking off what it
// covers), then
// dressed to the code: each requirement is met with a chance set by the challenge's
// difficulty, from the items that meet it. Draws come from the game's seeded generator, so a
// seed gives the same rival.
//
//   RivalWardrobe    what the rival can wear: the dressing order, item counts, garments
//   codeChance       the chance of meeting one requirement
//   dressRival       the rival's look
#pragma once

#include <vector>

#include "shows/challenges.h"

namespace game {

struct RivalWardrobe {
  struct Row {
    int category = 0;
    std::vector<int> hides;  // categories taken off when this one is worn
    int alsoShows = -1;      // a category worn with it (-1: none)
    bool base = true;        // drawn before the code is dressed to
  };
  std::vector<Row> rows;        // the dressing order
  std::vector<int> itemCounts;  // by category value
  std::vector<bool> garments;   // by category value: takes a swatch
};

float codeChance(Difficulty difficulty);
// The rival's look for `challenge` (indexed by category value, as the wardrobe's).
WornLook dressRival(const RivalWardrobe& wardrobe, const ShowTags& tags, const Challenge& challenge);

}  // namespace game
