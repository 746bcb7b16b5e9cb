// Duels: a friend's look, read from a code or a link, played as the rival of that show's
// competition. The record lives in the run's memory only: nothing received is saved, and
// the taker's progress (unlocked items, coins, the competition's stage) is never changed by
// what the friend wore.
//
// What a player may hand in: a code ("11HM0-00D2P-..."), a link "<site>/#duel=<code>", or
// the fragment alone ("#duel=<code>"). An answer carries two codes, "<answer>.<original>":
// the answering look and the look it answers. Opening an answer dresses the model in the
// original (the opener's own look, as sent) and the rival in the answer, so both looks are
// judged side by side on one stage; only the answer's maker is named.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/io/reflection.h"
#include "shows/look_code.h"

namespace game {

// A duel text split into its codes (not yet read).
struct DuelText {
  std::string code;      // the rival's look
  std::string answerTo;  // an answer's original look ("" for a plain duel)
};

// Longest text taken before it is split (two codes and a site address).
inline constexpr size_t kMaxDuelTextLength = 512;

// Splits a typed code or a link; nullopt with `why` (the player's words) when it holds no code.
std::optional<DuelText> SplitDuelText(std::string_view text, std::string* why);

struct DuelRecord {
  SharedLook rival;                // the friend's look: the rival wears it
  std::optional<SharedLook> mine;  // opening an answer: the original look, worn by the model
  std::string code;                // the rival's code as read (normal form)
  std::string originalCode;        // an answer's original code ("" otherwise)
};

// The scene of the show a look code names ("" for an unknown show).
std::string DuelSceneOf(std::string_view show);

class Duels {
  ENG_RECORD(Duels)
 public:
  static Duels& Instance();
  // A fresh record (tests).
  static void ResetInstance();

  // Reads a duel text: "" with the duel kept for its show to start, or the reason it was
  // refused (the duel kept before stays as it was).
  std::string Take(const std::string& text);
  // Take, then opens the duel's show as a competition. Answers "" or the reason.
  std::string Open(const std::string& text);
  // The scene the duel taken last opens ("" when none waits).
  std::string pendingScene() const;

  // Called by a show screen as it starts: the taken duel of that show becomes the one
  // played (nullptr when there is none; any other duel is dropped).
  const DuelRecord* begin(std::string_view show);
  // The duel being played now, or nullptr.
  const DuelRecord* current() const { return current_ ? &*current_ : nullptr; }
  // Ends the duel played now.
  void End();

  // The link to hand a friend for a duel text: "<site>/#duel=<text>" with the site of the
  // setting `links.duelSite`; the text alone when the setting is not an http(s) address.
  static std::string LinkOf(const std::string& duelText);

  // For the driver.
  bool playing = false;    // a duel is being played
  std::string rivalName;   // the friend's name in the duel played or taken last
  std::string lastReason;  // why the last text was refused ("" when it was taken)
  bool Playing() const { return current_.has_value(); }

 private:
  std::optional<DuelRecord> pending_;
  std::optional<DuelRecord> current_;
  void refresh();
};

}  // namespace game
