/*
 * Translates between a shared look and the flat fields and parallel lists that reflection offers
 * to the driver. Read decodes a code and spreads the look over a LookCodeAnswer, while Make
 * gathers the same fields into a SharedLook and encodes it. A refused code comes back as a reason
 * in the answer, whereas a look that cannot be encoded throws.
 */
#include "shows/look_code_driver.h"

#include <stdexcept>
#include "platform/io/reflection.h"

#include "shows/look_code.h"

namespace game {

ENG_REGISTER_RECORD(LookCodeAnswer)
void LookCodeAnswer::reflect(eng::Reflect<LookCodeAnswer>& r) {
  using T = LookCodeAnswer;
  r.field("reason", &T::reason).field("show", &T::show).field("items", &T::items).field("colours", &T::colours);
  r.field("challenge", &T::challenge).field("avatar", &T::avatar).field("name", &T::name);
}

ENG_REGISTER_RECORD(LookCodes)
void LookCodes::reflect(eng::Reflect<LookCodes>& r) { r.method("Read", &LookCodes::Read).method("Make", &LookCodes::Make); }

LookCodes& LookCodes::Instance() {
  static LookCodes codes;
  return codes;
}

LookCodeAnswer LookCodes::Read(const std::string& code) {
  const LookCodeReading reading = LookCode::decode(code);
  LookCodeAnswer a;
  if (!reading.look) {
    a.reason = reading.reason();
    return a;
  }
  const SharedLook& look = *reading.look;
  a.show = look.show;
  for (const WornPiece& p : look.pieces) {
    a.items.push_back(p.item);
    a.colours.push_back(p.colour);
  }
  // A look without a challenge reads as -1, and Make turns any negative number back into no
  // challenge.
  a.challenge = look.challenge.value_or(-1);
  a.avatar = look.avatar;
  a.name = look.name;
  return a;
}

std::string LookCodes::Make(const std::string& show, const std::vector<int>& items, const std::vector<int>& colours,
                            int challenge, int avatar, const std::string& name) {
  // Checked before the loop, which indexes both lists by one position: three items with two
  // colours would read past the end.
  if (colours.size() != items.size()) throw std::invalid_argument("one colour per item, please");
  SharedLook look{show, {}, std::nullopt, avatar, name};
  for (size_t c = 0; c < items.size(); ++c) look.pieces.push_back({items[c], colours[c]});
  if (challenge >= 0) look.challenge = challenge;
  std::string why;
  auto code = LookCode::encode(look, &why);
  if (!code) throw std::invalid_argument(why);
  return *code;
}

}  // namespace game
