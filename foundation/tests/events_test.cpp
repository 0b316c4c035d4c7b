/*
 * Drives the event queue, mouse cursor handling and tick timing through simulated mouse, keyboard
 * and clock. The tests set the state of a device, then poll for one event at a time, so the order
 * of host calls and polls decides what is reported. Time moves when a test advances the virtual
 * clock or calls something that waits, which makes tick gaps repeatable. Driver state outlives a
 * test, so the fixture releases the buttons, clears the keys and consumes the first mouse position
 * before a test begins.
 */
#include "foundation/events.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/bios/clock.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/mouse.h"
#include "platform/dos/dos.h"

namespace {

constexpr uint64_t kTickMicros = 54925;  // one BIOS tick, rounded down

class Events : public ::testing::Test {
 protected:
  platform::HeadlessBackend* backend = nullptr;
  void SetUp() override {
    backend = &platform::UseHeadless();
    backend->SetGuard(false);
    mousedrv::SetPresent(true);
    // Buttons and keys are cleared before InitEvents so that nothing left by an earlier test shows
    // up as an event.
    mousedrv::HostButton(0, false);
    mousedrv::HostButton(1, false);
    bios::ClearKeys();
    InitEvents();
    mousedrv::HostMove(100, 100);
    InputEvent e;
    // Without this poll the first event a test sees would be the move to (100, 100) instead of the
    // one it caused.
    GetEvent(e);  // takes up the first position
    ASSERT_EQ(e.What, evMouseMove);
  }
  void TearDown() override { DoneEvents(); }
  static uint16_t Next() {
    InputEvent e;
    GetEvent(e);
    return e.What;
  }
  // Moves the virtual clock to just after the start of a tick, so tick gaps are exact.
  void ToTickStart() {
    // Steps of 1 ms stop less than 1 ms after the tick changes, leaving nearly a whole tick before
    // the next one.
    uint32_t t = bios::Ticks();
    while (bios::Ticks() == t) backend->AdvanceMicros(1000);
  }
  void Click(int button, int x, int y) {
    // The move is made before the press and no poll comes between them, so both are pending when
    // the next event is read.
    mousedrv::HostMove(x, y);
    mousedrv::HostButton(button, true);
  }
};

// There is a single slot for put events: the second PutEvent overwrites the first, and reading it
// leaves nothing behind.
TEST_F(Events, OnlyTheLastPutEventIsSeen) {
  InputEvent a, b;
  a.What = evCommand;
  a.Command = 10;
  b.What = evCommand;
  b.Command = 20;
  SetInfoNumber(b, -7);
  PutEvent(a);
  PutEvent(b);
  InputEvent e;
  GetEvent(e);
  EXPECT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Command, 20);
  EXPECT_EQ(InfoNumber(e), -7);
  EXPECT_EQ(Next(), 0);
}

// The limit is exclusive: a gap of 4 ticks is still a double click, a gap of 5 is a new single
// press.
TEST_F(Events, DoubleClickIsAPressWithinFiveTicksOfThePrevious) {
  struct Case {
    uint32_t gap;
    uint16_t second;
  } cases[] = {{0, evDoubleClick}, {4, evDoubleClick}, {5, evLeftDown}, {40, evLeftDown}};
  for (const Case& c : cases) {
    ToTickStart();
    Click(0, 100, 100);
    EXPECT_EQ(Next(), evLeftDown) << c.gap;
    mousedrv::HostButton(0, false);
    EXPECT_EQ(Next(), evLeftUp);
    // The extra 1000 microseconds make up for the rounded-down tick length, so a gap of 5 advances
    // 275625 microseconds and really crosses five ticks.
    backend->AdvanceMicros(c.gap * kTickMicros + 1000);
    Click(0, 100, 100);
    EXPECT_EQ(Next(), c.second) << c.gap;
    mousedrv::HostButton(0, false);
    EXPECT_EQ(Next(), evLeftUp);
    // Twenty ticks are well past the limit of five, so the first press of the next case cannot
    // pair with the last press of this one.
    backend->AdvanceMicros(20 * kTickMicros);
  }
}

