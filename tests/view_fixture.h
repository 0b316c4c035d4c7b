// Fixtures of the view tests, for every module and program: a VGA application on a fresh
// headless machine, events made by hand, and a board that notes what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/events.h"
#include "platform/bios/keys.h"
#include "platform/graph/graph.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/view.h"

namespace uitest {

inline InputEvent KeyEvent(uint16_t code) {
  InputEvent e{};
  e.What = evKeyDown;
  e.KeyCode = code;
  return e;
}

// Keys by script name, or words of characters: "abc Left Left X".
inline std::vector<uint16_t> KeyCodes(const std::string& keys) {
  std::istringstream in(keys);
  std::vector<uint16_t> codes;
  for (std::string k; in >> k;) {
    if (uint16_t w = k.size() > 1 ? bios::WordFromName(k) : 0)
      codes.push_back(uint16_t(bios::CodeFromWord(w)));
    else
      for (char c : k) codes.push_back(uint8_t(c));
  }
  return codes;
}

inline InputEvent CommandEvent(uint16_t command) {
  InputEvent e{};
  e.What = evCommand;
  e.Command = command;
  return e;
}

inline InputEvent MouseEvent(uint16_t what, int x, int y) {
  InputEvent e{};
  e.What = what;
  e.X = int16_t(x);
  e.Y = int16_t(y);
  return e;
}

// The same with the left button held, as it is for every event of a drag but its release.
inline InputEvent LeftButtonEvent(uint16_t what, int x, int y) {
  InputEvent e = MouseEvent(what, x, y);
  e.Left = what != evLeftUp;
  return e;
}

// Hands `view` a key (evKeyDown) or a command (any other kind) and returns the event's kind
// afterwards: 0 when the view consumed it.
inline uint16_t Send(View& view, uint16_t what, uint16_t code) {
  InputEvent e{};
  e.What = what;
  if (what == evKeyDown)
    e.KeyCode = code;
  else
    e.Command = code;
  view.HandleEvent(e);
  return e.What;
}

// A VGA application on a fresh headless machine, for every test. A fixture that does more calls
// ASSERT_NO_FATAL_FAILURE(AppTest::SetUp()) first.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshHeadless();
    app = std::make_unique<Application>(VGA);
    ASSERT_TRUE(app->Valid());
  }
  void TearDown() override { app.reset(); }

  std::unique_ptr<Application> app;
};

// The same over a striped background, kept in `before`, with an empty text log: a view that
// closes must give the screen back as it was.
class ScreenTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(AppTest::SetUp());
    PaintBackground();
    before = Screen();
    gfx::ClearTextLog();
  }

  std::vector<uint8_t> before;
};

// The whole screen as a view that notes the commands and the keys that reach it.
struct Board : View {
  Board() : View(0, 0, 640, 480) {}
  void HandleEvent(InputEvent& e) override {
    View::HandleEvent(e);
    if (e.What == evCommand) commands.push_back(e.Command);
    if (e.What == evKeyDown) keys += char(e.KeyCode);
  }
  bool Saw(uint16_t c) const { return Times(c) > 0; }
  int Times(uint16_t c) const { return int(std::count(commands.begin(), commands.end(), c)); }

  std::vector<uint16_t> commands;
  std::string keys;
};

// A board on the application, selected, for the views under test.
class BoardTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(AppTest::SetUp());
    board = new Board;
    app->Insert(board);
    board->Select();
  }
  // Runs the board through the script, then Alt-X ends it (unless `quit` is false). The wait
  // keeps a press of one case from making a double click with the last press of the previous one.
  void Run(const std::string& script, bool quit = true) {
    Script("wait 6\n" + script + (quit ? "key Alt-X\n" : ""));
    board->EndState = 0;
    board->Execute();
    InputEvent none{};
    PutEvent(none);  // the quit that ended the run goes no further
  }

  Board* board = nullptr;
};

}  // namespace uitest
