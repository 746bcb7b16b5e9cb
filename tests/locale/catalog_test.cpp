// Reading PO catalogs: plural rules, the entries a damaged or wrong file leaves out (with a
// log line naming the file and the entry), and the lookups tr/trf/trn make with them.
#include <gtest/gtest.h>

#include "platform/core/catalog.h"
#include "platform/core/translate.h"
#include "support/engine_fixture.h"

namespace {

// Takes translation from the smallest part up: a plural expression is compiled and asked for the
// form of a count, whole PO texts built in memory are parsed and judged by their entries, refused
// count and captured log, and finally a parsed catalog is installed for tr, trf and trn to answer
// from. Texts are given as strings, so the file name passed to parseCatalog only labels the log
// lines. The installed catalog outlives the call that sets it, so the lookup tests also check the
// two ways back to English: useCatalog(nullptr) and a new engine.
const char* kArabicRule = "n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5";

// form is the zero-based index of the msgstr[] to use, not a count of forms.
struct RuleCase {
  const char* rule;
  unsigned long n;
  unsigned long form;
};

TEST(PluralRule, GivesEachLanguagesFormForACount) {
  // The larger Arabic counts turn on n%100: 102 leaves 2, which is neither 3 to 10 nor at least
  // 11, so it falls through to form 5, while 103 leaves 3 and takes form 3. In the Russian-style
  // rule 12 ends in 2, but 12%100 is neither below 10 nor at least 20, so it gets form 2 where 23
  // gets 1. "n % 0" has to compile and answer form 0, because a real division by zero is undefined
  // in C++.
  const RuleCase cases[] = {
      {"n != 1", 0, 1},
      {"n != 1", 1, 0},
      {"n != 1", 2, 1},
      {"(n > 1)", 0, 0},
      {"(n > 1)", 1, 0},
      {"(n > 1)", 2, 1},
      {kArabicRule, 0, 0},
      {kArabicRule, 1, 1},
      {kArabicRule, 2, 2},
      {kArabicRule, 3, 3},
      {kArabicRule, 10, 3},
      {kArabicRule, 11, 4},
      {kArabicRule, 99, 4},
      {kArabicRule, 100, 5},
      {kArabicRule, 102, 5},
      {kArabicRule, 103, 3},
      {kArabicRule, 111, 4},
      // Russian-style rule: || and nested parentheses, != beside <.
      {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 21, 0},
      {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 12, 2},
      {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 23, 1},
      {"!(n == 1)", 1, 0},
      {"n % 0", 5, 0},
  };
  for (const RuleCase& c : cases) {
    eng::PluralRule rule;
    // Stops at a rule that fails to compile, since formOf would still answer with the default rule
    // and could match by chance.
    ASSERT_TRUE(rule.compile(c.rule)) << c.rule;
    EXPECT_EQ(rule.formOf(c.n), c.form) << c.rule << " for " << c.n;
  }
}

TEST(PluralRule, RefusesWhatIsNotAnExpressionAndKeepsItsRule) {
  // The parentheses balance, so this expression is well formed and can be refused only for its
  // depth of 200.
  std::string deep(200, '(');
  deep += "n" + std::string(200, ')');
  // deep.c_str() keeps the list to one element type, const char*; each item is then copied into
  // bad. The list covers empty input, operands or parts that are missing, a name other than n, the
  // single = and &, and text left over after a complete expression ("1 2").
  for (std::string bad : {"", "n ==", "(n != 1", "n ? 1", "x", "n = 1", "n & 1", "1 2", deep.c_str()}) {
    eng::PluralRule rule;
    EXPECT_FALSE(rule.compile(bad)) << bad;
    EXPECT_EQ(rule.formOf(1), 0u) << bad;  // still English's rule
    EXPECT_EQ(rule.formOf(5), 1u) << bad;
  }
}

// The header is the entry with the empty msgid. Its doubled backslashes leave a PO escape in the
// text, which ends each header field, and the closing blank line separates it from whatever a test
// appends. With plural=(n > 1), 0 and 1 share form 0.
constexpr const char* kHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Language: xx\\n\"\n"
    "\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n\n";

// entry is a std::string because the binary case holds a zero byte, at which a plain C string
// would end; that case passes its length, 18, for the same reason.
struct EntryCase {
  const char* name;
  std::string entry;    // one entry, between two good ones
  const char* refused;  // what the log line says, or nullptr when the entry is quietly unused
};

TEST(Catalog, LeavesOutABadEntryAndKeepsTheRest) {
  // The header promises two forms, so a single msgstr[0] is too few, and msgstr[0] with msgstr[2]
  // leaves form 1 empty. A place is compared by its number: {0} and {1} against {0} and {2} differ
  // although both sides have two.
  const EntryCase cases[] = {
      {"place dropped", "msgid \"{0} coins\"\nmsgstr \"pièces\"\n", "places differ"},
      {"place added", "msgid \"Coins\"\nmsgstr \"{0} pièces\"\n", "places differ"},
      {"place renumbered", "msgid \"{0} of {1}\"\nmsgstr \"{0} sur {2}\"\n", "places differ"},
      {"too few forms", "msgid \"{n} coin\"\nmsgid_plural \"{n} coins\"\nmsgstr[0] \"{n} pièce\"\n", "plural forms"},
      {"form skipped", "msgid \"{n} coin\"\nmsgid_plural \"{n} coins\"\nmsgstr[0] \"a\"\nmsgstr[2] \"b\"\n", "plural forms"},
      {"unquoted", "msgid Coins\nmsgstr \"Pièces\"\n", "quoted string"},
      {"bad escape", "msgid \"Coins\"\nmsgstr \"Pi\\qces\"\n", "quoted string"},
      {"unknown keyword", "msgid \"Coins\"\nmsgtxt \"Pièces\"\n", "unknown keyword"},
      {"no msgstr", "msgid \"Coins\"\n", "no msgstr"},
      {"stray string", "\"Pièces\"\n", "belongs to nothing"},
      {"binary", std::string("\x01\xff\xfe garbage \x00 more", 18) + "\n", "unknown keyword"},
      {"fuzzy", "#, fuzzy\nmsgid \"Coins\"\nmsgstr \"Pièces\"\n", nullptr},
      {"untranslated", "msgid \"Coins\"\nmsgstr \"\"\n", nullptr},
  };
  for (const EntryCase& c : cases) {
    testing_support::LogCapture log;
    std::string text(kHeader);
    // The entry under test sits between two good ones. "Back" is the telling one: it is found only
    // if the parser picks up again at the blank line after the bad entry.
    text.append("msgid \"Play\"\nmsgstr \"Jouer\"\n\n").append(c.entry).append("\nmsgid \"Back\"\nmsgstr \"Retour\"\n");
    auto cat = eng::parseCatalog("locale/xx.po", text);
    // find returns null for a text without a translation, so the pointer is asserted before it is
    // read.
    ASSERT_NE(cat->find("Play"), nullptr) << c.name;
    EXPECT_EQ(*cat->find("Play"), "Jouer") << c.name;
    ASSERT_NE(cat->find("Back"), nullptr) << c.name;
    EXPECT_EQ(*cat->find("Back"), "Retour") << c.name;
    EXPECT_EQ(cat->find("Coins"), nullptr) << c.name;
    EXPECT_EQ(cat->find("{0} coins"), nullptr) << c.name;
    if (c.refused) {
      EXPECT_EQ(cat->refused, 1u) << c.name;
      // One warning for each bad entry, however many of its lines are wrong.
      ASSERT_EQ(log.warnings.size(), 1u) << c.name;
      EXPECT_NE(log.warnings[0].find("locale/xx.po:"), std::string::npos) << log.warnings[0];
      EXPECT_NE(log.warnings[0].find(c.refused), std::string::npos) << c.name << ": " << log.warnings[0];
    } else {
      // Fuzzy and untranslated entries are ordinary in a catalog still being translated, so they
      // are neither counted as refused nor logged.
      EXPECT_EQ(cat->refused, 0u) << c.name;
      EXPECT_TRUE(log.warnings.empty()) << c.name;
    }
  }
}

TEST(Catalog, ReadsContinuedStringsEscapesAndCrLf) {
  // The header ends its lines with LF and the rest with CRLF, so both kinds meet in one text. The
  // entry's msgid starts with an empty string like the header's, and only the continuation lines
  // make it a key of its own. The #~ lines are obsolete entries, to be skipped as comments.
  std::string text = std::string(kHeader) +
                     "# a comment\r\n"
                     "#: assets/scenes/X.json\r\n"
                     "msgid \"\"\r\n"
                     "\"Say \\\"hi\\\"\\n\"\r\n"
                     "\"to all\"\r\n"
                     "msgstr \"Dis \\\"salut\\\"\\n\"\r\n"
                     "  \"à tous\"\r\n"
                     "\r\n"
                     "#~ msgid \"Old\"\r\n"
                     "#~ msgstr \"Vieux\"\r\n";
  testing_support::LogCapture log;
  auto cat = eng::parseCatalog("x.po", text);
  // The key is the joined pieces with their escapes resolved: real quotes, one real newline and no
  // carriage return left over.
  ASSERT_NE(cat->find("Say \"hi\"\nto all"), nullptr);
  EXPECT_EQ(*cat->find("Say \"hi\"\nto all"), "Dis \"salut\"\nà tous");
  EXPECT_EQ(cat->find("Old"), nullptr);
  EXPECT_EQ(cat->language, "xx");
  EXPECT_TRUE(log.warnings.empty());
}

TEST(Catalog, AFloodOfBadLinesIsReportedOnceAndCounted) {
  std::string text = kHeader;
  // The blank line after each piece of junk makes it an entry of its own, so 500 are counted
  // rather than one long one.
  for (int i = 0; i < 500; ++i) text += "junk " + std::to_string(i) + "\n\n";
  testing_support::LogCapture log;
  auto cat = eng::parseCatalog("flood.po", text);
  EXPECT_EQ(cat->refused, 500u);
  EXPECT_LT(log.warnings.size(), 30u);
  // 500 refused with 480 summed up leaves 20 reported singly; with the summary line that is well
  // under the limit of 30 above.
  EXPECT_TRUE(log.contains("480 more entries left out"));
}

TEST(Catalog, WithoutAPluralRuleTextsWithANumberStayEnglish) {
  // "n ==" does not compile, so nothing can say which of the two forms fits a count. The plural
  // entry is therefore not offered, though both its forms are there, while "Play" needs no rule
  // and stays.
  std::string text =
      "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=n ==;\\n\"\n\n"
      "msgid \"{n} coin\"\nmsgid_plural \"{n} coins\"\nmsgstr[0] \"{n} pièce\"\nmsgstr[1] \"{n} pièces\"\n\n"
      "msgid \"Play\"\nmsgstr \"Jouer\"\n";
  testing_support::LogCapture log;
  auto cat = eng::parseCatalog("rule.po", text);
  EXPECT_TRUE(log.contains("rule.po: the header's Plural-Forms cannot be read"));
  EXPECT_EQ(cat->findPlural("{n} coin", 3), nullptr);
  ASSERT_NE(cat->find("Play"), nullptr);
}

class Lookup : public testing_support::EngineTest {};

TEST_F(Lookup, FillsPlacesInTheTranslationsOrderAndPicksArabicForms) {
  std::string text = "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=6; plural=" + std::string(kArabicRule) +
                     ";\\n\"\n\n"
                     "msgid \"{0} beat {1}\"\nmsgstr \"{1} lost to {0}\"\n\n"
                     "msgid \"{n} piece\"\nmsgid_plural \"{n} pieces\"\n"
                     "msgstr[0] \"zero\"\nmsgstr[1] \"one\"\nmsgstr[2] \"two\"\nmsgstr[3] \"{n} few\"\nmsgstr[4] \"{n} "
                     "many\"\nmsgstr[5] \"{n} other\"\n";
  eng::useCatalog(eng::parseCatalog("ar.po", text));
  // Arguments go by number, not by position: {0} is Mia and {1} is Zoe wherever the translation
  // puts them.
  EXPECT_EQ(eng::trf("{0} beat {1}", {"Mia", "Zoe"}), "Zoe lost to Mia");
  // The form for a negative count comes from its size, while the text keeps the sign: -3 takes
  // form 3, "few". Converted straight to unsigned long, -3 would leave 93 or 13 modulo 100,
  // depending on the type's width, and give "many". The first three forms also show that a plural
  // form may leave out {n}.
  const std::pair<long, const char*> forms[] = {{0, "zero"},     {1, "one"},         {2, "two"},    {7, "7 few"},
                                                {12, "12 many"}, {100, "100 other"}, {-3, "-3 few"}};
  for (auto [n, want] : forms) EXPECT_EQ(eng::trn("{n} piece", "{n} pieces", n), want) << n;
  // Not in the catalog: the English, with its own singular and plural.
  EXPECT_EQ(eng::trn("{n} coin", "{n} coins", 1), "1 coin");
  EXPECT_EQ(eng::trn("{n} coin", "{n} coins", 3), "3 coins");
  EXPECT_EQ(eng::tr("Unknown"), "Unknown");
  // With the catalog still in use, a count of 2 would give "two".
  eng::useCatalog(nullptr);
  EXPECT_EQ(eng::trn("{n} piece", "{n} pieces", 2), "2 pieces");
}

TEST_F(Lookup, ANewEngineStartsInEnglish) {
  eng::useCatalog(eng::parseCatalog("fr.po", std::string(kHeader) + "msgid \"Play\"\nmsgstr \"Jouer\"\n"));
  ASSERT_EQ(eng::tr("Play"), "Jouer");
  // The old engine is destroyed before the new one is built. Assigning the new one alone would
  // construct it while the old still lived and run the old one's destructor last.
  engine.reset();
  engine = std::make_unique<eng::Engine>();
  EXPECT_EQ(eng::tr("Play"), "Play");
}

}  // namespace
