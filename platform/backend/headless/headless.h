// The test backend: no window, a virtual clock, scripted input, PNG dumps of the shown page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace platform {

// One step of a script. Steps run in order, each when the program polls for input.
struct ScriptStep {
  enum Kind { Key, Text, Move, Press, Release, Wait, Dump, Close } kind;
  uint16_t key = 0;    // Key: BIOS key word (scan << 8 | char)
  std::string text;    // Text: CP437 characters typed; Dump: PNG file name
  int x = 0, y = 0;    // Move / Press / Release: logical position
  int button = 0;      // 0 left, 1 right
  uint32_t ticks = 0;  // Wait: BIOS ticks of the virtual clock
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;
  const char* Name() const override { return "headless"; }
  bool OpenDisplay(int width, int height) override;
  void CloseDisplay() override;
  void Poll(int waitMs) override;
  uint64_t NowMicros() override;
  void SleepMs(int ms) override;
  void Tone(unsigned hz) override;
  uint32_t StartTicks() override;  // a fixed 9 o'clock, so runs repeat exactly

  // Script: appended steps run one per poll (a Wait holds the script until the virtual clock
  // passed it). When the script is spent and the program keeps polling, Alt-X is sent a few
  // times, then the process stops with a message and exit code 3.
  void AddSteps(const std::vector<ScriptStep>& steps);
  bool ScriptDone() const;
  void SetGuard(bool on);  // unit tests that poll on purpose turn it off
  // Parses the script language of QUARMELO_SCRIPT files (see the README): one step a line,
  // "#" starts a comment line; errors come back as "ligne N : ..." and no steps.
  //   key NAME|CODE        Enter, Esc, Tab, ShiftTab, F1, Alt-X, Ctrl-Y, PgDn ... or 301
  //   text TEXT | "TEXT"   typed one character a poll (UTF-8 here, code page 437 in the program)
  //   move X Y             press X Y [left|right]   release X Y [left|right]   click X Y [...]
  //   wait TICKS           holds the script until the virtual clock passed that many ticks
  //   dump FILE.png        the shown page as a PNG     close   the window's close button (Alt-X)
  static std::vector<ScriptStep> ParseScript(const std::string& text, std::string* error);

  void AdvanceMicros(uint64_t us);    // moves the virtual clock
  void SetDisplayAvailable(bool on);  // false: OpenDisplay fails (start-up error tests)

  struct ToneRecord {
    uint64_t atMicros;
    unsigned hz;
  };
  const std::vector<ToneRecord>& Tones() const;
  int Presents() const;  // how many times the shown page was pushed

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// The headless backend, installing it when another one is in use.
HeadlessBackend& UseHeadless();

// Writes the visual page as shown (palette, display start, pointer not included) to a PNG.
bool DumpPng(const std::string& path);
// Same for an arbitrary page.
bool DumpPagePng(int page, const std::string& path);

}  // namespace platform
