/*
 * Packs a look into a run of bits and spells it as base32 digits, and reads such a text back with
 * a fault for whatever does not fit. LookCode::encode checks the look against the show's row in
 * shows(), writes the fields and hands them to seal, which pads them and adds the check.
 * LookCode::decode goes the other way through unseal and digits, and looks at the fields only once
 * the check matches. encode, decode and laidOutDigits each walk the same field order, so a layout
 * change has to be made in all three and in the two digit bounds. The only lasting state is tables
 * built on first use.
 */
#include "shows/look_code.h"

#include <algorithm>
#include <array>

#include "platform/core/translate.h"
#include "platform/core/utf8.h"
#include "shows/show_tables.h"

namespace game {
namespace {

// A letter's position is its digit value, so the order is part of the format.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kDigitBits = 5;
constexpr int kVersionBits = 5;
constexpr int kShowBits = 2;
constexpr int kAvatarBits = 3;
constexpr int kNameLengthBits = 4;
constexpr int kCharBits = 6;
// The largest 6-bit value; charValue ends at 62 for 'z', which leaves this one free.
constexpr int kEscape = 63;  // a character value: a code point follows
constexpr int kCodePointBits = 11;
constexpr int kCheckBits = 16;

// The smallest width that holds `values` different values: 13 items and "nothing worn" are 14
// values, so bitsFor(14) is 4.
constexpr int bitsFor(int values) {
  int w = 0;
  while ((1 << w) < values) ++w;
  return w;
}
constexpr int kSwatchBits = bitsFor(kSwatchCount);
// The avatar limit may equal the power of two because indexes stop one below it; the name limit
// may not, because the length 12 is itself a stored value.
static_assert(LookCode::kAvatarCount <= (1 << kAvatarBits));
static_assert(LookCode::kMaxNameLength < (1 << kNameLengthBits));
static_assert(LookCode::kVersion < (1 << kVersionBits));

// The item counts of each show in this version (the shows' art: sprites/shows/layout.json).
template <class Table>
LookCodeShow shapeOf(const char* name, const std::array<int, Table::kCount>& counts) {
  const auto& t = Table::get();
  // A list longer than Table::kCount does not compile, but a shorter one is filled up with zeros.
  // `garments` follows the table's rows, so the counts must be in that same order.
  LookCodeShow s{name, std::vector<int>(counts.begin(), counts.end()), {}};
  for (const auto& row : t.categories) s.garments.push_back(isGarmentCategory(t, row.category));
  return s;
}

// A letter of the code's alphabet, the lenient readings, or -1.
int digitValue(unsigned char c) {
  // Folding the case first lets the switch and the alphabet search deal with capitals only.
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {
    case 'I':
    case 'L':
      return 1;
    case 'O':
      return 0;
    case 'U':
      c = 'V';
      break;
    default:
      break;
  }
  const size_t at = kAlphabet.find(static_cast<char>(c));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool separator(unsigned char c) { return c == '-' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Devanagari is carried in the escape's values 0x180-0x1FF, which no other letter uses
// (a name holds nothing of Latin Extended-B).
constexpr uint32_t kDevanagari = 0x900, kDevanagariEnd = 0x980, kDevanagariValue = 0x180;

bool devanagariLetter(uint32_t cp) {
  // Letters, vowel signs and digits; not the dandas or the abbreviation sign.
  return cp >= kDevanagari && cp < kDevanagariEnd && cp != 0x964 && cp != 0x965 && cp != 0x970;
}

// The escape's value of an extended letter, and back.
uint32_t escapeValue(uint32_t cp) { return cp >= kDevanagari ? cp - kDevanagari + kDevanagariValue : cp; }
// U+0905 is carried as 0x185 and comes back as U+0905. Values outside the borrowed range pass
// through unchanged, so the caller still has to ask extendedLetter.
uint32_t escapedLetter(uint32_t v) {
  return v >= kDevanagariValue && v < kDevanagariValue + (kDevanagariEnd - kDevanagari) ? v - kDevanagariValue + kDevanagari : v;
}

// The letters beyond ASCII a name may hold: all fit the escape's 11 bits (see escapeValue).
bool extendedLetter(uint32_t cp) {
  // Apart from Devanagari the highest letter accepted here is U+06D3, 1747, below the 2048 values
  // of 11 bits. A range added above that needs a mapping of its own in escapeValue and
  // escapedLetter.
  if (devanagariLetter(cp)) return true;
  // Arabic letters, marks, Arabic-Indic digits and the letters of the languages written in it.
  if ((cp >= 0x621 && cp <= 0x63A) || (cp >= 0x641 && cp <= 0x652) || (cp >= 0x660 && cp <= 0x669) ||
      (cp >= 0x670 && cp <= 0x6D3))
    return true;
  if (cp >= 0xC0 && cp <= 0xFF) return cp != 0xD7 && cp != 0xF7;                  // Latin-1 letters, not × ÷
  if (cp >= 0x100 && cp <= 0x17F) return true;                                    // Latin Extended-A
  if (cp == 0x386 || (cp >= 0x388 && cp <= 0x38A) || cp == 0x38C) return true;    // Greek with tonos
  if ((cp >= 0x38E && cp <= 0x3A1) || (cp >= 0x3A3 && cp <= 0x3CE)) return true;  // Greek
  return cp >= 0x400 && cp <= 0x45F;                                              // Cyrillic
}

bool asciiNameChar(uint32_t cp) {
  return cp == ' ' || (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
}

// The character value of an ASCII name character (asciiNameChar).
int charValue(uint32_t cp) {
  // Each test leans on the ones before it and on the precondition: past the space, anything up to
  // '9' must be a digit. 'C' gives 11 + 2 = 13.
  if (cp == ' ') return 0;
  if (cp <= '9') return 1 + static_cast<int>(cp - '0');
  if (cp <= 'Z') return 11 + static_cast<int>(cp - 'A');
  return 37 + static_cast<int>(cp - 'a');
}

// The inverse of charValue for 0 to 62; kEscape must be handled by the caller, as it would come
// out as the character after 'z'.
uint32_t charOfValue(int v) {
  if (v == 0) return ' ';
  if (v <= 10) return static_cast<uint32_t>('0' + v - 1);
  if (v <= 36) return static_cast<uint32_t>('A' + v - 11);
  return static_cast<uint32_t>('a' + v - 37);
}

// The next code point of `s` from `i` (moved past it); -1 for a byte that does not start a
// well-formed, shortest UTF-8 sequence (then `i` moves one byte).
int64_t nextCodePoint(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // The bytes that follow the lead byte; the lead keeps 6 - more bits of the code point.
  const int more = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
  // A stray continuation byte, or a lead byte of 0xF8 and above, starts no sequence.
  if (more == 0) return -1;
  // The mask is 0x1F, 0x0F or 0x07 for one, two or three following bytes. For C3 A9 the lead gives
  // 3, and (3 << 6) | 0x29 is 0xE9.
  uint32_t cp = b & (0x3Fu >> more);
  // On failure reading resumes right behind the lead byte, so a good character after a broken lead
  // is not swallowed.
  const size_t start = i;
  for (int k = 0; k < more; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      i = start;
      return -1;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // Refuses a character spelled with more bytes than it needs (C1 81 would be 'A'), values beyond
  // Unicode and surrogate halves.
  if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    i = start;
    return -1;
  }
  return cp;
}

bool nameChar(uint32_t cp) { return asciiNameChar(cp) || extendedLetter(cp); }

// The code points of a valid name, or nullopt.
std::optional<std::vector<uint32_t>> nameCodePoints(std::string_view utf8) {
  std::vector<uint32_t> cps;
  size_t i = 0;
  while (i < utf8.size()) {
    // Tested before the next character is read, so exactly 12 pass and a 13th refuses the name. An
    // empty name is valid.
    if (cps.size() >= static_cast<size_t>(LookCode::kMaxNameLength)) return std::nullopt;
    const int64_t cp = nextCodePoint(utf8, i);
    if (cp < 0 || !nameChar(static_cast<uint32_t>(cp))) return std::nullopt;
    const bool space = cp == ' ';
    // Catches a leading space and a doubled one; a trailing space shows only after the loop.
    if (space && (cps.empty() || cps.back() == ' ')) return std::nullopt;
    cps.push_back(static_cast<uint32_t>(cp));
  }
  if (!cps.empty() && cps.back() == ' ') return std::nullopt;
  return cps;
}

class BitWriter {
 public:
  // Writes the low `width` bits, highest first: put(5, 4) adds 0101. Higher bits would be dropped
  // silently, so encode checks each range before it writes.
  void put(uint32_t value, int width) {
    for (int b = width - 1; b >= 0; --b) bits.push_back(((value >> b) & 1u) != 0);
  }
  std::vector<bool> bits;
};

// Reads fields off the bits; reading past the end fails every later read.
class BitReader {
 public:
  explicit BitReader(const std::vector<bool>& bits) : bits_(bits) {}
  bool get(int width, uint32_t& out) {
    // A failed read moves nothing and leaves `out` as it was; callers stop at the first failure.
    if (width > static_cast<int>(bits_.size() - pos_)) return false;
    out = 0;
    for (int b = 0; b < width; ++b) out = (out << 1) | (bits_[pos_++] ? 1u : 0u);
    return true;
  }
  size_t left() const { return bits_.size() - pos_; }
  bool restZero() const {
    return std::none_of(bits_.begin() + static_cast<std::ptrdiff_t>(pos_), bits_.end(), [](bool b) { return b; });
  }

 private:
  // A reference, not a copy: the bits must outlive the reader and stay unchanged while it reads.
  const std::vector<bool>& bits_;
  size_t pos_ = 0;
};

// `index` is set only when the show is found; it is the number the code carries for the show.
const LookCodeShow* findShow(const std::string& name, int& index) {
  const auto& all = LookCode::shows();
  for (size_t i = 0; i < all.size(); ++i)
    if (name == all[i].name) {
      index = static_cast<int>(i);
      return &all[i];
    }
  return nullptr;
}

// Returning nullopt_t lets encode set the reason and refuse in one statement; `why` may be null.
std::nullopt_t fail(std::string* why, const std::string& text) {
  if (why) *why = text;
  return std::nullopt;
}

// The digits that hold `bits` and their check.
size_t digitsFor(size_t bits) { return (bits + kCheckBits + kDigitBits - 1) / kDigitBits; }

size_t itemBits(const LookCodeShow& s) {
  size_t w = 0;
  // One value more than the items, for "nothing worn".
  for (int c : s.itemCounts) w += static_cast<size_t>(bitsFor(c + 1));
  return w;
}

constexpr size_t kFixedBits = kVersionBits + kShowBits + 1 + kAvatarBits + kNameLengthBits;

// The digits of a code with no challenge, nothing worn and no name. The 13-category shows need 15
// fixed and 52 item bits; with the check that is 83, which takes 17 digits.
size_t shortestDigits() {
  static const size_t n = [] {
    size_t least = SIZE_MAX;
    for (const auto& s : LookCode::shows()) least = std::min(least, kFixedBits + itemBits(s));
    return digitsFor(least);
  }();
  return n;
}

// The upper bound: a challenge, every garment worn with a swatch, and 12 escaped letters of 6 + 11
// bits each, which is 204 bits for the name alone.
size_t longestDigits() {
  static const size_t n = [] {
    size_t most = 0;
    for (const auto& s : LookCode::shows()) {
      size_t w = kFixedBits + LookCode::kChallengeBits + itemBits(s);
      for (bool garment : s.garments) w += garment ? kSwatchBits : 0;
      w += static_cast<size_t>(LookCode::kMaxNameLength) * (kCharBits + kCodePointBits);
      most = std::max(most, w);
    }
    return digitsFor(most);
  }();
  return n;
}

// The digits a version-1 code laid out as `bits` says it has, read off its length-bearing
// fields alone (no value checked); nullopt when its head is not one this game reads. Tells a
// digit left out or added from a mistyped one when the check fails.
std::optional<size_t> laidOutDigits(const std::vector<bool>& bits) {
  BitReader in(bits);
  uint32_t v = 0;
  if (!in.get(kVersionBits, v) || v != static_cast<uint32_t>(LookCode::kVersion)) return std::nullopt;
  if (!in.get(kShowBits, v) || v >= LookCode::shows().size()) return std::nullopt;
  const LookCodeShow& show = LookCode::shows()[v];
  // As the largest size_t it compares above any real digit count, so checkFault answers too short.
  const size_t past = SIZE_MAX;  // the layout runs past the digits there are
  // The order of the tests matters: the challenge bits are read only when the flag just read into
  // `v` is set.
  if (!in.get(1, v) || (v && !in.get(LookCode::kChallengeBits, v)) || !in.get(kAvatarBits, v)) return past;
  for (size_t c = 0; c < show.itemCounts.size(); ++c) {
    if (!in.get(bitsFor(show.itemCounts[c] + 1), v)) return past;
    if (v != 0 && show.garments[c] && !in.get(kSwatchBits, v)) return past;
  }
  if (!in.get(kNameLengthBits, v)) return past;
  if (v > static_cast<uint32_t>(LookCode::kMaxNameLength)) return std::nullopt;
  // The length is copied because `v` is overwritten by each character.
  for (uint32_t k = 0, length = v; k < length; ++k) {
    if (!in.get(kCharBits, v)) return past;
    if (v == kEscape && !in.get(kCodePointBits, v)) return past;
  }
  // The bits read so far are the fields without padding or check; digitsFor adds both, so 67 bits
  // give 17 digits.
  return digitsFor(bits.size() - in.left());
}

// The fault of a code whose check failed: too short or too long when its own layout says so.
LookCodeFault checkFault(std::string_view text) {
  std::vector<uint8_t> values;
  // The result can be ignored: unseal has already accepted the digits of this same text.
  LookCode::digits(text, values);
  std::vector<bool> bits;
  for (uint8_t d : values)
    for (int b = kDigitBits - 1; b >= 0; --b) bits.push_back(((d >> b) & 1) != 0);
  const auto laidOut = laidOutDigits(bits);
  // With an unreadable head or a fitting length there is no sign of a lost digit. A layout of 20
  // digits in a text of 19 is too short, one of 18 too long.
  if (!laidOut || *laidOut == values.size()) return LookCodeFault::mistyped;
  return *laidOut > values.size() ? LookCodeFault::tooShort : LookCodeFault::tooLong;
}

}  // namespace

std::string LookCodeReading::reason() const {
  switch (fault) {
    case LookCodeFault::none:
      return {};
    case LookCodeFault::empty:
      return eng::tr("there is no code to read");
    case LookCodeFault::tooLong:
      return eng::tr("the code is too long");
    case LookCodeFault::tooShort:
      return eng::tr("the code is too short");
    case LookCodeFault::notADigit:
      return eng::tr("a code has only letters and digits");
    case LookCodeFault::mistyped:
      return eng::tr("a letter of the code was mistyped (the check does not match)");
    case LookCodeFault::notALookCode:
      return eng::tr("this is not a look code");
    case LookCodeFault::newerVersion:
      return eng::tr("made by a newer version of the game");
    case LookCodeFault::unknownShow:
      return eng::tr("this code is for a show that does not exist");
    case LookCodeFault::unknownChallenge:
      return eng::tr("this code is for a challenge that does not exist");
    case LookCodeFault::unknownAvatar:
      return eng::tr("this code has an avatar that does not exist");
    case LookCodeFault::unknownItem:
      return eng::tr("this code has an item the show does not have");
    case LookCodeFault::unknownSwatch:
      return eng::tr("this code has a colour that does not exist");
    case LookCodeFault::nameTooLong:
      // The 12 is spelled out in the text and has to follow kMaxNameLength.
      return eng::tr("the name in the code is longer than 12 characters");
    case LookCodeFault::nameCharacters:
      return eng::tr("the name in the code has characters a name may not have");
  }
  // The switch has no default; this answers for a value outside the enumerators.
  return eng::tr("this is not a look code");
}

const std::vector<LookCodeShow>& LookCode::shows() {
  // Built once, on first use. A show's position is the number written into codes, so reordering
  // the rows would make existing codes name another show. The 2-bit field has room for four shows;
  // number 3 is refused as unknown now.
  static const std::vector<LookCodeShow> all = [] {
    std::vector<LookCodeShow> s;
    s.push_back(shapeOf<FancyDressTable>("FancyDressShow", {13, 13, 13, 13, 13, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}));
    s.push_back(shapeOf<CasualTable>("CasualLook", {13, 13, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}));
    s.push_back(shapeOf<BoneFireTable>("BoneFireLook", {13, 13, 13, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}));
    return s;
  }();
  return all;
}

bool LookCode::validName(std::string_view utf8) { return nameCodePoints(utf8).has_value(); }

std::string LookCode::cleanName(std::string_view utf8) {
  std::string out;
  int count = 0;
  bool spacePending = false;
  size_t i = 0;
  while (i < utf8.size() && count < kMaxNameLength) {
    const int64_t cp = nextCodePoint(utf8, i);
    if (cp < 0 || !nameChar(static_cast<uint32_t>(cp))) continue;
    if (cp == ' ') {
      // A space is only remembered, and only after a first character. Runs shrink to one and
      // trailing spaces are never written: " a ! b " becomes "a b".
      spacePending = count > 0;
      continue;
    }
    if (spacePending) {
      // With 11 characters kept, a space would be the 12th and last, so the name ends at 11. With
      // 10 kept, the space and one more letter still fit.
      if (count + 1 >= kMaxNameLength) break;  // a space with no room for a letter after it
      out += ' ';
      ++count;
      spacePending = false;
    }
    eng::utf8Append(out, static_cast<uint32_t>(cp));
    ++count;
  }
  return out;
}

uint16_t LookCode::checksum(const std::vector<bool>& bits, size_t count) {
  count = std::min(count, bits.size());
  uint16_t crc = 0xFFFF;
  for (size_t at = 0; at < count; at += 8) {
    unsigned byte = 0;
    // Missing bits of the last byte count as zeros: 69 bits make 9 bytes, the last with 5 real
    // bits.
    for (size_t b = 0; b < 8; ++b) byte = (byte << 1) | (at + b < count && bits[at + b] ? 1u : 0u);
    crc = static_cast<uint16_t>(crc ^ (byte << 8));
    // When the bit shifted out is set, the polynomial is mixed in; the cast keeps the value at 16
    // bits.
    for (int k = 0; k < 8; ++k) crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  return crc;
}

std::string LookCode::seal(std::vector<bool> bits) {
  while ((bits.size() + kCheckBits) % kDigitBits != 0) bits.push_back(false);
  // Taken after the padding, so the check covers it, and before its own bits are added. A body of
  // 67 bits gets two zeros, and 69 + 16 = 85 bits are 17 whole digits.
  const uint16_t check = checksum(bits, bits.size());
  for (int b = kCheckBits - 1; b >= 0; --b) bits.push_back(((check >> b) & 1) != 0);
  std::string out;
  for (size_t at = 0; at < bits.size(); at += kDigitBits) {
    // The dash goes in front of a new group, so none ends the code: 17 digits are split 5-5-5-2.
    if (at > 0 && (at / kDigitBits) % kGroup == 0) out += '-';
    unsigned v = 0;
    for (size_t b = 0; b < static_cast<size_t>(kDigitBits); ++b) v = (v << 1) | (bits[at + b] ? 1u : 0u);
    out += kAlphabet[v];
  }
  return out;
}

LookCodeFault LookCode::digits(std::string_view text, std::vector<uint8_t>& out) {
  out.clear();
  // Bounds the raw text, because separators do not count towards the digit limit below.
  if (text.size() > kMaxTextLength) return LookCodeFault::tooLong;
  for (unsigned char c : text) {
    if (separator(c)) continue;
    const int v = digitValue(c);
    if (v < 0) return LookCodeFault::notADigit;
    if (out.size() >= longestDigits()) return LookCodeFault::tooLong;
    out.push_back(static_cast<uint8_t>(v));
  }
  // A text of nothing but separators is empty too.
  return out.empty() ? LookCodeFault::empty : LookCodeFault::none;
}

LookCodeFault LookCode::unseal(std::string_view text, std::vector<bool>& bits) {
  bits.clear();
  std::vector<uint8_t> values;
  if (const LookCodeFault f = digits(text, values); f != LookCodeFault::none) return f;
  // This also keeps the subtraction of kCheckBits below from wrapping around.
  if (values.size() < shortestDigits()) return LookCodeFault::tooShort;
  for (uint8_t v : values)
    for (int b = kDigitBits - 1; b >= 0; --b) bits.push_back(((v >> b) & 1) != 0);
  const size_t body = bits.size() - kCheckBits;
  uint16_t check = 0;
  for (size_t b = body; b < bits.size(); ++b) check = static_cast<uint16_t>((check << 1) | (bits[b] ? 1 : 0));
  if (checksum(bits, body) != check) {
    // On a failed check the caller gets no bits, so it cannot read fields from them by mistake.
    bits.clear();
    return LookCodeFault::mistyped;
  }
  bits.resize(body);
  return LookCodeFault::none;
}

std::optional<std::string> LookCode::encode(const SharedLook& look, std::string* why) {
  int index = 0;
  const LookCodeShow* show = findShow(look.show, index);
  if (!show) return fail(why, "there is no show " + look.show);
  if (look.pieces.size() != show->itemCounts.size())
    return fail(why, look.show + " has " + std::to_string(show->itemCounts.size()) + " categories, the look " +
                         std::to_string(look.pieces.size()));
  // Any id that fits the 10 bits is taken here; whether the challenge exists is for decode's
  // `challengeCount` to say.
  if (look.challenge && (*look.challenge < 0 || *look.challenge >= (1 << kChallengeBits)))
    return fail(why, "there is no challenge " + std::to_string(*look.challenge));
  if (look.avatar < 0 || look.avatar >= kAvatarCount) return fail(why, "there is no avatar " + std::to_string(look.avatar));
  const auto name = nameCodePoints(look.name);
  if (!name) return fail(why, "the name is not one a code may carry");

  BitWriter w;
  w.put(kVersion, kVersionBits);
  w.put(static_cast<uint32_t>(index), kShowBits);
  w.put(look.challenge ? 1 : 0, 1);
  if (look.challenge) w.put(static_cast<uint32_t>(*look.challenge), kChallengeBits);
  w.put(static_cast<uint32_t>(look.avatar), kAvatarBits);
  for (size_t c = 0; c < look.pieces.size(); ++c) {
    const WornPiece& p = look.pieces[c];
    const int count = show->itemCounts[c];
    if (p.item < -1 || p.item >= count)
      return fail(why, "category " + std::to_string(c) + " has no item " + std::to_string(p.item));
    // Shifted by one so that -1, nothing worn, becomes 0; item 12 is written as 13.
    w.put(static_cast<uint32_t>(p.item + 1), bitsFor(count + 1));
    // No swatch follows here, and the piece's colour is not even checked. The readers skip on the
    // same condition; otherwise all later fields would shift.
    if (p.item < 0 || !show->garments[c]) continue;
    if (p.colour < 0 || p.colour >= kSwatchCount) return fail(why, "there is no swatch " + std::to_string(p.colour));
    w.put(static_cast<uint32_t>(p.colour), kSwatchBits);
  }
  // Counts code points, not bytes, as the reader loops once per character.
  w.put(static_cast<uint32_t>(name->size()), kNameLengthBits);
  for (uint32_t cp : *name) {
    if (asciiNameChar(cp)) {
      w.put(static_cast<uint32_t>(charValue(cp)), kCharBits);
    } else {
      // A letter such as U+00E9 takes 17 bits: 63, then 0xE9.
      w.put(kEscape, kCharBits);
      w.put(escapeValue(cp), kCodePointBits);
    }
  }
  return seal(std::move(w.bits));
}

LookCodeReading LookCode::decode(std::string_view text, int challengeCount) {
  std::vector<bool> bits;
  LookCodeReading r;
  // Drops any look and sets the fault, so a refusal never carries a half-read look.
  auto refuse = [&](LookCodeFault f) {
    r.look.reset();
    r.fault = f;
    return r;
  };
  if (const LookCodeFault f = unseal(text, bits); f != LookCodeFault::none)
    return refuse(f == LookCodeFault::mistyped ? checkFault(text) : f);
  BitReader in(bits);
  uint32_t v = 0;
  if (!in.get(kVersionBits, v)) return refuse(LookCodeFault::tooShort);
  if (v == 0) return refuse(LookCodeFault::notALookCode);
  // Later fields are not touched, since another version may lay them out differently.
  if (v > static_cast<uint32_t>(kVersion)) return refuse(LookCodeFault::newerVersion);
  if (!in.get(kShowBits, v)) return refuse(LookCodeFault::tooShort);
  if (v >= shows().size()) return refuse(LookCodeFault::unknownShow);
  const LookCodeShow& show = shows()[v];
  SharedLook look;
  look.show = show.name;
  if (!in.get(1, v)) return refuse(LookCodeFault::tooShort);
  if (v) {
    if (!in.get(kChallengeBits, v)) return refuse(LookCodeFault::tooShort);
    // With the default `challengeCount` of 0, every code that names a challenge is refused.
    if (static_cast<int>(v) >= challengeCount) return refuse(LookCodeFault::unknownChallenge);
    look.challenge = static_cast<int>(v);
  }
  if (!in.get(kAvatarBits, v)) return refuse(LookCodeFault::tooShort);
  if (static_cast<int>(v) >= kAvatarCount) return refuse(LookCodeFault::unknownAvatar);
  look.avatar = static_cast<int>(v);
  look.pieces.resize(show.itemCounts.size());
  for (size_t c = 0; c < show.itemCounts.size(); ++c) {
    if (!in.get(bitsFor(show.itemCounts[c] + 1), v)) return refuse(LookCodeFault::tooShort);
    // The field is often wider than needed: with 13 items, 13 means item 12, while 14 and 15 are
    // refused.
    if (static_cast<int>(v) > show.itemCounts[c]) return refuse(LookCodeFault::unknownItem);
    look.pieces[c].item = static_cast<int>(v) - 1;
    if (v == 0 || !show.garments[c]) continue;
    if (!in.get(kSwatchBits, v)) return refuse(LookCodeFault::tooShort);
    if (static_cast<int>(v) >= kSwatchCount) return refuse(LookCodeFault::unknownSwatch);
    look.pieces[c].colour = static_cast<int>(v);
  }
  if (!in.get(kNameLengthBits, v)) return refuse(LookCodeFault::tooShort);
  if (static_cast<int>(v) > kMaxNameLength) return refuse(LookCodeFault::nameTooLong);
  const uint32_t length = v;
  for (uint32_t k = 0; k < length; ++k) {
    if (!in.get(kCharBits, v)) return refuse(LookCodeFault::tooShort);
    if (v == kEscape) {
      if (!in.get(kCodePointBits, v)) return refuse(LookCodeFault::tooShort);
      v = escapedLetter(v);
      // An ASCII letter behind an escape is refused here as well, which keeps one spelling for
      // each name.
      if (!extendedLetter(v)) return refuse(LookCodeFault::nameCharacters);
    } else {
      v = charOfValue(static_cast<int>(v));
    }
    eng::utf8Append(look.name, v);
  }
  if (!validName(look.name)) return refuse(LookCodeFault::nameCharacters);  // the spaces
  // Padding is at most four bits, so a whole digit left over means the code has more than its
  // fields account for.
  if (in.left() >= static_cast<size_t>(kDigitBits)) return refuse(LookCodeFault::tooLong);
  // Set padding bits would be a second spelling of the same look.
  if (!in.restZero()) return refuse(LookCodeFault::notALookCode);
  r.look = std::move(look);
  return r;
}

}  // namespace game
