/*
 * Turns a show's JSON challenges into checked values and scores worn looks against them. The small
 * readers throw Bad at the first broken rule; parseChallenges catches it and drops the whole list
 * in favour of one error text. Rules that depend on the show, such as reachable tag counts, are
 * checked against its ShowTags, so the tags are read first. showChallenges keeps each result, good
 * or bad, in the engine context, and findChallenge points into it. Scoring does not use that
 * store: the caller passes the challenge, look and tags.
 */
#include "shows/challenges.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/context.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/io/assets.h"
#include "platform/io/atomic_file.h"

namespace game {
namespace {

// Far above a show's file of a few dozen challenges; a larger one is not read.
constexpr std::uintmax_t kMaxChallengesBytes = 256u << 10;
constexpr std::size_t kMaxChallenges = 100;
constexpr std::size_t kMaxTitle = 40, kMaxBrief = 100, kMaxLabel = 24;
constexpr int kMaxPieces = 12;

// A failed check: the field and what is wrong with it.
struct Bad {
  std::string what;
};

const eng::Json& member(const eng::Json& o, const char* field) {
  auto it = o.find(field);
  if (it == o.end()) throw Bad{std::string(field) + ": missing"};
  return *it;
}

// A one-line text of 1 to `most` bytes.
std::string line(const eng::Json& o, const char* field, std::size_t most) {
  const eng::Json& v = member(o, field);
  if (!v.is_string()) throw Bad{std::string(field) + ": a text is needed"};
  std::string s = v.get<std::string>();
  if (s.empty() || s.size() > most || s.find_first_of("\r\n\t") != std::string::npos)
    throw Bad{std::string(field) + ": one line of 1 to " + std::to_string(most) + " characters is needed"};
  return s;
}

int whole(const eng::Json& o, const char* field, int lo, int hi) {
  const eng::Json& v = member(o, field);
  // The range is tested as long long, so a number too large for int is refused before the
  // narrowing get<int>() below.
  if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
    throw Bad{std::string(field) + ": a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + " is needed"};
  return v.get<int>();
}

// Every member of `o` is one of `fields`: a misspelt field is an error, not a default.
void onlyFields(const eng::Json& o, std::initializer_list<const char*> fields) {
  for (auto it = o.begin(); it != o.end(); ++it)
    if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return it.key() == f; }))
      throw Bad{it.key() + ": not a field of this entry"};
}

