// The look code: every item of every show, the swatches, challenges, avatars and names come
// back as they went in; reading is lenient about case, separators and the left-out letters;
// hostile codes (cut, mistyped, forged with a fresh check, another show's items, a newer
// version, junk) are refused with their reason; the codec's counts are the game's data.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/core/json.h"
#include "shows/look_code.h"
#include "shows/show_tables.h"

namespace {

using namespace std::string_literals;
using game::LookCode;
using game::LookCodeFault;
using game::SharedLook;
using game::WornLook;

// The 32 digits of the code, five bits each. I, L, O and U are absent, which is why the reading
// test can map them to 1, 1, 0 and V.
constexpr const char* kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// A look of `show` wearing the first item of every category.
SharedLook fullLook(const game::LookCodeShow& show, std::string name = "Sophie") {
  // Fields are filled by position: show, pieces, challenge, avatar, name. The avatar is 3 rather
  // than 0, so an avatar lost on the way shows up in the comparison.
  SharedLook look{show.name, WornLook(show.itemCounts.size()), std::nullopt, 3, std::move(name)};
  for (auto& p : look.pieces) p.item = 0;
  return look;
}

// Relies on a default piece being nothing worn, item -1, so a test sets just the pieces it cares
// about.
SharedLook emptyLook(const game::LookCodeShow& show) {
  SharedLook look{show.name, WornLook(show.itemCounts.size()), std::nullopt, 0, ""};
  return look;
}

// Returns a reference into the list shows() hands out, so callers can read counts and garments
// without copying. An unknown name throws, because ASSERT_ macros need a function that returns
// void.
const game::LookCodeShow& showNamed(const std::string& name) {
  for (const auto& s : LookCode::shows())
    if (name == s.name) return s;
  throw std::runtime_error("no show " + name);
}

// A refused look is reported here with its reason and then yields an empty string, so the caller
// carries on and its own decode fails as well.
std::string encoded(const SharedLook& look) {
  std::string why;
  auto code = LookCode::encode(look, &why);
  EXPECT_TRUE(code.has_value()) << why;
  return code.value_or("");
}

// Compares the whole look, not single fields. With the default challengeCount of 0 no challenge is
// known, so a look carrying challenge id n needs a count above n. The ASSERT leaves just this
// helper; the calling loop goes on with its next look.
void expectRoundTrip(const SharedLook& look, int challengeCount = 0) {
  const std::string code = encoded(look);
  const auto back = LookCode::decode(code, challengeCount);
  ASSERT_TRUE(back.look.has_value()) << code << ": " << back.reason();
  EXPECT_EQ(*back.look, look) << code;
}

// Bits written field by field, most significant first, to forge codes with a good check.
struct Bits {
  // Body bits without padding or check; sealed() leaves both to LookCode::seal.
  std::vector<bool> bits;
  Bits& put(uint32_t value, int width) {
    // Pushes exactly `width` bits, so put(5, 10) gives 0000000101. Higher bits of a value that
    // does not fit are dropped silently: put(16, 4) writes 0000.
    for (int b = width - 1; b >= 0; --b) bits.push_back(((value >> b) & 1u) != 0);
    return *this;
  }
  std::string sealed() const { return LookCode::seal(bits); }
};

// The head of a version-1 code: version, show, no challenge, avatar 0.
Bits head(uint32_t show, uint32_t version = 1) { return Bits().put(version, 5).put(show, 2).put(0, 1).put(0, 3); }

// Nothing worn in `count` categories of 4-bit items.
Bits& nothingWorn(Bits& b, int count) {
  // An item is stored as its index plus one, so 0 means nothing worn and no swatch bits follow it.
  // The caller must pass the categories still to be written, or the name length after them is read
  // from the wrong place.
  for (int c = 0; c < count; ++c) b.put(0, 4);
  return b;
}

TEST(LookCodeTest, EveryItemOfEveryShowComesBack) {
  for (const auto& show : LookCode::shows()) {
    SCOPED_TRACE(show.name);
    for (size_t c = 0; c < show.itemCounts.size(); ++c) {
      SCOPED_TRACE(c);
      // Starts at -1, nothing worn, and ends at the last item. Each item is tried alone and then
      // among worn pieces, because a worn garment adds three swatch bits and shifts the fields
      // behind it.
      for (int item = -1; item < show.itemCounts[c]; ++item) {
        SharedLook look = emptyLook(show);
        look.pieces[c].item = item;
        expectRoundTrip(look);
        look = fullLook(show);
        look.pieces[c].item = item;
        expectRoundTrip(look);
      }
    }
  }
}

TEST(LookCodeTest, EverySwatchOfEveryGarmentComesBack) {
  int garments = 0;
  for (const auto& show : LookCode::shows()) {
    for (size_t c = 0; c < show.itemCounts.size(); ++c) {
      // Categories that take no colour have no swatch field, so there is nothing to bring back for
      // them.
      if (!show.garments[c]) continue;
      ++garments;
      for (int swatch = 0; swatch < game::kSwatchCount; ++swatch) {
        SharedLook look = fullLook(show);
        // Pairs the category's last item with each swatch, so the highest item value and the
        // swatch bits behind it are tested together.
        look.pieces[c] = {show.itemCounts[c] - 1, swatch};
        expectRoundTrip(look);
      }
    }
  }
  // Without this the test would pass with nothing checked if no category were marked as a garment.
  EXPECT_GT(garments, 0);
}

TEST(LookCodeTest, ASwatchWithoutAGarmentWornIsNotCarried) {
  const auto& fancy = showNamed("FancyDressShow");
  // The two pieces below rest on these flags: category 0 takes a colour and category 5 does not.
  ASSERT_TRUE(fancy.garments[0]);
  ASSERT_FALSE(fancy.garments[5]);
  SharedLook look = emptyLook(fancy);
  look.pieces[0].colour = 4;  // no ball dress worn
  look.pieces[5] = {2, 6};    // hair takes no colour
  // Encoding accepts the needless swatches and drops them, so the look read back differs from the
  // one put in. That is why the pieces are compared by hand here and not through expectRoundTrip.
  const auto back = LookCode::decode(encoded(look));
  ASSERT_TRUE(back.look);
  EXPECT_EQ(back.look->pieces[0], (game::WornPiece{-1, 0}));
  EXPECT_EQ(back.look->pieces[5], (game::WornPiece{2, 0}));
}

TEST(LookCodeTest, ChallengesAvatarsAndNamesComeBack) {
  const auto& casual = showNamed("CasualLook");
  for (int avatar = 0; avatar < LookCode::kAvatarCount; ++avatar) {
    SharedLook look = fullLook(casual);
    look.avatar = avatar;
    expectRoundTrip(look);
  }
  // 1023 is the highest id that fits ten bits, and 517 (1000000101) sets both ends of the field.
  // The count of 1024 makes every one of these ids known to the reader.
  for (int challenge : {0, 1, 517, 1023}) {
    SharedLook look = fullLook(casual);
    look.challenge = challenge;
    expectRoundTrip(look, 1024);
  }
  for (const char* name : {"", "A", "Mia Rose", "Zoë", "Ελένη", "Анна Мария", "Łucja Żak", "ÀÿĀſΆώЀџ", "123456789012",
                           "Ωmega Ωmega ", "ЖЖЖЖЖЖЖЖЖЖЖЖ", "سارة", "نُور ١٢", "ۓءي", "प्रिया राज", "ऀॿ", "ॿॿॿॿॿॿॿॿॿॿॿॿ"}) {
    // encode refuses a name that breaks the rules, so each goes through cleanName first. It
    // matters for the name ending in a space: its twelve characters become eleven.
    const std::string clean = LookCode::cleanName(name);
    expectRoundTrip(fullLook(casual, clean));
  }
}

TEST(LookCodeTest, TheCodeIsShortGroupedAndInTheAlphabet) {
  // A full look (one dress and every other category) with a six-letter name reads in about
  // thirty characters.
  const auto& fancy = showNamed("FancyDressShow");
  // fullLook puts on every category at once, so the loop below takes off all garments but the one
  // in category 0.
  SharedLook look = fullLook(fancy);
  for (size_t c = 1; c < fancy.itemCounts.size(); ++c)
    if (fancy.garments[c]) look.pieces[c].item = -1;
  const std::string code = encoded(look);
  // 32 characters are 27 digits and the 5 hyphens between their groups.
  EXPECT_LE(code.size(), 32u) << code;
  EXPECT_EQ(code[0], '1') << "the version is the first digit";
  for (size_t i = 0; i < code.size(); ++i) {
    // Groups are five digits long, so hyphens stand at indexes 5, 11, 17 and so on.
    if ((i + 1) % 6 == 0)
      EXPECT_EQ(code[i], '-') << code;
    else
      EXPECT_NE(std::string(kAlphabet).find(code[i]), std::string::npos) << code;
  }
  // Hyphens go between groups, not after them, so a code whose digits divide evenly by five must
  // still end in a digit.
  EXPECT_NE(code.back(), '-');
}

TEST(LookCodeTest, ReadingIgnoresCaseSeparatorsAndTheLeftOutLetters) {
  const SharedLook look = fullLook(showNamed("BoneFireLook"), "Ana");
  const std::string code = encoded(look);
  std::string lower, bare, spaced;
  for (char c : code) {
    // The cast matters because std::tolower is undefined for a negative char.
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c != '-') bare += c;
    // Puts a hyphen after every digit and turns each real hyphen into a space and a tab, so
    // separators turn up in odd places, in runs and at the end.
    spaced += c == '-' ? std::string(" \t") : std::string(1, c) + "-";
  }
  // I and L read as 1, O as 0, U as V.
  std::string misread = code;
  for (char& c : misread) c = c == '1' ? 'l' : c == '0' ? 'O' : c == 'V' ? 'u' : c;
  for (const std::string& text : {lower, bare, spaced, "  " + code + "\n", misread}) {
    const auto back = LookCode::decode(text);
    ASSERT_TRUE(back.look) << text << ": " << back.reason();
    EXPECT_EQ(*back.look, look) << text;
  }
}