// Presses come 3 ticks apart. The third is 6 ticks after the first, too late for a pair with it,
// so it counts as double because the second press restarted the measure even though it was itself
// a double click.
TEST_F(Events, EveryPressRestartsTheMeasure) {
  ToTickStart();
  uint16_t seen[3];
  for (uint16_t& w : seen) {
    Click(0, 100, 100);
    w = Next();
    mousedrv::HostButton(0, false);
    Next();
    backend->AdvanceMicros(3 * kTickMicros);
  }
  EXPECT_EQ(seen[0], evLeftDown);
  EXPECT_EQ(seen[1], evDoubleClick);
  EXPECT_EQ(seen[2], evDoubleClick);
}

// Position and button change before one poll. The press is what gets reported, but it carries the
// new position, and the last known position is updated as well.
TEST_F(Events, APressWinsOverTheMoveOfTheSamePoll) {
  Click(0, 150, 160);
  InputEvent e;
  GetEvent(e);
  EXPECT_EQ(e.What, evLeftDown);
  EXPECT_EQ(e.Left, 1);
  EXPECT_EQ(e.X, 150);
  EXPECT_EQ(e.Y, 160);
  EXPECT_EQ(MouseLastX, 150);
  EXPECT_EQ(MouseLastY, 160);
}

// A drag needs the left button down and the right one up; with both down the event is a plain
// move.
TEST_F(Events, MovesAreDragsOnlyWithTheLeftButtonAlone) {
  struct Case {
    bool left, right;
    uint16_t what;
  } cases[] = {{false, false, evMouseMove},
               {true, false, evMouseDrag},
               {false, true, evMouseMove},
               {true, true, evMouseMove}};
  int x = 200;
  for (const Case& c : cases) {
    // The comma keeps both calls under the if: the press is made and its event consumed, so the
    // next poll is about the move.
    if (c.left) mousedrv::HostButton(0, true), Next();
    if (c.right) mousedrv::HostButton(1, true), Next();
    // x grows on each pass so that the position really changes; an unchanged one would give no
    // move to report.
    mousedrv::HostMove(++x, 50);
    EXPECT_EQ(Next(), c.what) << c.left << c.right;
    mousedrv::HostButton(0, false);
    mousedrv::HostButton(1, false);
    // Releasing two buttons can leave more than one event, so polling goes on until nothing is
    // pending.
    while (Next() != 0) {
    }
    backend->AdvanceMicros(20 * kTickMicros);
  }
}

TEST_F(Events, AHeldButtonRepeatsOncePerTickWithThePosition) {
  bios::IdleWait();  // forgets what earlier tests named for it
  Click(1, 70, 80);
  EXPECT_EQ(Next(), evRightDown);
  InputEvent e;
  GetEvent(e);
  EXPECT_EQ(e.What, evMouseHeld);
  EXPECT_EQ(e.Right, 1);
  EXPECT_EQ(e.X, 70);
  EXPECT_EQ(e.Y, 80);
  // Polling again within the same tick reports nothing, so a loop can sleep, until the next
  // tick at most.
  ToTickStart();
  EXPECT_EQ(Next(), evMouseHeld);
  // A poll that finds nothing while a button is held names the tick at which it wants to be woken.
  // That is the next tick, now + 1, when the repeat falls due.
  uint32_t named = 0, now = bios::Ticks();
  EXPECT_EQ(Next(), 0);
  EXPECT_TRUE(bios::NamedWake(named));
  EXPECT_EQ(named, now + 1);
  backend->AdvanceMicros(kTickMicros);
  EXPECT_EQ(Next(), evMouseHeld);
  mousedrv::HostButton(1, false);
  EXPECT_EQ(Next(), evRightUp);
  EXPECT_EQ(Next(), 0);
}

// A nonzero character byte is the key code itself. With a zero character the code is the scan code
// plus 256: 0x2D is 45, giving 301, and 0x3B is 59, giving 315. The last case shows that 0xE0
// counts as a character, not as a mark for an extended key.
TEST_F(Events, KeysArriveAsCharacterOrScanCode) {
  struct Case {
    uint16_t word, code;
  } cases[] = {{bios::KeyWord(0x2D, 0), 301},
               {bios::KeyWord(0x1E, 'a'), 97},
               {bios::KeyWord(0x3B, 0), 315},
               {bios::KeyWord(0x48, 0xE0), 0xE0}};
  for (const Case& c : cases) {
    bios::PushKey(c.word);
    InputEvent e;
    GetEvent(e);
    EXPECT_EQ(e.What, evKeyDown);
    EXPECT_EQ(e.KeyCode, c.code);
  }
  bios::PushKey(bios::KeyWord(0x1E, 'a'));
  bios::PushKey(bios::KeyWord(0x1E, 'a'));
  FlushKeyboard();
  EXPECT_FALSE(KeyPressed());
}