bool isId(const std::string& s) {
  return !s.empty() && s.size() <= 40 &&
         std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// The categories (other than the backdrop) with at least one item carrying `tag`.
int categoriesWith(const ShowTags& tags, const std::string& tag) {
  int n = 0;
  for (std::size_t c = 0; c < tags.items.size(); ++c) {
    if (static_cast<int>(c) == tags.backdrop()) continue;
    const auto& items = tags.items[c];
    n += std::any_of(items.begin(), items.end(), [&](const ItemTags& t) { return t.has(tag); }) ? 1 : 0;
  }
  return n;
}

Requirement readRequirement(const eng::Json& j, const ShowTags& tags) {
  if (!j.is_object()) throw Bad{"an object is needed"};
  Requirement r;
  const std::string kind = j.contains("kind") && j["kind"].is_string() ? j["kind"].get<std::string>() : "";
  if (kind == "wearCategory") {
    onlyFields(j, {"kind", "label", "category"});
    r.kind = RequirementKind::wearCategory;
    const eng::Json& c = member(j, "category");
    r.category = c.is_string() ? tags.categoryOf(c.get<std::string>()) : -1;
    if (r.category < 0 || r.category == tags.backdrop()) throw Bad{"category: one of the show's wardrobe categories is needed"};
  } else if (kind == "tagCount") {
    onlyFields(j, {"kind", "label", "tag", "atLeast"});
    r.kind = RequirementKind::tagCount;
    const eng::Json& t = member(j, "tag");
    r.tag = t.is_string() ? t.get<std::string>() : "";
    if (!isColourFamily(r.tag) && !isItemStyle(r.tag)) throw Bad{"tag: a colour family or a style is needed"};
    // kMaxPieces is the outer limit; the show's own may be lower. With three categories carrying
    // the tag, atLeast 4 passes here and is refused next.
    r.atLeast = whole(j, "atLeast", 1, kMaxPieces);
    // One piece a category: more pieces than categories with the tag can never be worn.
    if (const int most = categoriesWith(tags, r.tag); r.atLeast > most)
      throw Bad{"atLeast: only " + std::to_string(most) + " of the show's categories have \"" + r.tag + "\" items"};
  } else if (kind == "swatch") {
    onlyFields(j, {"kind", "label", "swatch", "atLeast"});
    r.kind = RequirementKind::swatch;
    // Swatch 0 is the item's own colours, not a tint, so a row cannot ask for it.
    r.swatch = whole(j, "swatch", 1, kSwatchCount - 1);
    r.atLeast = whole(j, "atLeast", 1, 3);
  } else {
    throw Bad{"kind: one of wearCategory, tagCount, swatch is needed"};
  }
  r.label = line(j, "label", kMaxLabel);
  return r;
}

// `name` is both input and result: it arrives as "challenge 3" and becomes the id as soon as that
// is valid. The id is therefore read before the other fields, and their errors name the challenge
// by it.
Challenge readChallenge(const eng::Json& j, const ShowTags& tags, std::string& name) {
  if (!j.is_object()) throw Bad{"an object is needed"};
  Challenge c;
  const eng::Json& id = member(j, "id");
  if (!id.is_string() || !isId(id.get<std::string>())) throw Bad{"id: up to 40 lower-case letters, digits and '-' are needed"};
  c.id = name = id.get<std::string>();
  onlyFields(j, {"id", "title", "brief", "backdrop", "requirements", "difficulty", "clockMinutes"});
  c.title = line(j, "title", kMaxTitle);
  c.brief = line(j, "brief", kMaxBrief);
  const int backdrops = tags.backdrop() < 0 ? 0 : static_cast<int>(tags.items[static_cast<std::size_t>(tags.backdrop())].size());
  // Backdrops are numbered from 1, as their pictures are.
  if (backdrops == 0) throw Bad{"backdrop: the show has no backdrops"};
  // The file's 1 becomes item index 0; with five backdrops 5 gives 4, and 6 is refused.
  c.backdrop = whole(j, "backdrop", 1, backdrops) - 1;
  const eng::Json& reqs = member(j, "requirements");
  if (!reqs.is_array() || reqs.empty() || reqs.size() > 3) throw Bad{"requirements: a list of 1 to 3 is needed"};
  for (std::size_t i = 0; i < reqs.size(); ++i) {
    try {
      c.requirements.push_back(readRequirement(reqs[i], tags));
    } catch (const Bad& b) {
      // Adds the row's position, counted from 1, to the inner message, so a bad tag in the second
      // row reads "requirements 2: tag: ...".
      throw Bad{"requirements " + std::to_string(i + 1) + ": " + b.what};
    }
  }
  const eng::Json& d = member(j, "difficulty");
  const std::string level = d.is_string() ? d.get<std::string>() : "";
  const auto levels = enumEntries(Difficulty{});
  const auto named = std::find_if(levels.begin(), levels.end(), [&](const eng::EnumEntry& e) { return level == e.name; });
  if (named == levels.end()) throw Bad{"difficulty: easy, medium or hard is needed"};
  c.difficulty = static_cast<Difficulty>(named->value);
  const eng::Json& clock = member(j, "clockMinutes");
  if (!clock.is_number_integer() || (clock != 0 && clock != 3 && clock != 5))
    throw Bad{"clockMinutes: 0 (no clock), 3 or 5 is needed"};
  c.clockSeconds = clock.get<int>() * 60;
  return c;
}

// How many worn pieces (the backdrop aside) pass `counts`.
template <class F>
int wornCount(const WornLook& look, const ShowTags& tags, F counts) {
  int n = 0;
  // An item below 0 means nothing is worn in that category, so `counts` only sees real pieces.
  for (std::size_t c = 0; c < look.size(); ++c)
    if (static_cast<int>(c) != tags.backdrop() && look[c].item >= 0 && counts(static_cast<int>(c), look[c])) ++n;
  return n;
}

}  // namespace

std::string challengesFileOf(std::string_view show) { return "challenges/" + std::string(show) + ".json"; }

// All or nothing: the result holds every challenge of the text, or none and an error. `file` only
// labels the error; nothing is opened here.
ShowChallenges parseChallenges(std::string_view file, std::string_view text, const ShowTags& tags) {
  ShowChallenges out;
  out.show = tags.show;
  const std::string at = std::string(file) + ": ";
  eng::JsonRead read = eng::readJson(text);
  if (const std::string why = eng::notAnObject(read); !why.empty()) {
    out.error = at + why;
    return out;
  }
  std::string name;
  try {
    const eng::Json& root = *read.value;
    onlyFields(root, {"show", "challenges"});
    // The text names its show, so a file copied from another show is refused even if its
    // categories would fit.
    if (member(root, "show") != tags.show) throw Bad{"show: \"" + tags.show + "\" is needed"};
    const eng::Json& list = member(root, "challenges");
    if (!list.is_array() || list.empty() || list.size() > kMaxChallenges)
      throw Bad{"challenges: a list of 1 to " + std::to_string(kMaxChallenges) + " is needed"};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
      name = "challenge " + std::to_string(i + 1);
      Challenge c = readChallenge(list[i], tags, name);
      // `name` already holds the id here, so a second "gala" is reported as "gala: id: used by an
      // earlier challenge".
      if (!ids.insert(c.id).second) throw Bad{"id: used by an earlier challenge"};
      out.challenges.push_back(std::move(c));
    }
  } catch (const Bad& b) {
    // Challenges accepted before the failure go too. An empty `name` means the failure lies
    // outside the list entries, so the error goes straight from file to field.
    out.challenges.clear();
    out.error = at + (name.empty() ? "" : name + ": ") + b.what;
  }
  return out;
}

