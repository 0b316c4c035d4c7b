// SDL key and text events as BIOS key words.
#include "platform/backend/sdl/sdl_keys.h"

#include "platform/bios/keys.h"
#include "platform/cp437.h"

namespace platform {

namespace {

uint8_t NavScan(SDL_Keycode sym, Uint16 mod) {
  bool num = mod & KMOD_NUM;
  switch (sym) {
    case SDLK_HOME:
      return bios::scan::Home;
    case SDLK_UP:
      return bios::scan::Up;
    case SDLK_PAGEUP:
      return bios::scan::PgUp;
    case SDLK_LEFT:
      return bios::scan::Left;
    case SDLK_RIGHT:
      return bios::scan::Right;
    case SDLK_END:
      return bios::scan::End;
    case SDLK_DOWN:
      return bios::scan::Down;
    case SDLK_PAGEDOWN:
      return bios::scan::PgDn;
    case SDLK_INSERT:
      return bios::scan::Ins;
    case SDLK_DELETE:
      return bios::scan::Del;
    default:
      break;
  }
  // The keypad moves when Num Lock is off; with it on, its digits come as text.
  if (num) return 0;
  switch (sym) {
    case SDLK_KP_7:
      return bios::scan::Home;
    case SDLK_KP_8:
      return bios::scan::Up;
    case SDLK_KP_9:
      return bios::scan::PgUp;
    case SDLK_KP_4:
      return bios::scan::Left;
    case SDLK_KP_6:
      return bios::scan::Right;
    case SDLK_KP_1:
      return bios::scan::End;
    case SDLK_KP_2:
      return bios::scan::Down;
    case SDLK_KP_3:
      return bios::scan::PgDn;
    case SDLK_KP_0:
      return bios::scan::Ins;
    case SDLK_KP_PERIOD:
      return bios::scan::Del;
    default:
      return 0;
  }
}

// The BIOS scan codes of the navigation keys with Ctrl and with Alt.
uint8_t CtrlNav(uint8_t s) {
  switch (s) {
    case bios::scan::Home:
      return 0x77;
    case bios::scan::Up:
      return 0x8D;
    case bios::scan::PgUp:
      return 0x84;
    case bios::scan::Left:
      return 0x73;
    case bios::scan::Right:
      return 0x74;
    case bios::scan::End:
      return 0x75;
    case bios::scan::Down:
      return 0x91;
    case bios::scan::PgDn:
      return 0x76;
    case bios::scan::Ins:
      return 0x92;
    case bios::scan::Del:
      return 0x93;
    default:
      return s;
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
    uint8_t base = alt     ? bios::scan::AltF1
                   : ctrl  ? bios::scan::CtrlF1
                   : shift ? bios::scan::ShiftF1
                           : bios::scan::F1;
    return push(uint8_t(base + f), 0);
  }
  if (sym == SDLK_F11 || sym == SDLK_F12) {
    int f = sym == SDLK_F12;
    uint8_t base = alt ? 0x8B : ctrl ? 0x89 : shift ? 0x87 : 0x85;
    return push(uint8_t(base + f), 0);
  }
  if (uint8_t nav = NavScan(sym, mod)) {
    if (ctrl)
      nav = CtrlNav(nav);
    else if (alt)
      nav = uint8_t(nav + 0x50);  // Alt + grey navigation keys: 97h-A3h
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

}  // namespace platform
