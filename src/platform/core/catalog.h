// A message catalog: the translations of one language, read from a GNU gettext PO file.
//
//   parseCatalog   reads PO text: msgid / msgid_plural / msgstr / msgstr[i], continued
//                  strings, escapes, comments; the header's Plural-Forms rule. An entry that
//                  cannot be used (bad syntax, fuzzy, empty, wrong number of forms, numbered
//                  places "{0}" that differ from the English) is left out with one log line
//                  naming the file, the line and the entry; the English shows for it instead.
//   PluralRule     the C expression of Plural-Forms ("n==1 ? 0 : 1"), compiled once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class PluralRule {
 public:
  // English's rule (two forms, the first for one).
  PluralRule();
  // Compiles `expression`; false (the rule unchanged) when it is not a valid one.
  bool compile(std::string_view expression);
  // The form for `n`: the expression's value, whatever it is (the caller checks the range).
  unsigned long formOf(unsigned long n) const;

  // One step of the postfix program: a number, n, or an operator on the values before it.
  struct Node {
    enum Op : char { Num, N, Not, Mul, Div, Mod, Add, Sub, Lt, Gt, Le, Ge, Eq, Ne, And, Or, Cond } op = Num;
    unsigned long value = 0;
  };

 private:
  std::vector<Node> nodes_;  // postfix program
};

struct Catalog {
  std::string file;      // where it was read from, for log lines
  std::string language;  // the header's Language
  int pluralCount = 2;
  PluralRule plural;
  // msgid -> its forms (one for a plain text, pluralCount for a text with a number).
  std::unordered_map<std::string, std::vector<std::string>> entries;
  // Entries left out while reading.
  size_t refused = 0;

  // The translation of `msgid`, or null.
  const std::string* find(std::string_view msgid) const;
  // The form of `singular` for `n`, or null when there is none.
  const std::string* findPlural(std::string_view singular, long n) const;
};

// Reads PO text; `file` names it in log lines. Never fails: what cannot be used is left out.
std::shared_ptr<Catalog> parseCatalog(std::string_view file, std::string_view text);

// The places of a text: "{0}", "{1}", "{n}" (each once, sorted), so translations can be
// checked against the English.
std::vector<std::string> placesOf(std::string_view text);

}  // namespace eng