TEST(LookCodeTest, EveryOneCharacterChangeIsCaught) {
  const std::string code = encoded(fullLook(showNamed("FancyDressShow"), "Mia"));
  for (size_t i = 0; i < code.size(); ++i) {
    if (code[i] == '-') continue;
    // Tries all 31 other digits at each place, the check digits included.
    for (const char* d = kAlphabet; *d; ++d) {
      if (*d == code[i]) continue;
      std::string changed = code;
      changed[i] = *d;
      // A change to a field that sets the layout's length reads as a digit left out or added.
      const auto r = LookCode::decode(changed);
      EXPECT_FALSE(r.look.has_value()) << changed;
      // These are the only faults allowed, which fixes an order inside decode: the check comes
      // before the fields are judged. Changing the first digit from 1 to 2 must read as a typing
      // error, not as a newer version.
      EXPECT_TRUE(r.fault == LookCodeFault::mistyped || r.fault == LookCodeFault::tooShort || r.fault == LookCodeFault::tooLong)
          << changed << ": " << r.reason();
    }
  }
}

struct HostileCase {
  const char* what;
  std::string text;
  LookCodeFault fault;
  // How many challenges the reader knows; ids from 0 up to one below it are accepted.
  int challengeCount = 0;
};

std::vector<HostileCase> hostileCases() {
  const auto& fancy = showNamed("FancyDressShow");
  const auto& casual = showNamed("CasualLook");
  const auto& bonfire = showNamed("BoneFireLook");
  const std::string good = encoded(fullLook(fancy, "Mia"));
  std::vector<bool> body;
  // Opens a good code into its bits, so the cases below can alter one field and seal it again. The
  // check then matches, and the refusal has to come from the field itself.
  EXPECT_EQ(LookCode::unseal(good, body), LookCodeFault::none);
  // Overwrites `width` bits starting at `from`, most significant first; it does not invert them.
  // In this body the version is at 0, the show at 5, the challenge flag at 7, the avatar at 8 and
  // the first item at 11.
  auto flipped = [&](size_t from, uint32_t value, int width) {
    std::vector<bool> b = body;
    for (int k = 0; k < width; ++k) b[from + static_cast<size_t>(k)] = ((value >> (width - 1 - k)) & 1u) != 0;
    return LookCode::seal(b);
  };
  // The length is passed apart from the characters, so a code can claim more letters than it
  // carries.
  auto name = [&](std::initializer_list<uint32_t> chars, uint32_t length) {
    Bits b = head(1);
    nothingWorn(b, static_cast<int>(casual.itemCounts.size())).put(length, 4);
    // Common characters take six bits. The value 63 marks an escape, followed by the character in
    // eleven bits, so 'A' (65) given here is written escaped although it has a short form.
    for (uint32_t c : chars) c > 63 ? b.put(63, 6).put(c, 11) : b.put(c, 6);
    return b.sealed();
  };
  // BoneFire's Maxi (category 2) has 13 items, Casual's Hair (category 2) 12: the last Maxi
  // read as Casual's is past the end.
  Bits otherShow = head(2);
  // The stored 13 is item 12, the last of 13. Casual's 12 items end at 11, so the same bits are
  // out of range there.
  otherShow.put(0, 4).put(0, 4).put(13, 4);
  // A worn garment must carry its swatch bits, otherwise every later field would be read three
  // bits early.
  if (bonfire.garments[2]) otherShow.put(0, 3);
  nothingWorn(otherShow, static_cast<int>(bonfire.itemCounts.size()) - 3).put(0, 4);
  // Proves the bits are valid before the show is changed, so the later refusal can be put down to
  // the show alone.
  EXPECT_TRUE(LookCode::decode(otherShow.sealed()).look.has_value()) << "a good BoneFire look";
  // Works on a copy, leaving otherShow as it was. Only the show field differs.
  std::vector<bool> moved = otherShow.bits;
  moved[5] = false;  // show 2 (0b10) becomes show 1 (0b01)
  moved[6] = true;
  // Challenge 5.
  Bits challenged = Bits().put(1, 5).put(1, 2).put(1, 1).put(5, 10).put(0, 3);
  nothingWorn(challenged, static_cast<int>(casual.itemCounts.size())).put(0, 4);
  Bits padded = head(1);
  nothingWorn(padded, static_cast<int>(casual.itemCounts.size())).put(0, 4);
  Bits longer = padded;
  // Five zero bits are one whole digit more than the layout needs, which is refused even though
  // they are all zero.
  longer.put(0, 5);
  // Pads by hand until body and 16-bit check fill whole digits, then sets the last padding bit.
  // With 13 categories the body is 11 + 52 + 4 = 67 bits; 67 + 16 = 83, so two bits of padding
  // bring it to 85, or 17 digits.
  std::vector<bool> dirty = padded.bits;
  while ((dirty.size() + 16) % 5 != 0) dirty.push_back(false);
  dirty.back() = true;
  // Hyphens are removed so that cutting at half the length cuts half the digits.
  const std::string digitsOnly = [&] {
    std::string s;
    for (char c : good)
      if (c != '-') s += c;
    return s;
  }();

  // Text cases change the characters and leave the check stale; sealed cases carry a matching
  // check. The replacement digits switch between 7 and 8 so that they always differ from the
  // original. The 400 letters A would start with version 10, yet must be called too long, so
  // length is judged before version. The NUL is added as a one-character std::string because a
  // plain literal would end at it.
  return {
      {"empty", "", LookCodeFault::empty},
      {"separators only", " - -\n", LookCodeFault::empty},
      {"a few digits", "1A2B", LookCodeFault::tooShort},
      {"cut to half", digitsOnly.substr(0, digitsOnly.size() / 2), LookCodeFault::tooShort},
      {"last digit cut", good.substr(0, good.size() - 1), LookCodeFault::tooShort},
      {"a check digit left out", good.substr(0, good.size() - 3) + good.substr(good.size() - 2), LookCodeFault::tooShort},
      {"a digit added", good + "7", LookCodeFault::tooLong},
      {"the last digit changed", good.substr(0, good.size() - 1) + (good.back() == '7' ? "8" : "7"), LookCodeFault::mistyped},
      {"an item digit changed", good.substr(0, 3) + (good[3] == '7' ? "8" : "7") + good.substr(4), LookCodeFault::mistyped},
      {"very long", std::string(400, 'A'), LookCodeFault::tooLong},
      {"more digits than any look", std::string(100, '1'), LookCodeFault::tooLong},
      {"non-ASCII letter", "1ÄBC-" + good, LookCodeFault::notADigit},
      {"an emoji", good + "😀", LookCodeFault::notADigit},
      {"a NUL byte", good.substr(0, 3) + std::string(1, '\0') + good.substr(3), LookCodeFault::notADigit},
      {"the link around it", "#duel=" + good, LookCodeFault::notADigit},
      {"item past the category, check recomputed", flipped(11, 15, 4), LookCodeFault::unknownItem},
      {"item just past the category", flipped(11, 14, 4), LookCodeFault::unknownItem},
      {"another show's item", LookCode::seal(moved), LookCodeFault::unknownItem},
      {"a show that does not exist", flipped(5, 3, 2), LookCodeFault::unknownShow},
      {"a newer version", flipped(0, 2, 5), LookCodeFault::newerVersion},
      {"the newest version there can be", flipped(0, 31, 5), LookCodeFault::newerVersion},
      {"version 0", flipped(0, 0, 5), LookCodeFault::notALookCode},
      {"a challenge unknown here", challenged.sealed(), LookCodeFault::unknownChallenge},
      {"a challenge past the known ones", challenged.sealed(), LookCodeFault::unknownChallenge, 5},
      {"a name of 13", name({11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}, 13), LookCodeFault::nameTooLong},
      {"a name of 15", name({}, 15), LookCodeFault::nameTooLong},
      {"a name cut short", name({11, 11}, 5), LookCodeFault::tooShort},
      {"a plain letter escaped", name({'A'}, 1), LookCodeFault::nameCharacters},
      {"a sign escaped", name({0xD7}, 1), LookCodeFault::nameCharacters},
      {"a Hebrew letter", name({0x5D0}, 1), LookCodeFault::nameCharacters},
      {"a letter of Latin Extended-B past the Devanagari values", name({0x200}, 1), LookCodeFault::nameCharacters},
      {"an Arabic question mark", name({0x61F}, 1), LookCodeFault::nameCharacters},
      {"a leading space", name({0, 11}, 2), LookCodeFault::nameCharacters},
      {"a trailing space", name({11, 0}, 2), LookCodeFault::nameCharacters},
      {"two spaces", name({11, 0, 0, 11}, 4), LookCodeFault::nameCharacters},
      {"only a space", name({0}, 1), LookCodeFault::nameCharacters},
      {"a digit of padding too many", LookCode::seal(longer.bits), LookCodeFault::tooLong},
      {"padding that is not zero", LookCode::seal(dirty), LookCodeFault::notALookCode},
  };
}

