/*
 * Keeps the looks a player saves: turns what the model wears into a kept look and back, stores the
 * looks with their pictures, and fills a strip of slots from them. `file_.looks` mixes the looks
 * of different shows and is the list that gets saved; `looks` is this show's part of it, rebuilt
 * by refresh(), so an index into the strip goes through fileIndex() before the saved list is
 * changed. A change whose save fails is taken back in memory. A deleted look can return until
 * forgetDeleted() ends that chance and removes its picture.
 */
#include "shows/look_book.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/guarded_file.h"
#include "platform/io/own_folder.h"
#include "platform/render/image_codec.h"
#include "platform/ui/graphic.h"
#include "platform/ui/notice.h"
#include "platform/ui/optional_refs.h"
#include "platform/core/warn.h"

namespace game {

// Searches the object's own components, not its children, and returns the first match; the object
// keeps ownership.
WardrobeModel* findWardrobe(const eng::GameObject* object) {
  if (!object) return nullptr;
  for (const auto& c : object->components())
    if (auto* w = dynamic_cast<WardrobeModel*>(c.get())) return w;
  return nullptr;
}

ENG_REGISTER_COMPONENT(LookBook)
void LookBook::reflect(eng::Reflect<LookBook>& r) {
  using T = LookBook;
  r.field("show", &T::show).field("panel", &T::panel).field("strip", &T::strip).field("replacePanel", &T::replacePanel);
  r.field("noticeText", &T::noticeText).field("looks", &T::looks).field("wearing", &T::wearing);
  r.field("replacePending", &T::replacePending).field("undoButton", &T::undoButton);
  r.method("SaveLook", &T::SaveLook).method("ConfirmReplace", &T::ConfirmReplace);
  r.method("ToggleLooks", &T::ToggleLooks).method("CancelReplace", &T::CancelReplace).method("WearLook", &T::WearLook).method("DeleteLook", &T::DeleteLook);
  r.method("UndoDelete", &T::UndoDelete);
}

namespace {

// The model's place in a full-screen frame in the full view, as fractions of the frame: it is
// cut out there for the thumbnail.
constexpr float kCutTop = 0.135f, kCutBottom = 0.675f;

// The frame drawn with nothing but the model, in its full-view place, over the show's
// backdrop (`backdrop`, when there is one). Everything else is made see-through for that one
// drawing (its colour's alpha set to 0 and put back): no object is deactivated, so no routine
// stops and no panel reacts.
bool drawModelAlone(eng::GameObject& model, const eng::GameObject* backdrop, eng::RgbImage& out) {
  if (!eng::Engine::exists()) return false;
  eng::Engine& e = eng::Engine::current();
  eng::Backend& b = e.backend();
  if (!b.draws()) return false;
  std::vector<std::pair<eng::Graphic*, float>> faded;
  std::function<void(eng::GameObject&)> fade = [&](eng::GameObject& g) {
    // Returning here skips the children as well, so the model's layers and the backdrop's children
    // keep their colours.
    if (&g == &model || &g == backdrop || !g.activeSelf()) return;
    for (const auto& c : g.components())
      if (auto* gr = dynamic_cast<eng::Graphic*>(c.get()); gr && gr->color.a > 0) {
        // The old alpha is stored beside its graphic because the values can differ; a half-clear
        // graphic must come back half clear, not opaque.
        faded.emplace_back(gr, gr->color.a);
        gr->color.a = 0;
      }
    for (size_t i = 0; i < g.childCount(); ++i) fade(*g.child(i));
  };
  for (eng::Scene* s : e.scenes.loadedScenes())
    if (s)
      for (const auto& root : s->roots()) fade(*root);
  const eng::Vec3 place = model.transform().localPosition;
  model.transform().localPosition = eng::Vec3{0, -50, 200};
  b.render(e.scenes);
  const bool ok = b.readPixels(out);
  // Place and alphas are put back whether or not the pixels could be read, which is why the result
  // is only returned at the end.
  model.transform().localPosition = place;
  for (auto& [g, a] : faded) g->color.a = a;
  return ok && out.width > 0 && out.height > 0;
}

// The model's part of the frame, scaled (nearest pixel) to the thumbnail's size.
eng::RgbImage cutThumbnail(const eng::RgbImage& frame, int w, int h) {
  eng::RgbImage t;
  t.width = w;
  t.height = h;
  t.pixels.resize(static_cast<size_t>(w) * h * 3);
  // The height of the cut is fixed by the fractions and its width follows the thumbnail's shape,
  // centred across the frame. A frame of 1080 by 1920 is cut from 259.2 to 1296, so 1036.8 high; a
  // thumbnail half as wide as high then takes 518.4 across, starting at 280.8.
  const float top = kCutTop * frame.height, bottom = kCutBottom * frame.height;
  const float cutH = bottom - top, cutW = cutH * w / h;
  const float left = frame.width / 2.0f - cutW / 2;
  for (int y = 0; y < h; ++y) {
    // The added 0.5 samples at the middle of each thumbnail pixel. The clamp repeats edge pixels
    // where the cut reaches beyond the frame.
    const int sy = std::clamp(static_cast<int>(top + (y + 0.5f) * cutH / h), 0, frame.height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(static_cast<int>(left + (x + 0.5f) * cutW / w), 0, frame.width - 1);
      const uint8_t* p = &frame.pixels[(static_cast<size_t>(sy) * frame.width + sx) * 3];
      uint8_t* q = &t.pixels[(static_cast<size_t>(y) * w + x) * 3];
      q[0] = p[0];
      q[1] = p[1];
      q[2] = p[2];
    }
  }
  return t;
}

// The number of a picture named "<prefix><number>.png", or 0 when the name is not of that
// form or the number is out of the game's range.
long thumbnailNumber(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix) || !name.ends_with(".png")) return 0;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size() - 4;
  long n = 0;
  // Parsing stops at the first character that is no digit, so `end` must reach `last`: with the
  // prefix "CasualLook_", "CasualLook_12.png" gives 12 and "CasualLook_12b.png" gives 0.
  auto [end, error] = std::from_chars(first, last, n);
  if (error != std::errc() || end != last || n < 1 || n > LookBook::kMaxThumbNumber) return 0;
  return n;
}

