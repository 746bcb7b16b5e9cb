/*
 * Reads PO text into a catalog and answers lookups from it. The reader gathers one entry line by
 * line, and when a blank line or the start of the next entry ends it, checks it and either stores
 * it or leaves it out. The header entry sets the number of plural forms and the rule that picks
 * one, and later plural entries are checked against that number, so the header has to come before
 * them. The rule is parsed into a postfix program once and run on a small stack at each plural
 * lookup. Numbered places are compared between the English and its translation before an entry is
 * stored.
 */
#include "platform/core/catalog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <iterator>

#include "platform/core/warn.h"

namespace eng {

// ------------------------------------------------------------------ plural rules

namespace {

using Node = PluralRule::Node;

// Recursive descent over C's precedence, emitting postfix; depth-limited so a long run of
// parentheses cannot exhaust the stack.
class RuleParser {
 public:
  explicit RuleParser(std::string_view s) : s_(s) {}
  bool parse(std::vector<Node>& out) {
    out_ = &out;
    // On failure `out` may already hold part of a program, so the caller must throw it away.
    if (!conditional(0)) return false;
    skip();
    // Text left over after a complete expression makes the whole rule invalid.
    return pos_ == s_.size();
  }

 private:
  // Counts nested parentheses, "!" and conditional branches together, since each of them recurses.
  static constexpr int kMaxDepth = 40;
  std::string_view s_;
  size_t pos_ = 0;
  std::vector<Node>* out_ = nullptr;

  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  // Takes `tok` if it comes next. On false only blanks have been passed, so the caller can try
  // another token at the same place.
  bool eat(std::string_view tok) {
    skip();
    if (s_.substr(pos_, tok.size()) != tok) return false;
    // "<" must not take the first half of "<=", "!" of "!=", "=" alone is no operator.
    if (tok.size() == 1 && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=' &&
        std::string_view("<>!").find(tok[0]) != std::string_view::npos)
      return false;
    if (tok.size() == 1 && (tok == "&" || tok == "|")) return false;
    pos_ += tok.size();
    return true;
  }
  void emit(Node::Op op, unsigned long v = 0) { out_->push_back({op, v}); }

  bool conditional(int depth) {
    if (depth > kMaxDepth || !binary(0, depth)) return false;
    if (!eat("?")) return true;
    // Both branches recurse into this level, so a chain "a ? 0 : b ? 1 : 2" groups to the right
    // without parentheses.
    if (!conditional(depth + 1) || !eat(":") || !conditional(depth + 1)) return false;
    // Emitted after the condition and both branches: "n==1 ? 0 : 1" becomes N, 1, Eq, 0, 1, Cond.
    emit(Node::Cond);
    return true;
  }
  // The binary operators by precedence, loosest first; each level is left-associative.
  bool binary(size_t level, int d) {
    using Ops = std::initializer_list<std::pair<std::string_view, Node::Op>>;
    static const Ops kLevels[] = {
        {{"||", Node::Or}},
        {{"&&", Node::And}},
        {{"==", Node::Eq}, {"!=", Node::Ne}},
        {{"<=", Node::Le}, {">=", Node::Ge}, {"<", Node::Lt}, {">", Node::Gt}},
        {{"+", Node::Add}, {"-", Node::Sub}},
        {{"*", Node::Mul}, {"/", Node::Div}, {"%", Node::Mod}},
    };
    // Past the tightest operators only operands are left.
    if (level == std::size(kLevels)) return unary(d);
    if (!binary(level + 1, d)) return false;
    // Each operator is emitted as soon as its right side is parsed, which groups to the left:
    // "n-1-1" gives N, 1, Sub, 1, Sub.
    for (;;) {
      const Node::Op* op = nullptr;
      for (const auto& [token, o] : kLevels[level])
        if (eat(token)) {
          op = &o;
          break;
        }
      if (!op) return true;
      const Node::Op found = *op;
      if (!binary(level + 1, d)) return false;
      emit(found);
    }
  }
  bool unary(int d) {
    if (d > kMaxDepth) return false;
    if (eat("!")) {
      if (!unary(d + 1)) return false;
      emit(Node::Not);
      return true;
    }
    skip();
    if (eat("(")) return conditional(d + 1) && eat(")");
    if (pos_ < s_.size() && s_[pos_] == 'n') {
      ++pos_;
      emit(Node::N);
      return true;
    }
    unsigned long v = 0;
    // Takes unsigned decimal digits only: a minus sign, a number too large for the type or the end
    // of the text makes the parse fail.
    auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + s_.size(), v);
    if (ec != std::errc()) return false;
    pos_ = static_cast<size_t>(end - s_.data());
    emit(Node::Num, v);
    return true;
  }
};

}  // namespace