// A flush empties what was typed already, never what comes after it.
TEST_F(Events, FlushingTheKeyboardLeavesTheKeysStillToCome) {
  // The script stands for keys the user has yet to type, while PushKey puts a key in the buffer at
  // once. The flush must drop the pushed 'a' and leave the rest of the script, from "y" on.
  std::string error;
  backend->AddSteps(
      platform::HeadlessBackend::ParseScript("text xy\nkey Enter\ntext 2*3\n", &error));
  ASSERT_EQ(error, "");
  InputEvent e;
  GetEvent(e);
  ASSERT_EQ(e.KeyCode, 'x');
  bios::PushKey(bios::KeyWord(0x1E, 'a'));  // typed meanwhile
  FlushKeyboard();
  std::string rest;
  // The first event that is not a key ends the loop, so the string holds what was delivered
  // without a break.
  for (GetEvent(e); e.What == evKeyDown; GetEvent(e)) rest += char(e.KeyCode);
  EXPECT_EQ(rest, "y\r2*3");
}

TEST_F(Events, WithoutAMouseOnlyKeysAndCommandsArrive) {
  // Presence of the mouse is looked up by InitEvents, so the events are shut down and started
  // again after the driver changes.
  DoneEvents();
  mousedrv::SetPresent(false);
  InitEvents();
  EXPECT_FALSE(MousePresent);
  mousedrv::HostMove(10, 10);
  EXPECT_EQ(Next(), 0);
  HideMouse();
  EXPECT_EQ(MouseHideCount, 1);
  bios::PushKey(bios::KeyWord(0x1C, 13));
  EXPECT_EQ(Next(), evKeyDown);
  // The driver's state is not part of the fixture, so the mouse is put back for whatever runs
  // next.
  mousedrv::SetPresent(true);
}

TEST_F(Events, HidesNestAndAnUnmatchedShowStopsAtZero) {
  // Initialisation leaves one hide outstanding, so the cursor appears after the first ShowMouse.
  EXPECT_EQ(MouseHideCount, 1);
  EXPECT_FALSE(mousedrv::Visible());
  ShowMouse();
  EXPECT_TRUE(mousedrv::Visible());
  // If the count went below zero here, the following HideMouse would just bring it back to zero
  // and the cursor would stay visible.
  ShowMouse();  // unmatched
  EXPECT_EQ(MouseHideCount, 0);
  HideMouse();
  EXPECT_FALSE(mousedrv::Visible());
  // A conditional hide adds to the same count as a plain one, taking it from 1 to 2.
  HideMouseIn(0, 0, 10, 10);
  EXPECT_EQ(MouseHideCount, 2);
  EndHideMouseIn();
  EXPECT_FALSE(mousedrv::Visible());  // the plain hide still holds
  ShowMouse();
  EXPECT_TRUE(mousedrv::Visible());
}

// Two nested regions become their bounding rectangle: (10, 20, 30, 40) and (25, 5, 400, 35) give
// (10, 5, 400, 40). The cursor vanishes once it enters that rectangle.
TEST_F(Events, ConditionalHidesJoinTheirRegions) {
  ShowMouse();
  mousedrv::HostMove(300, 300);
  HideMouseIn(10, 20, 30, 40);
  EXPECT_TRUE(mousedrv::Visible());  // outside the region
  HideMouseIn(25, 5, 400, 35);
  EXPECT_EQ(HideRegion.X1, 10);
  EXPECT_EQ(HideRegion.Y1, 5);
  EXPECT_EQ(HideRegion.X2, 400);
  EXPECT_EQ(HideRegion.Y2, 40);
  mousedrv::HostMove(350, 30);
  EXPECT_FALSE(mousedrv::Visible());
  // The first end leaves one hide open, so the cursor stays hidden even though (350, 30) lies
  // outside the first region. It comes back with the last end.
  EndHideMouseIn();
  EXPECT_FALSE(mousedrv::Visible());
  EndHideMouseIn();
  EXPECT_TRUE(mousedrv::Visible());
}