// The temporaries an interrupted picture write leaves: ".<picture name>.tmp-<random>".
bool isPictureTemporary(const std::string& name) {
  return name.starts_with(".") && name.find(".png.tmp-") != std::string::npos;
}

// Pictures the game names "<show>_<number>.png".
bool isGamePicture(const std::string& name) {
  // The last underscore splits the name, so the part before the number may hold underscores of its
  // own.
  const size_t cut = name.rfind('_');
  return cut != std::string::npos && cut > 0 && LooksFile::validThumbnailName(name) &&
         thumbnailNumber(name, name.substr(0, cut + 1)) > 0;
}

// Folder entries looked at at the start: far more than the pictures of every kept look.
constexpr size_t kMaxFolderEntries = 10000;

}  // namespace

// Pieces are kept under their category's name, not its number, and unkeep() looks the name up
// again. A category with nothing worn gets no piece, and anything but a garment is kept with
// colour 0.
KeptLook LookBook::keep(const WardrobeModel& w, const WornLook& look) {
  KeptLook k;
  k.show = w.showName();
  for (int c = 0; c < static_cast<int>(look.size()); ++c) {
    if (look[c].item < 0) continue;
    k.pieces.push_back({w.categoryName(c), look[c].item, w.isGarment(c) ? look[c].colour : 0});
  }
  return k;
}

