// The look code: a look (the show, what each category wears, the garments' swatches, a
// challenge, the avatar and a display name) as a short text to send, type or read aloud,
// e.g. "11HM0-00D2P-F2DBS-1FDJG-3K7QM-GWFQ". One codec for every platform; reading a code checks
// everything and answers why a code is refused. It only returns values: nothing read is
// kept or written anywhere.
//
// Text: Crockford base32 digits "0123456789ABCDEFGHJKMNPQRSTVWXYZ", 5 bits each, most
// significant bit first, in groups of five joined by '-'. Reading ignores case, '-' and
// white space, and takes I and L for 1, O for 0 and U for V (the letters left out).
//
// Bits of version 1, in order:
//   version          5   1 (so every code starts with the digit "1")
//   show             2   index in LookCode::shows()
//   challenge        1   set: a challenge id of 10 bits follows
//   avatar           3   kAvatarCount avatars
//   per category, in category value order:
//     item           4   0: nothing worn, n: item n-1 (width: the bits for the show's count + 1)
//     swatch         3   only for a garment category with an item worn (kSwatchCount swatches)
//   name length      4   0 to kMaxNameLength characters
//   per character    6   0 space, 1-10 '0'-'9', 11-36 'A'-'Z', 37-62 'a'-'z';
//                        63: an 11-bit code point of another letter follows (see validName);
//                        Devanagari's U+0900-U+097F as 0x180-0x1FF, values no letter uses
//   padding        0-4   zero bits, so that the whole ends on a digit
//   check           16   CRC-16/CCITT (polynomial 0x1021, start 0xFFFF) of everything above,
//                        packed into bytes (zero bits after the last one)
// The check is the last 16 bits in every version, so a mistyped code is told apart from one
// made by a newer game; when it fails, a code whose own fields say it should be longer or
// shorter is refused as too short or too long instead. Every value has one spelling (no swatch where it cannot show, no
// escape for a plain letter, zero padding): re-encoding what was read gives the same digits.
// A change to a show's categories, item counts or the swatches needs a new version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shows/wardrobe_model.h"

namespace game {

// A look as a code carries it.
struct SharedLook {
  std::string show;              // the show's component type name ("FancyDressShow", ...)
  WornLook pieces;               // one per category, in category value order
  std::optional<int> challenge;  // the challenge the look was made for
  int avatar = 0;                // the maker's avatar
  std::string name;              // the maker's display name (UTF-8)
  bool operator==(const SharedLook&) const = default;
};

// Why a code was refused.
enum class LookCodeFault {
  none,
  empty,
  tooLong,
  tooShort,
  notADigit,
  mistyped,
  notALookCode,
  newerVersion,
  unknownShow,
  unknownChallenge,
  unknownAvatar,
  unknownItem,
  unknownSwatch,
  nameTooLong,
  nameCharacters,
};

// What reading a code gave: the look, or the fault.
struct LookCodeReading {
  std::optional<SharedLook> look;
  LookCodeFault fault = LookCodeFault::none;
  // The player's words for the fault, in the chosen language ("" when the code was read).
  std::string reason() const;
};

// What a show's look is made of, as the code packs it.
struct LookCodeShow {
  const char* name;             // component type name
  std::vector<int> itemCounts;  // per category, in value order
  std::vector<bool> garments;   // per category: takes a swatch
};

class LookCode {
 public:
  static constexpr int kVersion = 1;
  static constexpr int kAvatarCount = 8;         // the avatar pictures of the profile
  static constexpr int kChallengeBits = 10;      // challenge ids 0 to 1023
  static constexpr int kMaxNameLength = 12;      // characters, not bytes
  static constexpr size_t kMaxTextLength = 160;  // longer text is refused before it is read
  static constexpr int kGroup = 5;               // digits between the '-'

  // The shows a code can name, in code order.
  static const std::vector<LookCodeShow>& shows();

  // The code of `look`; nullopt (with `why`) when the look does not fit its show: an
  // unknown show, pieces not one per category, an item, swatch, avatar or challenge out of
  // range, or a name that validName refuses (pass the player's name through cleanName).
  // A category with no item, or not a garment, carries no swatch: it reads back as 0.
  static std::optional<std::string> encode(const SharedLook& look, std::string* why = nullptr);

  // Reads a code. `challengeCount`: the challenges this game knows (ids below it are taken).
  static LookCodeReading decode(std::string_view text, int challengeCount = 0);

  // A name the code may carry: at most kMaxNameLength characters, each a space, an ASCII
  // letter or digit, or a letter of Latin-1, Latin Extended-A, Greek, Cyrillic, Arabic or
  // Devanagari (with their marks and digits: what the game's fonts draw); no space at either
  // end or next to another.
  static bool validName(std::string_view utf8);
  // The player's name made valid: other characters dropped, spaces trimmed and single,
  // cut to kMaxNameLength characters.
  static std::string cleanName(std::string_view utf8);

  // The lower level, for tools and tests: the digit values of a code (separators dropped,
  // letters mapped) and a code for given bits, with their check.
  static LookCodeFault digits(std::string_view text, std::vector<uint8_t>& out);
  static std::string seal(std::vector<bool> bits);
  // The bits of a code before its check (padding included); fault when the check fails.
  static LookCodeFault unseal(std::string_view text, std::vector<bool>& bits);
  // The check of the first `count` bits.
  static uint16_t checksum(const std::vector<bool>& bits, size_t count);
};

}  // namespace game
