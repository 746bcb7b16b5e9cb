// The shared picture of a finished look, as a card: the player's model on the show's
// backdrop (also after a loss, when the rival stands in the middle), the player's name, the
// score, the stars of a challenge, the show's or the challenge's title and a caption with the
// code of the look. Drawn off-screen at 1080 x 1920 by the game's own renderer from the
// photo's subjects and the card's own layer, without the interface, buttons or overlays.
#pragma once

#include <string>

#include "platform/core/backend.h"
#include "platform/core/component.h"
#include "platform/io/reflection.h"

namespace eng {
class Text;
class Image;
}  // namespace eng

namespace game {

class LookPhoto;

class ShareCard : public eng::Component {
  ENG_COMPONENT(ShareCard)
 public:
  eng::Ref<eng::GameObject> show;   // the show screen (its look and its judging)
  eng::Ref<LookPhoto> photo;        // draws the model on the backdrop
  eng::Ref<eng::GameObject> card;   // the card's own layer, hidden but while drawn
  eng::Ref<eng::Text> titleText, nameText, scoreText, codeText;
  eng::Ref<eng::GameObject> starsRow;  // children Star1..Star3
  std::string title;                   // the show's title
  // A played challenge sets these: its title in place of the show's, and the stars won
  // (0 to 3; -1 hides the row).
  std::string challengeTitle;
  int stars = -1;

  // Fills the card and draws it now into `out`; false when nothing draws.
  bool Render(eng::RgbImage& out);
  // Draws the card and hands it to the share sheet as the shared picture.
  void Share();

 private:
  void fill();
};

}  // namespace game
