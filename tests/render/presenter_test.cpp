// How a window's frame reaches the screen is chosen once, before anything is made for it,
// and the window is shown once, with its first frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "picture_fixture.h"
#include "platform/core/engine.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/graphic.h"

namespace render_test {
namespace {

using eng::Presenter;

TEST(PresenterChoice, ARendererOnlyWhereItDrawsOnADeviceOrIsAskedFor) {
  // What SDL reports: the override asked for, the video driver, whether it has renderers on a
  // device (GL ones), whether GL would run on the CPU, whether there is a surface to copy into.
  auto facts = [](const char* asked, const char* driver, bool devices, bool glOnCpu, bool surface = true) {
    eng::PresenterFacts f;
    f.asked = asked;
    f.videoDriver = driver;
    if (devices) f.deviceRenderers = {"opengl", "opengles2"};
    f.glOnCpu = glOnCpu;
    f.surfaceAvailable = surface;
    return f;
  };
  struct Case {
    const char* what;
    eng::PresenterFacts facts;
    Presenter want;
  } cases[] = {
      {"a desktop with a GPU", facts("", "x11", true, false), Presenter::Renderer},
      {"a desktop whose GL draws on the CPU", facts("", "x11", true, true), Presenter::WindowSurface},
      {"no renderer but SDL's software one", facts("", "wayland", false, false), Presenter::WindowSurface},
      {"drivers that show nothing", facts("", "dummy", true, false), Presenter::WindowSurface},
      {"offscreen", facts("", "offscreen", true, false), Presenter::WindowSurface},
      {"asked for the surface", facts("surface", "x11", true, false), Presenter::WindowSurface},
      {"asked for a renderer on the CPU", facts("renderer", "x11", true, true), Presenter::Renderer},
      {"asked for something unknown", facts("gpu", "x11", true, true), Presenter::WindowSurface},
      {"no surface to copy into (the browser)", facts("surface", "emscripten", true, false, false), Presenter::Renderer},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::choosePresenter(c.facts), c.want) << c.what;
}

class WindowShowTest : public PictureTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PictureTest::SetUp();
  }
  void TearDown() override {
    PictureTest::TearDown();
    unsetenv("DRESSUP_PRESENT");
  }
  SDL_Window* window() {
    SDL_Window* w = nullptr;
    for (Uint32 id = 1; id < 1000 && !w; ++id) w = SDL_GetWindowFromID(id);
    return w;
  }
};

TEST_F(WindowShowTest, TheWindowIsHiddenUntilItsFirstFrameIsShown) {
  for (const char* asked : {"", "surface", "renderer"}) {
    SCOPED_TRACE(std::string("DRESSUP_PRESENT=") + asked);
    setenv("DRESSUP_PRESENT", asked, 1);
    auto b = eng::makeSdlBackend({.window = true, .width = 270, .height = 480});
    ASSERT_NE(b, nullptr);
    eng::Backend* backend = b.get();
    engine->setBackend(std::move(b));
    SDL_Window* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_HIDDEN) << "set up, nothing drawn yet";
    // Only a renderer that was asked for is made at all: none on a driver that shows nothing.
    EXPECT_EQ(SDL_GetRenderer(w) != nullptr, std::string(asked) == "renderer");
    EXPECT_EQ(backend->graphicsDeviceName() == "window surface", std::string(asked) != "renderer");
    loadScene(canvasScene(
        R"({"name": "Red", "transform": {"size": [540, 960]}, "components": [{"type": "Image", "color": "#ff0000"}]})"));
    frames(1);
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN) << "shown with its first frame";
    EXPECT_FALSE(SDL_GetWindowFlags(w) & SDL_WINDOW_HIDDEN);
    useOutput(54, 96);  // the window goes with its backend
  }
}

// The window surface is drawn into straight: what it shows after part changes and a resize
// (SDL then makes the surface again) is the same scene drawn whole off-screen at that size.
TEST_F(WindowShowTest, AFrameDrawnIntoTheWindowSurfaceIsTheWholeDrawing) {
  auto b = eng::makeSdlBackend({.window = true, .width = 540, .height = 960});
  ASSERT_NE(b, nullptr);
  engine->setBackend(std::move(b));
  loadScene(
      canvasScene(R"({"name": "Back", "transform": {"size": [1080, 1920]}, "components": [{"type": "Image", "color": "#ff0000"}]},
    {"name": "Spot", "transform": {"position": [200, 300, 0], "size": [120, 80]}, "components": [{"type": "Image", "color": "#0000ff"}]})"));
  SDL_Window* w = window();
  ASSERT_NE(w, nullptr);
  auto againstWhole = [&]() -> std::string {
    SDL_Surface* shown = SDL_GetWindowSurface(w);
    if (!shown) return "no surface";
    auto off = eng::makeSdlBackend({.window = false, .fullRedraw = true, .width = shown->w, .height = shown->h});
    off->render(engine->scenes);
    eng::RgbImage whole;
    if (!off->readPixels(whole)) return "no whole drawing";
    int wrong = 0;
    for (int y = 0; y < shown->h; ++y)
      for (int x = 0; x < shown->w; ++x) {
        Uint32 v = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * 4);
        Uint8 r, g, bl;
        SDL_GetRGB(v, shown->format, &r, &g, &bl);
        const uint8_t* f = &whole.pixels[(static_cast<size_t>(y) * whole.width + x) * 3];
        wrong += r != f[0] || g != f[1] || bl != f[2];
      }
    return wrong ? std::to_string(wrong) + " pixels differ" : "";
  };
  frames(2);
  EXPECT_EQ(againstWhole(), "") << "the first frame";
  find("/Canvas/Spot")->getComponent<eng::Image>()->color = {0, 1, 0, 1};
  frames(1);
  EXPECT_EQ(againstWhole(), "") << "after the spot turned green";
  SDL_SetWindowSize(w, 270, 480);
  frames(1);
  EXPECT_EQ(againstWhole(), "") << "after the resize";
  find("/Canvas/Spot")->transform().localPosition = {-300, -500, 0};
  frames(1);
  EXPECT_EQ(againstWhole(), "") << "after the spot moved";
  eng::RgbImage img;
  ASSERT_TRUE(engine->backend().readPixels(img));
  EXPECT_EQ(img.width, 270);
}

}  // namespace
}  // namespace render_test