// Starts from an empty look and fills in the pieces that exist and are unlocked. With `now` given,
// categories blocked by a lock take what is worn at present; with null, as refresh() calls it,
// they are left without the locked piece.
LookBook::Unkept LookBook::unkeep(const WardrobeModel& w, const KeptLook& look, const WornLook* now) {
  Unkept u;
  const size_t count = static_cast<size_t>(w.categoryCount());
  u.look.assign(count, WornPiece{});
  std::vector<bool> fromLook(count, false), locked(count, false);
  bool garmentLocked = false;
  for (const auto& piece : look.pieces) {
    int c = 0;
    while (c < w.categoryCount() && w.categoryName(c) != piece.category) ++c;
    if (c == w.categoryCount() || piece.item < 0 || piece.item >= w.itemCount(c)) {
      // Items are counted from 0 in the look and from 1 in messages.
      u.unknown.push_back(piece.category + " " + std::to_string(piece.item + 1));
      continue;
    }
    if (w.itemLocked(c, piece.item)) {
      u.locked.push_back(piece.category + " " + std::to_string(piece.item + 1));
      locked[static_cast<size_t>(c)] = true;
      garmentLocked = garmentLocked || w.isGarment(c);
      continue;
    }
    u.look[static_cast<size_t>(c)] = {piece.item, w.isGarment(c) ? piece.colour : 0};
    fromLook[static_cast<size_t>(c)] = true;
  }
  if (now && now->size() == count)
    for (size_t c = 0; c < count; ++c)
      if (locked[c] || (garmentLocked && w.isGarment(static_cast<int>(c)))) {
        u.look[c] = (*now)[c];
        fromLook[c] = false;
      }
  // This counts categories, not pieces: two pieces of the same category count once, and the later
  // one is worn.
  u.usable = static_cast<int>(std::count(fromLook.begin(), fromLook.end(), true));
  return u;
}

// Sorting first makes the order of the pieces irrelevant. Pictures are not compared, so a look
// equals its kept copy before it has a picture of its own.
bool LookBook::sameLook(const KeptLook& a, const KeptLook& b) {
  if (a.show != b.show || a.pieces.size() != b.pieces.size()) return false;
  auto sorted = [](const KeptLook& l) {
    std::vector<std::tuple<std::string, int, int>> v;
    for (const auto& p : l.pieces) v.emplace_back(p.category, p.item, p.colour);
    std::sort(v.begin(), v.end());
    return v;
  };
  return sorted(a) == sorted(b);
}

void LookBook::start() {
  wardrobe_ = findWardrobe(show.get());
  WardrobeModel* w = wardrobe_.get();
  if (!w) {
    ENG_WARN(this, "LookBook: no show screen on " + (show ? show->name : std::string("(none)")) +
                      "; looks cannot be kept here");
    return;
  }
  // Loading must come before removeOrphans(), which takes a picture that no loaded look names for
  // a leftover and deletes it.
  file_.load();
  removeOrphans();
  // The handlers ask `wardrobe_` again each time in place of holding `w`, and do nothing when it
  // gives null.
  changed_ = w->changed.connect([this](const WornLook&, const WornLook& after) {
    if (const WardrobeModel* m = wardrobe_.get()) wearing = keep(*m, after);
  });
  restored_ = w->restored.connect([this](const WornLook& look) {
    if (const WardrobeModel* m = wardrobe_.get()) wearing = keep(*m, look);
  });
  eng::refs::setActive(replacePanel, false);
  eng::refs::setActive(undoButton, false);
  refresh();
  refreshWearing();
}

void LookBook::onDestroy() {
  // The undo ends with this component. The look has already left the saved file, so its picture
  // would otherwise stay behind.
  forgetDeleted();
}

int LookBook::fileIndex(int index) const {
  const WardrobeModel* w = wardrobe_.get();
  if (!w || index < 0) return -1;
  const std::string name = w->showName();
  int seen = 0;
  for (size_t i = 0; i < file_.looks.size(); ++i)
    if (file_.looks[i].show == name && seen++ == index) return static_cast<int>(i);
  return -1;
}

bool LookBook::SaveLook() {
  WardrobeModel* w = wardrobe_.get();
  if (!w) return false;
  // Saving gives up a pending undo, even when the look turns out to be kept already.
  forgetDeleted();
  const KeptLook now = keep(*w, w->worn());
  for (const auto& l : looks)
    if (sameLook(l, now)) {
      say("This look is already kept");
      eng::refs::setActive(panel, true);
      return false;
    }
  // A full strip is not an error: false is returned, nothing is saved yet, and ConfirmReplace() or
  // CancelReplace() carries on from here.
  if (looks.size() >= static_cast<size_t>(LooksFile::kMaxPerShow)) {
    replacePending = true;
    eng::refs::setActive(replacePanel, true);
    return false;
  }
  return keepNow();
}

