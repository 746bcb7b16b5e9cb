/*
 * Keeps, shows, wears and deletes looks for the wardrobe found on the show object. The file's list
 * can hold looks of several shows, while looks is the copy filtered for this one; fileIndex turns
 * a position in the copy into one in the file. A change is made in the file's list, saved, and
 * taken back if saving fails, and pictures of dropped looks are deleted only after a successful
 * save. keep and unkeep convert between the worn form, indexed by category, and the kept form,
 * which holds category names.
 */
#include "shows/look_book.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/io/guarded_file.h"
#include "platform/render/image_codec.h"
#include "platform/ui/graphic.h"
#include "platform/ui/notice.h"
#include "platform/ui/optional_refs.h"

namespace game {

// Tests each component by dynamic_cast, so the caller need not know the show screen's concrete
// type. The first match wins; a null object or no match gives null.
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
  r.field("replacePending", &T::replacePending);
  r.method("SaveLook", &T::SaveLook).method("ConfirmReplace", &T::ConfirmReplace);
  r.method("ToggleLooks", &T::ToggleLooks).method("CancelReplace", &T::CancelReplace).method("WearLook", &T::WearLook).method("DeleteLook", &T::DeleteLook);
}

namespace {

// The model's place in a full-screen frame in the full view, as fractions of the frame: it is
// cut out there for the thumbnail.
constexpr float kCutTop = 0.135f, kCutBottom = 0.675f;

// The frame drawn with nothing but the model, in its full-view place, over the camera's
// backdrop. Everything else is made see-through for that one drawing (its colour's alpha set
// to 0 and put back): no object is deactivated, so no routine stops and no panel reacts.
bool drawModelAlone(eng::GameObject& model, eng::RgbImage& out) {
  if (!eng::Engine::exists()) return false;
  eng::Engine& e = eng::Engine::current();
  eng::Backend& b = e.backend();
  // Leaves before anything is faded, so a run without drawing does not touch the scene.
  if (!b.draws()) return false;
  std::vector<std::pair<eng::Graphic*, float>> faded;
  // The walk stops at the model, so its whole subtree keeps its alpha, and at inactive objects.
  // Graphics on the model's ancestors are faded too. Only graphics with an alpha above 0 are
  // recorded, each with its old value for the way back.
  std::function<void(eng::GameObject&)> fade = [&](eng::GameObject& g) {
    if (&g == &model || !g.activeSelf()) return;
    for (const auto& c : g.components())
      if (auto* gr = dynamic_cast<eng::Graphic*>(c.get()); gr && gr->color.a > 0) {
        faded.emplace_back(gr, gr->color.a);
        gr->color.a = 0;
      }
    for (size_t i = 0; i < g.childCount(); ++i) fade(*g.child(i));
  };
  for (eng::Scene* s : e.scenes.loadedScenes())
    if (s)
      for (const auto& root : s->roots()) fade(*root);
  const eng::Vec3 place = model.transform().localPosition;
  // The same place as show_positions::kFullView. kCutTop and kCutBottom are measured for it, so
  // the three have to change together.
  model.transform().localPosition = eng::Vec3{0, -50, 200};
  b.render(e.scenes);
  const bool ok = b.readPixels(out);
  // The position and the alphas are put back even when reading the pixels failed, so the next
  // regular frame looks as before.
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
  // In a frame 1000 pixels high, rows 135 to 675 are cut, which is 540 rows. For a 150 by 350
  // thumbnail the width is 540 * 150 / 350, about 231 columns, centred in the frame.
  const float top = kCutTop * frame.height, bottom = kCutBottom * frame.height;
  const float cutH = bottom - top, cutW = cutH * w / h;
  const float left = frame.width / 2.0f - cutW / 2;
  for (int y = 0; y < h; ++y) {
    // The added half samples the middle of each target pixel, not its edge; the clamp keeps the
    // row inside the frame.
    const int sy = std::clamp(static_cast<int>(top + (y + 0.5f) * cutH / h), 0, frame.height - 1);
    for (int x = 0; x < w; ++x) {
      // In a frame narrower than the cut, left is negative and the clamp repeats the edge columns.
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

}  // namespace

// Categories are stored by name, so a kept look survives a new category order. Items are stored by
// index, so their order within a category has to stay. An item below 0 means nothing is worn and
// is left out.
KeptLook LookBook::keep(const WardrobeModel& w, const WornLook& look) {
  KeptLook k;
  k.show = w.showName();
  for (int c = 0; c < static_cast<int>(look.size()); ++c) {
    if (look[c].item < 0) continue;
    k.pieces.push_back({w.categoryName(c), look[c].item, w.isGarment(c) ? look[c].colour : 0});
  }
  return k;
}

WornLook LookBook::unkeep(const WardrobeModel& w, const KeptLook& look, std::vector<std::string>* locked,
                          std::vector<std::string>* unknown) {
  WornLook worn(static_cast<size_t>(w.categoryCount()));
  for (const auto& piece : look.pieces) {
    int c = 0;
    while (c < w.categoryCount() && w.categoryName(c) != piece.category) ++c;
    // The search ends at categoryCount when no name matches. The item's range is checked here,
    // before itemLocked is asked about it. Messages count from 1, so item index 4 is reported as
    // 5.
    if (c == w.categoryCount() || piece.item < 0 || piece.item >= w.itemCount(c)) {
      if (unknown) unknown->push_back(piece.category + " " + std::to_string(piece.item + 1));
      continue;
    }
    if (w.itemLocked(c, piece.item)) {
      if (locked) locked->push_back(piece.category + " " + std::to_string(piece.item + 1));
      continue;
    }
    worn[static_cast<size_t>(c)] = {piece.item, w.isGarment(c) ? piece.colour : 0};
  }
  return worn;
}

void LookBook::start() {
  wardrobe_ = findWardrobe(show.get());
  if (!wardrobe_) {
    eng::Log::warning("LookBook: no show screen on " + (show ? show->name : std::string("(none)")) +
                      "; looks cannot be kept here");
    return;
  }
  wardrobeAlive_ = dynamic_cast<eng::Component*>(wardrobe_);
  file_.load();
  // These listeners keep wearing up to date from now on; the look already on the model is read by
  // refreshWearing at the end of start.
  wardrobe_->changed.add(this, [this](const WornLook&, const WornLook& after) {
    wearing = keep(*wardrobe_, after);
  });
  wardrobe_->restored.add(this, [this](const WornLook& look) { wearing = keep(*wardrobe_, look); });
  eng::refs::setActive(replacePanel, false);
  refresh();
  refreshWearing();
}

void LookBook::onDestroy() {
  // The show may be gone already when the scene closes.
  if (wardrobeAlive_.get() && wardrobe_) {
    wardrobe_->changed.remove(this);
    wardrobe_->restored.remove(this);
  }
}

// Counts only this show's entries, since seen++ runs only after the name matched. If the file
// holds looks of shows X, Y, X and X is open, index 1 gives 2.
int LookBook::fileIndex(int index) const {
  if (!wardrobe_ || index < 0) return -1;
  const std::string name = wardrobe_->showName();
  int seen = 0;
  for (size_t i = 0; i < file_.looks.size(); ++i)
    if (file_.looks[i].show == name && seen++ == index) return static_cast<int>(i);
  return -1;
}

bool LookBook::SaveLook() {
  if (!wardrobe_) return false;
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
  // The full copy serves both outcomes: it restores the list after a failed save, and after a good
  // one it shows which looks have gone.
  std::vector<KeptLook> before = file_.looks;
  while (looks.size() >= static_cast<size_t>(LooksFile::kMaxPerShow)) {
    // The list is newest first, so the last entry is the oldest. looks shrinks together with the
    // file's list; otherwise its size would no longer lead fileIndex to the last entry, and the
    // loop would not end properly.
    const int oldest = fileIndex(static_cast<int>(looks.size()) - 1);
    if (oldest < 0) break;
    file_.looks.erase(file_.looks.begin() + oldest);
    looks.pop_back();
  }
  if (keepNow()) {
    for (const auto& old : before) {
      bool stays = false;
      // A picture goes only when no remaining look uses its name.
      for (const auto& now : file_.looks) stays = stays || now.thumbnail == old.thumbnail;
      if (!stays) removeThumbnail(old);
    }
    return true;
  }
  // keepNow has already removed its own entry; this brings back the looks erased above, and
  // refresh rebuilds looks, which was shortened too.
  file_.looks = std::move(before);
  refresh();
  return false;
}

void LookBook::CancelReplace() {
  replacePending = false;
  eng::refs::setActive(replacePanel, false);
}

// The picture is written first because the saved entry carries its file name; a failed save
// therefore removes the picture as well as the entry. Callers check wardrobe_ beforehand.
bool LookBook::keepNow() {
  KeptLook look = keep(*wardrobe_, wardrobe_->worn());
  writeThumbnail(look);
  file_.looks.insert(file_.looks.begin(), look);
  if (!file_.save()) {
    removeThumbnail(look);
    file_.looks.erase(file_.looks.begin());
    return false;
  }
  refresh();
  eng::refs::setActive(panel, true);  // the new look shows at the head of the strip
  return true;
}

void LookBook::ToggleLooks() {
  if (auto* p = panel.get()) p->setActive(!p->activeSelf());
}

bool LookBook::WearLook(int index) {
  if (!wardrobe_ || index < 0 || index >= static_cast<int>(looks.size())) {
    eng::Log::warning("LookBook: there is no kept look " + std::to_string(index));
    return false;
  }
  // Once the look is submitted the wardrobe is hidden, and what the model wears is judged.
  if (!gameObject().activeInHierarchy()) {
    eng::Log::warning("LookBook: the wardrobe is closed; the look stays as it is");
    return false;
  }
  std::vector<std::string> locked, unknown;
  WornLook look = unkeep(*wardrobe_, looks[static_cast<size_t>(index)], &locked, &unknown);
  for (const auto& u : unknown) eng::Log::warning("LookBook: the kept look's " + u + " is not in this wardrobe");
  // Read before dress replaces the look, because commit takes the look from before the change.
  const WornLook before = wardrobe_->worn();
  wardrobe_->dress(look);
  wardrobe_->commit(before);
  refreshWearing();
  std::string notice;
  if (!locked.empty()) {
    notice = "Locked now: ";
    for (size_t i = 0; i < locked.size(); ++i) notice += (i ? ", " : "") + locked[i];
    eng::PlayerNotice::show(notice);
  }
  // Runs with an empty text as well, which clears the notice left by an earlier look.
  eng::refs::setText(noticeText, notice);
  return true;
}

bool LookBook::DeleteLook(int index) {
  const int at = fileIndex(index);
  if (at < 0) {
    eng::Log::warning("LookBook: there is no kept look " + std::to_string(index));
    return false;
  }
  // The copy outlives the erase: it goes back to the same position if saving fails, and names the
  // picture to delete if saving succeeds.
  const KeptLook gone = file_.looks[static_cast<size_t>(at)];
  file_.looks.erase(file_.looks.begin() + at);
  if (!file_.save()) {
    file_.looks.insert(file_.looks.begin() + at, gone);
    return false;
  }
  removeThumbnail(gone);
  refresh();
  return true;
}

void LookBook::refreshWearing() {
  if (wardrobe_) wearing = keep(*wardrobe_, wardrobe_->worn());
}

// Rebuilds looks from the file first, so the list is right even in a scene without a strip. With
// two looks and five slots, the last three slots are hidden.
void LookBook::refresh() {
  looks.clear();
  if (wardrobe_)
    for (const auto& l : file_.looks)
      if (l.show == wardrobe_->showName()) looks.push_back(l);
  eng::GameObject* slots = strip.get();
  if (!slots || !wardrobe_) return;
  for (size_t i = 0; i < slots->childCount(); ++i) {
    eng::GameObject* slot = slots->child(i);
    const bool used = i < looks.size();
    slot->setActive(used);
    if (!used) continue;
    eng::GameObject* figure = slot->find("Figure");
    if (!figure) continue;
    // No lists are passed, because pieces that are locked or unknown need no message here; they
    // are just left off the small figure.
    WornLook look = unkeep(*wardrobe_, looks[i], nullptr, nullptr);
    for (int c = 0; c < wardrobe_->categoryCount(); ++c) {
      eng::GameObject* layer = figure->find(wardrobe_->layerName(c));
      auto* image = layer ? layer->getComponent<eng::Image>() : nullptr;
      if (!image) continue;
      const WornPiece& p = look[static_cast<size_t>(c)];
      image->sprite = wardrobe_->itemSprite(c, p.item);
      image->color = swatchColours()[static_cast<size_t>(p.colour)];
      // A category with no sprite to show hides its layer, so a slot used before by another look
      // does not keep the old piece.
      layer->setActive(image->sprite != nullptr);
    }
  }
}

// Each early return leaves the thumbnail name empty, and keepNow still keeps the look without a
// picture.
void LookBook::writeThumbnail(KeptLook& look) {
  look.thumbnail.clear();
  eng::GameObject* model = wardrobe_->modelFigure();
  eng::RgbImage frame;
  std::vector<uint8_t> png;
  if (!model || !drawModelAlone(*model, frame)) return;  // nothing is drawn in this run
  if (!eng::encodePng(cutThumbnail(frame, kThumbWidth, kThumbHeight), png)) return;
  // The next free number of this show's thumbnails.
  int next = 1;
  // Numbering continues after the highest in the list and does not fill gaps: 2 and 7 lead to 8.
  // The loop below then passes over names whose files are still in the folder.
  const std::string prefix = look.show + "_";
  for (const auto& l : file_.looks)
    if (l.thumbnail.starts_with(prefix)) next = std::max(next, std::atoi(l.thumbnail.c_str() + prefix.size()) + 1);
  std::string name = prefix + std::to_string(next) + ".png";
  while (eng::fileExists(LooksFile::thumbnailFolder() / name)) name = prefix + std::to_string(++next) + ".png";
  std::string error;
  if (eng::writeGuarded(LooksFile::thumbnailFolder() / name,
                        std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                        &error) != eng::GuardedWrite::Written) {
    eng::Log::warning("LookBook: the look's picture was not written: " + error);
    return;
  }
  // Set only after the file is written, so a failed write leaves no name behind in the look.
  look.thumbnail = name;
}

// The name may come from the looks file, so it is checked before it becomes part of a path to
// delete.
void LookBook::removeThumbnail(const KeptLook& look) {
  if (LooksFile::validThumbnailName(look.thumbnail)) eng::removeFile(LooksFile::thumbnailFolder() / look.thumbnail);
}

}  // namespace game
