/*
 * Turns text lines into engine actions and JSON answers. runAll reads the lines; run strips the
 * comment, splits the rest into words and hands them to dispatch, and turns an exception into an
 * error answer so that the next line can still run. Addresses go through resolve, which walks from
 * an object or type to a Target that valueOf renders as JSON. Taps, drags and waits all come down
 * to runFrame, so one step length and one pacer govern them.
 */
#include "app/driver.h"
#include "platform/io/reflection.h"

#include <cmath>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/parse_number.h"

namespace app {

using eng::Json;

// =============================================================================================
// Words, values and addresses
// =============================================================================================

namespace {

// White space between words: the one definition trimming, splitting and comments share
// (the C locale's: space, tab, newline, vertical tab, form feed, carriage return).
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Removes a trailing comment: '#' at the start or after white space, outside quotes.
std::string stripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    // A '#' inside a word is kept: "/Root/Item#2" stays whole, while "get /Root #note" is cut
    // before the '#'.
    if (c == '#' && !quoted && (i == 0 || isBlank(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && isBlank(s[a])) ++a;
  while (b > a && isBlank(s[b - 1])) --b;
  // For a line of blanks only, a has reached b and the result is empty.
  return s.substr(a, b - a);
}

Json objectJson(const eng::GameObject& g) {
  Json j = Json::object();
  j["name"] = g.name;
  j["path"] = g.path();
  j["activeSelf"] = g.activeSelf();
  j["activeInHierarchy"] = g.activeInHierarchy();
  j["tag"] = g.tag;
  Json comps = Json::object();
  for (auto& c : g.components()) {
    Json f = c->typeInfo().toJson(c.get());
    f["enabled"] = c->enabled();
    comps[c->typeName()] = f;
  }
  j["components"] = comps;
  Json kids = Json::array();
  // Children are listed by name only, which keeps the answer to one object instead of its whole
  // subtree.
  for (size_t i = 0; i < g.childCount(); ++i) kids.push_back(g.child(i)->name);
  j["children"] = kids;
  return j;
}

// Turns a reference target into what it refers to: its object, or its component. False when
// the reference is not set; other targets are left as they are.
bool followRef(Target& x) {
  if (x.type->kind != eng::TypeKind::Ref) return true;
  eng::Object* o = x.type->target(x.value);
  if (!o) return false;
  if (auto* g = dynamic_cast<eng::GameObject*>(o)) {
    x.type = &eng::typeOf<eng::GameObject>();
    x.value = g;
    x.object = g;
    x.component = nullptr;
  } else if (auto* c = dynamic_cast<eng::Component*>(o)) {
    // The type is asked of the component itself, not taken from the reference, so the walk goes on
    // with that component's own fields.
    x.type = &c->typeInfo();
    x.value = c;
    x.component = c;
    x.object = &c->gameObject();
  }
  return true;
}

// Parses an index "[3]" at position i of a segment; returns false when malformed.
bool parseIndex(const std::string& seg, size_t& i, size_t& out) {
  size_t close = seg.find(']', i);
  if (close == std::string::npos) return false;
  std::string num = seg.substr(i + 1, close - i - 1);
  // Digits only: this refuses "[]", a sign and blanks before the number is parsed.
  if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos) return false;
  if (!eng::parseNumber(num, out)) return false;  // too many digits for any list
  // Leaves i just past the bracket, so the caller's loop can read "[1][2]" one index after the
  // other.
  i = close + 1;
  return true;
}

}  // namespace

// =============================================================================================
// Running lines: addresses resolved, frames run, pointers moved
// =============================================================================================

Driver::Driver(eng::Engine& engine, float step) : engine_(engine), step_(step > 0 ? step : 1.0f / 60) {}

std::vector<std::string> Driver::split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      cur += c;
      // The character after a backslash is copied unseen, so an escaped quote does not end the
      // quoted part.
      if (c == '\\' && i + 1 < line.size()) {
        cur += line[++i];
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      cur += c;
    } else if (c == '[' || c == '{') {
      ++depth;
      cur += c;
    } else if (c == ']' || c == '}') {
      // Held at zero: after a stray closing bracket a negative depth would keep later blanks from
      // splitting words.
      depth = std::max(0, depth - 1);
      cur += c;
    } else if (isBlank(c) && depth == 0) {
      if (!cur.empty()) out.push_back(std::move(cur));
      // A moved-from string has no specified content, so it is emptied before the next word.
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

Json Driver::wordValue(const std::string& word) {
  // Parses without exceptions; text that is not JSON comes back as discarded and is used as a
  // string. So 3 is a number, "3" in quotes a string, and Red a string too.
  Json j = Json::parse(word, nullptr, false);
  if (j.is_discarded()) return word;
  if (eng::jsonDeeperThan(j, eng::kMaxJsonDepth)) throw DriverError("a value nests too deeply");
  return j;
}

Target Driver::resolve(const std::string& address, bool allowMethod) {
  if (address.empty()) throw DriverError("empty address");
  Target t;
  std::string rest;
  if (address[0] == '/') {
    // Object path, then an optional ".Component.field..." on the last path segment.
    size_t lastSlash = address.rfind('/');
    // The search starts at the last slash, so dots in the names of parent objects are kept.
    // "/A.b/Child.Image.color" gives the path "/A.b/Child" and the rest "Image.color".
    size_t dot = address.find('.', lastSlash);
    std::string path = address.substr(0, dot);
    eng::GameObject* g = eng::findByPath(path);
    if (!g) throw DriverError("no object at '" + path + "'");
    t.type = &eng::typeOf<eng::GameObject>();
    t.value = g;
    t.object = g;
    if (dot != std::string::npos) rest = address.substr(dot + 1);
  } else if (address[0] == '@') {
    size_t dot = address.find_first_of(".[", 1);
    std::string typeName = address.substr(1, dot == std::string::npos ? std::string::npos : dot - 1);
    // Singletons are looked up first; a component type of the same name is reached only when there
    // is none.
    if (auto* s = eng::Registry::singleton(typeName)) {
      t.type = s->type;
      t.value = s->instance();
    } else {
      const eng::TypeInfo* type = eng::Registry::componentType(typeName);
      if (!type) throw DriverError("unknown type '" + typeName + "'");
      eng::Component* found = nullptr;
      eng::Component* inactive = nullptr;
      for (eng::Scene* scene : engine_.scenes.loadedScenes())
        for (auto& root : scene->roots())
          root->visit([&](const eng::GameObject& g) {
            for (auto& c : g.components())
              if (!c->destroying() && c->typeInfo().isA(typeName)) {
                // The loops over roots and scenes go on after a match, so the null test is what
                // keeps the first active one. The other pointer holds the first match of either
                // state and counts only when no active one turned up.
                if (!found && g.activeInHierarchy()) found = c.get();
                if (!inactive) inactive = c.get();
              }
            return !found;
          });
      if (!found) found = inactive;
      if (!found) throw DriverError("no " + typeName + " in the loaded scenes");
      t.type = &found->typeInfo();
      t.value = found;
      t.component = found;
      t.object = &found->gameObject();
    }
    // A dot is dropped but a bracket is kept: "@T.a" leaves "a", and "@T[2]" leaves "[2]", a
    // segment with an empty name that goes straight to the index loop.
    if (dot != std::string::npos) rest = address.substr(address[dot] == '.' ? dot + 1 : dot);
  } else {
    throw DriverError("an address starts with '/' (object path) or '@' (type): '" + address + "'");
  }

  // Walk the field path.
  std::vector<std::string> segments;
  {
    std::string cur;
    for (char c : rest) {
      if (c == '.') {
        segments.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    if (!rest.empty()) segments.push_back(cur);
  }
  auto derefRef = [&](Target& x) {
    if (!followRef(x)) throw DriverError("'" + address + "': a reference on the way is not set");
  };
  for (size_t si = 0; si < segments.size(); ++si) {
    const std::string& seg = segments[si];
    size_t i = 0;
    std::string name;
    while (i < seg.size() && seg[i] != '[') name += seg[i++];
    // References are followed just before something is read through them. One at the end of the
    // address therefore stays a reference, and objectOf and valueOf follow it themselves.
    derefRef(t);
    if (!name.empty()) {
      if (t.type == &eng::typeOf<eng::GameObject>()) {
        auto* g = static_cast<eng::GameObject*>(t.value);
        if (name == eng::Transform::staticType().name) {  // built into every object
          t.type = &eng::Transform::staticType();
          t.value = &g->transform();
          t.object = g;
          t.component = nullptr;
        } else {
          eng::Component* c = g->getComponent(name);
          if (!c) throw DriverError("object '" + g->path() + "' has no component " + name);
          t.type = &c->typeInfo();
          t.value = c;
          t.component = c;
        }
      } else if (const eng::FieldInfo* f = t.type->findField(name)) {
        // Only value and type move on; object and component still name the owner of the field.
        t.value = f->access(t.value);
        t.type = f->type;
      } else if (t.type->findMethod(name)) {
        // An operation may only end an address, without an index, and only when the caller asked
        // for operations.
        if (!allowMethod || si + 1 != segments.size() || i != seg.size())
          throw DriverError("'" + name + "' is an operation of " + t.type->name + "; use call");
        t.method = name;
        t.methodSelf = t.value;
        t.methodType = t.type;
        return t;
      } else {
        throw DriverError(t.type->name + " has no field '" + name + "'");
      }
    }
    while (i < seg.size()) {
      size_t index = 0;
      if (seg[i] != '[' || !parseIndex(seg, i, index)) throw DriverError("bad index in '" + seg + "'");
      derefRef(t);
      if (t.type->kind != eng::TypeKind::List) throw DriverError("'" + seg + "' indexes something that is not a list");
      size_t n = t.type->size(t.value);
      if (index >= n) throw DriverError("index " + std::to_string(index) + " is past the end of a list of " + std::to_string(n));
      // std::vector<bool> packs its elements, so one has no address to point at. The target keeps
      // the list and the index instead, and nothing may follow in the address.
      if (t.type == &eng::boolListType()) {
        if (si + 1 != segments.size() || i != seg.size()) throw DriverError("a bool has no fields");
        t.boolListType = t.type;
        t.boolIndex = index;
        return t;
      }
      t.value = t.type->at(t.value, index);
      t.type = t.type->element;
    }
  }
  return t;
}

// Accepts an object, a component or a reference to either. A plain field such as a number is
// refused even though its target knows the owning object.
eng::GameObject& Driver::objectOf(const std::string& address) {
  Target t = resolve(address);
  if (!followRef(t)) throw DriverError("'" + address + "' is not set");
  if (t.type == &eng::typeOf<eng::GameObject>()) return *static_cast<eng::GameObject*>(t.value);
  if (t.type->kind == eng::TypeKind::Component) return static_cast<eng::Component*>(t.value)->gameObject();
  throw DriverError("'" + address + "' does not name an object");
}

// With a step of 1/60 s, 0.5 s runs 30 frames and 0.51 s runs 31, since 30.6 is rounded up. Zero
// or less runs none.
void Driver::advance(float seconds) {
  // A whole number of steps, never fewer than needed (tolerant of float noise).
  int n = static_cast<int>(std::ceil(seconds / step_ - 1e-4));
  runFrames(n);
}

void Driver::runFrame() {
  // Paced between drawing and presenting, so that frames are shown on the ticks.
  if (pacer_) engine_.paceBeforePresent([this] { pacer_->wait(); });
  engine_.frame(step_);
  // Takes the callback out again, so the engine does not hold on to this driver between frames.
  if (pacer_) engine_.paceBeforePresent(nullptr);
}

void Driver::runFrames(int n) {
  for (int i = 0; i < n; ++i) runFrame();
}

// The pointer state is written before the frame runs, so that this very frame sees it.
void Driver::pointerFrame(eng::Vec2 at, bool pressed, bool held, bool released) {
  eng::Input& in = engine_.input;
  in.pointer = at;
  in.pointerPressed = pressed;
  in.pointerHeld = held;
  in.pointerReleased = released;
  runFrame();
}

// Press and release need separate frames, as one frame carries one pointer state.
void Driver::tapAt(eng::Vec2 at) {
  pointerFrame(at, true, true, false);
  pointerFrame(at, false, false, true);
}

void Driver::dragAlong(eng::Vec2 from, eng::Vec2 to, int steps) {
  pointerFrame(from, true, true, false);
  // The last move already lands on `to`, so the release happens where the pointer was held. Four
  // steps from x 0 to 100 visit 25, 50, 75 and 100, six frames in all; zero steps skip the moves.
  for (int i = 1; i <= steps; ++i) pointerFrame(from + (to - from) * (static_cast<float>(i) / steps), false, true, false);
  pointerFrame(to, false, false, true);
}

float Driver::number(const std::string& word, const std::string& command) {
  float v = 0;
  if (eng::parseNumber(word, v)) return v;
  throw DriverError(command + ": '" + word + "' is not a number");
}

Json Driver::run(const std::string& rawLine) {
  std::string line = trim(stripComment(rawLine));
  if (line.empty()) return nullptr;
  Json answer = Json::object();
  try {
    auto words = split(line);
    if (words.empty()) return nullptr;  // only white space: nothing to run
    Json value = dispatch(words, line);
    answer["ok"] = true;
    // A null result is left out of the answer, except for get, where null is itself the reading: a
    // reference that is not set.
    if (!value.is_null() || words[0] == "get") answer["value"] = value;
  } catch (const std::exception& e) {
    // Stays set when later lines succeed, so one failure marks the whole run.
    failed_ = true;
    answer = Json::object();
    answer["ok"] = false;
    answer["error"] = e.what();
  }
  return answer;
}

void Driver::runAll(std::istream& in, std::ostream& out) {
  std::string line;
  // The quit flag is tested before reading, so the command that asked to quit still gets its
  // answer and no further line is consumed.
  while (!quit_ && std::getline(in, line)) {
    Json answer = run(line);
    if (answer.is_null()) continue;
    // Replaces invalid UTF-8; by default dump would throw on it, and this call is outside the try
    // block in run.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    // Flushed per answer, so a program driving the game through a pipe can wait for it before
    // sending more.
    out.flush();
  }
}

// Text after the first `n` words of a line.
std::string Driver::restAfter(const std::string& line, size_t n) {
  // Words are counted by blanks alone, without the quotes and brackets split knows, so the skipped
  // words must contain none. Spacing inside the remaining text is kept.
  size_t i = 0;
  for (size_t w = 0; w < n; ++w) {
    while (i < line.size() && isBlank(line[i])) ++i;
    while (i < line.size() && !isBlank(line[i])) ++i;
  }
  return trim(line.substr(std::min(i, line.size())));
}

Json Driver::valueOf(const Target& target) {
  // Works on a copy, because followRef rewrites the target it is given.
  Target t = target;
  // Must come first: for such an element the type is still that of the whole list, which would be
  // printed instead.
  if (t.boolListType) {
    auto& v = *static_cast<const std::vector<bool>*>(t.value);
    return static_cast<bool>(v[t.boolIndex]);
  }
  // A reference reads as what it refers to (an object, or a component with its object's path).
  const bool wasRef = t.type->kind == eng::TypeKind::Ref;
  if (!followRef(t)) return nullptr;
  if (t.type == &eng::typeOf<eng::GameObject>()) return objectJson(*static_cast<eng::GameObject*>(t.value));
  if (wasRef && t.component) {
    Json j = t.type->toJson(t.value);
    j["object"] = t.object->path();
    return j;
  }
  return t.type->toJson(t.value);
}

}  // namespace app