bool LookBook::ConfirmReplace() {
  replacePending = false;
  eng::refs::setActive(replacePanel, false);
  if (!wardrobe_) return false;
  forgetDeleted();
  // A full copy, since several looks may go and a failed save must bring them all back in their
  // places.
  std::vector<KeptLook> before = file_.looks;
  // New looks are inserted at the front, so the last one of this show is the oldest. The loop runs
  // more than once if the file holds more than the limit, and goes on until there is room for one.
  while (looks.size() >= static_cast<size_t>(LooksFile::kMaxPerShow)) {
    const int oldest = fileIndex(static_cast<int>(looks.size()) - 1);
    if (oldest < 0) break;
    file_.looks.erase(file_.looks.begin() + oldest);
    // Kept in step with the file's list, because both the loop's condition and the next
    // fileIndex() call depend on its size.
    looks.pop_back();
  }
  if (keepNow()) {
    // Pictures go only after the save has succeeded; before that, the old looks might still return
    // and need them. A picture that a remaining look also names stays.
    for (const auto& old : before) {
      bool stays = false;
      for (const auto& now : file_.looks) stays = stays || now.thumbnail == old.thumbnail;
      if (!stays) removeThumbnail(old);
    }
    return true;
  }
  // keepNow() has already taken its own look out; this brings back the replaced ones, and
  // refresh() rebuilds the shortened `looks`.
  file_.looks = std::move(before);
  refresh();
  return false;
}

void LookBook::CancelReplace() {
  replacePending = false;
  eng::refs::setActive(replacePanel, false);
}

bool LookBook::keepNow() {
  WardrobeModel* w = wardrobe_.get();
  if (!w) return false;
  KeptLook look = keep(*w, w->worn());
  // Comes before the insert because it fills in the picture's name, which is saved with the look.
  // A look whose picture fails is still kept, without one.
  writeThumbnail(look);
  file_.looks.insert(file_.looks.begin(), look);
  if (!file_.save()) {
    removeThumbnail(look);
    file_.looks.erase(file_.looks.begin());
    return false;
  }
  refresh();
  eng::refs::setText(noticeText, "");
  eng::refs::setActive(panel, true);  // the new look shows at the head of the strip
  return true;
}

void LookBook::ToggleLooks() {
  auto* p = panel.get();
  if (!p) return;
  // Closing the panel also gives up the undo; opening it does not.
  if (p->activeSelf()) forgetDeleted();
  p->setActive(!p->activeSelf());
}

bool LookBook::WearLook(int index) {
  WardrobeModel* w = wardrobe_.get();
  if (!w || index < 0 || index >= static_cast<int>(looks.size())) {
    ENG_WARN(this, "LookBook: there is no kept look " + std::to_string(index));
    return false;
  }
  // Once the look is submitted the wardrobe is hidden, and what the model wears is judged.
  if (!gameObject().activeInHierarchy()) {
    ENG_WARN(this, "LookBook: the wardrobe is closed; the look stays as it is");
    return false;
  }
  // Must be taken before dress(): it supplies the pieces for locked categories and is handed to
  // commit() as the state before the change.
  const WornLook before = w->worn();
  Unkept u = unkeep(*w, looks[static_cast<size_t>(index)], &before);
  for (const auto& x : u.unknown) ENG_WARN(this, "LookBook: the kept look's " + x + " is not in this wardrobe");
  if (u.usable == 0) {
    ENG_WARN(this, "LookBook: nothing of kept look " + std::to_string(index) + " can be worn now");
    say("Nothing of this look can be worn now");
    return false;
  }
  w->dress(u.look);
  w->commit(before);
  refreshWearing();
  std::string notice;
  if (!u.locked.empty()) {
    notice = "Locked now: ";
    for (size_t i = 0; i < u.locked.size(); ++i) notice += (i ? ", " : "") + u.locked[i];
    eng::PlayerNotice::show(notice);
  }
  // With nothing locked the notice is empty, which clears any older text.
  eng::refs::setText(noticeText, notice);
  return true;
}

