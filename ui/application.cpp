/*
 * Opens the event layer and graphics for the root view, feeds events to it and shuts both down.
 * GraphicsActive is shared by the destructor's path and the exit routine: whichever closes
 * graphics first clears it, and the other then does nothing. Alt-X travels as a command from
 * GetEvent to HandleEvent, which calls Quit, and Quit sets EndState.
 */
#include "ui/application.h"

#include "foundation/helpers.h"
#include "platform/bios/clock.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "platform/process.h"
#include "ui/key_codes.h"

bool GraphicsActive = false;

namespace {
bool exitProcAdded = false;
}  // namespace

void ExitCloseGraphics() {
  if (GraphicsActive) {
    CloseGraph();
    GraphicsActive = false;
  }
}

Application::Application(int driver) : View(0, 0, 1, 1), GraphDriver(int16_t(driver)) {
  State = sfSelectable | sfSelected;
  InitEvents();
  // Has to come before the mouse calls, which use the Width and Height it sets.
  Application::InitGraphics();
  HoverView = nullptr;
  TheApplication = this;
  Cursor = &ArrowCursor;
  SetMouseCursor(&ArrowCursor);
  SetMouseRange(0, 0, Width - 1, Height - 1);
  MouseLastX = Width / 2;
  MouseLastY = Height / 2;
  SetMousePos(Width / 2, Height / 2);
  ShowMouse();
}

Application::~Application() {
  // Children go first, while graphics are still open (windows restore what they covered).
  while (First) delete First;
  DoneEvents();
  Application::DoneGraphics();
  if (TheApplication == this) TheApplication = nullptr;
  HoverView = nullptr;
}

void Application::InitGraphics() {
  GraphicsActive = false;
  int driver = GraphDriver;
  int mode = driver == EGA ? EGAHi : VGAHi;
  // The library reads no driver file; the path is kept for its meaning.
  std::string path;
  if (!FileExists("EGAVGA.BGI")) {
    path = ProgramDir.substr(0, 80);
    if (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  }
  InitGraph(driver, mode, path);
  // Returning here keeps the 1 x 1 size and leaves GraphicsActive false, so nothing is closed
  // later.
  if (GraphResult() != grOk) {
    ErrorCode = 10;
    return;
  }
  GraphDriver = int16_t(driver);
  Width = int16_t(GetMaxX() + 1);
  Height = int16_t(GetMaxY() + 1);
  GraphicsActive = true;
  // Registered once, even if graphics are opened again.
  if (!exitProcAdded) {
    exitProcAdded = true;
    process::AddExitProc(ExitCloseGraphics);
  }
}

void Application::DoneGraphics() {
  if (GraphicsActive) {
    CloseGraph();
    GraphicsActive = false;
  }
}

std::string Application::ErrorText() {
  if (ErrorCode == 10) return "Erreur d'initialisation du système vidéo."_cp;
  return View::ErrorText();
}

void Application::GetEvent(InputEvent& event) {
  ::GetEvent(event);
  if (event.What == evKeyDown && event.KeyCode == kb::AltX) {
    event = InputEvent{};
    event.What = evCommand;
    event.Command = cmQuit;
  }
  if (event.What == 0) {
    bios::IdleWait();
    Idle();
  }
}

void Application::HandleEvent(InputEvent& event) {
  if (event.What == evCommand && event.Command == cmQuit) {
    Quit();
    event.What = 0;
  }
  // Once Quit has set EndState, no further event reaches the child views; a Quit that declines
  // leaves it 0.
  if (EndState == 0 && event.What != 0) View::HandleEvent(event);
}

void Application::Quit() {
  EndState = 2;
}