// Gives form 0 for 1 and form 1 for every other number, 0 included.
PluralRule::PluralRule() { compile("n != 1"); }

bool PluralRule::compile(std::string_view expression) {
  // Parsing into a local list keeps the current rule intact when the expression is refused.
  std::vector<Node> nodes;
  if (!RuleParser(expression).parse(nodes)) return false;
  nodes_ = std::move(nodes);
  return true;
}

// Runs the postfix program: operands are pushed, and each operator replaces its operands with its
// result. Nothing is short-circuited, so both branches of a conditional and both sides of "&&" and
// "||" are always worked out. For "n==1 ? 0 : 1" with n = 1 the stack goes 1, 1, then 1 (equal),
// then 1, 0, 1, and the conditional leaves 0.
unsigned long PluralRule::formOf(unsigned long n) const {
  std::vector<unsigned long> st;
  st.reserve(nodes_.size());
  auto pop = [&] {
    unsigned long v = st.back();
    st.pop_back();
    return v;
  };
  for (const Node& node : nodes_) {
    switch (node.op) {
      case Node::Num:
        st.push_back(node.value);
        continue;
      case Node::N:
        st.push_back(n);
        continue;
      case Node::Not:
        st.back() = !st.back();
        continue;
      case Node::Cond: {
        // The values come off in reverse order of parsing: the "no" branch was pushed last.
        unsigned long no = pop(), yes = pop(), c = pop();
        st.push_back(c ? yes : no);
        continue;
      }
      default:
        break;
    }
    // The right operand is on top, so it is popped first; swapping the two would break "-", "/",
    // "%" and the order comparisons.
    unsigned long b = pop(), a = pop(), r = 0;
    switch (node.op) {
      case Node::Mul:
        r = a * b;
        break;
      case Node::Div:
        // Division and remainder by zero give 0 instead of undefined behaviour. This matters even
        // in a branch that is not chosen, as that is computed too.
        r = b ? a / b : 0;
        break;
      case Node::Mod:
        r = b ? a % b : 0;
        break;
      case Node::Add:
        r = a + b;
        break;
      case Node::Sub:
        // Unsigned arithmetic wraps: "n-2" with n = 1 is a huge number, which findPlural then
        // rejects as out of range.
        r = a - b;
        break;
      case Node::Lt:
        r = a < b;
        break;
      case Node::Gt:
        r = a > b;
        break;
      case Node::Le:
        r = a <= b;
        break;
      case Node::Ge:
        r = a >= b;
        break;
      case Node::Eq:
        r = a == b;
        break;
      case Node::Ne:
        r = a != b;
        break;
      case Node::And:
        r = a && b;
        break;
      case Node::Or:
        r = a || b;
        break;
      default:
        break;
    }
    st.push_back(r);
  }
  return st.empty() ? 0 : st.back();
}

// ------------------------------------------------------------------ places

std::vector<std::string> placesOf(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while ((i = text.find('{', i)) != std::string_view::npos) {
    size_t close = text.find('}', i + 1);
    // With no closing brace from here on, no later "{" can be a place either.
    if (close == std::string_view::npos) break;
    std::string_view key = text.substr(i + 1, close - i - 1);
    bool place = key == "n" || (!key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }));
    if (place) {
      out.emplace_back(text.substr(i, close - i + 1));
      i = close + 1;
    } else {
      // Moves one character only, so a place inside other braces is still found: "{{0}" fails at
      // the first brace and yields "{0}" at the second.
      ++i;
    }
  }
  // Sorting and dropping repeats lets two texts be compared whatever the order or number of uses:
  // "{1} {0} {1}" gives "{0}", "{1}".
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// ------------------------------------------------------------------ reading PO text

