#include "platform/render/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/core/log.h"
#include "platform/core/draw_commands.h"
#include "platform/render/canvas_renderer.h"
#include "platform/render/letterbox.h"
#include "platform/render/web_text_input.h"
#include "platform/core/warn.h"

namespace eng {
namespace {

#ifdef __EMSCRIPTEN__
constexpr Uint32 kStartHidden = 0;  // the page's canvas is there already
#else
constexpr Uint32 kStartHidden = SDL_WINDOW_HIDDEN;
#endif

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override {
    canvas_.reset();
    if (frameSurface_) SDL_FreeSurface(frameSurface_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool setUp(const SdlBackendOptions& o) {
    windowMode_ = o.window;
    onDemand_ = !o.window && o.drawOnDemand;
    if (o.window) {
      SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no video", SDL_GetError());
      videoStarted_ = true;
      // With no reachable display SDL falls back to drivers that show nothing; only take
      // those when asked for by name (SDL_VIDEODRIVER, as tests do).
      std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
      if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !std::getenv("SDL_VIDEODRIVER"))
        return fail("no display to open a window on", ("only SDL's " + driver + " video driver is available").c_str());
      int w = o.width > 0 ? o.width : 540, h = o.height > 0 ? o.height : 960;
      // Hidden until its first frame is shown, so that it is mapped once, with its presenter.
      window_ = SDL_CreateWindow(o.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | kStartHidden);
      if (!window_) return fail("cannot open a window", SDL_GetError());
      SDL_SetWindowMinimumSize(window_, 135, 240);
      setIcon(o.icon);
      if (!setUpPresenter()) return fail("cannot draw into the window", SDL_GetError());
      // Text input is on only while a field has the focus (SDL starts it with the video).
      SDL_StopTextInput();
      audio_.open();
    } else {
      int w = o.width > 0 ? o.width : 1080, h = o.height > 0 ? o.height : 1920;
      frame_.resize(w, h);
      Log::info("off-screen run: sound output is off");
    }
    canvas_ = std::make_unique<CanvasRenderer>();
    canvas_->setFullRedraw(o.fullRedraw);
    if (!o.rasterStore.empty()) {
      canvas_->textures().useStore(o.rasterStore, std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3),
                                   o.prebuiltRasters);
      canvas_->textures().allowStandIns(o.window || o.standIns);
    }
    return true;
  }

