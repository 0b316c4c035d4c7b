// The root view of every program: starts the event layer and graphics, is the one source of
// events for every loop (Alt-X becomes cmQuit, Idle runs when nothing came), closes both.
#pragma once

#include <cstdint>
#include <string>

#include "ui/view.h"

// The graphics mode is open.
extern bool GraphicsActive;

class Application : public View {
 public:
  // driver: 0 detect, 3 EGA, 9 VGA. A display that cannot start leaves ErrorCode 10 and a
  // 1 x 1 view; construction goes on (the caller asks Valid). The constructor calls
  // Application::InitGraphics itself: an override is not reached from here.
  explicit Application(int driver);
  // Children first, then the event layer, then graphics with Application::DoneGraphics: an
  // override is not reached from here either (a derived part is gone by then).
  ~Application() override;

  void HandleEvent(InputEvent& event) override;
  void GetEvent(InputEvent& event) override;
  std::string ErrorText() override;

  virtual void InitGraphics();
  virtual void DoneGraphics();
  // EndState := 2; the shell overrides it with its confirmation.
  virtual void Quit();
  // Called when no event came (after the idle sleep of the platform).
  virtual void Idle() {}

  int16_t GraphDriver;  // after a good start: the driver in use (3 or 9)
};

// The exit routine that closes graphics on every way out of the program.
void ExitCloseGraphics();
