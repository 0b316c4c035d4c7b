#include "platform/backend/sdl/sdl_backend.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/bios/keyboard.h"
#include "platform/bios/keys.h"
#include "platform/bios/mouse.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/framebuffer.h"

namespace platform {

namespace {

constexpr uint16_t kAltX = 0x2D00;
constexpr uint64_t kAudioLinger = 500000;  // µs of silence before the sound device closes

bool EnvOn(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::strcmp(v, "0") != 0 && std::strcmp(v, "off") != 0 && std::strcmp(v, "no") != 0;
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
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using SetFn = XErrorHandlerFn (*)(XErrorHandlerFn);
  if (auto set = reinterpret_cast<SetFn>(dlsym(x11, "XSetErrorHandler"))) {
    XErrorHandlerFn prev = set(OnXError);
    if (prev != OnXError) previousXHandler = prev;
  }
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

// ---- keyboard

namespace {

uint8_t NavScan(SDL_Keycode sym, Uint16 mod) {
  bool num = mod & KMOD_NUM;
  switch (sym) {
    case SDLK_HOME: return bios::scan::Home;
    case SDLK_UP: return bios::scan::Up;
    case SDLK_PAGEUP: return bios::scan::PgUp;
    case SDLK_LEFT: return bios::scan::Left;
    case SDLK_RIGHT: return bios::scan::Right;
    case SDLK_END: return bios::scan::End;
    case SDLK_DOWN: return bios::scan::Down;
    case SDLK_PAGEDOWN: return bios::scan::PgDn;
    case SDLK_INSERT: return bios::scan::Ins;
    case SDLK_DELETE: return bios::scan::Del;
    default: break;
  }
  // The keypad moves when Num Lock is off; with it on, its digits come as text.
  if (num) return 0;
  switch (sym) {
    case SDLK_KP_7: return bios::scan::Home;
    case SDLK_KP_8: return bios::scan::Up;
    case SDLK_KP_9: return bios::scan::PgUp;
    case SDLK_KP_4: return bios::scan::Left;
    case SDLK_KP_6: return bios::scan::Right;
    case SDLK_KP_1: return bios::scan::End;
    case SDLK_KP_2: return bios::scan::Down;
    case SDLK_KP_3: return bios::scan::PgDn;
    case SDLK_KP_0: return bios::scan::Ins;
    case SDLK_KP_PERIOD: return bios::scan::Del;
    default: return 0;
  }
}

// The BIOS scan codes of the navigation keys with Ctrl and with Alt.
uint8_t CtrlNav(uint8_t s) {
  switch (s) {
    case bios::scan::Home: return 0x77;
    case bios::scan::Up: return 0x8D;
    case bios::scan::PgUp: return 0x84;
    case bios::scan::Left: return 0x73;
    case bios::scan::Right: return 0x74;
    case bios::scan::End: return 0x75;
    case bios::scan::Down: return 0x91;
    case bios::scan::PgDn: return 0x76;
    case bios::scan::Ins: return 0x92;
    case bios::scan::Del: return 0x93;
    default: return s;
  }
}

}  // namespace

void KeyTranslator::Key(const SDL_KeyboardEvent& e, std::vector<uint16_t>& out) {
  if (e.type != SDL_KEYDOWN) return;
  swallow_ = false;
  SDL_Keycode sym = e.keysym.sym;
  Uint16 mod = e.keysym.mod;
  bool altGr = mod & (KMOD_RALT | KMOD_MODE);
  bool alt = (mod & KMOD_LALT) && !altGr;
  bool ctrl = (mod & KMOD_CTRL) && !altGr;
  bool shift = mod & KMOD_SHIFT;
  auto push = [&](uint8_t scan, uint8_t ch) { out.push_back(uint16_t(scan << 8 | ch)); };
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return alt ? push(0x1C, 0) : push(0x1C, ctrl ? 10 : 13);
    case SDLK_ESCAPE:
      return push(0x01, alt ? 0 : 27);
    case SDLK_BACKSPACE:
      return alt ? push(0x0E, 0) : push(0x0E, ctrl ? 127 : 8);
    case SDLK_TAB:
      if (alt) return;
      return shift ? push(0x0F, 0) : push(0x0F, 9);
    default:
      break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) {
    int f = sym - SDLK_F1;
    uint8_t base = alt ? bios::scan::AltF1 : ctrl ? bios::scan::CtrlF1 : shift ? bios::scan::ShiftF1 : bios::scan::F1;
    return push(uint8_t(base + f), 0);
  }
  if (sym == SDLK_F11 || sym == SDLK_F12) {
    int f = sym == SDLK_F12;
    uint8_t base = alt ? 0x8B : ctrl ? 0x89 : shift ? 0x87 : 0x85;
    return push(uint8_t(base + f), 0);
  }
  if (uint8_t nav = NavScan(sym, mod)) {
    if (ctrl) nav = CtrlNav(nav);
    else if (alt) nav = uint8_t(nav + 0x50);  // Alt + grey navigation keys: 97h-A3h
    return push(nav, 0);
  }
  if (sym >= 'a' && sym <= 'z' && (alt || ctrl)) {
    // By the letter the key types on the pupil's layout (SDL's key code follows the layout).
    uint8_t scan = bios::LetterScan(char(sym));
    swallow_ = true;
    return alt ? push(scan, 0) : push(scan, uint8_t(sym - 'a' + 1));
  }
  if (sym >= '0' && sym <= '9' && alt) {
    swallow_ = true;
    return push(uint8_t(sym == '0' ? bios::scan::Alt1 + 9 : bios::scan::Alt1 + sym - '1'), 0);
  }
}

void KeyTranslator::Text(const char* utf8, std::vector<uint16_t>& out) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
  while (*p) {
    int n = *p < 0x80 ? 1 : (*p >> 5) == 6 ? 2 : (*p >> 4) == 14 ? 3 : (*p >> 3) == 30 ? 4 : 1;
    char32_t u = n == 1 ? *p : *p & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
      if (!p[k]) return;
      u = u << 6 | (p[k] & 0x3F);
    }
    p += n;
    if (swallow_) {
      // X11's echo of Alt or Ctrl + key is what that key types, which need not be the key
      // code: on a French keyboard the key SDL calls 2 types é. Any keydown disarms this.
      swallow_ = false;
      continue;
    }
    if (u < 32 || u == 127) continue;
    int c = cp437::FromUnicode(u);
    if (c <= 0) continue;  // no form in code page 437: nothing typed
    out.push_back(bios::WordFromCode(c));
  }
}

