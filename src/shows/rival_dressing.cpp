/*
 * Dresses a rival at random for a challenge, aiming at each requirement with a chance set by the
 * difficulty. dressRival first fills the base rows, then draws the requirements to aim at and has
 * a Dresser work through them kind by kind. Each step adds the categories it relies on to the
 * shared kept set, which placeable consults so that later steps do not undo earlier ones. A
 * requirement that runs out of options stays partly met, without an error.
 */
#include "shows/rival_dressing.h"

#include <algorithm>
#include <set>

#include "platform/core/random.h"

namespace game {
namespace {

// One look being dressed. `kept` holds the categories a met requirement relies on: later
// placements neither change them nor take them off.
struct Dresser {
  const RivalWardrobe& w;
  const ShowTags& tags;
  WornLook look;
  std::set<int> kept;

  const RivalWardrobe::Row* row(int c) const {
    auto it = std::find_if(w.rows.begin(), w.rows.end(), [&](const RivalWardrobe::Row& r) { return r.category == c; });
    return it == w.rows.end() ? nullptr : &*it;
  }
  int count(int c) const { return c >= 0 && c < static_cast<int>(w.itemCounts.size()) ? w.itemCounts[c] : 0; }
  // Needs a non-empty list, since the upper bound is the last index; the callers make sure of
  // that.
  static int pick(const std::vector<int>& from) {
    return from[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(from.size()) - 1))];
  }

  // A category is also ruled out when wearing it would hide a kept one: if 2 hides 5 and 5 is
  // kept, 2 cannot be placed.
  bool placeable(int c) const {
    const RivalWardrobe::Row* r = row(c);
    if (!r || count(c) == 0 || kept.count(c)) return false;
    return std::none_of(r->hides.begin(), r->hides.end(), [&](int h) { return kept.count(h) > 0; });
  }
  // Needs a category that has a row, because r is used untested. Hidden layers are cleared before
  // the companion layer is looked at, and the companion gets a random item only when it is bare.
  void wear(int c, int item, int colour = 0) {
    const RivalWardrobe::Row* r = row(c);
    look[static_cast<std::size_t>(c)] = {item, colour};
    for (int h : r->hides)
      if (h >= 0 && h < static_cast<int>(look.size())) look[static_cast<std::size_t>(h)] = {};
    if (r->alsoShows >= 0 && r->alsoShows < static_cast<int>(look.size()) &&
        look[static_cast<std::size_t>(r->alsoShows)].item < 0 && count(r->alsoShows) > 0)
      look[static_cast<std::size_t>(r->alsoShows)].item = eng::Random::range(0, count(r->alsoShows) - 1);
  }
  bool carries(int c, const std::string& tag) const {
    return look[static_cast<std::size_t>(c)].item >= 0 && pieceCarries(tags, c, look[static_cast<std::size_t>(c)], tag);
  }

  void meetCategory(int c) {
    if (c < 0 || c >= static_cast<int>(look.size())) return;
    if (look[static_cast<std::size_t>(c)].item < 0) {
      if (!placeable(c)) return;
      wear(c, eng::Random::range(0, count(c) - 1));
    }
    // A piece that was already worn is just kept, with no new draw.
    kept.insert(c);
  }

  // Worn pieces with the tag count first: with two of them and atLeast 3, one more is placed. Each
  // round keeps one more category, so the options shrink and the loop ends.
  void meetTag(const std::string& tag, int atLeast) {
    int have = 0;
    for (const auto& r : w.rows)
      if (carries(r.category, tag)) {
        kept.insert(r.category);
        ++have;
      }
    while (have < atLeast) {
      std::vector<int> options;
      for (const auto& r : w.rows)
        if (placeable(r.category) && !carries(r.category, tag))
          for (int i = 0; i < count(r.category); ++i)
            if (const ItemTags* t = tags.item(r.category, i); t && t->has(tag)) {
              // One tagged item is enough. Without the break a category with five would be listed
              // five times and drawn more often.
              options.push_back(r.category);
              break;
            }
      if (options.empty()) return;
      const int c = pick(options);
      std::vector<int> items;
      for (int i = 0; i < count(c); ++i)
        if (const ItemTags* t = tags.item(c, i); t && t->has(tag)) items.push_back(i);
      wear(c, pick(items));
      kept.insert(c);
      ++have;
    }
  }

  void meetSwatch(int swatch, int atLeast) {
    int have = 0;
    for (const auto& r : w.rows)
      if (look[static_cast<std::size_t>(r.category)].item >= 0 && look[static_cast<std::size_t>(r.category)].colour == swatch) {
        kept.insert(r.category);
        ++have;
      }
    while (have < atLeast) {
      // A garment already worn takes the colour first; else one is put on in it.
      std::vector<int> worn, free;
      for (const auto& r : w.rows) {
        const int c = r.category;
        // Kept categories are passed over, because recolouring one could break a swatch
        // requirement met before.
        if (c >= static_cast<int>(w.garments.size()) || !w.garments[static_cast<std::size_t>(c)] || kept.count(c)) continue;
        if (look[static_cast<std::size_t>(c)].item >= 0)
          worn.push_back(c);
        else if (placeable(c))
          free.push_back(c);
      }
      if (!worn.empty()) {
        const int c = pick(worn);
        // Only the colour changes; the item stays, and no layers need hiding again.
        look[static_cast<std::size_t>(c)].colour = swatch;
        kept.insert(c);
      } else if (!free.empty()) {
        const int c = pick(free);
        wear(c, eng::Random::range(0, count(c) - 1), swatch);
        kept.insert(c);
      } else {
        return;
      }
      ++have;
    }
  }
};

}  // namespace

float codeChance(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::easy:
      return 0.35f;
    case Difficulty::medium:
      return 0.7f;
    case Difficulty::hard:
      return 0.97f;
  }
  // Reached only by a value outside the enumerators; with a chance of 0 no requirement is aimed
  // at.
  return 0;
}

WornLook dressRival(const RivalWardrobe& wardrobe, const ShowTags& tags, const Challenge& challenge) {
  // The look has one slot per item count, so a category number is its index in both.
  Dresser d{wardrobe, tags, WornLook(wardrobe.itemCounts.size()), {}};
  for (const auto& r : wardrobe.rows)
    if (r.base && r.category >= 0 && r.category < static_cast<int>(d.look.size()) && d.count(r.category) > 0)
      d.wear(r.category, eng::Random::range(0, d.count(r.category) - 1));
  const float chance = codeChance(challenge.difficulty);
  // One draw per row in the code's order decides which rows the rival meets; they are then
  // dressed most constrained first: a swatch needs a garment, a tag count may pick the piece
  // a category row asks for, and a category row is then often met already.
  std::vector<const Requirement*> meets;
  // With four requirements at medium, each is drawn with chance 0.7, so all four come up in about
  // 24 of 100 looks.
  for (const Requirement& r : challenge.requirements)
    if (eng::Random::value() < chance) meets.push_back(&r);
  for (RequirementKind kind : {RequirementKind::swatch, RequirementKind::tagCount, RequirementKind::wearCategory})
    for (const Requirement* r : meets) {
      if (r->kind != kind) continue;
      switch (kind) {
        case RequirementKind::swatch:
          d.meetSwatch(r->swatch, r->atLeast);
          break;
        case RequirementKind::tagCount:
          d.meetTag(r->tag, r->atLeast);
          break;
        case RequirementKind::wearCategory:
          d.meetCategory(r->category);
          break;
      }
    }
  return d.look;
}

}  // namespace game
