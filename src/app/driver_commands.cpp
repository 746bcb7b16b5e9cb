// The driver's core commands (scenes, time, buttons, values), the one table of every command,
// and dispatch from it.
#include "app/driver_commands.h"
#include "platform/io/reflection.h"

#include <algorithm>
#include <string>

#include "platform/core/parse_number.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"

namespace app {

using eng::Json;

// =============================================================================================
// The core commands: scenes, time, buttons, values
// =============================================================================================

namespace {

using Args = std::vector<std::string>;

// Checks only the lower bound, so extra words pass unnoticed: `load A B` loads A. Commands call it
// before they index `a`, which is what makes `a[0]` up to `a[n - 1]` valid afterwards.
void need(const Args& a, size_t n, const char* usage) {
  if (a.size() < n) throw DriverError(std::string("usage: ") + usage);
}

Json scene(Driver& d, const Args&, const std::string&) {
  eng::Scene& s = d.engine().scenes.activeScene();
  return Json{{"name", s.name()}, {"buildIndex", s.buildIndex()}};
}

Json load(Driver& d, const Args& a, const std::string&) {
  need(a, 1, "load SCENE");
  if (!d.engine().scenes.loadSceneNow(a[0])) throw DriverError("scene '" + a[0] + "' could not be loaded (see the log)");
  return nullptr;
}

// N may be 0, which runs nothing and still succeeds. The upper bound is the driver's own frame
// limit, so one line cannot ask for an unbounded run.
Json frames(Driver& d, const Args& a, const std::string&) {
  need(a, 1, "frames N");
  int n = 0;
  if (!eng::parseNumber(a[0], n)) throw DriverError("frames: '" + a[0] + "' is not a number");
  if (n < 0 || n > d.frameLimit()) throw DriverError("frames: N must be between 0 and " + std::to_string(d.frameLimit()));
  d.runFrames(n);
  return nullptr;
}

Json wait(Driver& d, const Args& a, const std::string&) {
  need(a, 1, "wait SECONDS");
  float s = 0;
  if (!eng::parseNumber(a[0], s)) throw DriverError("wait: '" + a[0] + "' is not a number");
  // Used only in the message: the tighter of the two upper bounds tested below. With a step of
  // 0.02 s and a limit of 1000 frames it would be 20 seconds.
  const float limit = std::min(100000.0f, static_cast<float>(d.frameLimit()) * d.step());
  // Written as `!(s >= 0)` and not `s < 0` so that NaN is refused too, since every comparison with
  // NaN is false. The last test turns the seconds into frames to hold them to the same limit as
  // `frames`.
  if (!(s >= 0) || s > 100000 || s / d.step() > static_cast<float>(d.frameLimit()))
    throw DriverError("wait: SECONDS must be between 0 and " + std::to_string(limit));
  d.advance(s);
  return nullptr;
}

// `click` taps the button as a finger would; `press` works it without a hit test.
Json pressButton(Driver& d, const Args& a, bool asFinger) {
  need(a, 1, asFinger ? "click ADDRESS" : "press ADDRESS");
  eng::GameObject& g = d.objectOf(a[0]);
  auto* b = g.getComponent<eng::Button>();
  if (!b) throw DriverError("'" + g.path() + "' has no Button");
  // These three checks apply to `press` as well as `click`, because `b->press()` is called
  // directly at the end. `press` leaves out only the questions of where the button shows and what
  // lies over it.
  if (!g.activeInHierarchy()) throw DriverError("'" + g.path() + "' is not active in the hierarchy");
  if (!b->enabled()) throw DriverError("the Button of '" + g.path() + "' is disabled");
  if (!b->interactable) throw DriverError("the Button of '" + g.path() + "' is not interactable");
  if (asFinger) {
    // A finger's view: the tap lands on the centre of what shows of the button, and it is
    // the button that must take it, not something drawn over it.
    eng::Rect shown = eng::visibleRectOf(g);
    if (shown.width() <= 0 || shown.height() <= 0) throw DriverError("click: no part of '" + g.path() + "' is on the screen");
    eng::Vec2 at{(shown.xMin + shown.xMax) / 2, (shown.yMin + shown.yMax) / 2};
    // This only asks who would take a tap at that point; no pointer event is sent.
    eng::GameObject* taker = eng::EventSystem::receiverAt(d.engine().scenes, at);
    const std::string where = " at (" + eng::Json(at.x).dump() + ", " + eng::Json(at.y).dump() + ")";
    if (!taker) throw DriverError("click: nothing takes a tap" + where + " on '" + g.path() + "'");
    // Compares object identity, so a tap taken by any other object, even a child of the button,
    // counts as going elsewhere.
    if (taker != &g) throw DriverError("click: a tap" + where + " on '" + g.path() + "' goes to '" + taker->path() + "'");
  }
  // Both commands end in the same direct call. For `click` the hit test has only decided whether
  // to get this far, and no frame is run here, so whatever waits for the next frame needs a
  // `frames` or `wait` after it.
  b->press();
  return nullptr;
}

Json click(Driver& d, const Args& a, const std::string&) { return pressButton(d, a, true); }
Json press(Driver& d, const Args& a, const std::string&) { return pressButton(d, a, false); }

// Runs a method found by name and argument count. The address gives the method and the object it
// runs on, and each further word becomes one JSON argument, so `call X.f 5` looks for an `f` that
// takes one argument. The method's result is the answer.
Json call(Driver& d, const Args& a, const std::string&) {
  need(a, 1, "call ADDRESS ARGS...");
  Target t = d.resolve(a[0], true);
  if (t.method.empty()) throw DriverError("'" + a[0] + "' does not end in an operation");
  std::vector<Json> args;
  for (size_t i = 1; i < a.size(); ++i) args.push_back(Driver::wordValue(a[i]));
  const eng::MethodInfo* m = t.methodType->findMethod(t.method, static_cast<int>(args.size()));
  if (!m)
    throw DriverError(t.methodType->name + "." + t.method + " does not take " + std::to_string(args.size()) + " argument(s)");
  // The order of the handlers matters: `std::invalid_argument` derives from `std::exception`, so
  // the general handler would swallow it if it came first. Both rethrow as DriverError with the
  // method's name in front.
  try {
    return m->call(t.methodSelf, args);
  } catch (const std::invalid_argument& e) {
    throw DriverError(t.method + ": " + e.what());
  } catch (const std::exception& e) {
    throw DriverError(t.method + " failed: " + e.what());
  }
}

Json get(Driver& d, const Args& a, const std::string&) {
  need(a, 1, "get ADDRESS");
  return Driver::valueOf(d.resolve(a[0]));
}

Json text(Driver& d, const Args& a, const std::string&) {
  need(a, 1, "text ADDRESS");
  eng::GameObject& g = d.objectOf(a[0]);
  // The input field is tried first, so an object that has both components answers with the field's
  // text and not the label's.
  if (auto* f = g.getComponent<eng::InputField>()) return f->text();
  if (auto* t = g.getComponent<eng::Text>()) return t->shown();
  throw DriverError("'" + g.path() + "' has no Text");
}

// Has two forms. `active` and `inactive` look only at the object's state in the hierarchy and
// ignore further words; `=` reads a value and compares it with JSON. Success answers null, and a
// mismatch throws with both the expected and the found state.
Json expect(Driver& d, const Args& a, const std::string& rest) {
  need(a, 2, "expect ADDRESS active|inactive|= JSON");
  if (a[1] == "active" || a[1] == "inactive") {
    eng::GameObject& g = d.objectOf(a[0]);
    bool want = a[1] == "active";
    if (g.activeInHierarchy() != want)
      throw DriverError("'" + g.path() + "' is " + (g.activeInHierarchy() ? "active" : "inactive") + ", expected " + a[1]);
    return nullptr;
  }
  if (a[1] != "=") throw DriverError("usage: expect ADDRESS active|inactive|= JSON");
  // The JSON is cut from the raw line, past the address and the `=`, and not put together from
  // `a`, so the spacing inside it is kept.
  std::string text = Driver::restAfter(rest, 2);
  // With exceptions turned off, a parse error gives a discarded value, which the next line tests
  // for.
  Json expected = Json::parse(text, nullptr, false);
  if (expected.is_discarded()) throw DriverError("expect: '" + text + "' is not JSON");
  // Checked before the value is converted, compared or printed, all of which walk down its
  // nesting.
  if (eng::jsonDeeperThan(expected, eng::kMaxJsonDepth)) throw DriverError("expect: the value nests too deeply");
  Target t = d.resolve(a[0]);
  Json actual = Driver::valueOf(t);
  Json normalised = expected;
  // Compare through the field's own type, so 5 matches "Hair" for an enum and 1 matches 1.0.
  const eng::TypeKind kind = t.type->kind;
  // The expected value goes into a scratch variable of the field's kind and back to JSON, so both
  // sides have been through the same conversion: a Float field holds 0.1 with float precision, and
  // the expected 0.1 is narrowed alike before the comparison. If the conversion fails,
  // `normalised` stays as written and is compared that way. One entry of a bool list is left out,
  // as its `value` points to the whole vector.
  if (!t.boolListType && (kind == eng::TypeKind::Enum || kind == eng::TypeKind::Int || kind == eng::TypeKind::Float)) {
    eng::ReadContext ctx;
    if (kind == eng::TypeKind::Float) {
      float v = 0;
      if (t.type->fromJson(&v, expected, ctx)) normalised = t.type->toJson(&v);
    } else {
      int v = 0;
      if (t.type->fromJson(&v, expected, ctx)) normalised = t.type->toJson(&v);
    }
  }
  // The message shows the value as the script wrote it, not the normalised one.
  if (actual != normalised) throw DriverError("expected " + expected.dump() + ", found " + actual.dump());
  return nullptr;
}

Json set(Driver& d, const Args& a, const std::string& rest) {
  need(a, 2, "set ADDRESS JSON");
  std::string text = Driver::restAfter(rest, 1);
  Json value = Json::parse(text, nullptr, false);
  // Whatever does not parse is taken as text: `Hair` becomes the string "Hair", while `5` stays a
  // number and `"5"` is a string. Broken JSON such as `{"x":` therefore also arrives as a string,
  // and it is up to the field's type to accept it or not.
  if (value.is_discarded()) value = text;  // a bare word is a string
  if (eng::jsonDeeperThan(value, eng::kMaxJsonDepth)) throw DriverError("set: the value nests too deeply");
  Target t = d.resolve(a[0]);
  // An element of `std::vector<bool>` is a packed bit with no address of its own, so the target
  // carries the vector and an index, and the write goes through the vector's own operator.
  if (t.boolListType) {
    if (!value.is_boolean()) throw DriverError("set: expected true or false");
    (*static_cast<std::vector<bool>*>(t.value))[t.boolIndex] = value.get<bool>();
    return nullptr;
  }
  if (t.type == &eng::typeOf<eng::GameObject>()) throw DriverError("set: an object is not a value; name a field");
  eng::ReadContext ctx;
  ctx.strict = true;
  ctx.self = t.object;
  // Resolves references to objects inside the value. A path that starts with `/` is looked up from
  // the top; any other is relative to the object that owns the field, and gives null when there is
  // none.
  ctx.resolve = [](const eng::GameObject* self, std::string_view path) -> eng::GameObject* {
    if (!path.empty() && path[0] == '/') return eng::findByPath(path);
    return self ? self->find(path) : nullptr;
  };
  // Both signs of failure count: a false return, and errors gathered in the context even when the
  // call returned true. Only the first error is reported.
  if (!t.type->fromJson(t.value, value, ctx) || ctx.failed())
    throw DriverError("set: " + (ctx.errors.empty() ? std::string("value not accepted") : ctx.errors.front()));
  return nullptr;
}

Json help(Driver&, const Args&, const std::string&) {
  Json list = Json::array();
  // Lists forms and not commands, so `expect` appears twice. `help` is itself in the table it
  // reads; that works because the table holds only a pointer to this function and is complete
  // before any command runs.
  for (const CommandSpec& c : commandTable())
    for (const CommandForm& f : c.forms) list.push_back(std::string(f.form));
  return list;
}

Json quit(Driver& d, const Args&, const std::string&) {
  d.requestQuit();
  return nullptr;
}

}  // namespace

// =============================================================================================
// The table of commands, and dispatch from it
// =============================================================================================

std::vector<CommandSpec> coreCommands() {
  return {
      {"scene", scene, {{"scene", "the active scene: `{\"name\":\"FancyDressShow\",\"buildIndex\":4}`"}}},
      {"load", load, {{"load SCENE", "load a scene now"}}},
      {"frames", frames, {{"frames N", "run N frames at the fixed step"}}},
      {"wait", wait, {{"wait SECONDS", "run frames at the fixed step until that much time has passed"}}},
      {"click",
       click,
       {{"click ADDRESS",
         "tap a button as a finger would: at the centre of its visible part, through the same hit test as the pointer; fails "
         "unless it is active and interactable, and when something else would take the tap there (the answer names it) or "
         "none of it is on the screen"}}},
      {"press",
       press,
       {{"press ADDRESS", "work a button directly, without a hit test (for a button that is covered on purpose)"}}},
      {"call",
       call,
       {{"call ADDRESS ARGS...",
         "run a public operation by name, as a button would: `call @FancyDressShow.SelectedCatagory 5`; the answer carries "
         "its result when it has one"}}},
      {"get", get, {{"get ADDRESS", "a value as JSON (for an object: name, active flags, components and their fields)"}}},
      {"text", text, {{"text ADDRESS", "a label's text as it shows (in the language in use)"}}},
      {"expect",
       expect,
       {{"expect ADDRESS active|inactive", "the object is (not) active in the hierarchy"},
        {"expect ADDRESS = JSON", "the value equals JSON"}}},
      {"set", set, {{"set ADDRESS JSON", "write a field (to set up a case)"}}},
  };
}

// The commands that end the table: the list itself, and the end of the run.
static std::vector<CommandSpec> closingCommands() {
  return {
      {"help", help, {{"help", "list every command"}}},
      {"quit", quit, {{"quit", "stop reading commands"}}},
  };
}

// Built once, on first use, and kept for the rest of the program, so references to it and its
// entries stay valid.
const std::vector<CommandSpec>& commandTable() {
  static const std::vector<CommandSpec> table = [] {
    std::vector<CommandSpec> all;
    // The order here is the order of `help`, of the Markdown table and of the search in
    // `dispatch`. Each `part()` returns a fresh vector that lives until the inner loop ends, so
    // its entries can be moved out.
    for (auto part : {coreCommands, renderCommands, adCommands, languageCommands, keyCommands, monkeyCommands, closingCommands})
      for (CommandSpec& c : part()) all.push_back(std::move(c));
    return all;
  }();
  return table;
}

std::string commandTableMarkdown() {
  std::string out = "| command | does |\n|---|---|\n";
  for (const CommandSpec& c : commandTable())
    for (const CommandForm& f : c.forms) {
      std::string form;
      // A bare `|` would end the table cell, even inside backquotes, so `active|inactive` is
      // written as `active\|inactive`. Only the form is escaped; the description is copied as it
      // is and must not contain one.
      for (char ch : f.form) form += ch == '|' ? std::string("\\|") : std::string(1, ch);
      out += "| `" + form + "` | " + std::string(f.does) + " |\n";
    }
  return out;
}

// Needs at least one word, as `w[0]` is read unchecked. The first entry with that name wins, so a
// later duplicate would never run. The command gets its arguments without its own name, and also
// the raw rest of the line, which `set` and `expect` need to read JSON as it was typed.
Json Driver::dispatch(const std::vector<std::string>& w, const std::string& line) {
  for (const CommandSpec& c : commandTable())
    if (c.name == w[0]) return c.run(*this, std::vector<std::string>(w.begin() + 1, w.end()), Driver::restAfter(line, 1));
  throw DriverError("unknown command '" + w[0] + "' (try help)");
}

}  // namespace app