// ---- backend

SdlBackend::SdlBackend() : start_(std::chrono::steady_clock::now()) {
  soundOff_ = [] {
    const char* v = std::getenv("QUARMELO_SOUND");
    return v && (std::strcmp(v, "off") == 0 || std::strcmp(v, "0") == 0);
  }();
}

SdlBackend::~SdlBackend() {
  if (audio_) SDL_CloseAudioDevice(audio_);
  CloseDisplay();
  if (SDL_WasInit(0)) SDL_Quit();
}

uint64_t SdlBackend::NowMicros() {
  return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - start_).count());
}

bool SdlBackend::OpenDisplay(int width, int height) {
  width_ = width, height_ = height;
  full_ = true;
  if (window_) return true;
  // The window surface path: no GL, no GPU driver, X shared memory straight.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL drops a click that comes within a few milliseconds of the window getting the focus
  // (measured when SDL reads the events, so a busy program loses more): the pupil's first
  // click into the window must count like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quarmelo: pas d'affichage (%s)\n", SDL_GetError());
    return false;
  }
  GuardXErrors();
  int scale = 0;
  if (const char* v = std::getenv("QUARMELO_SCALE")) scale = std::atoi(v);
  if (scale < 1) {
    SDL_Rect r;
    scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &r) == 0)
      scale = std::max(1, std::min(r.w / 640, (r.h - 48) / 480));  // room for the title bar
  }
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    frameMicros_ = 1000000 / uint64_t(mode.refresh_rate);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (EnvOn("QUARMELO_FULLSCREEN")) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(ProgramTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             640 * scale, 480 * scale, flags);
  if (!window_) {
    std::fprintf(stderr, "quarmelo: pas de fenêtre (%s)\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 640, 480);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  shownSerial_ = ~0ull;
  return true;
}

void SdlBackend::CloseDisplay() {
  if (!window_) return;
  SDL_StopTextInput();
  // SDL wakes its own waits with an event sent to the window over a second X connection. Let
  // the last one reach the server before the window goes: otherwise the server may answer
  // BadWindow, and when SDL closes that connection under Xlib's default handler, the program
  // would end with exit code 1. A round trip on the main connection, a short pause, a pump.
  int x, y;
  SDL_GetGlobalMouseState(&x, &y);
  SDL_Delay(5);
  SDL_PumpEvents();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
        SDL_GetWindowSize(window_, &w, &h);
        l = ComputeLayout(w, h, width_, height_);
      }
      int wx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
      int wy = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
      WindowToLogical(l, width_, height_, wx, wy, x, y);
      mousedrv::HostMove(x, y);
      if (e.type != SDL_MOUSEMOTION) {
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
        if (b >= 0) mousedrv::HostButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    }
    default:
      break;
  }
  for (uint16_t w : words) bios::PushKey(w);
}