namespace {

constexpr size_t kMaxReported = 20;  // log lines per file; a count follows the rest

// The entry being gathered. `line` is 0 until its first line, comments included, is met; `problem`
// holds the reason once `broken` is set.
struct Entry {
  size_t line = 0;
  std::string id, idPlural, context;
  std::vector<std::string> forms;
  std::vector<bool> seen;  // which msgstr[i] were given
  bool fuzzy = false, hasId = false, hasStr = false, broken = false;
  std::string problem;
};

// A quoted PO string starting at s[0] == '"'; false when it is not one.
bool unquote(std::string_view s, std::string& out) {
  // Appends to `out` rather than replacing it, which is how continuation lines join up. After a
  // false return `out` may hold part of the text, so the entry must not be used.
  if (s.size() < 2 || s.front() != '"') return false;
  size_t end = s.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  if (end < 2 || s[end - 1] != '"') return false;
  for (size_t i = 1; i + 1 < end; ++i) {
    char c = s[i];
    // A bare quote before the closing one means the string ended early or was not escaped.
    if (c == '"') return false;
    if (c != '\\') {
      out += c;
      continue;
    }
    // The escaped character must come before the closing quote, so a string ending in a lone
    // backslash is refused.
    if (++i + 1 > end - 1) return false;
    switch (s[i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        return false;
    }
  }
  return true;
}

std::string shortened(const std::string& s) {
  // Counted in bytes: up to 60 stay as they are, longer text becomes 57 plus the three dots.
  std::string out = s.substr(0, s.size() > 60 ? 57 : s.size());
  if (s.size() > 60) out.append("...");
  // Control characters such as a newline would split the log line.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return out;
}

class PoReader {
 public:
  PoReader(std::string_view file, Catalog& out) : file_(file), cat_(out) {}

  void read(std::string_view text) {
    size_t lineNo = 0, pos = 0;
    std::string* target = nullptr;  // the string a continuation line adds to
    // The bound includes the end so that a last line without a newline is read; `pos` then goes
    // one past the end to stop the loop.
    while (pos <= text.size()) {
      size_t nl = text.find('\n', pos);
      std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
      pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
      ++lineNo;
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
      size_t lead = 0;
      while (lead < line.size() && (line[lead] == ' ' || line[lead] == '\t')) ++lead;
      line.remove_prefix(lead);
      if (line.empty()) {
        finish();
        target = nullptr;
        continue;
      }
      if (line[0] == '#') {
        if (line.substr(0, 2) == "#~") continue;  // obsolete entries are not used
        // A comment after a msgstr belongs to the next entry. Closing the old one first keeps a
        // "fuzzy" flag from landing on it.
        if (e_.hasStr) finish();
        if (line.substr(0, 2) == "#," && line.find("fuzzy") != std::string_view::npos) e_.fuzzy = true;
        if (!e_.line) e_.line = lineNo;
        target = nullptr;
        continue;
      }
      if (line[0] == '"') {
        // `target` is null after a blank line, a comment or a bad keyword line, so a string there
        // has nothing to continue.
        if (!target || !unquote(line, *target)) breakEntry(lineNo, "a string line that belongs to nothing or is not quoted");
        continue;
      }
      size_t space = line.find_first_of(" \t");
      std::string_view key = line.substr(0, space);
      std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
      while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.remove_prefix(1);
      const bool known = key == "msgctxt" || key == "msgid" || key == "msgid_plural" || key == "msgstr" ||
                         (key.substr(0, 7) == "msgstr[" && key.back() == ']');
      // Lets entries follow each other without a blank line. A msgid closes the entry only once a
      // msgstr was seen, because it may also follow its own msgctxt.
      if (key == "msgctxt" || (key == "msgid" && e_.hasStr)) finish();
      if (!e_.line) e_.line = lineNo;
      if (!known) {
        bool plain =
            std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
        // The word is quoted in the log only when it is made of letters, digits and underscores.
        breakEntry(lineNo,
                   plain ? "an unknown keyword \"" + shortened(std::string(key)) + "\"" : std::string("an unknown keyword"));
        target = nullptr;
        continue;
      }
      std::string value;
      if (!unquote(rest, value)) {
        breakEntry(lineNo, "\"" + std::string(key) + "\" is not followed by a quoted string");
        target = nullptr;
        continue;
      }
      target = nullptr;
      if (key == "msgctxt") {
        e_.context = std::move(value);
        target = &e_.context;
      } else if (key == "msgid") {
        if (e_.hasId) breakEntry(lineNo, "a second msgid");
        e_.hasId = true;
        e_.id = std::move(value);
        target = &e_.id;
      } else if (key == "msgid_plural") {
        e_.idPlural = std::move(value);
        target = &e_.idPlural;
      } else if (key == "msgstr") {
        e_.hasStr = true;
        e_.forms.assign(1, std::move(value));
        e_.seen.assign(1, true);
        target = &e_.forms[0];
      } else if (key.substr(0, 7) == "msgstr[" && key.back() == ']') {
        size_t index = 0;
        // Drops the 7 characters of "msgstr[" and the closing bracket: "msgstr[2]" has 9
        // characters, leaving one digit. Empty brackets leave nothing and fail below.
        std::string_view digits = key.substr(7, key.size() - 8);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The cap on the index also bounds how far `forms` can grow from one line of text.
        if (ec != std::errc() || end != digits.data() + digits.size() || index >= 16) {
          breakEntry(lineNo, "a plural form number that is not one");
          continue;
        }
        e_.hasStr = true;
        // Forms may come in any order. Growing can move the strings, so `target` is set again only
        // afterwards. Skipped slots stay false in `seen`: msgstr[0] and msgstr[2] alone make three
        // forms with a gap, which store() refuses.
        if (e_.forms.size() <= index) {
          e_.forms.resize(index + 1);
          e_.seen.resize(index + 1, false);
        }
        e_.forms[index] = std::move(value);
        e_.seen[index] = true;
        target = &e_.forms[index];
      }
    }
    finish();
    // Entries past the limit were still counted: 25 refusals give 20 lines and then "5 more".
    if (reported_ > kMaxReported)
      ENG_WARN("catalog", file_ + ": " + std::to_string(reported_ - kMaxReported) + " more entries left out");
  }

 private:
  std::string file_;
  Catalog& cat_;
  Entry e_;
  size_t reported_ = 0;
  bool sawHeader_ = false;

  void breakEntry(size_t line, const std::string& why) {
    if (!e_.line) e_.line = line;
    // Only the first problem is kept, as later ones often follow from it. The rest of the entry is
    // still read, and it is refused once, when it ends.
    if (!e_.broken) e_.problem = "line " + std::to_string(line) + ": " + why;
    e_.broken = true;
  }

  void refuse(const std::string& why) {
    // Counts each refusal, logged or not.
    ++cat_.refused;
    if (++reported_ <= kMaxReported) {
      std::string which = e_.hasId ? "entry \"" + shortened(e_.id) + "\"" : "an entry";
      ENG_WARN("catalog", file_ + ":" + std::to_string(e_.line) + ": " + which + " left out (" + why + "); it shows in English");
    }
  }

  void header() {
    sawHeader_ = true;
    // The header's fields are the lines of its msgstr, whose escaped newlines unquote() has
    // already made real ones.
    const std::string& h = e_.forms.empty() ? std::string() : e_.forms[0];
    size_t pos = 0;
    while (pos < h.size()) {
      size_t nl = h.find('\n', pos);
      std::string_view line = std::string_view(h).substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
      pos = nl == std::string::npos ? h.size() : nl + 1;
      if (line.substr(0, 9) == "Language:") {
        std::string_view v = line.substr(9);
        while (!v.empty() && v[0] == ' ') v.remove_prefix(1);
        cat_.language = std::string(v);
      } else if (line.substr(0, 13) == "Plural-Forms:") {
        std::string_view v = line.substr(13);
        size_t np = v.find("nplurals="), pl = v.find("plural=", np == std::string_view::npos ? 0 : np + 9);
        int count = 0;
        if (np != std::string_view::npos) {
          std::string_view digits = v.substr(np + 9);
          // Reading stops at the first character that is not a digit, such as ";". Without a
          // number `count` stays 0 and is refused below.
          std::from_chars(digits.data(), digits.data() + digits.size(), count);
        }
        std::string_view expr = pl == std::string_view::npos ? std::string_view() : v.substr(pl + 7);
        while (!expr.empty() && (expr.back() == ';' || expr.back() == ' ')) expr.remove_suffix(1);
        // Compiled apart from the catalog, so that the count and the rule change together or not
        // at all.
        PluralRule rule;
        if (count < 1 || count > 6 || !rule.compile(expr)) {
          ENG_WARN("catalog", file_ + ": the header's Plural-Forms cannot be read; texts with a number show in English");
          // Zero marks a catalog without a usable rule: store() refuses plural entries and
          // findPlural() returns null, while plain texts still work.
          cat_.pluralCount = 0;
        } else {
          cat_.pluralCount = count;
          cat_.plural = rule;
        }
      }
    }
  }

  void finish() {
    // Comments alone, or several blank lines in a row, are no entry and are dropped without a log
    // line.
    if (!e_.hasId && !e_.hasStr && !e_.broken) {
      e_ = Entry();
      return;
    }
    store();
    e_ = Entry();
  }

  void store() {
    // Checked first, because the other fields of a broken entry may be incomplete.
    if (e_.broken) return refuse(e_.problem);
    if (!e_.hasId || !e_.hasStr) return refuse(e_.hasId ? "no msgstr" : "no msgid");
    // An empty msgid without a context is the header. It is handled before the fuzzy check, so a
    // header marked fuzzy still sets the plural rule. Later ones are ignored.
    if (e_.id.empty() && e_.context.empty()) {
      if (!sawHeader_) header();
      return;
    }
    if (e_.fuzzy) return;  // marked for review: the English stays, as gettext does
    if (!e_.context.empty()) return refuse("message contexts are not used");
    bool plural = !e_.idPlural.empty();
    if (plural) {
      if (cat_.pluralCount == 0) return refuse("the catalog has no plural rule");
      if (e_.forms.size() != static_cast<size_t>(cat_.pluralCount) ||
          std::find(e_.seen.begin(), e_.seen.end(), false) != e_.seen.end())
        return refuse(std::to_string(e_.forms.size()) + " plural forms where the header says " +
                      std::to_string(cat_.pluralCount));
    } else if (e_.forms.size() != 1 || !e_.seen[0]) {
      // Reached when an index above 0 was given; a lone msgstr[0] passes as a plain msgstr would.
      return refuse("plural forms for a text without msgid_plural");
    }
    for (const std::string& f : e_.forms)
      if (f.empty()) return;  // untranslated: the English shows
    // Every form keeps the English's numbered places; "{n}" may be left out of a plural form
    // that spells the number ("one piece").
    auto numbered = [](const std::string& s) {
      auto p = placesOf(s);
      p.erase(std::remove(p.begin(), p.end(), "{n}"), p.end());
      return p;
    };
    auto wanted = plural ? numbered(e_.idPlural) : placesOf(e_.id);
    // True for a plural text only if its English plural shows "{n}". With "{n} pieces of {0}", the
    // form "one piece of {0}" passes; if the English has no "{n}", a form that uses it is refused
    // below.
    bool countShown = !plural || placesOf(e_.idPlural) != wanted;
    for (const std::string& f : e_.forms) {
      auto got = plural ? numbered(f) : placesOf(f);
      if (got != wanted) return refuse("its places differ from the English's");
      auto all = placesOf(f);
      if (plural && !countShown && std::find(all.begin(), all.end(), "{n}") != all.end())
        return refuse("its places differ from the English's");
    }
    // The first translation stays. The key is the msgid alone, so a plain and a plural entry with
    // the same msgid clash too.
    if (cat_.entries.count(e_.id)) return refuse("a second translation of the same text");
    // Moves the strings out of the entry, which finish() resets right after.
    cat_.entries.emplace(std::move(e_.id), std::move(e_.forms));
  }
};

}  // namespace

const std::string* Catalog::find(std::string_view msgid) const {
  auto it = entries.find(std::string(msgid));
  // Texts with several forms are not returned here, since choosing one needs a number. The pointer
  // leads into `entries` and is good only while the catalog lives.
  if (it == entries.end() || it->second.size() != 1) return nullptr;
  return &it->second[0];
}

const std::string* Catalog::findPlural(std::string_view singular, long n) const {
  auto it = entries.find(std::string(singular));
  // Requires a full set of forms, so a plain entry is not taken for a plural one when the language
  // has two or more.
  if (it == entries.end() || it->second.size() != static_cast<size_t>(pluralCount) || pluralCount == 0) return nullptr;
  // The sign is dropped, so -1 takes the same form as 1.
  unsigned long form = plural.formOf(n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n));
  // The rule can yield any number, so its result is checked before it is used as an index.
  if (form >= it->second.size()) return nullptr;
  return &it->second[form];
}

std::shared_ptr<Catalog> parseCatalog(std::string_view file, std::string_view text) {
  // Without a header the defaults hold: two forms and English's rule.
  auto cat = std::make_shared<Catalog>();
  cat->file = std::string(file);
  PoReader(file, *cat).read(text);
  return cat;
}

}  // namespace eng
