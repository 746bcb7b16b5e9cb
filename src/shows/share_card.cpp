/*
 * Draws a finished look as a card and passes the picture on for sharing. Share calls Render, which
 * first refreshes the card's texts and stars through fill, then lends the card's layer to the
 * photo for one drawing and takes it back. The points come from the show's judging record and the
 * code from its wardrobe, both read again for each picture.
 */
#include "shows/share_card.h"

#include "platform/core/game_object.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "shows/judging_record.h"
#include "shows/look_code.h"
#include "shows/look_photo.h"
#include "shows/duel_send.h"
#include "shows/share_picture.h"
#include "state/save_data.h"

namespace game {

ENG_REGISTER_COMPONENT(ShareCard)
void ShareCard::reflect(eng::Reflect<ShareCard>& r) {
  using T = ShareCard;
  r.field("show", &T::show).field("photo", &T::photo).field("card", &T::card).field("titleText", &T::titleText);
  r.field("nameText", &T::nameText).field("scoreText", &T::scoreText).field("codeText", &T::codeText);
  r.field("starsRow", &T::starsRow).field("title", &T::title).field("challengeTitle", &T::challengeTitle);
  r.field("stars", &T::stars);
  r.method("Share", &T::Share);
}

namespace {

// Null when there is no holder or none of its components is a judged show; the score line is then
// left blank.
const JudgingRecord* judgingOf(const eng::GameObject* holder) {
  if (!holder) return nullptr;
  for (const auto& c : holder->components())
    if (auto* judged = dynamic_cast<const JudgedShow*>(c.get())) return &judged->judgingRecord();
  return nullptr;
}

}  // namespace

void ShareCard::fill() {
  // A challenge's title wins over the show's whenever it is set, so it has to be empty for an
  // ordinary show.
  eng::refs::setText(titleText, challengeTitle.empty() ? title : challengeTitle);
  const std::string name = LookCode::cleanName(SaveData::Instance().ProfileName);
  eng::refs::setText(nameText, name.empty() ? eng::tr("My look") : name);
  const JudgingRecord* judged = judgingOf(show.get());
  eng::refs::setText(scoreText, judged && !judged->rows.empty()
                                    ? eng::trf("{0} points", {std::to_string(judged->playerTotal)})
                                    : std::string());
  std::string code;
  if (WardrobeModel* model = findWardrobe(show.get())) code = CodeOfWornLook(*model, std::nullopt, nullptr).value_or("");
  eng::refs::setText(codeText, code.empty() ? std::string() : eng::trf("Play my look: {0}", {code}));
  if (eng::GameObject* row = starsRow.get()) {
    row->setActive(stars >= 0);
    // With stars at 2, Star1 and Star2 are white and Star3 a faint grey. At -1 the row is already
    // hidden, so the colours do not matter.
    for (int i = 1; i <= 3; ++i)
      if (eng::GameObject* star = row->find("Star" + std::to_string(i)))
        if (auto* image = star->getComponent<eng::Image>()) image->color = i <= stars ? eng::Color{1, 1, 1, 1} : eng::Color{0.3f, 0.3f, 0.35f, 0.6f};
  }
}

bool ShareCard::Render(eng::RgbImage& out) {
  LookPhoto* p = photo.get();
  eng::GameObject* layer = card.get();
  if (!p) {
    // Clears the caller's image, so a failed call does not leave an earlier picture in it.
    out = eng::RgbImage{};
    return false;
  }
  fill();
  // The card's layer joins the photo's subjects for this one picture.
  const bool shown = layer && layer->activeSelf();
  if (layer) {
    // The layer is normally hidden, so it is switched on just for the drawing; its former state
    // was noted above.
    layer->setActive(true);
    p->subjects.emplace_back(layer);
  }
  const bool drawn = p->Render(out);
  if (layer) {
    // Undoes the emplace_back above. Without it the subjects would gain another copy of the layer
    // with each share, and the photo's own pictures would include the card.
    p->subjects.pop_back();
    layer->setActive(shown);
  }
  return drawn;
}

void ShareCard::Share() {
  eng::RgbImage picture;
  if (!Render(picture)) {
    ENG_WARN(this, "nothing shared: the card could not be drawn");
    return;
  }
  SharePicture(std::move(picture));
}

}  // namespace game