TEST(LookCodeTest, HostileCodesAreRefusedWithTheirReason) {
  for (const auto& c : hostileCases()) {
    SCOPED_TRACE(c.what);
    const auto r = LookCode::decode(c.text, c.challengeCount);
    EXPECT_EQ(r.fault, c.fault) << c.text << ": " << r.reason();
    EXPECT_FALSE(r.look.has_value());
    // Every fault in the table must have words to show the player; an empty reason is kept for
    // success.
    EXPECT_NE(std::string(r.reason()), "");
  }
}

TEST(LookCodeTest, TheReasonsSayWhatIsWrong) {
  const std::map<LookCodeFault, std::string> reasons = {
      {LookCodeFault::tooShort, "the code is too short"},
      {LookCodeFault::mistyped, "a letter of the code was mistyped (the check does not match)"},
      {LookCodeFault::unknownShow, "this code is for a show that does not exist"},
      {LookCodeFault::newerVersion, "made by a newer version of the game"},
  };
  // Built from a fault alone, with no code behind it, so the wording can depend on nothing but the
  // fault.
  for (const auto& [fault, text] : reasons) EXPECT_EQ((game::LookCodeReading{std::nullopt, fault}.reason()), text);
  EXPECT_EQ(std::string(game::LookCodeReading{}.reason()), "");
}

