// The player's kept looks in a show's wardrobe. SaveLook keeps what the model wears (every
// worn category's item and colour) with a picture of the model on the show's backdrop;
// WearLook puts a kept look back on; DeleteLook forgets one and UndoDelete brings it back
// (until the looks change again or the panel closes). `looks` lists this show's looks, newest
// first, at most LooksFile::kMaxPerShow. A look already kept is not kept twice ("already
// kept"). With the list full, SaveLook keeps nothing and asks (replacePanel shown,
// `replacePending` set) whether to replace the oldest: ConfirmReplace does, CancelReplace
// does not. A kept look with an item that is locked now keeps what the model wears in that
// category (all of its garments when a garment is locked) and says which items are locked;
// a look with nothing left to wear is not put on.
//
// The pictures live in the data folder's own "looks/" folder: a link there (or at a picture's
// name) is refused, never followed. At the start, pictures no kept look names and the
// temporaries of interrupted writes are removed.
//
// The panel (closed at the start) opens with ToggleLooks and after a look is kept. The strip
// shows one slot per kept look: `strip`'s children in order, each with the look's backdrop
// ("Backdrop") and a copy of the model's figure ("Figure", its layers named as the model's)
// dressed as the look.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/io/reflection.h"
#include "shows/looks_file.h"
#include "shows/wardrobe_model.h"

namespace eng {
class Text;
}

namespace game {

class LookBook : public eng::Component {
  ENG_COMPONENT(LookBook)
 public:
  static constexpr int kThumbWidth = 300, kThumbHeight = 700;
  // Picture numbers above this are not the game's own and are not counted on from.
  static constexpr long kMaxThumbNumber = 999999;

  eng::Ref<eng::GameObject> show;          // the object that holds the show screen
  eng::Ref<eng::GameObject> panel;         // the keep button, the strip and the notice
  eng::Ref<eng::GameObject> strip;         // the slots, newest first
  eng::Ref<eng::GameObject> replacePanel;  // "replace the oldest look?"
  eng::Ref<eng::Text> noticeText;          // locked items of the look put on, or ""
  eng::Ref<eng::GameObject> undoButton;    // shown while a deleted look can be brought back

  std::vector<KeptLook> looks;  // this show's looks, newest first
  KeptLook wearing;             // what the model wears now, in the kept form
  bool replacePending = false;

  // True when the look was kept (at index 0).
  bool SaveLook();
  bool ConfirmReplace();
  void CancelReplace();
  // True when the look was put on (locked items left off count as put on).
  bool WearLook(int index);
  bool DeleteLook(int index);
  bool UndoDelete();
  // Opens or closes the panel.
  void ToggleLooks();

  void start() override;
  void onDestroy() override;

  // A kept look in the wardrobe's terms: what to wear, the pieces that are locked or unknown
  // now, and how many of its pieces are worn.
  struct Unkept {
    WornLook look;
    std::vector<std::string> locked, unknown;
    int usable = 0;
  };
  // The kept form of a worn look, and back (unknown categories are skipped). With `now`, a
  // category whose kept item is locked keeps what `now` wears there, and a locked garment
  // keeps all of `now`'s garments (they exclude one another).
  static KeptLook keep(const WardrobeModel& w, const WornLook& look);
  static Unkept unkeep(const WardrobeModel& w, const KeptLook& look, const WornLook* now = nullptr);
  // The same show and the same pieces, in any order.
  static bool sameLook(const KeptLook& a, const KeptLook& b);

 private:
  struct Deleted {
    KeptLook look;
    size_t at = 0;  // its place in the file's list
  };
  bool keepNow();
  void refresh();
  void refreshWearing();
  void writeThumbnail(KeptLook& look);
  void removeThumbnail(const KeptLook& look);
  // The deleted look can no longer come back: its picture goes.
  void forgetDeleted();
  // Removes the pictures no kept look names and the temporaries of interrupted writes.
  void removeOrphans();
  // True when the pictures' folder may be used; says once why not.
  bool folderUsable();
  void say(const std::string& notice);
  // Index of this show's index-th look in the file's list, or -1.
  int fileIndex(int index) const;
  eng::Ref<WardrobeModel> wardrobe_;
  eng::Connection changed_, restored_;  // keep `wearing` up to date
  LooksFile file_;
  std::optional<Deleted> deleted_;
  bool folderRefused_ = false;
};

}  // namespace game