  // The icon is rasterised at the size window managers show largest; a missing or broken
  // file only costs the icon.
  void setIcon(const std::filesystem::path& icon) {
    if (icon.empty()) return;
    SDL_RWops* rw = SDL_RWFromFile(icon.c_str(), "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, 128, 128) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
      ENG_WARN("window", "the window icon " + icon.string() + " cannot be read: " + SDL_GetError());
      return;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  std::string name() const override { return windowMode_ ? "window" : "offscreen"; }
  void prepareScene(const std::string& scene) override { canvas_->textures().prepareScene(scene); }
  bool hasDisplay() const override { return windowMode_; }
  bool draws() const override { return true; }

  int screenWidth() const override { return outputSize().first; }
  int screenHeight() const override { return outputSize().second; }

  void pollEvents(Input& in) override {
    if (!windowMode_) return;
#ifdef __EMSCRIPTEN__
    webtext::poll(in);
#endif
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          in.quitRequested = true;
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) in.pointer = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          in.pointer = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
          press(in, e.type == SDL_MOUSEBUTTONDOWN);
          break;
        case SDL_MOUSEWHEEL: {
          float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
          in.wheel.x += flip * e.wheel.preciseX;
          in.wheel.y += flip * e.wheel.preciseY;
          break;
        }
        case SDL_FINGERDOWN:
          if (fingerDown_) break;
          fingerDown_ = true;
          finger_ = e.tfinger.fingerId;
          in.pointer = fromNormalised(e.tfinger.x, e.tfinger.y);
          press(in, true);
          break;
        case SDL_FINGERMOTION:
          if (fingerDown_ && e.tfinger.fingerId == finger_) in.pointer = fromNormalised(e.tfinger.x, e.tfinger.y);
          break;
        case SDL_FINGERUP:
          if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
          fingerDown_ = false;
          in.pointer = fromNormalised(e.tfinger.x, e.tfinger.y);
          press(in, false);
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_BACKSPACE) in.backspace = true;
          if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
            in.back = true;
          break;
        case SDL_KEYUP:
          in.keysReleased.push_back(static_cast<int>(e.key.keysym.sym));
          break;
        case SDL_TEXTINPUT:
          in.textTyped += e.text.text;
          break;
        case SDL_WINDOWEVENT:
          // The window's pixels were lost or resized: show the whole frame again.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
            uploadAll_ = true;
          break;
        default:
          break;
      }
    }
  }

  void render(SceneManager& scenes) override {
    if (onDemand_) {
      pending_ = &scenes;  // drawn when someone reads the frame
      drawn_ = true;
      return;
    }
    if (windowMode_) frameForWindow();
    drawScenes(scenes);
    drawn_ = true;
    held_ = canvas_->held() ? &scenes : nullptr;
  }

  bool renderPicture(SceneManager& scenes, const DrawFilter& filter, int width, int height, RgbImage& out) override {
    out = RgbImage{};
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return false;
    DrawCommandList list;
    if (SceneDrawer drawer = sceneDrawer()) drawer(scenes, list, &filter);
    // A picture of its own: the window's frame and what it has uploaded stay as they are (the
    // renderer then draws the next window frame whole).
    FrameBuffer picture;
    picture.resize(width, height);
    canvas_->invalidate();  // a new buffer: nothing in it to keep
    canvas_->draw(list, picture);
    canvas_->invalidate();  // and the window's frame is drawn whole next
    picture.toRgb(out);
    return true;
  }

  bool readPixels(RgbImage& out) override {
    if (!drawn_ || frame_.width() <= 0 || frame_.height() <= 0) return false;
    if (pending_) {
      drawScenes(*pending_);
      pending_ = nullptr;
    }
    if (held_) {
      // The frame on screen is still the last one: what is read is the current one, whole.
      canvas_->waitForPictures();
      drawScenes(*held_);
      held_ = nullptr;
    }
    frame_.toRgb(out);
    return true;
  }

  void setFullRedraw(bool always) override { canvas_->setFullRedraw(always); }
  bool frameHeld() const override { return canvas_ && canvas_->held(); }
  bool fontDraws(const std::string& family, bool bold, char32_t codePoint) override {
    return !canvas_ || canvas_->text().provides(family, bold, codePoint);
  }

  void present() override {
    if (!windowMode_ || !drawn_ || frame_.width() <= 0 || frame_.height() <= 0) return;
    if (!shown_) {
      SDL_ShowWindow(window_);
      shown_ = true;
    }
    if (!renderer_) {
      presentToSurface();
      return;
    }
    // The frame is drawn in memory; the renderer only shows it.
    if (texture_ && (textureW_ != frame_.width() || textureH_ != frame_.height())) {
      SDL_DestroyTexture(texture_);
      texture_ = nullptr;
    }
    if (!texture_) {
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame_.width(), frame_.height());
      textureW_ = frame_.width();
      textureH_ = frame_.height();
      if (!texture_) {
        ENG_WARN("window", std::string("cannot show the frame: ") + SDL_GetError());
        return;
      }
      uploadAll_ = true;
    }
    // Nothing drawn anew: nothing to upload or show.
    if (!uploadAll_ && toUpload_.empty()) return;
    if (uploadAll_) {
      SDL_UpdateTexture(texture_, nullptr, frame_.data(), frame_.width() * 4);
    } else {
      for (const PixelRect& r : toUpload_) {
        SDL_Rect area{r.x, r.y, r.w, r.h};
        SDL_UpdateTexture(texture_, &area, frame_.data() + static_cast<size_t>(r.y) * frame_.width() + r.x, frame_.width() * 4);
      }
    }
    uploadAll_ = false;
    toUpload_.clear();
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void setTextInput(bool on, const std::string& current) override {
    if (!windowMode_) return;
#ifdef __EMSCRIPTEN__
    webtext::setActive(on, current);  // the page's hidden input; SDL's own text input stays off
#else
    (void)current;
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
#endif
  }

  bool setClipboardText(const std::string& text) override {
#ifdef __EMSCRIPTEN__
    (void)text;
    return false;  // the page shares through the browser bridge
#else
    return windowMode_ && SDL_SetClipboardText(text.c_str()) == 0;
#endif
  }

  int playSound(const std::string& path, float volume, bool loop) override { return audio_.play(path, volume, loop); }
  void stopSound(int voice) override { audio_.stop(voice); }
  void setSoundVolume(int voice, float volume) override { audio_.setVolume(voice, volume); }
  void setAudioPaused(bool paused) override { audio_.setPaused(paused); }
  void setMasterVolume(float volume) override { audio_.setMasterVolume(volume); }

  std::string graphicsDeviceName() const override {
    if (rendererName_.rfind("opengl", 0) == 0) {
      // The GL renderer's context is current: ask it which device it runs on.
      using GetString = const unsigned char* (*)(unsigned int);
      if (auto f = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
        if (const unsigned char* s = f(0x1F01 /* GL_RENDERER */)) return reinterpret_cast<const char*>(s);
    }
    return rendererName_;
  }
  // SDL does not tell the graphics memory; 0 means unknown.
  int graphicsMemoryMB() const override { return 0; }
  int refreshRate() const override {
    if (!window_) return 60;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
  }

 private:
  // The frame is drawn in memory; it reaches the window either through an SDL renderer (a
  // texture drawn by the graphics device, with its vsync) or by copying the parts drawn anew
  // into the window's own surface and updating only those. Which one is chosen before any
  // renderer is made (see choosePresenter); a renderer that turns out to rasterise on the CPU
  // anyway (Mesa's llvmpipe where a device was expected) is given up for the surface.
  bool setUpPresenter() {
    PresenterFacts facts;
#ifdef __EMSCRIPTEN__
    facts.surfaceAvailable = false;
#endif
    if (const char* asked = std::getenv("DRESSUP_PRESENT")) facts.asked = asked;
    if (const char* driver = SDL_GetCurrentVideoDriver()) facts.videoDriver = driver;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) && info.name)
        facts.deviceRenderers.push_back(info.name);
    }
    facts.glOnCpu = glDrawsOnCpu();
    if (choosePresenter(facts) == Presenter::Renderer) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      // SDL's software renderer draws into the window surface through a texture of its own:
      // only taken where there is no surface to copy into, or when asked for.
      bool mustRender = facts.asked == "renderer" || !facts.surfaceAvailable;
      if (!renderer_ && mustRender) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (renderer_) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) rendererName_ = info.name;
        std::string device = graphicsDeviceName();
        if (!mustRender && drawsOnCpu(device)) {
          Log::info("the " + rendererName_ + " renderer draws on the CPU (" + device + "): the window surface is used instead");
          SDL_DestroyRenderer(renderer_);
          renderer_ = nullptr;
        } else {
          Log::info("window frames presented through the " + rendererName_ + " renderer (" + device + ")");
          return true;
        }
      }
      if (!facts.surfaceAvailable) return false;
    }
    // SDL would otherwise back the window surface by a texture of a renderer of its own; only
    // drivers with a surface of their own can do without (elsewhere, as on Wayland, that
    // texture is the only way to a surface).
    for (const char* own : {"x11", "windows", "dummy", "offscreen"})
      if (facts.videoDriver == own) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    rendererName_ = "window surface";
    Log::info("window frames presented through the window surface (" + facts.videoDriver + ")");
    return true;
  }

  static bool drawsOnCpu(const std::string& device) {
    for (const char* cpu : {"software", "llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
      if (device.find(cpu) != std::string::npos) return true;
    return false;
  }

  // Whether GL would be Mesa's rasteriser on the CPU: no render device node, or Mesa told so.
  static bool glDrawsOnCpu() {
#ifdef __linux__
    if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::string(v) != "0") return true;
    if (const char* v = std::getenv("GALLIUM_DRIVER"); v && drawsOnCpu(v)) return true;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
      if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;
#endif
  }

  // Copies the parts drawn anew into the window's surface (unless drawn there already) and
  // updates only those on screen.
  void presentToSurface() {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);  // made again by SDL after a resize
    if (!shown) {
      if (!surfaceWarned_) ENG_WARN("window", std::string("cannot show the frame: ") + SDL_GetError());
      surfaceWarned_ = true;
      return;
    }
    if (intoSurface_ && shown->pixels != frame_.data()) {
      // SDL made the surface again (a resize): the frame drawn into the old one is gone.
      intoSurface_ = false;
      frame_ = FrameBuffer();
      canvas_->invalidate();
    }
    if (shown->w != frame_.width() || shown->h != frame_.height()) {
      uploadAll_ = true;  // resized since the frame was drawn: the next one is drawn at the new size
      toUpload_.clear();
      return;
    }
    if (shown != shownSurface_) uploadAll_ = true;
    shownSurface_ = shown;
    if (!uploadAll_ && toUpload_.empty()) return;
    if (!intoSurface_ && (!frameSurface_ || frameSurface_->pixels != frame_.data() || frameSurface_->w != frame_.width() ||
                          frameSurface_->h != frame_.height())) {
      if (frameSurface_) SDL_FreeSurface(frameSurface_);
      frameSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame_.data()), frame_.width(), frame_.height(), 32,
                                                         frame_.width() * 4, SDL_PIXELFORMAT_RGB888);
      if (!frameSurface_) {
        ENG_WARN("window", std::string("cannot show the frame: ") + SDL_GetError());
        return;
      }
      SDL_SetSurfaceBlendMode(frameSurface_, SDL_BLENDMODE_NONE);
    }
    rects_.clear();
    if (uploadAll_) {
      rects_.push_back({0, 0, frame_.width(), frame_.height()});
    } else {
      for (const PixelRect& r : toUpload_) rects_.push_back({r.x, r.y, r.w, r.h});
    }
    if (!intoSurface_) {
      for (SDL_Rect& r : rects_) {
        SDL_Rect to = r;
        SDL_BlitSurface(frameSurface_, &r, shown, &to);
      }
    }
    SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    uploadAll_ = false;
    toUpload_.clear();
  }

  // The window's frame at the window's pixel size. Presenting through the window surface, the
  // frame is drawn straight into that surface when its pixels are laid out as the frame's (no
  // second window-sized buffer, no copy); otherwise it is a buffer of its own.
  void frameForWindow() {
    auto [w, h] = outputSize();
    if (!renderer_) {
      SDL_Surface* shown = SDL_GetWindowSurface(window_);
      if (shown && shown->w == w && shown->h == h && shown->format->format == SDL_PIXELFORMAT_RGB888 && shown->pitch == w * 4 &&
          !SDL_MUSTLOCK(shown)) {
        if (!intoSurface_ || frame_.data() != shown->pixels || frame_.width() != w || frame_.height() != h) {
          frame_ = FrameBuffer::viewOf(static_cast<uint32_t*>(shown->pixels), w, h);
          intoSurface_ = true;
          canvas_->invalidate();  // what the surface holds is not the last frame drawn
          uploadAll_ = true;
        }
        return;
      }
    }
    if (intoSurface_ || w != frame_.width() || h != frame_.height()) {
      intoSurface_ = false;
      frame_.resize(w, h);
      canvas_->invalidate();
    }
  }

  // Draws the scenes' commands into the frame, remembering what changed for the window.
  void drawScenes(SceneManager& scenes) {
    if (SceneDrawer drawer = sceneDrawer()) {
      drawer(scenes, commands_, nullptr);
    } else {
      commands_.clear();
    }
    canvas_->draw(commands_, frame_);
    if (!windowMode_) return;
    for (const PixelRect& r : canvas_->damage()) toUpload_.push_back(r);
    if (toUpload_.size() > 16) {
      toUpload_.clear();
      uploadAll_ = true;
    }
  }
  bool fail(const char* what, const char* why) {
    Log::error(std::string(what) + ": " + (why ? why : "unknown error"));
    return false;
  }
  std::pair<int, int> outputSize() const {
    if (!renderer_ && window_) {
      int w = 0, h = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
      SDL_GetWindowSizeInPixels(window_, &w, &h);
#else
      SDL_GetWindowSize(window_, &w, &h);
#endif
      return {w, h};
    }
    if (!renderer_) return {frame_.width(), frame_.height()};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
  }
  // Window coordinates (points) -> canvas, through the output's pixels (high-DPI aware).
  Vec2 fromWindow(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    auto [w, h] = outputSize();
    Letterbox box = Letterbox::fit(w, h);
    return box.toCanvas({x * static_cast<float>(w) / static_cast<float>(std::max(ww, 1)),
                         y * static_cast<float>(h) / static_cast<float>(std::max(wh, 1))});
  }
  Vec2 fromNormalised(float x, float y) const {
    auto [w, h] = outputSize();
    return Letterbox::fit(w, h).toCanvas({x * static_cast<float>(w), y * static_cast<float>(h)});
  }
  static void press(Input& in, bool down) {
    if (down) {
      in.pointerPressed = true;
      in.pointerHeld = true;
    } else {
      in.pointerReleased = true;
      in.pointerHeld = false;
    }
  }

  bool windowMode_ = false;
  bool onDemand_ = false;
  SceneManager* pending_ = nullptr;  // scenes to draw before the next read
  SceneManager* held_ = nullptr;     // scenes whose last frame was held back (drawn before a read)
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // window only: shows the frame
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  SDL_Surface* frameSurface_ = nullptr;  // window surface presenting: the frame's pixels as an SDL surface
  SDL_Surface* shownSurface_ = nullptr;  // the window surface last shown into
  bool intoSurface_ = false;             // frame_ draws straight into the window surface
  std::vector<SDL_Rect> rects_;
  bool surfaceWarned_ = false;
  FrameBuffer frame_;
  std::unique_ptr<CanvasRenderer> canvas_;
  DrawCommandList commands_;
  std::vector<PixelRect> toUpload_;  // window: frame parts drawn anew since the last present
  bool uploadAll_ = true;
  AudioOutput audio_;
  std::string rendererName_ = "software";
  bool drawn_ = false;
  bool shown_ = false;  // the window is shown with its first frame
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace

Presenter choosePresenter(const PresenterFacts& f) {
  if (!f.surfaceAvailable) return Presenter::Renderer;
  if (f.asked == "surface") return Presenter::WindowSurface;
  if (f.asked == "renderer") return Presenter::Renderer;
  // Drivers that show nothing have no device to draw with.
  if (f.videoDriver == "dummy" || f.videoDriver == "offscreen") return Presenter::WindowSurface;
  if (f.deviceRenderers.empty()) return Presenter::WindowSurface;
  // Every renderer SDL has besides its software one is a GL or GLES one on this platform.
  if (f.glOnCpu) return Presenter::WindowSurface;
  return Presenter::Renderer;
}

std::unique_ptr<Backend> makeSdlBackend(const SdlBackendOptions& options) {
  auto b = std::make_unique<SdlBackend>();
  if (!b->setUp(options)) return nullptr;
  return b;
}

}  // namespace eng