TEST_F(Events, TheCursorGoesToTheDriverOnlyWhenItChanges) {
  MouseCursorShape cross{7, 7, {}, {}};
  // All ones in the screen mask keep the background, so the shape is drawn by the cursor mask
  // alone, here one full row at the hot spot's height.
  for (uint16_t& m : cross.ScreenMask) m = 0xFFFF;
  cross.CursorMask[7] = 0xFFFF;
  SetMouseCursor(&cross);
  EXPECT_EQ(CurrentCursor, &cross);
  EXPECT_EQ(mousedrv::CurrentPointer().hotX, 7);
  // This changes the driver without touching CurrentCursor. If the next SetMouseCursor did reach
  // the driver, hotX would be 7 again.
  mousedrv::SetCursor(0, 0, mousedrv::CurrentPointer().masks);  // behind our back
  SetMouseCursor(&cross);
  EXPECT_EQ(mousedrv::CurrentPointer().hotX, 0);  // the same shape is not sent again
  // A null shape selects the arrow. It also makes CurrentCursor let go of the local variable
  // before the test returns.
  SetMouseCursor(nullptr);
  EXPECT_EQ(CurrentCursor, &ArrowCursor);
  mousedrv::Pointer p = mousedrv::CurrentPointer();
  // Masks 0 to 15 are the screen rows and 16 to 31 the cursor rows. In 0x7FFF the leftmost bit is
  // clear, and with a zero cursor bit that pixel turns black.
  EXPECT_EQ(p.masks[0], 0x7FFF);  // the tip: one black pixel
  EXPECT_EQ(p.masks[16 + 0], 0);
  EXPECT_EQ(p.masks[16 + 2], 0x4000);  // first white pixel inside the outline
  // The low five bits set in a row leave the five rightmost columns untouched, and 16 - 5 is 11.
  for (int r = 0; r < 16; ++r) EXPECT_EQ(ArrowCursor.ScreenMask[r] & 0x1F, 0x1F) << r;  // 11 wide
}

// A wait may end up to one tick late but not early, and a wait of zero ticks returns within the
// same bound.
TEST_F(Events, WaitTicksSleepsOnTheClock) {
  for (uint16_t n : {0, 1, 3, 18}) {
    ToTickStart();
    uint32_t start = bios::Ticks();
    WaitTicks(n);
    uint32_t passed = bios::Ticks() - start;
    EXPECT_GE(passed, n);
    EXPECT_LE(passed, uint32_t(n) + 1);
  }
}

TEST_F(Events, WaitTicksAtMidnightEndsAfterItsTicks) {
  while (bios::Ticks() < bios::kTicksPerDay - 2) {
    uint32_t left = bios::kTicksPerDay - 2 - bios::Ticks();
    // The big step stops one tick short of the target, and steps of 1 ms cover the rest, so the
    // loop does not run past the start chosen two ticks before midnight.
    backend->AdvanceMicros(left > 1 ? uint64_t(left - 1) * kTickMicros : 1000);
  }
  uint32_t start = bios::Ticks();
  WaitTicks(4);
  uint32_t passed = bios::Ticks() - start;
  EXPECT_GE(passed, 4u);
  EXPECT_LE(passed, 5u);
}

TEST_F(Events, TicksCountAcrossMidnight) {
  // When now is smaller than start, the day has turned: from two ticks before midnight to tick 3
  // is 2 + 3 = 5.
  struct Case {
    uint32_t start, now, passed;
  } cases[] = {{100, 105, 5}, {bios::kTicksPerDay - 2, 3, 5}, {bios::kTicksPerDay - 1, 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(TicksSince(c.start, c.now), c.passed) << c.start;
}

// The folder keeps its trailing separator and the name loses its extension. The key is the name in
// capitals cut to eight characters, so "zuzedorud" with nine becomes "ZUZEDORU".
TEST_F(Events, ProgramDirAndNameComeFromTheProgramPath) {
  dos::SetProgramPath("/opt/quarmelo/bin/zuzedorud");
  InitEvents();
  EXPECT_TRUE(SoundOn);
  EXPECT_EQ(ProgramDir, "/opt/quarmelo/bin/");
  EXPECT_EQ(ProgramName, "zuzedorud");
  EXPECT_EQ(ProgramKey(), "ZUZEDORU");
  dos::SetProgramPath("/opt/quarmelo/bin/aire.exe");
  InitEvents();
  EXPECT_EQ(ProgramName, "aire");
  EXPECT_EQ(ProgramKey(), "AIRE");
  // An empty program path must still yield a name and a folder, so later code can build paths from
  // them.
  dos::SetProgramPath("");
  InitEvents();
  EXPECT_FALSE(ProgramName.empty());
  EXPECT_EQ(ProgramDir.back(), '/');
}

}  // namespace
