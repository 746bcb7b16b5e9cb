// The window's keys and a game controller's buttons as the frame's input: which focus key,
// back key or nothing each one is.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/input.h"
#include "platform/render/sdl_backend.h"

namespace {

using eng::NavKey;

// What one key or button gave: a focus key, the back key, or nothing (and whether it was
// taken at all).
struct Outcome {
  // What the mapping function returned, kept apart from nav and back because a key can be taken
  // and still give neither: a held enter or a held escape is swallowed, while a letter is not
  // taken at all.
  bool taken = false;
  std::optional<NavKey> nav;
  bool back = false;
};

// Reduces the frame's input to one comparable value. navKeys is a list, so more than one entry
// fails the check here, and only the first goes into the outcome.
Outcome of(const eng::Input& in, bool taken) {
  EXPECT_LE(in.navKeys.size(), 1u);
  return {taken, in.navKeys.empty() ? std::nullopt : std::optional<NavKey>(in.navKeys.front()), in.back};
}

bool same(const Outcome& a, const Outcome& b) { return a.taken == b.taken && a.nav == b.nav && a.back == b.back; }

TEST(KeyMapping, KeysBecomeFocusKeysOrTheBackKey) {
  struct Case {
    const char* what;
    int key, modifiers;
    // typing matters to the space and enter rows: space turns from a press into an untaken
    // character, while enter still gives Press.
    bool repeat, typing;
    Outcome expected;
  };
  // The repeat rows differ by key: a held tab goes on giving Next, but a held enter or escape is
  // taken without acting again, so one long press can't confirm or go back twice.
  const Case cases[] = {
      {"tab", SDLK_TAB, 0, false, false, {true, NavKey::Next, false}},
      {"shift-tab", SDLK_TAB, KMOD_LSHIFT, false, false, {true, NavKey::Previous, false}},
      {"right shift-tab", SDLK_TAB, KMOD_RSHIFT, false, false, {true, NavKey::Previous, false}},
      {"held tab repeats", SDLK_TAB, 0, true, false, {true, NavKey::Next, false}},
      {"up", SDLK_UP, 0, false, false, {true, NavKey::Up, false}},
      {"down", SDLK_DOWN, 0, false, false, {true, NavKey::Down, false}},
      {"left", SDLK_LEFT, 0, false, false, {true, NavKey::Left, false}},
      {"right", SDLK_RIGHT, 0, false, false, {true, NavKey::Right, false}},
      {"enter", SDLK_RETURN, 0, false, false, {true, NavKey::Press, false}},
      {"keypad enter", SDLK_KP_ENTER, 0, false, false, {true, NavKey::Press, false}},
      {"held enter presses once", SDLK_RETURN, 0, true, false, {true, std::nullopt, false}},
      {"enter while typing ends the typing", SDLK_RETURN, 0, false, true, {true, NavKey::Press, false}},
      {"space", SDLK_SPACE, 0, false, false, {true, NavKey::Press, false}},
      {"space while typing is a character", SDLK_SPACE, 0, false, true, {false, std::nullopt, false}},
      {"escape", SDLK_ESCAPE, 0, false, false, {true, std::nullopt, true}},
      {"held escape backs once", SDLK_ESCAPE, 0, true, false, {true, std::nullopt, false}},
      {"a letter", SDLK_a, 0, false, false, {false, std::nullopt, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Input for each row, since the mapping adds to navKeys and a key left from the row
    // before would break the limit of one in of().
    eng::Input in;
    bool taken = eng::keyToInput(c.key, c.modifiers, c.repeat, c.typing, in);
    EXPECT_TRUE(same(of(in, taken), c.expected));
  }
}

TEST(KeyMapping, AControllersDpadMovesAPressesAndBIsBack) {
  struct Case {
    const char* what;
    int button;
    Outcome expected;
  };
  // Unlike the keyboard table there is no repeat or typing state here: the button alone decides.
  // The shoulders stand in for tab and shift-tab, and an unmapped button must come back as not
  // taken with the input untouched.
  const Case cases[] = {
      {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, {true, NavKey::Up, false}},
      {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, {true, NavKey::Down, false}},
      {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, {true, NavKey::Left, false}},
      {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {true, NavKey::Right, false}},
      {"A", SDL_CONTROLLER_BUTTON_A, {true, NavKey::Press, false}},
      {"B", SDL_CONTROLLER_BUTTON_B, {true, std::nullopt, true}},
      {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {true, NavKey::Previous, false}},
      {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {true, NavKey::Next, false}},
      {"X does nothing", SDL_CONTROLLER_BUTTON_X, {false, std::nullopt, false}},
      {"start does nothing", SDL_CONTROLLER_BUTTON_START, {false, std::nullopt, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Input in;
    bool taken = eng::controllerButtonToInput(c.button, in);
    EXPECT_TRUE(same(of(in, taken), c.expected));
  }
}

TEST(KeyMapping, KeysOfOneFrameKeepTheirOrderAndTheFrameEndClearsThem) {
  eng::Input in;
  // Keys and a controller button go into the same Input in turn, so the list must hold them in
  // order of arrival, whichever device they came from.
  eng::keyToInput(SDLK_TAB, 0, false, false, in);
  eng::controllerButtonToInput(SDL_CONTROLLER_BUTTON_A, in);
  eng::keyToInput(SDLK_LEFT, 0, false, false, in);
  EXPECT_EQ(in.navKeys, (std::vector<NavKey>{NavKey::Next, NavKey::Press, NavKey::Left}));
  // Set by hand so that endFrame has a pointer flag to clear as well as the keys.
  in.pointerMoved = true;
  in.endFrame();
  EXPECT_TRUE(in.navKeys.empty());
  EXPECT_FALSE(in.pointerMoved);
}

}  // namespace
