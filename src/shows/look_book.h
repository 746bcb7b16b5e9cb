// The player's kept looks in a show's wardrobe. SaveLook keeps what the model wears (every
// worn category's item and colour) with a small picture of the model alone; WearLook puts a
// kept look back on; DeleteLook forgets one. `looks` lists this show's looks, newest first,
// at most LooksFile::kMaxPerShow. With the list full, SaveLook keeps nothing and asks
// (replacePanel shown, `replacePending` set) whether to replace the oldest: ConfirmReplace
// does, CancelReplace does not. A kept look with an item that is locked now wears the rest
// and says which items are locked (noticeText and the player notice).
//
// The panel (closed at the start) opens with ToggleLooks and after a look is kept. The strip
// shows one slot per kept look: `strip`'s children in order, each with a copy of
// the model's figure ("Figure", its layers named as the model's) dressed as the look.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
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
  static constexpr int kThumbWidth = 150, kThumbHeight = 350;

  eng::Ref<eng::GameObject> show;          // the object that holds the show screen
  eng::Ref<eng::GameObject> panel;         // the keep button, the strip and the notice
  eng::Ref<eng::GameObject> strip;         // the slots, newest first
  eng::Ref<eng::GameObject> replacePanel;  // "replace the oldest look?"
  eng::Ref<eng::Text> noticeText;          // locked items of the look put on, or ""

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
  // Opens or closes the panel.
  void ToggleLooks();

  void start() override;
  void onDestroy() override;

  // The kept form of a worn look, and back (unknown categories are skipped).
  static KeptLook keep(const WardrobeModel& w, const WornLook& look);
  static WornLook unkeep(const WardrobeModel& w, const KeptLook& look, std::vector<std::string>* locked,
                         std::vector<std::string>* unknown);

 private:
  bool keepNow();
  void refresh();
  void refreshWearing();
  void writeThumbnail(KeptLook& look);
  void removeThumbnail(const KeptLook& look);
  // Index of this show's index-th look in the file's list, or -1.
  int fileIndex(int index) const;
  WardrobeModel* wardrobe_ = nullptr;
  eng::Ref<eng::Component> wardrobeAlive_;  // the same object, to know whether it still lives
  LooksFile file_;
};

}  // namespace game