bool LookBook::DeleteLook(int index) {
  const int at = fileIndex(index);
  if (at < 0) {
    ENG_WARN(this, "LookBook: there is no kept look " + std::to_string(index));
    return false;
  }
  // Only one deletion can be undone, so an earlier one becomes final here. This does not alter the
  // file's list, so `at` still points to the right look.
  forgetDeleted();
  const KeptLook gone = file_.looks[static_cast<size_t>(at)];
  file_.looks.erase(file_.looks.begin() + at);
  if (!file_.save()) {
    file_.looks.insert(file_.looks.begin() + at, gone);
    return false;
  }
  // The picture stays until the look can no longer come back.
  deleted_ = Deleted{gone, static_cast<size_t>(at)};
  eng::refs::setActive(undoButton, true);
  eng::refs::setText(noticeText, "Look deleted");
  refresh();
  return true;
}

bool LookBook::UndoDelete() {
  if (!deleted_) return false;
  // Limited to the list's size so that the insert position cannot lie past the end.
  const size_t at = std::min(deleted_->at, file_.looks.size());
  file_.looks.insert(file_.looks.begin() + static_cast<std::ptrdiff_t>(at), deleted_->look);
  // On a failed save `deleted_` stays set, so the undo can be tried again.
  if (!file_.save()) {
    file_.looks.erase(file_.looks.begin() + static_cast<std::ptrdiff_t>(at));
    return false;
  }
  deleted_.reset();
  eng::refs::setActive(undoButton, false);
  eng::refs::setText(noticeText, "");
  refresh();
  return true;
}

// Does nothing without a pending deletion. DeleteLook() has already erased the look from the list,
// so a match found below belongs to a different look.
void LookBook::forgetDeleted() {
  if (!deleted_) return;
  const KeptLook gone = std::move(deleted_->look);
  deleted_.reset();
  eng::refs::setActive(undoButton, false);
  for (const auto& l : file_.looks)
    if (l.thumbnail == gone.thumbnail) return;  // still another look's picture
  removeThumbnail(gone);
}

void LookBook::say(const std::string& notice) {
  eng::refs::setText(noticeText, notice);
  eng::PlayerNotice::show(notice);
}

// The folder is checked afresh at each call, so it can become usable later, but the player and the
// log are told only once.
bool LookBook::folderUsable() {
  const std::filesystem::path folder = LooksFile::thumbnailFolder();
  const std::string why = eng::notOwnFolder(folder);
  if (why.empty()) return true;
  if (!folderRefused_) {
    folderRefused_ = true;
    ENG_WARN(this, "The looks' picture folder " + folder.string() + " cannot be used (" + why +
                      "); looks are kept without pictures and nothing in it is touched");
    eng::PlayerNotice::show("Look pictures cannot be kept: the folder " + folder.string() + " is not a plain folder (" +
                            why + ")");
  }
  return false;
}

void LookBook::removeOrphans() {
  const std::filesystem::path folder = LooksFile::thumbnailFolder();
  if (!eng::fileExists(folder) || !folderUsable()) return;
  // Without a readable looks file nothing tells which pictures are kept: only temporaries go.
  const bool known = !file_.refused() && eng::isPlainFile(LooksFile::filePath());
  int removed = 0;
  for (const std::string& name : eng::plainFileNames(folder, kMaxFolderEntries)) {
    // Leftover temporaries go in any case. A game picture goes only when the looks file could be
    // read and no look of any show names it.
    bool orphan = isPictureTemporary(name);
    if (!orphan && known && isGamePicture(name)) {
      orphan = true;
      for (const auto& l : file_.looks) orphan = orphan && l.thumbnail != name;
    }
    if (!orphan) continue;
    eng::removeFile(folder / name);
    ++removed;
  }
  if (removed) eng::Log::info("LookBook: removed " + std::to_string(removed) + " pictures no kept look names");
}

void LookBook::refreshWearing() {
  if (WardrobeModel* w = wardrobe_.get()) wearing = keep(*w, w->worn());
}