ShowChallenges readChallenges(std::string_view show) {
  ShowChallenges out;
  out.show = std::string(show);
  TagsRead tags = readShowTags(show);
  const std::string rel = challengesFileOf(show);
  if (!tags.tags) {
    out.error = rel + ": not read, the show's tags are not usable (" + tags.error + ")";
  } else {
    eng::DataFileRead read = eng::readDataFile(eng::Assets::resolve(rel), kMaxChallengesBytes);
    if (read.status == eng::DataFileRead::Status::Read)
      out = parseChallenges(rel, read.text, *tags.tags);
    else
      out.error = rel + ": " + (read.reason.empty() ? std::string("missing from the assets") : read.reason);
  }
  if (!out.ok()) ENG_WARN("challenges", out.error + "; the show has no challenges this run");
  return out;
}

std::vector<RequirementResult> evaluateChallenge(const Challenge& challenge, const WornLook& look, const ShowTags& tags) {
  std::vector<RequirementResult> rows;
  for (const Requirement& r : challenge.requirements) {
    RequirementResult row;
    switch (r.kind) {
      case RequirementKind::wearCategory: {
        // The look's length is not tied to the category, so one beyond its end counts as not worn
        // instead of reading past it.
        const bool worn =
            r.category >= 0 && r.category < static_cast<int>(look.size()) && look[static_cast<std::size_t>(r.category)].item >= 0;
        row.count = worn ? 1 : 0;
        row.reason = worn ? eng::trf("{0}: worn", {eng::tr(r.label)}) : eng::trf("{0}: not worn", {eng::tr(r.label)});
        break;
      }
      case RequirementKind::tagCount: {
        row.count = wornCount(look, tags, [&](int c, const WornPiece& p) { return pieceCarries(tags, c, p, r.tag); });
        row.reason = eng::trn("{0}: {n} piece", "{0}: {n} pieces", row.count, {eng::tr(r.label)});
        break;
      }
      case RequirementKind::swatch:
        row.count = wornCount(look, tags, [&](int, const WornPiece& p) { return p.colour == r.swatch; });
        row.reason = eng::trn("{0}: {n} piece", "{0}: {n} pieces", row.count, {eng::tr(r.label)});
        break;
    }
    // wearCategory ignores atLeast and needs one piece. For a tagCount row with atLeast 3, two
    // matching pieces give count 2, needed 3 and met false.
    row.needed = r.kind == RequirementKind::wearCategory ? 1 : r.atLeast;
    row.met = row.count >= row.needed;
    rows.push_back(std::move(row));
  }
  return rows;
}

// A valid tint settles a colour question before the item's tags are read: a dress tagged pink
// under a swatch of the blue family carries blue and not pink. Colour 0, or one outside the
// swatches, falls through to the item's tags, which also keeps the swatch index in range. A style
// question skips the tint.
bool pieceCarries(const ShowTags& tags, int category, const WornPiece& piece, std::string_view tag) {
  if (isColourFamily(tag) && piece.colour > 0 && piece.colour < kSwatchCount)
    return colourFamilyOf(swatchColours()[static_cast<std::size_t>(piece.colour)]) == tag;
  const ItemTags* t = tags.item(category, piece.item);
  return t && t->has(tag);
}

// No rows at all count as met; a parsed challenge has at least one requirement, so its result is
// never empty.
bool dressCodeMet(const std::vector<RequirementResult>& rows) {
  return std::all_of(rows.begin(), rows.end(), [](const RequirementResult& r) { return r.met; });
}

namespace {

// A std::map keeps its entries in place as others are added, so references handed out earlier stay
// valid; a container that moves its entries would break them. std::less<> lets a string_view be
// looked up without building a string.
struct ReadChallenges {
  std::map<std::string, ShowChallenges, std::less<>> shows;
};

}  // namespace

const ShowChallenges& showChallenges(std::string_view show) {
  auto& read = eng::context().get<ReadChallenges>().shows;
  auto it = read.find(show);
  // A failed read is stored like a good one, so a bad file is read and logged once per context,
  // not at each call.
  if (it == read.end()) it = read.emplace(std::string(show), readChallenges(show)).first;
  return it->second;
}

// The pointer leads into the stored list and is not the caller's to delete. A show whose file is
// bad has an empty list, so it gives null too.
const Challenge* findChallenge(std::string_view show, std::string_view id) {
  const auto& list = showChallenges(show).challenges;
  auto it = std::find_if(list.begin(), list.end(), [&](const Challenge& c) { return c.id == id; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace game
