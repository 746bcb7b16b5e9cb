// The look codes as the automation driver reaches them, without a screen: `@LookCodes`
// makes a code of a look given field by field and reads a code back into the same fields
// (or the reason it is refused). It keeps nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/core/type_info.h"

namespace game {

// A look read from a code, in the driver's plain fields.
struct LookCodeAnswer {
  ENG_RECORD(LookCodeAnswer)
 public:
  std::string reason;        // why the code was refused; "" when it was read
  std::string show;          // the show's component type name
  std::vector<int> items;    // per category: the item, -1 for nothing
  std::vector<int> colours;  // per category: the swatch
  int challenge = -1;        // -1: none
  int avatar = 0;
  std::string name;
};

class LookCodes {
  ENG_RECORD(LookCodes)
 public:
  static LookCodes& Instance();
  // Reads a code (no challenge is known yet).
  LookCodeAnswer Read(const std::string& code);
  // The code of a look; a look that does not fit its show fails with the reason.
  std::string Make(const std::string& show, const std::vector<int>& items, const std::vector<int>& colours, int challenge,
                   int avatar, const std::string& name);
};

}  // namespace game
