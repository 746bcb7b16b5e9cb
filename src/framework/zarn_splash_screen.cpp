#include "framework/zarn_splash_screen.h"

#include "framework/screen_steps.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"
#include "services/bg_sound_controller.h"
#include "services/ga_manager.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace game {

ENG_REGISTER_RECORD(SplashProperties)
void SplashProperties::reflect(eng::Reflect<SplashProperties>& r) {
  using T = SplashProperties;
  r.field("splashImage", &T::splashImage).field("fillBar", &T::fillBar).field("canBlink", &T::canBlink);
  r.field("blinkType", &T::blinkType).field("blinkSpeed", &T::blinkSpeed).field("blinkDuration", &T::blinkDuration);
  r.field("waitTime", &T::waitTime).field("nextScene", &T::nextScene).field("playBgMusic", &T::playBgMusic);
  r.field("bgMusic", &T::bgMusic).field("sameBGMInNextScene", &T::sameBGMInNextScene);
}

ENG_REGISTER_COMPONENT(Zarn_SplashScreen)
void Zarn_SplashScreen::reflect(eng::Reflect<Zarn_SplashScreen>& r) {
  using T = Zarn_SplashScreen;
  r.field("splashProps", &T::splashProps).field("maxAlpha", &T::maxAlpha).field("alphaDifference", &T::alphaDifference);
  r.field("splashDelay", &T::splashDelay).field("coroutineDelay", &T::coroutineDelay).field("maxValue", &T::maxValue);
  r.field("loadNow", &T::loadNow);
}

namespace {
// Waits until `target` seconds of scaled time since the sequence's own start point. Each
// wait of a schedule is measured from that start rather than from the previous resume,
// so whole-frame rounding never stretches a fade (a 0.045 s step would otherwise take
// three 60 Hz frames, 0.05 s, and two fades would overlap). Zero or less: next frame.
eng::WaitAwaiter waitUntilScheduled(double start, double target) {
  return eng::waitSeconds(static_cast<float>(start + target - eng::Time::timeExact()));
}
}  // namespace

void Zarn_SplashScreen::start() {
  GAManager::LogSceneEvent();
  // The desktop never dims the screen for a running game, so there is no sleep timeout to set.
  screen::ResumeTimeAndAudio();
  SplashProperties& p = splashProps;
  eng::refs::setFill(p.fillBar, 0);
  // The record is read before the music starts: the player's music switch holds from the
  // first frame. Music switched off leaves the source disabled (silent), as the menu's own
  // switch does, so switching it on later starts it.
  InitializeGame();
  if (auto* music = p.bgMusic.get(); p.playBgMusic && music) {
    if (SaveData::Instance().isMusic)
      music->play();
    else
      music->setEnabled(false);
    if (p.sameBGMInNextScene) {
      auto* keeper = music->gameObject().getComponent<BgSoundController>();
      if (!keeper) keeper = music->gameObject().addComponent<BgSoundController>();
      keeper->setEnabled(true);
    }
  }
  splashDelay = p.blinkSpeed / (-223.0f) + alphaDifference * 3;
  coroutineDelay = splashDelay * (maxValue + (p.blinkSpeed / 223.0f) * 1000.0f);
  if (p.canBlink) {
    if (p.splashImage)
      startRoutine(BlinkManager());
    else
      ENG_WARN(this, "No splash image reference is assigned to blink");
  }
  startRoutine(LoadNextScene());
  loadNow = true;
}

void Zarn_SplashScreen::InitializeGame() { EnsureProgressLoaded(); }

void Zarn_SplashScreen::update() {
  auto* bar = splashProps.fillBar.get();
  if (!loadNow || !bar) return;
  float wait = splashProps.waitTime;
  bar->setFillAmount(wait > 0 ? bar->fillAmount + eng::Time::deltaTime() / wait : 1.0f);
  if (bar->fillAmount >= 1) loadNow = false;
}

eng::Routine Zarn_SplashScreen::BlinkEffect() {
  const double start = eng::Time::timeExact();
  for (int i = 0; i < maxValue; ++i) {
    maxAlpha -= alphaDifference;
    if (auto* image = splashProps.splashImage.get()) image->color = {1, 1, 1, maxAlpha};
    co_await waitUntilScheduled(start, static_cast<double>(splashDelay) * (i + 1));
  }
}

eng::Routine Zarn_SplashScreen::BlinkManager() {
  const double start = eng::Time::timeExact();
  const double delay = coroutineDelay;
  switch (splashProps.blinkType) {
    case SplashProperties::BlinkType::onlyOnce:
      startRoutine(BlinkEffect());
      co_await waitUntilScheduled(start, delay);
      alphaDifference = -alphaDifference;
      startRoutine(BlinkEffect());
      break;
    case SplashProperties::BlinkType::inLoop:
      for (int pass = 0; pass < 100; ++pass) {
        startRoutine(BlinkEffect());
        co_await waitUntilScheduled(start, delay * (2 * pass + 1));
        maxAlpha = 0;
        alphaDifference = -alphaDifference;
        startRoutine(BlinkEffect());
        co_await waitUntilScheduled(start, delay * (2 * pass + 2));
        alphaDifference = -alphaDifference;
        maxAlpha = 1;
      }
      break;
  }
}

eng::Routine Zarn_SplashScreen::LoadNextScene() {
  co_await eng::waitSeconds(splashProps.waitTime);
  engine().scenes.loadScene(SceneName(splashProps.nextScene));
}

}  // namespace game
