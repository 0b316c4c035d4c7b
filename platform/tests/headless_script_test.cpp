/*
 * Drives the headless backend through the bios, mousedrv and graph calls a program makes, and
 * checks what comes back. Script text is parsed into steps, AddSteps queues them, and the polls
 * and reads made by the test play them. The fixture installs a new backend for each test, but keys
 * and mouse state are reached through free functions, so they are cleared there as well. Time is
 * virtual, so waits can be checked in ticks.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/backend/headless/headless.h"
#include "platform/bios/clock.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/keys.h"
#include "platform/bios/mouse.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "platform/process.h"
#include "tests/temp_folder.h"

namespace {

using platform::HeadlessBackend;
using platform::ScriptStep;

std::vector<ScriptStep> Parse(const std::string& text) {
  std::string error;
  auto steps = HeadlessBackend::ParseScript(text, &error);
  EXPECT_EQ(error, "");
  return steps;
}

class Headless : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetBackend(std::make_unique<HeadlessBackend>());
    h_ = &platform::UseHeadless();
    // With the guard on, reads past the end of the script get Alt-X and then end the process, so
    // tests that poll after their last step need it off.
    h_->SetGuard(false);
    bios::ClearKeys();
    mousedrv::SetPresent(true);
    mousedrv::HostButton(0, false);
    mousedrv::HostButton(1, false);
    mousedrv::Reset();
  }
  HeadlessBackend* h_ = nullptr;
};

// Eleven commands give twelve steps, because a click becomes a press and a release at the same
// place; the comment and the blank line give none.
TEST_F(Headless, ParsesTheScriptLanguage) {
  auto s = Parse(
      "# a pupil's run\n"
      "key Enter\n"
      "  key Alt-X\r\n"
      "text \"élève \\\"A\\\"\"\n"
      "text 12,5\n"
      "\n"
      "move 10 20\n"
      "click 30 40 right\n"
      "press 1 2\n"
      "release 1 2 left\n"
      "wait 18\n"
      "dump screen.png\n"
      "close \t\n");
  ASSERT_EQ(s.size(), 12u);
  EXPECT_EQ(s[0].kind, ScriptStep::Key);
  // The scan code is in the high byte and the character in the low one: 1Ch and 13 for Enter.
  // Alt-X has character 0, so it reads as 256 + 2Dh = 301.
  EXPECT_EQ(s[0].key, 0x1C0D);
  EXPECT_EQ(s[1].key, 0x2D00);
  EXPECT_EQ(s[2].kind, ScriptStep::Text);
  EXPECT_EQ(s[2].text, "élève \"A\""_cp);
  EXPECT_EQ(s[3].text, "12,5");
  EXPECT_EQ(s[4].kind, ScriptStep::Move);
  EXPECT_EQ(s[4].x, 10);
  EXPECT_EQ(s[4].y, 20);
  EXPECT_EQ(s[5].kind, ScriptStep::Press);
  EXPECT_EQ(s[5].button, 1);
  EXPECT_EQ(s[6].kind, ScriptStep::Release);
  EXPECT_EQ(s[6].x, 30);
  EXPECT_EQ(s[9].kind, ScriptStep::Wait);
  EXPECT_EQ(s[9].ticks, 18u);
  EXPECT_EQ(s[10].kind, ScriptStep::Dump);
  EXPECT_EQ(s[10].text, "screen.png");
  EXPECT_EQ(s[11].kind, ScriptStep::Close);
}

TEST_F(Headless, ScriptErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"key Enter\nkey Nope\n", "ligne 2 : touche inconnue : Nope"},
      {"jump 3\n", "ligne 1 : commande inconnue : jump"},
      {"move 10\n", "ligne 1 : position attendue : move X Y [left|right]"},
      {"click 1 2 middle\n", "ligne 1 : bouton inconnu : middle"},
      {"wait -3\n", "ligne 1 : nombre de tops attendu"},
      {"text \"open\n", "ligne 1 : texte attendu"},
      {"dump\n", "ligne 1 : nom de fichier PNG attendu"},
      // Blanks after the command alone: still the line's own error.
      {"key Enter\nkey  \n", "ligne 2 : touche inconnue : "},
      {"wait\t\n", "ligne 1 : nombre de tops attendu"},
      {"dump \n", "ligne 1 : nom de fichier PNG attendu"},
      {"text  \n", "ligne 1 : texte attendu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    // One bad line rejects the whole script: the valid "key Enter" before "key Nope" is not
    // returned either.
    EXPECT_TRUE(HeadlessBackend::ParseScript(c.text, &error).empty());
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(Headless, OneStepPerPollAndWaitsHoldTheScript) {
  h_->AddSteps(Parse("text ab\nkey F1\nwait 18\nkey Esc\nclick 5 6\n"));
  EXPECT_TRUE(bios::KeyAvailable());
  EXPECT_EQ(bios::ReadKey(), bios::WordFromCode('a'));
  EXPECT_EQ(bios::ReadKey(), bios::WordFromCode('b'));
  EXPECT_EQ(bios::CodeFromWord(bios::ReadKey()), 315);
  // The Esc lies one second of virtual time away: idle waits get there without real time.
  uint32_t before = bios::Ticks();
  EXPECT_EQ(bios::CodeFromWord(bios::ReadKey()), 27);
  uint32_t waited = bios::Ticks() - before;
  EXPECT_GE(waited, 18u);
  EXPECT_LE(waited, 20u);
  int b, x, y;
  // The click is two steps, so this call sees the press, with bit 0 set, and the next one sees the
  // release.
  mousedrv::GetState(b, x, y);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
  mousedrv::GetState(b, x, y);
  EXPECT_EQ(b, 0);
  EXPECT_TRUE(h_->ScriptDone());
}

TEST_F(Headless, VirtualClockSleepsAndTones) {
  uint32_t t0 = bios::Ticks();
  // 32400 s at 1193182 / 65536 ticks a second is 589891; the product does not fit in 32 bits,
  // hence the ull.
  EXPECT_EQ(t0, uint32_t(9ull * 3600 * 1193182 / 65536));  // a fixed nine o'clock
  bios::Sleep(1000);
  uint32_t t1 = bios::Ticks();
  // 1000 ms is 18.2 ticks, so 18 or 19 boundaries are crossed, depending on where in a tick the
  // sleep starts.
  EXPECT_GE(t1 - t0, 18u);
  EXPECT_LE(t1 - t0, 19u);
  h_->Tone(440);
  h_->Tone(440);
  h_->Tone(0);
  ASSERT_EQ(h_->Tones().size(), 2u);
  EXPECT_EQ(h_->Tones()[0].hz, 440u);
  EXPECT_EQ(h_->Tones()[1].hz, 0u);
}

TEST_F(Headless, PresentsOnlyWhenTheShownPageChanged) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  ASSERT_EQ(GraphResult(), grOk);
  bios::KeyAvailable();
  int first = h_->Presents();
  bios::KeyAvailable();
  EXPECT_EQ(h_->Presents(), first);
  PutPixel(3, 3, White);
  bios::KeyAvailable();
  EXPECT_EQ(h_->Presents(), first + 1);
  CloseGraph();

  h_->SetDisplayAvailable(false);
  InitGraph(driver, mode, "");
  EXPECT_NE(GraphResult(), grOk);
}

TEST_F(Headless, DumpAndCloseSteps) {
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  ASSERT_EQ(GraphResult(), grOk);
  TempFolder temp;
  std::string png = temp / "dump.png";
  h_->AddSteps(Parse("dump " + png + "\nclose\n"));
  // The dump gives no key, so this one read plays both steps, and the file is written before the
  // key is returned.
  EXPECT_EQ(bios::CodeFromWord(bios::ReadKey()), 301);  // the window's close button is Alt-X
  std::ifstream in(png, std::ios::binary);
  char sig[4] = {};
  in.read(sig, 4);
  // A PNG file starts with byte 89h, then these three letters; sig is zeroed, so a missing file
  // fails here instead of comparing garbage.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  CloseGraph();
}

// The three Alt-X reads happen in the test's own process. The fourth is inside EXPECT_EXIT, which
// runs it in a child, so neither the exit nor the added procedure touches the other tests.
TEST_F(Headless, GuardSendsAltXThenStops) {
  h_->SetGuard(true);
  h_->AddSteps(Parse("key Enter\n"));
  EXPECT_EQ(bios::ReadKey(), 0x1C0D);
  // A program that reads Alt-X and ignores it is sent it a few times.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bios::ReadKey(), 0x2D00);
  // Then it is stopped, its exit procedures run, with a message and exit code 3.
  EXPECT_EXIT(
      {
        process::AddExitProc([] { std::fputs("closed graphics\n", stderr); });
        bios::ReadKey();
      },
      ::testing::ExitedWithCode(3), "le script est termin.*closed graphics");
}

}  // namespace
