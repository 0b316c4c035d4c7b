#include "platform/backend/sdl/sdl_backend.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/backend/sdl/sdl_library.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/mouse.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"

namespace platform {

namespace {

constexpr uint16_t kAltX = 0x2D00;
// Within this many µs of reading the host's events, a poll takes only what SDL queued.
constexpr uint64_t kPumpMicros = 1000;

bool EnvOn(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::strcmp(v, "0") != 0 && std::strcmp(v, "off") != 0 &&
         std::strcmp(v, "no") != 0;
}

std::string ProgramTitle() {
  std::string p = cp437::ToUtf8(dos::ProgramPath());
  p = p.substr(p.find_last_of('/') + 1);
  size_t dot = p.find('.');
  if (dot != std::string::npos && dot > 0) p.resize(dot);
  return p.empty() ? "Quarmelo" : p;
}

// SDL wakes a blocked wait by sending an event to the window over a second X connection; when
// that send races with the window's destruction, the X server answers BadWindow, and Xlib's
// default handler would end the program at close. That one error is harmless: ignore it, pass
// every other to the handler that was there. Xlib is looked up where SDL loaded it.
using XErrorHandlerFn = int (*)(Display*, XErrorEvent*);
XErrorHandlerFn previousXHandler = nullptr;

int OnXError(Display* d, XErrorEvent* e) {
  constexpr int kSendEvent = 25;
  if (e->error_code == BadWindow && e->request_code == kSendEvent) return 0;
  return previousXHandler ? previousXHandler(d, e) : 0;
}

void GuardXErrors() {
  const char* driver = Sdl().GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using SetFn = XErrorHandlerFn (*)(XErrorHandlerFn);
  if (auto set = reinterpret_cast<SetFn>(dlsym(x11, "XSetErrorHandler"))) {
    XErrorHandlerFn prev = set(OnXError);
    if (prev != OnXError) previousXHandler = prev;
  }
}

// SDL opens the session bus (for the screen saver and input methods). When none runs, libdbus
// forks dbus-launch to start one, which costs every start under Xvfb or in CI and serves us
// nothing: where no bus is named and none listens at its usual place, say there is none.
void NoSessionBusLaunch() {
  const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (named && *named) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    struct stat st;
    if (stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// Without a display SDL falls back to drivers that show nothing: a program there would wait
// for a pupil who cannot see it.
bool ShowsAnything(const char* driver) {
  if (!driver) return false;
  for (const char* none : {"offscreen", "dummy", "evdev"})
    if (strcasecmp(driver, none) == 0) return false;
  return true;
}

// The scale asked for by QUARMELO_SCALE, else the largest whole factor that fits the desktop;
// a scale too large for the screen is brought down to that, and said.
int WindowScale() {
  SDL_Rect r;
  bool known = Sdl().GetDisplayUsableBounds(0, &r) == 0;
  int fits = known ? std::max(1, std::min(r.w / 640, (r.h - 48) / 480)) : 1;  // the title bar
  const char* v = std::getenv("QUARMELO_SCALE");
  int asked = v ? std::atoi(v) : 0;
  if (asked < 1) return fits;
  if (known && asked > fits) {
    std::fprintf(stderr,
                 "quarmelo: QUARMELO_SCALE=%d ne tient pas sur l'écran de %d x %d : échelle %d\n",
                 asked, r.w, r.h, fits);
    return fits;
  }
  return asked;
}

}  // namespace

Layout ComputeLayout(int winW, int winH, int logW, int logH) {
  (void)logH;
  int shownH = logW * 3 / 4;  // both modes are shown at 4:3
  int s = std::max(1, std::min(winW / logW, winH / shownH));
  Layout l{s, 0, 0, logW * s, shownH * s};
  l.offX = std::max(0, (winW - l.outW) / 2);
  l.offY = std::max(0, (winH - l.outH) / 2);
  return l;
}

void WindowToLogical(const Layout& l, int logW, int logH, int wx, int wy, int& x, int& y) {
  x = std::clamp((wx - l.offX) / l.scale, 0, logW - 1);
  if (wx < l.offX) x = 0;
  int ry = wy - l.offY;
  y = ry < 0 ? 0 : std::clamp(int(int64_t(ry) * logH / l.outH), 0, logH - 1);
}

SdlBackend::SdlBackend() : start_(std::chrono::steady_clock::now()) {
  soundOff_ = [] {
    const char* v = std::getenv("QUARMELO_SOUND");
    return v && (std::strcmp(v, "off") == 0 || std::strcmp(v, "0") == 0);
  }();
}

SdlBackend::~SdlBackend() {
  if (audio_) Sdl().CloseAudioDevice(audio_);
  CloseDisplay();
  if (loaded_ && Sdl().WasInit(0)) Sdl().Quit();
}

uint64_t SdlBackend::NowMicros() {
  return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - start_)
                      .count());
}

bool SdlBackend::OpenDisplay(int width, int height) {
  width_ = width, height_ = height;
  full_ = true;
  if (window_) return true;
  const char* why = "";
  if (!LoadSdl(&why)) {
    std::fprintf(stderr, "quarmelo: pas d'affichage (%s)\n", why);
    return false;
  }
  loaded_ = true;
  // The window surface path: no GL, no GPU driver, X shared memory straight.
  Sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Sdl().SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  Sdl().SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL drops a click that comes within a few milliseconds of the window getting the focus
  // (measured when SDL reads the events, so a busy program loses more): the pupil's first
  // click into the window must count like any other.
  Sdl().SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  NoSessionBusLaunch();
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quarmelo: pas d'affichage (%s)\n", Sdl().GetError());
    return false;
  }
  if (const char* driver = Sdl().GetCurrentVideoDriver(); !ShowsAnything(driver)) {
    std::fprintf(stderr, "quarmelo: pas d'affichage (pilote vidéo %s, qui ne montre rien)\n",
                 driver ? driver : "inconnu");
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  GuardXErrors();
  int scale = WindowScale();
  SDL_DisplayMode mode;
  if (Sdl().GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    frameMicros_ = 1000000 / uint64_t(mode.refresh_rate);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (EnvOn("QUARMELO_FULLSCREEN")) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = Sdl().CreateWindow(ProgramTitle().c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, 640 * scale, 480 * scale, flags);
  if (!window_) {
    std::fprintf(stderr, "quarmelo: pas de fenêtre (%s)\n", Sdl().GetError());
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  Sdl().SetWindowMinimumSize(window_, 640, 480);
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  xfd_ = -1;
  // Xlib as SDL loaded it: what it read off the socket during a round trip waits in its queue.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  xPending_ = x11 ? reinterpret_cast<int (*)(void*)>(dlsym(x11, "XPending")) : nullptr;
  if (xPending_ && Sdl().GetWindowWMInfo(window_, &wm) && wm.subsystem == SDL_SYSWM_X11) {
    xDisplay_ = wm.info.x11.display;
    xfd_ = ConnectionNumber(wm.info.x11.display);
  }
  Sdl().ShowCursor(SDL_DISABLE);
  Sdl().StartTextInput();
  shownSerial_ = ~0ull;
  return true;
}

void SdlBackend::CloseDisplay() {
  if (!window_) return;
  Sdl().StopTextInput();
  // SDL wakes its own waits with an event sent to the window over a second X connection. Let
  // the last one reach the server before the window goes: otherwise the server may answer
  // BadWindow, and when SDL closes that connection under Xlib's default handler, the program
  // would end with exit code 1. A round trip on the main connection, a short pause, a pump.
  int x, y;
  Sdl().GetGlobalMouseState(&x, &y);
  Sdl().Delay(5);
  Sdl().PumpEvents();
  Sdl().DestroyWindow(window_);
  window_ = nullptr;
  xfd_ = -1;
  Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::Handle(const SDL_Event& e) {
  std::vector<uint16_t> words;
  switch (e.type) {
    case SDL_QUIT:
      // Once per close: the window event usually said it already.
      if (NowMicros() - closeAt_ > 200000 || closeAt_ == 0) bios::PushKey(kAltX);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closeAt_ = NowMicros();
          bios::PushKey(kAltX);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          full_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      keys_.Key(e.key, words);
      break;
    case SDL_TEXTINPUT:
      keys_.Text(e.text.text, words);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Positions map through the layout the picture was drawn with, so a click lands on
      // what the pupil sees.
      int x, y;
      Layout l = shown_;
      if (l.scale == 0 || full_) {
        int w = 0, h = 0;
        Sdl().GetWindowSize(window_, &w, &h);
        l = ComputeLayout(w, h, width_, height_);
      }
      int wx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
      int wy = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
      WindowToLogical(l, width_, height_, wx, wy, x, y);
      mousedrv::HostMove(x, y);
      if (e.type != SDL_MOUSEMOTION) {
        int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                      : -1;
        if (b >= 0) mousedrv::HostButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    }
    default:
      break;
  }
  for (uint16_t w : words) bios::PushKey(w);
}

bool SdlBackend::TakeEvents(bool pump) {
  if (pump) {
    Sdl().PumpEvents();
    lastPump_ = NowMicros();
  }
  SDL_Event e;
  bool any = false;
  while (Sdl().PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    Handle(e);
    any = true;
  }
  return any;
}

void SdlBackend::Poll(int waitMs) {
  if (waitMs > 0) return Wait(NowMicros() + uint64_t(waitMs) * 1000);
  CloseAudioWhenSilent();
  if (!window_) return;
  Present(false);
  // A loop polls the mouse and the keyboard, then waits: the wait has just read the host,
  // and reading it again within the same pass would find nothing for the system calls.
  TakeEvents(NowMicros() - lastPump_ >= kPumpMicros);
  Present(false);
}

void SdlBackend::Wait(uint64_t until) {
  CloseAudioWhenSilent();
  if (!window_) {
    // No window, no input: a short sleep, to the deadline when there is one.
    uint64_t now = NowMicros(), end = until ? until : now + 55000;
    if (end > now) std::this_thread::sleep_for(std::chrono::microseconds(end - now));
    return;
  }
  Present(false);
  for (bool first = true;; first = false) {
    // On X11 the wait is ours, on the connection's socket, so that a signal ends it (SDL's
    // own wait takes an interrupted sleep up again); elsewhere SDL's, a second at most.
    if (TakeEvents(!first || xfd_ >= 0)) break;
    // The sleep also ends for what the backend itself has to do: a frame held back by the
    // display's pace, a sound device to close after its tones.
    uint64_t end = until;
    auto sooner = [&](uint64_t t) {
      if (!end || t < end) end = t;
    };
    // A moving pointer brings its next event within the frame: it is drawn at the first
    // event a frame after the last present, and the timer, a frame later, only draws where
    // it stopped. A change of the page is drawn at the frame.
    if (pending_) sooner(lastPresent_ + (pendingPage_ ? 1 : 2) * frameMicros_);
    if (audio_ && !hz_.load()) sooner(silentSince_ + kAudioLinger);
    uint64_t now = NowMicros();
    int timeout = !end         ? -1
                  : end <= now ? 0
                               : int(std::min<uint64_t>((end - now + 999) / 1000, 1 << 30));
    if (xfd_ >= 0) {
      // SDL's last round trip (a focus change) may have queued events without a pump: those
      // are taken first; XPending also sends what is still to be sent.
      if (xPending_(xDisplay_) > 0) continue;
      pollfd p{xfd_, POLLIN, 0};
      int r = poll(&p, 1, timeout);
      if (r > 0) continue;                 // the next turn reads what came
      if (r < 0 && errno == EINTR) break;  // a signal: the caller sees to it
    } else {
      SDL_Event e;
      bool got = Sdl().WaitEventTimeout(&e, timeout < 0 ? 1000 : timeout);
      lastPump_ = NowMicros();
      if (got) {
        Handle(e);
        TakeEvents(false);
        break;
      }
      if (!end) break;  // a second without input: the caller looks for a signal
    }
    CloseAudioWhenSilent();
    Present(false);
    if (until && NowMicros() >= until) break;
  }
  Present(false);
}

void SdlBackend::SleepMs(int ms) {
  CloseAudioWhenSilent();
  if (ms <= 0) return;
  uint64_t end = NowMicros() + uint64_t(ms) * 1000;
  for (;;) {
    uint64_t now = NowMicros();
    if (now >= end) break;
    uint64_t left = end - now;
    if (left < 1000 || !window_) {
      std::this_thread::sleep_for(std::chrono::microseconds(left));
      continue;
    }
    Poll(int(left / 1000));
  }
  if (window_) Present(false);
}

}  // namespace platform
