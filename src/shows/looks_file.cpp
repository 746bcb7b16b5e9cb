/*
 * Keeps the player's looks as JSON, forgiving about single values but strict about the file as a
 * whole. load has parse fill the list and collect warnings, then turns the outcome of the read
 * into a usable list or a refusal text. save stops at that text if there is one, and otherwise
 * writes the list through the reflected records. Call load before the first save, since save
 * writes whatever the list holds at that moment.
 */
#include "shows/looks_file.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include "platform/io/reflection.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/io/guarded_file.h"
#include "platform/io/paths.h"
#include "platform/ui/notice.h"
#include "shows/wardrobe_model.h"

namespace game {

ENG_REGISTER_RECORD(LookPiece)
void LookPiece::reflect(eng::Reflect<LookPiece>& r) {
  r.field("category", &LookPiece::category).field("item", &LookPiece::item).field("colour", &LookPiece::colour);
}

ENG_REGISTER_RECORD(KeptLook)
void KeptLook::reflect(eng::Reflect<KeptLook>& r) {
  r.field("show", &KeptLook::show).field("pieces", &KeptLook::pieces).field("thumbnail", &KeptLook::thumbnail);
}

std::filesystem::path LooksFile::filePath() { return eng::Paths::persistentDataPath() / kFileName; }
std::filesystem::path LooksFile::thumbnailFolder() { return eng::Paths::persistentDataPath() / kThumbnailFolder; }

// The shortest name accepted has five characters, such as "a.png". The loop stops four characters
// before the end, so the dot of the ending is not tested, while a dot or slash earlier fails:
// "../a.png" is refused, and a name cannot carry a path.
bool LooksFile::validThumbnailName(const std::string& name) {
  if (name.size() < 5 || name.size() > 100 || !name.ends_with(".png")) return false;
  for (size_t i = 0; i + 4 < name.size(); ++i) {
    const char c = name[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

namespace {

// A non-negative int member, or nothing (with a warning) when it is there with another type.
bool readInt(const eng::Json& j, const char* key, int& out, const std::string& where, std::vector<std::string>& w) {
  auto it = j.find(key);
  // A missing member gives false without a warning; readPiece words its own for the item, and a
  // missing colour quietly stays 0.
  if (it == j.end()) return false;
  // The range is tested on the wide value, so 5000000000 is refused instead of being narrowed to
  // some other int. Both 0 and 1000000 pass, and out is left alone on refusal.
  if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1'000'000) {
    w.push_back(where + ": \"" + key + "\" is not a small whole number");
    return false;
  }
  out = static_cast<int>(it->get<long long>());
  return true;
}

// True only when the piece has a category name and a usable item. A bad colour costs just the
// colour, which falls back to 0. The name is not compared with any show's categories here.
bool readPiece(const eng::Json& p, LookPiece& piece, const std::string& where, std::vector<std::string>& w) {
  if (!p.is_object()) {
    w.push_back(where + " is not an object");
    return false;
  }
  auto cat = p.find("category");
  if (cat == p.end() || !cat->is_string() || cat->get<std::string>().empty()) {
    w.push_back(where + " has no category name");
    return false;
  }
  piece.category = cat->get<std::string>();
  if (!readInt(p, "item", piece.item, where, w)) {
    // readInt has already warned about an item of the wrong type or range, so only an absent one
    // is reported here.
    if (p.find("item") == p.end()) w.push_back(where + " has no item");
    return false;
  }
  piece.colour = 0;
  if (readInt(p, "colour", piece.colour, where, w) && piece.colour >= kSwatchCount) {
    w.push_back(where + ": there is no colour " + std::to_string(piece.colour) + "; the item's own colours are used");
    piece.colour = 0;
  }
  return true;
}

}  // namespace

// False means that the text as a whole is unusable, which load treats as a damaged file. Faults
// further in add a warning and reading goes on, so one bad look does not cost the others. The
// looks keep the order of the text.
bool LooksFile::parse(const std::string& text, std::vector<KeptLook>& out, std::vector<std::string>& w, std::string* why) {
  out.clear();
  eng::JsonRead read = eng::readJson(text);
  if (std::string problem = eng::notAnObject(read); !problem.empty()) {
    if (why) *why = problem;
    return false;
  }
  const std::optional<eng::Json>& root = read.value;
  auto list = root->find("looks");
  // An object without "looks" counts as a good file with an empty list, so it is not set aside as
  // damaged.
  if (list == root->end()) return true;
  if (!list->is_array()) {
    w.push_back("\"looks\" is not a list");
    return true;
  }
  std::map<std::string, int> perShow;
  for (size_t i = 0; i < list->size(); ++i) {
    const eng::Json& j = (*list)[i];
    const std::string where = "look " + std::to_string(i);
    if (!j.is_object()) {
      w.push_back(where + " is not an object");
      continue;
    }
    auto show = j.find("show");
    if (show == j.end() || !show->is_string() || show->get<std::string>().empty()) {
      w.push_back(where + " names no show");
      continue;
    }
    KeptLook look;
    look.show = show->get<std::string>();
    // Counted per show and in file order: the thirteenth look of one show is skipped, while
    // another show still has its own twelve. A look counts as soon as it names its show, whatever
    // its pieces turn out to be.
    if (++perShow[look.show] > kMaxPerShow) {
      w.push_back(where + ": more than " + std::to_string(kMaxPerShow) + " looks of " + look.show);
      continue;
    }
    auto pieces = j.find("pieces");
    if (pieces != j.end() && !pieces->is_array()) w.push_back(where + ": \"pieces\" is not a list");
    if (pieces != j.end() && pieces->is_array()) {
      if (pieces->size() > kMaxPieces)
        w.push_back(where + ": more than " + std::to_string(kMaxPieces) + " pieces; the " +
                    std::to_string(pieces->size() - kMaxPieces) + " after them are skipped");
      std::unordered_set<std::string> worn;
      // The limit applies to entries, not to accepted pieces: of 70 entries the last 6 are never
      // looked at, even if some of the first 64 are skipped.
      for (size_t k = 0; k < std::min(pieces->size(), kMaxPieces); ++k) {
        LookPiece piece;
        const std::string at = where + " piece " + std::to_string(k);
        if (!readPiece((*pieces)[k], piece, at, w)) continue;
        // The first piece of a category wins; a later one is dropped with a warning.
        if (!worn.insert(piece.category).second) {
          w.push_back(at + " repeats the category " + piece.category);
          continue;
        }
        look.pieces.push_back(std::move(piece));
      }
    }
    auto thumb = j.find("thumbnail");
    if (thumb != j.end()) {
      // A bad name costs the look only its thumbnail. An empty string means that there is none and
      // passes without a warning.
      if (thumb->is_string() && validThumbnailName(thumb->get<std::string>()))
        look.thumbnail = thumb->get<std::string>();
      else if (!(thumb->is_string() && thumb->get<std::string>().empty()))
        w.push_back(where + ": the thumbnail is not a plain picture name");
    }
    out.push_back(std::move(look));
  }
  return true;
}

std::string LooksFile::serialize(const std::vector<KeptLook>& looks) {
  eng::Json list = eng::Json::array();
  for (const auto& look : looks) list.push_back(KeptLook::staticType().toJson(&look));
  eng::Json root = eng::Json::object();
  root["looks"] = std::move(list);
  // Text that is not valid UTF-8 is written with replacement characters; the strict handler would
  // throw and nothing would be saved.
  return root.dump(4, ' ', false, eng::Json::error_handler_t::replace);
}

void LooksFile::load() {
  looks.clear();
  // Each load starts without a refusal and sets it again below if the file still cannot be used.
  refusal_.clear();
  const std::filesystem::path path = filePath();
  std::vector<std::string> warnings;
  using Outcome = eng::GuardedRead::Outcome;
  eng::GuardedRead read = eng::readGuarded(path, [&](const std::string& text) {
    std::string why;
    return parse(text, looks, warnings, &why) ? eng::TextVerdict::read() : eng::TextVerdict::damaged(why);
  });
  for (const auto& w : warnings) ENG_WARN("looks file", "looks file " + path.string() + ": " + w + "; that value is skipped");
  switch (read.outcome) {
    case Outcome::Missing:
    case Outcome::Loaded:
      return;
    case Outcome::SetAside:
      looks.clear();
      ENG_WARN("looks file", "The looks file " + path.string() + " is damaged (" + read.reason + "); it was kept as " +
                                 read.aside.string() + " and a new one is written at the next change");
      return;
    // In both cases the file is still in its place and a write would replace it. The refusal text
    // makes refused() true, which stops save() before it writes.
    case Outcome::Unreadable:
    case Outcome::Stuck:
      looks.clear();
      refusal_ = read.outcome == Outcome::Unreadable
                     ? "the looks file cannot be read: " + read.reason
                     : "the looks file is damaged (" + read.reason + ") and cannot be moved aside";
      ENG_WARN("looks file", "The looks file " + path.string() + " cannot be used (" + refusal_ +
                                 "); it is left as it is and looks are not kept in this visit");
      return;
  }
}

bool LooksFile::save() {
  if (refused()) {
    eng::PlayerNotice::show(eng::trf("Looks cannot be kept: {0}", {refusal_}));
    return false;
  }
  std::string error;
  switch (eng::writeGuarded(filePath(), serialize(looks), &error)) {
    case eng::GuardedWrite::Written:
      return true;
    // Remembered, so that later saves stop at the first check. A Failed write is not remembered,
    // and the next save tries again.
    case eng::GuardedWrite::NotOwner:
      refusal_ = error;
      ENG_WARN("looks file", "Looks not kept: " + error);
      eng::PlayerNotice::show(eng::trf("Looks cannot be kept: {0}", {error}));
      return false;
    case eng::GuardedWrite::Failed:
      break;
  }
  ENG_WARN("looks file", "Looks not kept (the previous looks file is kept): " + error);
  eng::PlayerNotice::show(eng::trf("Looks cannot be kept: {0}", {eng::failureCause(error)}));
  return false;
}

}  // namespace game
