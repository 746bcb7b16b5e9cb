// Watches presented frames from outside the game: the X server's damage notifications on the
// first top-level window mapped after it starts. Prints "ready" once it listens, then one line
// per damage notification, the time it arrived in microseconds on CLOCK_MONOTONIC (the clock
// Python's time.monotonic() reads), until that window goes away.
//
// A frame presented in several rectangles arrives as a burst of notifications microseconds
// apart; the reader folds bursts into frames.
//
// Usage: frame_watch   (DISPLAY names the X server)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <ctime>

namespace {

long long nowMicros() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

}  // namespace

int main() {
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "frame_watch: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
    std::fprintf(stderr, "frame_watch: the X server has no damage extension\n");
    return 2;
  }
  Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);
  std::printf("ready\n");
  std::fflush(stdout);
  Window watched = 0;
  Damage damage = 0;
  for (;;) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == MapNotify && !watched && e.xmap.event == root) {
      watched = e.xmap.window;
      damage = XDamageCreate(dpy, watched, XDamageReportNonEmpty);
      XSelectInput(dpy, watched, StructureNotifyMask);
    } else if (e.type == damageEvent + XDamageNotify) {
      const long long t = nowMicros();
      // Cleared at once, so the next drawing notifies again.
      XDamageSubtract(dpy, damage, None, None);
      std::printf("%lld\n", t);
    } else if (watched && e.type == DestroyNotify && e.xdestroywindow.window == watched) {
      break;
    }
  }
  std::fflush(stdout);
  XCloseDisplay(dpy);
  return 0;
}
