/*
 * Makes duel texts from the look the model wears, and passes typed ones on to Duels.
 * ChallengeFriend and SendAnswer both encode the look with CodeOfWornLook, then end in send, which
 * shares the link and fills the panel, or in refuse, which opens the same panel without a code.
 * DuelCodeEntry goes the other way: it hands the typed text to Duels::Open and shows the reason if
 * it is refused.
 */
#include "shows/duel_send.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/sdk/share_sheet.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/optional_refs.h"
#include "shows/duel.h"
#include "shows/look_code.h"
#include "state/save_data.h"

namespace game {

ENG_REGISTER_COMPONENT(DuelSend)
void DuelSend::reflect(eng::Reflect<DuelSend>& r) {
  using T = DuelSend;
  r.field("show", &T::show).field("panel", &T::panel).field("titleText", &T::titleText).field("codeText", &T::codeText);
  r.field("linkText", &T::linkText).field("noticeText", &T::noticeText).field("answerButton", &T::answerButton);
  r.field("challengeButton", &T::challengeButton);
  r.field("lastCode", &T::lastCode).field("lastLink", &T::lastLink).field("sharedBy", &T::sharedBy);
  r.method("ChallengeFriend", &T::ChallengeFriend).method("SendAnswer", &T::SendAnswer).method("Close", &T::Close);
}

ENG_REGISTER_COMPONENT(DuelCodeEntry)
void DuelCodeEntry::reflect(eng::Reflect<DuelCodeEntry>& r) {
  r.field("field", &DuelCodeEntry::field).field("reasonText", &DuelCodeEntry::reasonText);
  r.method("Play", &DuelCodeEntry::Play);
}

std::optional<std::string> CodeOfWornLook(const WardrobeModel& model, std::optional<int> challenge, std::string* why) {
  const SaveData& save = SaveData::Instance();
  SharedLook look;
  look.show = model.showName();
  look.pieces = model.worn();
  look.challenge = challenge;
  // A saved avatar outside the range is pulled to the nearest end, so a bad save value does not
  // reach the encoder.
  look.avatar = std::clamp(save.SelectedAvatar, 0, LookCode::kAvatarCount - 1);
  look.name = LookCode::cleanName(save.ProfileName);
  return LookCode::encode(look, why);
}

// Checked each frame because a duel can begin or end without telling this component. setActive is
// called just when a button's state differs from the wanted one.
void DuelSend::update() {
  const bool duel = Duels::Instance().current() != nullptr;
  if (auto* button = answerButton.get(); button && button->activeSelf() != duel) button->setActive(duel);
  if (auto* button = challengeButton.get(); button && button->activeSelf() == duel) button->setActive(!duel);
}

void DuelSend::ChallengeFriend() {
  WardrobeModel* model = findWardrobe(show.get());
  if (!model) return refuse("there is no show to take the look from");
  const DuelRecord* duel = Duels::Instance().current();
  std::string why;
  // During a duel the rival's challenge goes into the new code, so the next friend plays under the
  // same one.
  auto code = CodeOfWornLook(*model, duel ? duel->rival.challenge : std::nullopt, &why);
  if (!code) return refuse(why);
  send(*code, eng::tr("Challenge a friend"), eng::tr("Can you beat my look? Play it in Dress-up Show:"));
}

void DuelSend::SendAnswer() {
  WardrobeModel* model = findWardrobe(show.get());
  const DuelRecord* duel = Duels::Instance().current();
  if (!model || !duel) return refuse("there is no duel to answer");
  std::string why;
  auto code = CodeOfWornLook(*model, duel->rival.challenge, &why);
  if (!code) return refuse(why);
  // An answer to an answer goes back to the look it answered.
  const std::string& original = duel->mine ? duel->originalCode : duel->code;
  // The second code stays the same through a chain of answers. Replying with C to a plain duel "A"
  // sends "C.A"; replying to "A.B", where B is the original, sends "C.B".
  send(*code + "." + original, eng::tr("Send my answer"), eng::tr("My answer to your duel: see both looks judged:"));
}

void DuelSend::send(const std::string& duelText, const std::string& title, const std::string& message) {
  lastCode = duelText;
  lastLink = Duels::LinkOf(duelText);
  // The result picks the notice below; anything but "clipboard" or "sheet" asks the player to copy
  // the code by hand.
  sharedBy = eng::ShareSheet::shareLink(message, lastLink);
  eng::refs::setText(titleText, title);
  eng::refs::setText(codeText, duelText);
  eng::refs::setText(linkText, lastLink);
  std::string notice = sharedBy == "clipboard" ? eng::tr("The link is copied: paste it to your friend.")
                       : sharedBy == "sheet"   ? eng::tr("Pick who to send it to.")
                                               : eng::tr("Copy this code and send it to your friend.");
  eng::refs::setText(noticeText, notice);
  eng::refs::setActive(panel, true);
}

// The exact reason goes to the log, while the player sees a general notice. The code and link
// labels are emptied so that an earlier code is not copied by mistake; lastCode and lastLink keep
// their values.
void DuelSend::refuse(const std::string& why) {
  ENG_WARN(this, "no duel code was made: " + why);
  eng::refs::setText(titleText, eng::tr("Challenge a friend"));
  eng::refs::setText(codeText, "");
  eng::refs::setText(linkText, "");
  eng::refs::setText(noticeText, eng::tr("This look cannot be sent."));
  eng::refs::setActive(panel, true);
}

void DuelSend::Close() { eng::refs::setActive(panel, false); }

void DuelCodeEntry::Play() {
  // A missing field reads as empty text, which Open refuses with a reason like an empty entry.
  const std::string typed = field.get() ? field.get()->text() : std::string();
  const std::string why = Duels::Instance().Open(typed);
  // An empty reason means the duel was opened, and it clears the message of an earlier try.
  eng::refs::setText(reasonText, why.empty() ? std::string() : eng::trf("This code cannot be played: {0}", {why}));
}

}  // namespace game