TEST(LookCodeTest, AKnownChallengeIsTaken) {
  SharedLook look = fullLook(showNamed("CasualLook"));
  look.challenge = 4;
  const std::string code = encoded(look);
  // With 5 challenges known the ids run from 0 to 4, so 4 is the last one taken. With 4 known the
  // same code is refused.
  EXPECT_EQ(LookCode::decode(code, 5).look, look);
  EXPECT_EQ(LookCode::decode(code, 4).fault, LookCodeFault::unknownChallenge);
}

TEST(LookCodeTest, ALookThatDoesNotFitItsShowMakesNoCode) {
  const auto& casual = showNamed("CasualLook");
  struct Case {
    const char* what;
    std::function<void(SharedLook&)> change;
  };
  // Each change spoils one thing in a look that otherwise encodes, mostly by the smallest step
  // over a limit: -2 is just below the -1 for nothing worn, and the long name has 13 letters where
  // 12 are allowed.
  const std::vector<Case> cases = {
      {"unknown show", [](SharedLook& l) { l.show = "NoSuchShow"; }},
      {"a category short", [](SharedLook& l) { l.pieces.pop_back(); }},
      {"a category too many", [](SharedLook& l) { l.pieces.push_back({}); }},
      {"item past the category", [&](SharedLook& l) { l.pieces[2].item = casual.itemCounts[2]; }},
      {"negative item", [](SharedLook& l) { l.pieces[3].item = -2; }},
      {"swatch past the last", [](SharedLook& l) { l.pieces[0].colour = game::kSwatchCount; }},
      {"negative swatch", [](SharedLook& l) { l.pieces[0].colour = -1; }},
      {"avatar past the last", [](SharedLook& l) { l.avatar = LookCode::kAvatarCount; }},
      {"negative avatar", [](SharedLook& l) { l.avatar = -1; }},
      {"challenge past the id's bits", [](SharedLook& l) { l.challenge = 1 << LookCode::kChallengeBits; }},
      {"negative challenge", [](SharedLook& l) { l.challenge = -1; }},
      {"a name with a sign", [](SharedLook& l) { l.name = "Mia!"; }},
      {"a name too long", [](SharedLook& l) { l.name = "Abcdefghijklm"; }},
  };
  for (const auto& c : cases) {
    SharedLook look = fullLook(casual);
    c.change(look);
    std::string why;
    EXPECT_FALSE(LookCode::encode(look, &why).has_value()) << c.what;
    // The caller shows this text as the cause, so a refusal must always fill it in.
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST(LookCodeTest, NamesKeepToTheirRules) {
  // Length counts code points, not bytes: twelve Ж are 24 bytes and still fit. The byte strings
  // are malformed UTF-8: C3 lacks its second byte, C1 81 is an overlong form of 'A', and E0 80 81
  // an overlong form of U+0001. The s suffix keeps the NUL inside the string.
  const std::vector<std::pair<std::string, bool>> names = {
      {"", true},
      {"Mia", true},
      {"Mia Rose 2", true},
      {"Zoë", true},
      {"Ελένη", true},
      {"Анна", true},
      {"Ştefan Łoś", true},
      {"123456789012", true},
      {"ЖЖЖЖЖЖЖЖЖЖЖЖ", true},
      {"1234567890123", false},
      {" Mia", false},
      {"Mia ", false},
      {"Mia  Rose", false},
      {"Mia!", false},
      {"日本", false},
      {"😀", false},
      {"a\nb", false},
      {"a\tb", false},
      {"\xC3", false},
      {"\xC1\x81", false},
      {"\xE0\x80\x81", false},
      {"×", false},
      {"Mia\0"s, false},
      {"אב", false},
      {"سارة", true},
      {"نُور ١٢", true},
      {"प्रिया", true},
      {"राज 7", true},
      {"श्रीप्रियाजीकी", false},  // 14 code points
      {"प्रिया।", false},        // a danda is punctuation
      {"سارة؟", false},
  };
  for (const auto& [name, valid] : names) EXPECT_EQ(LookCode::validName(name), valid) << name;

  // Cleaning drops what is not allowed, joins runs of spaces, trims the ends and cuts to twelve.
  // Trimming must also hold after the cut: "Abcdefghijk  Lmn" has its space as twelfth character,
  // so eleven letters remain. The literal with \x81 is split from "A" because a hex escape would
  // otherwise take the A as another digit.
  const std::vector<std::pair<std::string, std::string>> cleaned = {
      {"  Mia   Rose!! ", "Mia Rose"},
      {"Player Name", "Player Name"},
      {"😀Zoë\xC3", "Zoë"},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL"},
      {"Abcdefghijk  Lmn", "Abcdefghijk"},
      {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ЖЖЖЖЖЖЖЖЖЖЖЖ"},
      {"!!!", ""},
      {"\xC1\x81"
       "A",
       "A"},
  };
  for (const auto& [in, out] : cleaned) {
    EXPECT_EQ(LookCode::cleanName(in), out) << in;
    // Whatever goes in, the result must be a name that encode accepts, the empty name included.
    EXPECT_TRUE(LookCode::validName(LookCode::cleanName(in))) << in;
  }
}

eng::Json readAsset(const std::string& relative) {
  std::ifstream in(std::string(DRESSUP_SOURCE_ASSETS) + "/" + relative);
  return eng::Json::parse(in);
}

// A change of the shows' art or avatars needs a new version of the code: the counts the
// code packs by are the game's own.
TEST(LookCodeTest, TheCountsAreTheGamesOwn) {
  const eng::Json layout = readAsset("sprites/shows/layout.json")["shows"];
  const std::map<std::string, std::string> art = {
      {"FancyDressShow", "fancy"}, {"CasualLook", "casual"}, {"BoneFireLook", "bonfire"}};
  // Equal sizes, together with art.at() throwing on an unknown name below, catch a show added,
  // removed or renamed on one side only.
  ASSERT_EQ(LookCode::shows().size(), art.size());
  // Lists a show's category names in enum order, which must be the order of itemCounts. An unknown
  // show gives an empty list and fails the size check below.
  const auto describe = [](const std::string& show) {
    std::vector<std::string> names;
    if (show == "FancyDressShow")
      for (int c = 0; c < game::FancyDressTable::kCount; ++c)
        names.push_back(eng::enumName(static_cast<game::FancyDressSelectedItem>(c)));
    if (show == "CasualLook")
      for (int c = 0; c < game::CasualTable::kCount; ++c)
        names.push_back(eng::enumName(static_cast<game::CasualSelectedItem>(c)));
    if (show == "BoneFireLook")
      for (int c = 0; c < game::BoneFireTable::kCount; ++c)
        names.push_back(eng::enumName(static_cast<game::BoneFireSelectedItem>(c)));
    return names;
  };
  for (const auto& show : LookCode::shows()) {
    SCOPED_TRACE(show.name);
    const auto names = describe(show.name);
    // Both sizes are asserted before the loop, since it indexes itemCounts by the positions of
    // names.
    ASSERT_EQ(show.itemCounts.size(), names.size());
    ASSERT_EQ(show.garments.size(), names.size());
    for (size_t c = 0; c < names.size(); ++c)
      EXPECT_EQ(show.itemCounts[c], layout[art.at(show.name)][names[c]]["count"].get<int>()) << names[c];
  }
  // The avatar field has three bits, so besides matching the settings this count cannot grow past
  // 8 without a new layout.
  EXPECT_EQ(readAsset("settings.json")["profile"]["avatars"].size(), static_cast<size_t>(LookCode::kAvatarCount));
}

}  // namespace
