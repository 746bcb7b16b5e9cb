// The window backend on SDL's dummy video and audio drivers (no display or sound card
// needed): events become the frame's input through the letterbox, the frame is shown and
// read back, and sounds get voices.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "picture_fixture.h"
#include "platform/audio/audio_output.h"
#include "platform/core/engine.h"
#include "platform/ui/graphic.h"

namespace render_test {
namespace {

// A silent device is left open for the process's end; tests sharing a process close it.
void closeLeftDevice() {
  while (Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_CloseAudio();
  // SDL picks its audio driver when the subsystem starts, so it must be shut down too before
  // another SDL_AUDIODRIVER value can take effect.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs the picture fixture's engine on a real SDL window backend instead of its own. The window is
// half the canvas in each direction, so one pixel covers two canvas units. Tests either push SDL
// events and poll the backend directly, or load a scene, run frames and read the result back.
class WindowTest : public PictureTest {
 protected:
  void SetUp() override {
    // The drivers must be chosen before the backend below starts SDL's video; a later change would
    // not be seen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PictureTest::SetUp();
    auto b = eng::makeSdlBackend({.window = true, .width = 540, .height = 960});
    ASSERT_NE(b, nullptr) << (log->warnings.empty() ? "" : log->warnings.back());
    // The raw pointer is taken before ownership moves to the engine; the object itself stays where
    // it is.
    backend = b.get();
    engine->setBackend(std::move(b));
    // The tests use box to turn canvas points into window pixels, so it has to match the window's
    // size.
    box = eng::Letterbox::fit(540, 960);
  }
  void TearDown() override {
    // The base is torn down first; then any device still open is closed, so the next test starts
    // without one.
    PictureTest::TearDown();
    closeLeftDevice();
  }
  // Events pushed now are read by the next frame's input step.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // Not owned: the engine holds the backend, so this is valid only while the engine keeps it.
  eng::Backend* backend = nullptr;
};

TEST_F(WindowTest, MouseTouchKeysTextAndCloseBecomeTheFramesInput) {
  EXPECT_EQ(backend->name(), "window");
  EXPECT_TRUE(backend->hasDisplay());
  EXPECT_EQ(backend->screenWidth(), 540);
  EXPECT_EQ(backend->screenHeight(), 960);
  eng::Input in;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  // Pixel (270, 240) maps to x = 270 * 2 - 540 = 0 and y = 960 - 240 * 2 = 480.
  e.button.x = 270;
  e.button.y = 240;
  push(e);
  backend->pollEvents(in);
  EXPECT_TRUE(in.pointerPressed);
  EXPECT_TRUE(in.pointerHeld);
  EXPECT_NEAR(in.pointer.x, 0, 1);
  EXPECT_NEAR(in.pointer.y, 480, 1) << "a quarter down the window is half-way up the canvas";
  in.endFrame();
  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  // The window's bottom left corner, which maps to (-540, -960) on the canvas.
  e.button.x = 0;
  e.button.y = 960;
  push(e);
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_f;
  push(e);
  e = {};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "é!");
  push(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_BACKSPACE;
  push(e);
  // One poll takes in all four queued events: button up, key up, text and backspace.
  backend->pollEvents(in);
  EXPECT_TRUE(in.pointerReleased);
  EXPECT_FALSE(in.pointerHeld);
  EXPECT_NEAR(in.pointer.x, -540, 1);
  EXPECT_NEAR(in.pointer.y, -960, 1);
  EXPECT_TRUE(in.keyReleased(SDLK_f));
  EXPECT_EQ(in.textTyped, "é!");
  EXPECT_TRUE(in.backspace);
  in.endFrame();

  // A finger drives the same pointer; a second finger is ignored while the first is down.
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window: 0.75 * 540 = 405 pixels, and 405 * 2 -
  // 540 = 270 on the canvas.
  e.tfinger.x = 0.75f;
  e.tfinger.y = 0.5f;
  push(e);
  e.tfinger.fingerId = 8;
  // Had this finger moved the pointer, x would be 54 * 2 - 540 = -432 instead of 270.
  e.tfinger.x = 0.1f;
  push(e);
  backend->pollEvents(in);
  EXPECT_TRUE(in.pointerPressed);
  EXPECT_NEAR(in.pointer.x, 270, 1);
  EXPECT_NEAR(in.pointer.y, 0, 1);
  e = {};
  e.type = SDL_QUIT;
  push(e);
  backend->pollEvents(in);
  EXPECT_TRUE(in.quitRequested);
}

TEST_F(WindowTest, TheFrameIsDrawnAtTheWindowsSizeShownAndReadBack) {
  loadScene(canvasScene(
      R"({"name": "Red", "transform": {"size": [540, 960]}, "components": [{"type": "Image", "color": "#ff0000"}]})"));
  frames(2);
  eng::RgbImage img;
  ASSERT_TRUE(backend->readPixels(img)) << "still readable after the frame was shown";
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  auto px = [&](int x, int y) {
    // Three bytes per pixel, rows packed without padding.
    size_t i = (static_cast<size_t>(y) * img.width + x) * 3;
    return Px{img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]};
  };
  // The image covers 540 x 960 canvas units, thus 270 x 480 pixels: x from 135 to 405 and y from
  // 240 to 720.
  EXPECT_TRUE(near(px(270, 480), kRed));
  EXPECT_TRUE(near(px(10, 10), kBlack)) << "outside the half-size square";
  EXPECT_FALSE(backend->graphicsDeviceName().empty());
  EXPECT_GT(backend->refreshRate(), 0);
}

// What the window shows (its surface: the software renderer draws into it too) against the
// frame drawn in memory, pixel for pixel; "" when they agree.
std::string windowAgainstFrame(eng::Backend& backend) {
  SDL_Window* window = nullptr;
  // The window is looked up by id, and the first live one is taken. SDL does not start its ids
  // afresh for each window, so later tests find theirs at a higher number.
  for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
  if (!window) return "no window";
  // The surface belongs to the window and must not be freed. A resize invalidates it, so it is
  // fetched anew on each call.
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (!shown) return std::string("no window surface: ") + SDL_GetError();
  eng::RgbImage frame;
  if (!backend.readPixels(frame)) return "the frame cannot be read";
  if (shown->w != frame.width || shown->h != frame.height)
    return "window " + std::to_string(shown->w) + "x" + std::to_string(shown->h) + ", frame " + std::to_string(frame.width) +
           "x" + std::to_string(frame.height);
  SDL_LockSurface(shown);
  int wrong = 0;
  std::string first;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      // Rows are stepped by pitch, which is in bytes and may exceed width * 4. The read itself
      // needs a surface of four bytes per pixel.
      Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4);
      Uint8 r, g, b;
      // Decoding through the surface's own format keeps the comparison independent of its channel
      // order.
      SDL_GetRGB(v, shown->format, &r, &g, &b);
      const uint8_t* f = &frame.pixels[(static_cast<size_t>(y) * frame.width + x) * 3];
      if (r != f[0] || g != f[1] || b != f[2]) {
        // Only the first mismatch is located; the others are just counted.
        if (wrong++ == 0) first = "first at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  SDL_UnlockSurface(shown);
  return wrong ? std::to_string(wrong) + " pixels differ, " + first : "";
}

// Both ways of showing the frame: copying the changed parts into the window's surface, and a
// renderer's texture updated where the frame changed.
class WindowPresentTest : public WindowTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    // Must be set before the base SetUp, which creates the backend.
    setenv("DRESSUP_PRESENT", GetParam(), 1);
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    // Removed again so that other tests in the same process do not inherit this choice.
    unsetenv("DRESSUP_PRESENT");
  }
};

TEST_P(WindowPresentTest, TheWindowShowsTheFrameAfterPartChangesAndAResize) {
  loadScene(
      canvasScene(R"({"name": "Back", "transform": {"size": [1080, 1920]}, "components": [{"type": "Image", "color": "#ff0000"}]},
    {"name": "Spot", "transform": {"position": [200, 300, 0], "size": [120, 80]}, "components": [{"type": "Image", "color": "#0000ff"}]})"));
  frames(2);
  EXPECT_EQ(windowAgainstFrame(*backend), "") << "the first frame";
  // Only the spot changes: the window gets that part and keeps the rest.
  find("/Canvas/Spot")->getComponent<eng::Image>()->color = {0, 1, 0, 1};
  frames(1);
  EXPECT_EQ(windowAgainstFrame(*backend), "") << "after the spot turned green";
  eng::RgbImage img;
  ASSERT_TRUE(backend->readPixels(img));
  // The spot's centre is at pixel x = (540 + 200) / 2 = 370 and y = (960 - 300) / 2 = 330.
  eng::Vec2 spot = box.toPixel({200, 300});
  size_t i = (static_cast<size_t>(spot.y) * img.width + static_cast<size_t>(spot.x)) * 3;
  EXPECT_TRUE(near({img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]}, kGreen));
  // Moved: its old place shows the background again.
  find("/Canvas/Spot")->transform().localPosition = {-300, -500, 0};
  // A move changes two places, the one left and the one entered, and both must reach the window.
  frames(1);
  EXPECT_EQ(windowAgainstFrame(*backend), "") << "after the spot moved";
  // A smaller window: the frame is drawn at the new size and shown whole.
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  // 270 x 480 keeps the canvas's proportions, so no bars appear. From here on box no longer
  // matches the window, and only whole pictures are compared.
  SDL_SetWindowSize(window, 270, 480);
  frames(2);
  EXPECT_EQ(backend->screenWidth(), 270);
  EXPECT_EQ(windowAgainstFrame(*backend), "") << "after the resize";
  // Nothing changes: nothing is shown anew, and the window still agrees.
  frames(3);
  EXPECT_EQ(windowAgainstFrame(*backend), "") << "after still frames";
}

// Each value serves twice, as the environment setting and as the test's name suffix, so it must be
// a valid GoogleTest name: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Presenters, WindowPresentTest, testing::Values("surface", "renderer"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// A short PCM WAV of silence.
void writeWav(const std::filesystem::path& p, float seconds) {
  // One channel of two-byte samples: 2 seconds give 44100 samples and 88200 bytes.
  uint32_t rate = 22050, n = static_cast<uint32_t>(rate * seconds), bytes = n * 2;
  std::ofstream o(p, std::ios::binary);
  // Numbers are written in the machine's byte order; WAV is little-endian, so the machine must be
  // too.
  auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  o << "RIFF";
  // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
  // the data header, then the samples.
  u32(36 + bytes);
  o << "WAVEfmt ";
  // The format chunk's 16 bytes follow: PCM, one channel, sample rate, bytes per second, bytes per
  // sample frame and bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  o << "data";
  u32(bytes);
  std::string silence(bytes, '\0');
  o.write(silence.data(), bytes);
}

TEST_F(WindowTest, SoundsPlayOnVoicesThatStopPauseAndFollowTheVolume) {
  std::filesystem::create_directories(assets->path() / "sounds");
  // Two seconds, long enough that the unlooped voice should still be playing when it is checked.
  writeWav(assets->path() / "sounds" / "tick.wav", 2.0f);
  eng::AudioOutput out;
  ASSERT_TRUE(out.open()) << "the dummy audio driver always opens";
  int a = out.play("sounds/tick.wav", 0.5f, false);
  int b = out.play("sounds/tick.wav", 1, true);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(out.isPlaying(a));
  out.setPaused(true);
  int c = out.play("sounds/tick.wav", 1, false);
  EXPECT_GT(c, 0) << "a sound started while paused waits, paused";
  out.setPaused(false);
  out.setMasterVolume(0.2f);
  out.setVolume(a, 2);  // kept within range
  out.stop(a);
  EXPECT_FALSE(out.isPlaying(a));
  EXPECT_TRUE(out.isPlaying(b));
  out.stop(a);  // twice: nothing happens
  out.stop(12345);
  // 0 means that no voice was started, so real ids are above it.
  EXPECT_EQ(out.play("sounds/none.wav", 1, false), 0);
  EXPECT_EQ(out.play("../escape.wav", 1, false), 0);
  EXPECT_EQ(out.play("sounds/none.wav", 1, false), 0);
  EXPECT_EQ(log->count("sounds/none.wav"), 1) << "reported once";
}

// The window does not wait for the sound device: it opens once the first frame is shown, and
// what was asked for before then starts on it.
TEST_F(WindowTest, TheSoundDeviceOpensAfterTheFirstFrameWithTheSoundsAskedForBefore) {
  std::filesystem::create_directories(assets->path() / "sounds");
  writeWav(assets->path() / "sounds" / "music.wav", 2.0f);
  // Ids are handed out before there is a device, so that a waiting sound can already be stopped or
  // changed.
  const int music = backend->playSound("sounds/music.wav", 0.5f, true);
  const int dropped = backend->playSound("sounds/music.wav", 1, false);
  EXPECT_GT(music, 0);
  EXPECT_GT(dropped, 0);
  EXPECT_NE(music, dropped);
  // Mix_QuerySpec returns how many times the device has been opened, 0 for not at all.
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no device before the first frame";
  backend->stopSound(dropped);
  backend->setSoundVolume(music, 0.25f);
  loadScene(canvasScene(
      R"({"name": "Red", "transform": {"size": [540, 960]}, "components": [{"type": "Image", "color": "#ff0000"}]})"));
  frames(1);
  ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "opened with the first frame";
  EXPECT_EQ(Mix_Playing(-1), 1) << "only the voice not stopped starts";
  int volume = -1;
  // Voice ids are not mixer channels, so the playing channel is searched for. An argument of -1
  // only queries: the channel count here and the volume below stay unchanged.
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch)) volume = Mix_Volume(ch, -1);
  EXPECT_EQ(volume, eng::AudioOutput::mixVolume(0.25f, 1)) << "with the volume set while it waited";
}

TEST_F(WindowTest, VoicesAskedForBeforeALaterOpenWaitAsPlaying) {
  std::filesystem::create_directories(assets->path() / "sounds");
  writeWav(assets->path() / "sounds" / "tick.wav", 2.0f);
  eng::AudioOutput never;
  EXPECT_EQ(never.play("sounds/tick.wav", 1, true), 0) << "not opened and not waiting: silent";
  eng::AudioOutput out;
  out.openLater();
  const int kept = out.play("sounds/tick.wav", 1, true), stopped = out.play("sounds/tick.wav", 1, false);
  // A waiting voice gets an id even for a missing file; opening the device then drops it and logs
  // the one report checked below.
  const int unreadable = out.play("sounds/none.wav", 1, false);
  EXPECT_TRUE(out.isPlaying(kept));
  EXPECT_TRUE(out.isPlaying(unreadable)) << "read only when the device opens";
  out.stop(stopped);
  EXPECT_FALSE(out.isPlaying(stopped));
  ASSERT_TRUE(out.open());
  EXPECT_TRUE(out.isPlaying(kept));
  EXPECT_FALSE(out.isPlaying(stopped));
  EXPECT_FALSE(out.isPlaying(unreadable));
  EXPECT_EQ(log->count("sounds/none.wav"), 1);
  const int after = out.play("sounds/tick.wav", 1, false);
  EXPECT_GT(after, kept) << "voice ids go on from the waiting ones";
  EXPECT_TRUE(out.isPlaying(after));
}

// Closing waits for the device to drain only while something is heard; a silent device is
// left to the process's end.
TEST_F(WindowTest, ClosingDrainsTheDeviceOnlyWhileSomethingIsHeard) {
  std::filesystem::create_directories(assets->path() / "sounds");
  writeWav(assets->path() / "sounds" / "tick.wav", 2.0f);
  struct Case {
    const char* what;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    void (*setUp)(eng::AudioOutput&);
    // Whether destroying the output must also close the device; only the audible case expects it.
    bool closed;
  };
  const Case cases[] = {
      {"a looped voice playing", [](eng::AudioOutput& o) { o.play("sounds/tick.wav", 1, true); }, true},
      {"nothing ever played", [](eng::AudioOutput&) {}, false},
      {"every voice stopped", [](eng::AudioOutput& o) { o.stop(o.play("sounds/tick.wav", 1, true)); }, false},
      {"a voice faded to nothing", [](eng::AudioOutput& o) { o.setVolume(o.play("sounds/tick.wav", 1, true), 0); }, false},
      {"the master volume at zero",
       [](eng::AudioOutput& o) {
         o.play("sounds/tick.wav", 1, true);
         o.setMasterVolume(0);
       },
       false},
      {"paused",
       [](eng::AudioOutput& o) {
         o.play("sounds/tick.wav", 1, true);
         o.setPaused(true);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The inner scope ends the output's life before the device is queried, so its destructor has
      // already decided whether to close.
      eng::AudioOutput out;
      ASSERT_TRUE(out.open());
      c.setUp(out);
    }
    const bool open = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    EXPECT_EQ(!open, c.closed);
    if (open) {
      EXPECT_EQ(Mix_Playing(-1), 0) << "a device left open is silent";
    }
    // Without this, a device left open by one case would be counted in the next one's query.
    closeLeftDevice();
  }
}

TEST(AudioOutputWithoutDevice, StaysSilentAfterOneInfoLine) {
  // An audio subsystem still running from an earlier test would keep its driver and hide the
  // unknown name set below.
  closeLeftDevice();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Declared before the output, so it already captures when open() fails and outlives the output.
  testing_support::LogCapture log;
  eng::AudioOutput out;
  EXPECT_FALSE(out.open());
  // With no device the calls must do nothing and log nothing further; the count below proves that
  // one line covers them all.
  EXPECT_EQ(out.play("sounds/tick.wav", 1, false), 0);
  out.setPaused(true);
  out.setMasterVolume(0.5f);
  out.stop(1);
  EXPECT_EQ(log.count("no sound device"), 1);
  EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
}  // namespace render_test
