// Challenges: themed rounds of a show, each with a dress code of one to three requirements over
// the items' tags and categories. One file per show, challenges/<show component>.json under the
// assets, checked at load against the show's tags with an error naming the file, the
// challenge and the field; a show whose file is bad has no challenges, the others keep theirs.
//
//   Requirement / Challenge     one dress code row / one challenge, as read
//   parseChallenges             a challenges file checked against the show's tags
//   readChallenges              the show's file from the assets folder
//   evaluateChallenge           what a worn look meets of a challenge's dress code
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_info.h"
#include "shows/item_tags.h"
#include "shows/wardrobe_model.h"

namespace game {

// The closed set of dress code rows:
//   wearCategory {category}       something of that category is worn
//   tagCount {tag, atLeast}       at least that many worn pieces carry the tag
//   swatch {swatch, atLeast}      at least that many worn pieces are in that colour swatch
ENG_ENUM(RequirementKind, wearCategory, tagCount, swatch)
ENG_ENUM(Difficulty, easy, medium, hard)

struct Requirement {
  RequirementKind kind = RequirementKind::wearCategory;
  std::string label;  // what the score card calls the row ("Pink")
  int category = -1;  // wearCategory: the category value
  std::string tag;    // tagCount: a colour family or a style
  int swatch = 0;     // swatch: 1 to kSwatchCount - 1
  int atLeast = 1;    // tagCount, swatch: pieces needed
};

struct Challenge {
  std::string id;                         // unique in its show: lower-case letters, digits and '-'
  std::string title;                      // one short line
  std::string brief;                      // one line
  int backdrop = 0;                       // item index in the show's backdrop category
  std::vector<Requirement> requirements;  // 1 to 3
  Difficulty difficulty = Difficulty::easy;
  int clockSeconds = 0;  // 0: no clock; otherwise 3 or 5 minutes
};

struct ShowChallenges {
  std::string show;
  std::vector<Challenge> challenges;  // empty when the file is bad
  std::string error;                  // "<file>: <challenge id or number>: <field>: <what is wrong>"
  bool ok() const { return error.empty(); }
};

// The challenges file of a show, relative to the assets folder.
std::string challengesFileOf(std::string_view show);
// Checks `text` as the challenges of the show `tags` belong to. A tag asked for must be one
// enough of the show's categories carry for the requirement to be met.
ShowChallenges parseChallenges(std::string_view file, std::string_view text, const ShowTags& tags);
// The show's challenges from the assets folder (the show's tags read first); an error is
// logged with the file's name and leaves the show without challenges.
ShowChallenges readChallenges(std::string_view show);
// The show's challenges from the assets, read at first use and kept in the engine's context
// for the run; every screen that lists, starts or picks challenges reads them here.
const ShowChallenges& showChallenges(std::string_view show);
// Challenge <show, id> of the assets, or null.
const Challenge* findChallenge(std::string_view show, std::string_view id);

// One requirement against a worn look.
struct RequirementResult {
  bool met = false;
  int count = 0;  // pieces that count towards it
  int needed = 1;
  std::string reason;  // for the score card: "Pink: 3 pieces", "Necklace: not worn"
};

// What `look` meets of the challenge's requirements, row by row. Only what the model wears
// counts (the backdrop is not a piece); a garment tinted with a swatch counts by the swatch's
// colour family instead of its own colours.
std::vector<RequirementResult> evaluateChallenge(const Challenge& challenge, const WornLook& look, const ShowTags& tags);
// True when every row is met.
bool dressCodeMet(const std::vector<RequirementResult>& rows);
// True when a worn piece of `category` carries `tag`: a garment tinted with a swatch by the
// swatch's colour family instead of its own colours, a style by the item's own tags.
bool pieceCarries(const ShowTags& tags, int category, const WornPiece& piece, std::string_view tag);

}  // namespace game
