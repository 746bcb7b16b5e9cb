// Sending a duel: "Challenge a friend" (on the results and in "My looks") makes the code of
// the look the model wears, with the player's avatar and name, and a link to the game's page;
// "Send my answer" (on the results of a duel) makes the code of the player's look joined to
// the friend's, so the friend sees both judged side by side. The link goes to the browser's
// share sheet or a clipboard; the panel always shows the code to copy by hand.
// DuelCodeEntry is the "Enter a code" field of the show selection.
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/io/reflection.h"
#include "shows/wardrobe_model.h"

namespace eng {
class Text;
class InputField;
}  // namespace eng

namespace game {

// The code of the look `model` wears as this player sends it (avatar and name from the
// profile, the name made valid); nullopt with `why` when the look does not fit a code.
std::optional<std::string> CodeOfWornLook(const WardrobeModel& model, std::optional<int> challenge, std::string* why);

class DuelSend : public eng::Component {
  ENG_COMPONENT(DuelSend)
 public:
  eng::Ref<eng::GameObject> show;          // the show screen
  eng::Ref<eng::GameObject> panel;         // the code panel, hidden until a code is made
  eng::Ref<eng::Text> titleText, codeText, linkText, noticeText;
  eng::Ref<eng::GameObject> answerButton;     // "Send my answer": shown while a duel is played
  eng::Ref<eng::GameObject> challengeButton;  // "Challenge a friend": in its place otherwise

  // What was sent last (the driver reads them): the duel text, its link and how it went
  // ("sheet", "clipboard" or "" when it is only shown).
  std::string lastCode, lastLink, sharedBy;

  void update() override;
  void ChallengeFriend();
  void SendAnswer();
  void Close();

 private:
  void send(const std::string& duelText, const std::string& title, const std::string& message);
  void refuse(const std::string& why);
};

class DuelCodeEntry : public eng::Component {
  ENG_COMPONENT(DuelCodeEntry)
 public:
  eng::Ref<eng::InputField> field;
  eng::Ref<eng::Text> reasonText;  // why a code was refused

  // Opens the typed code's duel, or says why it cannot be played.
  void Play();
};

}  // namespace game
