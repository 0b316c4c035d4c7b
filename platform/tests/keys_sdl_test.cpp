/*
 * Checks how KeyTranslator turns SDL events into the key words a program reads. Key events give
 * the control, cursor, function, Alt and Ctrl keys, while text events give the printable
 * characters. The translator carries state from one kind to the other: after an Alt or Ctrl letter
 * it drops that letter's echoed text, so the order of events matters. The last test looks up the
 * key names used in scripts, which lead to the same codes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/bios/keys.h"

namespace {

// A hand-built key press: the fields not set here, the hardware scan code among them, stay zero,
// so the expected results rest on the key symbol and the modifiers.
SDL_KeyboardEvent Down(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_KeyboardEvent e{};
  e.type = SDL_KEYDOWN;
  e.state = SDL_PRESSED;
  e.keysym.sym = sym;
  e.keysym.mod = mod;
  return e;
}

// What a program reads (the character, or 256 + the scan code) for one key event.
std::vector<int> Codes(const SDL_KeyboardEvent& e) {
  // A new translator for each event, so that an echo still awaited after an Alt or Ctrl letter
  // cannot affect the next case.
  platform::KeyTranslator t;
  std::vector<uint16_t> words;
  t.Key(e, words);
  std::vector<int> codes;
  for (uint16_t w : words) codes.push_back(bios::CodeFromWord(w));
  return codes;
}

TEST(KeysFromSdl, TheSuitesKeyTable) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    int code;
  } cases[] = {
      {SDLK_RETURN, KMOD_NONE, 13},     {SDLK_KP_ENTER, KMOD_NONE, 13},
      {SDLK_ESCAPE, KMOD_NONE, 27},     {SDLK_BACKSPACE, KMOD_NONE, 8},
      {SDLK_TAB, KMOD_NONE, 9},         {SDLK_TAB, KMOD_LSHIFT, 271},
      {SDLK_y, KMOD_LCTRL, 25},         {SDLK_HOME, KMOD_NONE, 327},
      {SDLK_UP, KMOD_NONE, 328},        {SDLK_PAGEUP, KMOD_NONE, 329},
      {SDLK_LEFT, KMOD_NONE, 331},      {SDLK_RIGHT, KMOD_NONE, 333},
      {SDLK_END, KMOD_NONE, 335},       {SDLK_DOWN, KMOD_NONE, 336},
      {SDLK_PAGEDOWN, KMOD_NONE, 337},  {SDLK_INSERT, KMOD_NONE, 338},
      {SDLK_DELETE, KMOD_NONE, 339},    {SDLK_PAGEUP, KMOD_LCTRL, 388},
      {SDLK_PAGEDOWN, KMOD_RCTRL, 374}, {SDLK_F1, KMOD_NONE, 315},
      {SDLK_F10, KMOD_NONE, 324},       {SDLK_F1, KMOD_LALT, 360},
      {SDLK_q, KMOD_LALT, 272},         {SDLK_r, KMOD_LALT, 275},
      {SDLK_s, KMOD_LALT, 287},         {SDLK_i, KMOD_LALT, 279},
      {SDLK_l, KMOD_LALT, 294},         {SDLK_x, KMOD_LALT, 301},
      {SDLK_v, KMOD_LALT, 303},         {SDLK_x, KMOD_LALT | KMOD_LSHIFT, 301},
      {SDLK_KP_8, KMOD_NONE, 328},      {SDLK_KP_PERIOD, KMOD_NONE, 339},
      {SDLK_LEFT, KMOD_LCTRL, 371},     {SDLK_RIGHT, KMOD_LCTRL, 372},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(SDL_GetKeyName(c.sym)) + " mod " + std::to_string(c.mod));
    // Comparing whole vectors also checks that one event gives exactly one word. Codes from 256 up
    // hold a scan code: Shift-Tab is 256 + 15 = 271.
    EXPECT_EQ(Codes(Down(c.sym, c.mod)), std::vector<int>{c.code});
  }
}

TEST(KeysFromSdl, PrintableKeysComeFromTextOnly) {
  // A key event for a printable key types nothing: its text event does, so nothing arrives twice.
  for (SDL_Keycode sym : {SDLK_a, SDLK_1, SDLK_SPACE, SDLK_KP_5, SDLK_e}) {
    SCOPED_TRACE(SDL_GetKeyName(sym));
    EXPECT_TRUE(Codes(Down(sym)).empty());
    EXPECT_TRUE(Codes(Down(sym, KMOD_LSHIFT)).empty());
  }
  EXPECT_TRUE(Codes(Down(SDLK_KP_8, KMOD_NUM)).empty());  // Num Lock on: the digit is text
  // AltGr (right Alt) is text on French keyboards, never Alt.
  EXPECT_TRUE(Codes(Down(SDLK_x, KMOD_RALT)).empty());
  // Some systems report AltGr as right Alt with left Ctrl, so that Ctrl must not make a control
  // key of it.
  EXPECT_TRUE(Codes(Down(SDLK_3, KMOD_RALT | KMOD_LCTRL)).empty());
  EXPECT_TRUE(Codes(Down(SDLK_x, KMOD_MODE)).empty());
  SDL_KeyboardEvent up = Down(SDLK_RETURN);
  // The copy still says SDL_PRESSED, so the type alone has to mark it as a release.
  up.type = SDL_KEYUP;
  EXPECT_TRUE(Codes(up).empty());
}

TEST(KeysFromSdl, TextBecomesCodePage437) {
  platform::KeyTranslator t;
  std::vector<uint16_t> words;
  t.Text("aZ 7é", words);
  t.Text("èàçê~#{[|@", words);
  t.Text("€\t", words);  // no code page 437 form, a control: nothing typed
  std::vector<int> codes;
  for (uint16_t w : words) codes.push_back(bios::CodeFromWord(w));
  EXPECT_EQ(codes, (std::vector<int>{'a', 'Z', ' ', '7', 130, 138, 133, 135, 136, '~', '#', '{',
                                     '[', '|', '@'}));
  EXPECT_EQ(words[0], 0x1E61);  // letters keep their scan code
}

TEST(KeysFromSdl, TheLetterAfterAltIsSwallowedOnce) {
  platform::KeyTranslator t;
  std::vector<uint16_t> words;
  t.Key(Down(SDLK_x, KMOD_LALT), words);
  t.Text("x", words);  // X11's echo of the letter
  t.Text("x", words);  // a real second x
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(bios::CodeFromWord(words[0]), 301);
  EXPECT_EQ(words[1] & 0xFF, 'x');

  // Without the echo, the next key's text is not eaten.
  words.clear();
  t.Key(Down(SDLK_s, KMOD_LALT), words);
  // This key event types nothing itself, so the second word can come from the text alone.
  t.Key(Down(SDLK_a), words);
  t.Text("a", words);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[1] & 0xFF, 'a');

  // Ctrl + letter: same echo rule.
  words.clear();
  t.Key(Down(SDLK_y, KMOD_LCTRL), words);
  t.Text("y", words);
  // 15h is the scan code of Y and 19h = 25 is Ctrl-Y; a single word shows that the echoed y was
  // dropped.
  EXPECT_EQ(words, std::vector<uint16_t>{0x1519});
}

// Case does not matter, the hyphen after Alt is optional (Alt-F1, AltF10), and a number is taken
// as a code: "301" gives the same as Alt-X.
TEST(KeysByName, ScriptNamesAndCodes) {
  struct Case {
    const char* name;
    int code;
  } cases[] = {
      {"Enter", 13}, {"esc", 27},     {"Tab", 9},        {"ShiftTab", 271}, {"Backspace", 8},
      {"Up", 328},   {"PgDn", 337},   {"CtrlPgUp", 388}, {"CtrlPgDn", 374}, {"F1", 315},
      {"F10", 324},  {"Alt-F1", 360}, {"Alt-X", 301},    {"alt-q", 272},    {"Ctrl-Y", 25},
      {"Del", 339},  {"301", 301},    {"97", 'a'},       {"Space", 32},     {"AltF10", 369},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bios::CodeFromWord(bios::WordFromName(c.name)), c.code);
  }
  for (const char* bad : {"", "F11x", "F0", "Alt-", "nokey", "0", "999"}) {
    SCOPED_TRACE(bad);
    // 0 is the answer for a name that means no key, so it cannot stand for a key itself.
    EXPECT_EQ(bios::WordFromName(bad), 0);
  }
}

}  // namespace
