// The keyboard of the real window: SDL key and text events as the BIOS key words.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

// SDL key and text events as BIOS key words. Control and extended keys come from key events,
// printable characters from text events only, so a key never arrives twice. Alt is the left
// Alt only (the right one is AltGr and types text); the character X11 types with Alt or
// Ctrl + a letter or digit key is swallowed.
class KeyTranslator {
 public:
  void Key(const SDL_KeyboardEvent& e, std::vector<uint16_t>& out);
  void Text(const char* utf8, std::vector<uint16_t>& out);

 private:
  bool swallow_ = false;  // the next character is the echo of an Alt or Ctrl key
};

}  // namespace platform