void SdlBackend::Poll(int waitMs) {
  CloseAudioWhenSilent();
  if (!window_) {
    if (waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    return;
  }
  Present(false);
  SDL_Event e;
  bool any = false;
  while (SDL_PollEvent(&e)) {
    Handle(e);
    any = true;
  }
  if (!any && waitMs > 0) {
    int wait = waitMs;
    if (pending_) {
      uint64_t since = NowMicros() - lastPresent_;
      int left = since >= frameMicros_ ? 0 : int((frameMicros_ - since + 999) / 1000);
      wait = std::min(wait, std::max(left, 1));
    }
    if (SDL_WaitEventTimeout(&e, wait)) {
      Handle(e);
      while (SDL_PollEvent(&e)) Handle(e);
    }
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

// ---- presenting

void SdlBackend::Present(bool force) {
  if (!window_ || !gfx::Active()) return;
  mousedrv::Pointer p = mousedrv::CurrentPointer();
  uint64_t key = 1469598103934665603ull;  // a hash of what the pointer looks like and where
  auto mix = [&](uint64_t v) { key = (key ^ v) * 1099511628211ull; };
  mix(p.visible), mix(uint64_t(p.x)), mix(uint64_t(p.y)), mix(uint64_t(p.hotX)), mix(uint64_t(p.hotY)),
      mix(uint64_t(p.page));
  for (uint16_t m : p.masks) mix(m);
  bool changed = full_ || force || gfx::ShownSerial() != shownSerial_ || key != pointerKey_;
  if (!changed) return;
  uint64_t now = NowMicros();
  if (!force && lastPresent_ && now - lastPresent_ < frameMicros_) {
    pending_ = true;
    return;
  }
  // When only the pointer moved, only where it was and where it is now go to the window.
  bool pointerOnly = !full_ && !force && gfx::ShownSerial() == shownSerial_;
  shownSerial_ = gfx::ShownSerial();
  pointerKey_ = key;
  pending_ = false;
  lastPresent_ = now;
  Render(pointerOnly);
}

void ComposeFrame(const uint8_t* page, int w, int h, uint32_t displayStart, int visualPage,
                  const mousedrv::Pointer& p, std::vector<uint8_t>& frame) {
  size_t total = size_t(w) * h;
  frame.assign(total, 0);
  size_t start = size_t(displayStart) * 8;
  if (page && start < total) std::memcpy(frame.data(), page + start, total - start);
  if (!p.visible || p.page != visualPage) return;
  for (int r = 0; r < 16; ++r) {
    int y = p.y - p.hotY + r;
    if (y < 0 || y >= h) continue;
    for (int c = 0; c < 16; ++c) {
      int x = p.x - p.hotX + c;
      if (x < 0 || x >= w) continue;
      uint16_t bit = uint16_t(0x8000 >> c);
      uint8_t& px = frame[size_t(y) * w + x];
      px = uint8_t(((p.masks[r] & bit) ? px : 0) ^ ((p.masks[16 + r] & bit) ? 0x0F : 0));
    }
  }
}

void ScaleFrame(const uint8_t* frame, int w, int h, const uint32_t colors[16], const Layout& l,
                int dstW, int dstH, uint8_t* dst, int pitch, std::vector<uint32_t>& row,
                int rowFrom, int rowTo) {
  int outW = std::min(l.outW, dstW - l.offX);
  int outH = std::min({l.outH, dstH - l.offY, rowTo});
  if (outW <= 0 || outH <= 0) return;
  row.resize(size_t(l.outW));
  int lastSrc = -1;
  for (int r = std::max(0, rowFrom); r < outH; ++r) {
    int sy = int(int64_t(r) * h / l.outH);
    if (sy != lastSrc) {  // a source row is scaled once, then copied to its repeats
      const uint8_t* src = frame + size_t(sy) * w;
      uint32_t* d = row.data();
      for (int x = 0; x < w; ++x) {
        uint32_t c = colors[src[x] & 15];
        for (int k = 0; k < l.scale; ++k) *d++ = c;
      }
      lastSrc = sy;
    }
    std::memcpy(dst + size_t(l.offY + r) * pitch + size_t(l.offX) * 4, row.data(), size_t(outW) * 4);
  }
}

void SdlBackend::Render(bool pointerOnly) {
  SDL_Surface* surf = SDL_GetWindowSurface(window_);
  if (!surf) return;
  const int W = gfx::Width(), H = gfx::Height();
  if (W <= 0 || H <= 0) return;
  width_ = W, height_ = H;
  mousedrv::Pointer p = mousedrv::CurrentPointer();
  ComposeFrame(gfx::Page(gfx::VisualPage()), W, H, gfx::DisplayStart(), gfx::VisualPage(), p, frame_);
  auto colors = gfx::ShownColors();
  SDL_Surface* target = surf;
  SDL_Surface* conv = nullptr;
  if (surf->format->BytesPerPixel != 4) {
    conv = SDL_CreateRGBSurfaceWithFormat(0, surf->w, surf->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!conv) return;
    target = conv;
    pointerOnly = false;
  }
  uint32_t map[16];
  for (int i = 0; i < 16; ++i) map[i] = SDL_MapRGB(target->format, colors[i][0], colors[i][1], colors[i][2]);
  Layout l = ComputeLayout(target->w, target->h, W, H);
  shown_ = l;

  // The pointer's place before and now, in rows of the picture and rectangles of the window.
  SDL_Rect now{p.x - p.hotX, p.y - p.hotY, 16, 16};
  if (!p.visible || p.page != gfx::VisualPage()) now = {0, 0, 0, 0};
  SDL_Rect before = pointerRect_;
  pointerRect_ = now;
  SDL_Rect rects[2];
  int n = 0, rowFrom = 1 << 30, rowTo = 0;
  for (const SDL_Rect& r : {before, now}) {
    if (r.w == 0) continue;
    int y1 = int(int64_t(std::max(0, r.y - 1)) * l.outH / H);
    int y2 = int(int64_t(std::min(H, r.y + r.h + 1)) * l.outH / H) + 1;
    rowFrom = std::min(rowFrom, y1), rowTo = std::max(rowTo, y2);
    SDL_Rect w{l.offX + std::max(0, r.x) * l.scale, l.offY + y1, r.w * l.scale, y2 - y1};
    SDL_Rect all{0, 0, surf->w, surf->h};
    if (SDL_IntersectRect(&w, &all, &rects[n])) ++n;
  }
  if (!pointerOnly) rowFrom = 0, rowTo = 1 << 30;

  if (full_ || conv) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  full_ = false;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  ScaleFrame(frame_.data(), W, H, map, l, target->w, target->h, static_cast<uint8_t*>(target->pixels),
             target->pitch, row_, rowFrom, rowTo);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (conv) {
    SDL_BlitSurface(conv, nullptr, surf, nullptr);
    SDL_FreeSurface(conv);
  }
  if (!pointerOnly) SDL_UpdateWindowSurface(window_);
  else if (n) SDL_UpdateWindowSurfaceRects(window_, rects, n);
}

// ---- sound

void SdlBackend::AudioCallback(void* self, Uint8* stream, int len) {
  auto* b = static_cast<SdlBackend*>(self);
  auto* out = reinterpret_cast<int16_t*>(stream);
  int n = len / 2;
  unsigned hz = b->hz_.load();
  double step = double(hz) / b->audioRate_;
  for (int i = 0; i < n; ++i) {
    if (!hz) {
      out[i] = 0;
      continue;
    }
    b->phase_ += step;
    if (b->phase_ >= 1) b->phase_ -= 1;
    out[i] = b->phase_ < 0.5 ? 2500 : -2500;
  }
}

void SdlBackend::Tone(unsigned hz) {
  if (soundOff_ || audioFailed_) return;
  hz_.store(hz);
  if (!hz) {
    silentSince_ = NowMicros();
    return;
  }
  if (audio_) return;
  // Opened only while tones play: SDL's audio thread wakes the processor even when paused.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    audioFailed_ = true;
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = AudioCallback;
  want.userdata = this;
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!audio_) {
    audioFailed_ = true;  // no sound card: silence, never an error
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audioRate_ = have.freq;
  SDL_PauseAudioDevice(audio_, 0);
}

void SdlBackend::CloseAudioWhenSilent() {
  if (!audio_ || hz_.load() || NowMicros() - silentSince_ < kAudioLinger) return;
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