void LookBook::refresh() {
  looks.clear();
  WardrobeModel* w = wardrobe_.get();
  if (w)
    for (const auto& l : file_.looks)
      if (l.show == w->showName()) looks.push_back(l);
  eng::GameObject* slots = strip.get();
  if (!slots || !w) return;
  const WornLook now = w->worn();
  const size_t bg = static_cast<size_t>(w->backdropCategory());
  for (size_t i = 0; i < slots->childCount(); ++i) {
    eng::GameObject* slot = slots->child(i);
    // Slots beyond the looks are hidden, and looks beyond the slots are not shown, though they
    // stay in `looks`.
    const bool used = i < looks.size();
    slot->setActive(used);
    if (!used) continue;
    // No present outfit is passed, so the slot shows a locked piece as absent rather than as what
    // the model wears now.
    const WornLook look = unkeep(*w, looks[i]).look;
    // The look's own backdrop, else the one the show has now.
    if (eng::GameObject* backdrop = slot->find("Backdrop"))
      if (auto* image = backdrop->getComponent<eng::Image>(); image && bg < look.size())
        image->sprite = w->itemSprite(static_cast<int>(bg), look[bg].item >= 0 ? look[bg].item : now[bg].item);
    eng::GameObject* figure = slot->find("Figure");
    if (!figure) continue;
    for (int c = 0; c < w->categoryCount(); ++c) {
      eng::GameObject* layer = figure->find(w->layerName(c));
      auto* image = layer ? layer->getComponent<eng::Image>() : nullptr;
      if (!image) continue;
      const WornPiece& p = look[static_cast<size_t>(c)];
      image->sprite = w->itemSprite(c, p.item);
      image->color = swatchColours()[static_cast<size_t>(p.colour)];
      // A layer without a sprite is switched off, so nothing from the look shown earlier in this
      // slot remains visible.
      layer->setActive(image->sprite != nullptr);
    }
  }
}

void LookBook::writeThumbnail(KeptLook& look) {
  // An empty name means a look without a picture; the early returns below leave it so.
  look.thumbnail.clear();
  WardrobeModel* w = wardrobe_.get();
  eng::GameObject* model = w ? w->modelFigure() : nullptr;
  eng::RgbImage frame;
  std::vector<uint8_t> png;
  if (!model || !folderUsable()) return;
  if (!drawModelAlone(*model, w->layerObject(w->backdropCategory()), frame)) return;  // nothing is drawn in this run
  if (!eng::encodePng(cutThumbnail(frame, kThumbWidth, kThumbHeight), png)) return;
  // The next number after this show's highest; a number the game would not have given is
  // not counted on from, and past the last one the lowest free one is taken.
  long next = 1;
  const std::string prefix = look.show + "_";
  // Counts on from the highest number in use: with pictures 3 and 7 kept, 8 is tried first and the
  // gaps stay open.
  for (const auto& l : file_.looks) next = std::max(next, thumbnailNumber(l.thumbnail, prefix) + 1);
  if (next > kMaxThumbNumber) next = 1;
  const std::filesystem::path folder = LooksFile::thumbnailFolder();
  // Files on disk count as well as looks in the list. While ConfirmReplace() runs, the replaced
  // looks are out of the list but their pictures must not be overwritten, as a failed save brings
  // them back.
  auto taken = [&](const std::string& name) {
    if (eng::fileExists(folder / name)) return true;
    for (const auto& l : file_.looks)
      if (l.thumbnail == name) return true;
    return false;
  };
  std::string name = prefix + std::to_string(next) + ".png";
  while (taken(name)) {
    if (++next > kMaxThumbNumber) {
      ENG_WARN(this, "LookBook: no free picture number is left for " + look.show + "; the look is kept without one");
      return;
    }
    name = prefix + std::to_string(next) + ".png";
  }
  std::string error;
  if (eng::writeGuarded(folder / name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                        &error) != eng::GuardedWrite::Written) {
    ENG_WARN(this, "LookBook: the look's picture was not written: " + error);
    return;
  }
  // Set only once the file is written, so a look never names a picture whose writing failed.
  look.thumbnail = name;
}

void LookBook::removeThumbnail(const KeptLook& look) {
  // Only a plain file in the game's own folder: never through a link, never outside it.
  if (!LooksFile::validThumbnailName(look.thumbnail) || !folderUsable()) return;
  const std::filesystem::path file = LooksFile::thumbnailFolder() / look.thumbnail;
  if (eng::isPlainFile(file))
    eng::removeFile(file);
  else if (eng::fileExists(file) || !eng::notOwnFolder(file).empty())
    ENG_WARN(this, "LookBook: the look's picture " + file.string() + " is not a plain file; it is left as it is");
}

}  // namespace game
