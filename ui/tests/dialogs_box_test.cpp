/*
 * Opens the library's modal boxes headless and checks their geometry, their answers and what they
 * leave behind. Geometry is read from boxes that are built but not run. The calling functions
 * block until the box closes, so the keys and clicks that close it are queued with uitest::Script
 * beforehand. Afterwards the text log tells what was drawn and where, and the screen is compared
 * with the snapshot from SetUp, which a closed box is expected to restore.
 */
#include <memory>

#include "platform/cp437.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/input_line.h"

namespace {

constexpr uint16_t cmShowMessage = 950;

// An application that opens a message box on a command of its own and counts its quits.
struct BoxApp : Application {
  BoxApp() : Application(VGA) {}
  void HandleEvent(InputEvent& e) override {
    Application::HandleEvent(e);
    // The base class goes first, so a command it consumes does not get here. The count goes up
    // after MessageBox returns, so shown counts boxes that have closed.
    if (e.What == evCommand && e.Command == cmShowMessage) {
      e.What = 0;
      MessageBox(message);
      ++shown;
    }
  }
  void Quit() override {
    ++quits;
    Application::Quit();
  }
  std::string message;
  int shown = 0, quits = 0;
};

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::FreshHeadless();
    app = std::make_unique<BoxApp>();
    ASSERT_TRUE(app->Valid());
    uitest::PaintBackground();
    // Taken after the application exists and the background is painted, because later comparisons
    // cover the whole screen.
    before = uitest::Screen();
    gfx::ClearTextLog();
  }
  void TearDown() override { app.reset(); }
  // Nothing may be left pending by a dialog that closed normally.
  void ExpectNothingPending() {
    InputEvent e{};
    GetEvent(e);
    EXPECT_NE(e.What, evCommand);
  }
  // Counts siblings from 0, whatever their type; the result is null past the end of the list and
  // also when the child found is not a TextButton.
  static TextButton* ButtonAt(View& v, int index) {
    View* c = v.First;
    for (int i = 0; c && i < index; ++i) c = c->Next;
    return dynamic_cast<TextButton*>(c);
  }
  std::unique_ptr<BoxApp> app;
  std::vector<uint8_t> before;
};

const std::string kMastery = "Exercice r\x82ussi \x85 80 %";

TEST_F(Dialogs, MessageBoxGeometry) {
  struct Case {
    std::string text;
    int x, y, w, h, okX, okY;
  };
  // Width is 8 per character of the longest line plus 10, at least 90; height is 16 * (lines + 5);
  // the box is centred in 639 by 479. For the 22 characters of kMastery: 8 * 22 + 10 = 186, x =
  // (639 - 186) / 2 = 226, y = (479 - 96) / 2 = 191. OK sits at ((width - 74) / 2, height - 32),
  // here (56, 64).
  const Case cases[] = {
      {kMastery, 226, 191, 186, 96, 56, 64},
      {"Salut", 274, 191, 90, 96, 8, 64},
      {"un\rdeux\rtrois", 274, 175, 90, 128, 8, 96},
      {"ligne\r" + std::string(70, 'x'), 34, 183, 570, 112, 248, 80},
  };
  // A line longer than the screen: the box keeps to the screen (78 characters at most).
  const Case wide[] = {
      {std::string(78, 'y'), 2, 191, 634, 96, 280, 64},
      {"court\r" + std::string(120, 'y'), 2, 183, 634, 112, 280, 80},
  };
  for (const Case& c : wide) {
    InfoBox box(c.text);
    EXPECT_EQ(box.X, c.x) << c.text.size();
    EXPECT_EQ(box.Width, c.w) << c.text.size();
    EXPECT_EQ(box.Y, c.y) << c.text.size();
    EXPECT_EQ(box.Height, c.h) << c.text.size();
    EXPECT_EQ(ButtonAt(box, 0)->X, c.okX) << c.text.size();
  }
  for (const Case& c : cases) {
    InfoBox box(c.text);
    EXPECT_EQ(box.X, c.x) << c.text;
    EXPECT_EQ(box.Y, c.y) << c.text;
    EXPECT_EQ(box.Width, c.w) << c.text;
    EXPECT_EQ(box.Height, c.h) << c.text;
    EXPECT_EQ(box.Title, " INFO ");
    TextButton* ok = ButtonAt(box, 0);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Caption, "   OK   ");
    EXPECT_EQ(ok->X, c.okX) << c.text;
    EXPECT_EQ(ok->Y, c.okY) << c.text;
    EXPECT_EQ(ok->Command, cmOK);
    EXPECT_EQ(ok->Hotkey, 13);
  }
}

TEST_F(Dialogs, TheMasteryMessageIsShownAndEveryWayOfClosingRestoresTheScreen) {
  // OK starts at (226 + 56, 191 + 64) = (282, 255), so 300 260 lies on it. In the last script the
  // button is pressed there but released outside, which should not count as a click; the Enter
  // after it closes the box.
  for (const char* close : {"key Enter", "click 300 260", "key Esc", "click 100 100 right",
                            "press 300 260\nmove 100 100\nrelease 100 100\nkey Enter"}) {
    gfx::ClearTextLog();
    uitest::Script("wait 6\n" + std::string(close) + "\n");
    MessageBox(kMastery);
    auto text = uitest::TextsDrawn(kMastery);
    ASSERT_EQ(text.size(), 1u) << close;
    EXPECT_EQ(text[0].x, 226 + 5);
    EXPECT_EQ(text[0].y, 191 + 32);
    auto ok = uitest::TextsDrawn("   OK   ");
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0].x, 226 + 56 + 5);
    EXPECT_EQ(ok[0].y, 191 + 64 + 5);
    EXPECT_EQ(uitest::Screen(), before) << close;
    ExpectNothingPending();
  }
}

// A long name in a message is cut with a visible end, never drawn off the screen.
TEST_F(Dialogs, ALineWiderThanTheScreenIsCutWithAVisibleEnd) {
  // With its full stop this line has 11 + 100 + 4 + 1 = 116 characters; 75 of them and three dots
  // fill the 78 that fit.
  const std::string name = "/home/prof/" + std::string(100, 'n') + ".air";
  uitest::Script("key Enter\n");
  MessageBox("Impossible d'ouvrir le fichier\r" + name + ".");
  auto cut = uitest::TextsDrawn(name.substr(0, 75) + "...");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].x, 2 + 5);
  EXPECT_EQ(uitest::TextsDrawn("Impossible d'ouvrir le fichier").size(), 1u);
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(Dialogs, AMessageTallerThanTheScreenStartsAboveItAndStillRestores) {
  std::string text = "ligne";
  for (int i = 0; i < 29; ++i) text += "\rligne";
  InfoBox probe(text);
  // Thirty lines give 16 * (30 + 5) = 560, taller than the screen, so y is -81 / 2 = -40 in
  // integer division.
  EXPECT_EQ(probe.Height, 16 * 35);
  EXPECT_EQ(probe.Y, (479 - 560) / 2);
  uitest::Script("key Enter\n");
  MessageBox(text);
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(Dialogs, AltXInAMessageBoxClosesItAndThenQuitsTheApplication) {
  app->message = kMastery;
  uitest::Script("key Alt-X\n");
  // Posted before Execute, the command is already waiting when the event loop starts, and the box
  // then runs nested inside that loop. The single Alt-X must end the box and still reach the
  // application's Quit.
  PostCommand(cmShowMessage, nullptr);
  EXPECT_EQ(app->Execute(), 2);
  EXPECT_EQ(app->shown, 1);
  EXPECT_EQ(app->quits, 1);
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(Dialogs, ConfirmBoxIsTrueOnlyForOui) {
  struct Case {
    const char* script;
    bool answer;
  };
  // OUI at (g, 64) and NON at (2g + 52, 64) of a window 8 * 22 + 24 = 200 wide, g = 32.
  const int x = 219, y = 191;
  const std::string oui = std::to_string(x + 32 + 10) + " " + std::to_string(y + 70);
  const std::string non = std::to_string(x + 2 * 32 + 52 + 10) + " " + std::to_string(y + 70);
  const Case cases[] = {
      {"key Enter\n", true}, {"key Esc\n", false}, {"click 5 5 right\n", false},
      {nullptr, true},       {nullptr, false},
  };
  // The index tells the two click cases apart: a null script at 3 clicks OUI, at another place
  // NON. Reordering the table means changing the 3 too.
  int i = 0;
  for (Case c : cases) {
    std::string script = c.script ? c.script : "click " + (i == 3 ? oui : non) + "\n";
    gfx::ClearTextLog();
    uitest::Script("wait 6\n" + script);
    EXPECT_EQ(ConfirmBox("Veux-tu vraiment finir", "Confirmation"), c.answer) << script;
    EXPECT_EQ(uitest::TextsDrawn("Confirmation").size(), 1u);
    auto yes = uitest::TextsDrawn("  OUI  ");
    auto no = uitest::TextsDrawn("  NON  ");
    ASSERT_EQ(yes.size(), 1u);
    ASSERT_EQ(no.size(), 1u);
    EXPECT_EQ(yes[0].x, x + 32 + 5);
    EXPECT_EQ(no[0].x, x + 2 * 32 + 52 + 5);
    EXPECT_EQ(yes[0].y, y + 64 + 5);
    EXPECT_EQ(uitest::Screen(), before) << script;
    ExpectNothingPending();
    ++i;
  }
}

TEST_F(Dialogs, InputDialogWidths) {
  struct Case {
    int promptLength, maxLen, width;
  };
  // Width is the largest of 8 * prompt + 24, 8 * maxLen + 24 and 172. The smallest leaves three
  // gaps of (172 - 148) / 3 = 8 around two buttons of 74.
  for (Case c : {Case{30, 20, 264}, Case{10, 20, 184}, Case{5, 10, 172}}) {
    InputDialog d(std::string(c.promptLength, 'p'), "Titre", c.maxLen);
    EXPECT_EQ(d.Width, c.width);
    EXPECT_EQ(d.Height, 112);
    auto* line = dynamic_cast<InputLine*>(d.First);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->MaxLen, c.maxLen);
    EXPECT_EQ(line->X, (c.width - 8 * c.maxLen) / 2);
    EXPECT_EQ(line->Y, 48);
    EXPECT_TRUE(line->State & sfSelected);
    int g = (c.width - 148) / 3;
    EXPECT_EQ(ButtonAt(d, 1)->X, g);
    EXPECT_EQ(ButtonAt(d, 2)->X, 2 * g + 74);
    EXPECT_EQ(ButtonAt(d, 2)->Caption, " Annule ");
  }
}

TEST_F(Dialogs, InputBoxEditsTheGivenTextAndEmptiesItUnlessOk) {
  struct Case {
    std::string start;
    const char* script;
    std::string result;
  };
  // Cancelling does not give the old text back: Esc and a right click leave the string empty. The
  // last case shows the default limit of 20 cutting the text passed in, with nothing typed.
  const Case cases[] = {
      {"Dupont", "text e\nkey Enter\n", "eDupont"},  // the caret stays at the start
      {"Dupont", "key End\nkey Backspace\nkey Backspace\nkey Enter\n", "Dupo"},
      {"", "text Zoé\nkey Enter\n", "Zo\x82"},  // scripts are UTF-8
      {"Dupont", "text x\nkey Esc\n", ""},
      {"Dupont", "click 5 5 right\n", ""},
      {std::string(30, 'a'), "key Enter\n", std::string(20, 'a')},
  };
  for (const Case& c : cases) {
    std::string s = c.start;
    uitest::Script(c.script);
    InputBox(s, "Ton nom :", " NOM ");
    EXPECT_EQ(s, c.result) << c.script;
    EXPECT_EQ(uitest::Screen(), before);
  }
  std::string t = "ABCDEFGHIJKL";
  uitest::Script("key Enter\n");
  InputBoxLen(t, "Nom du fichier", "Fichier", 8);
  EXPECT_EQ(t, "ABCDEFGH");
}

TEST_F(Dialogs, CheckPrinterWarnsTwiceAndGivesUp) {
  uitest::Script("key Enter\nkey Enter\n");
  EXPECT_FALSE(CheckPrinter());
  EXPECT_EQ(uitest::TextsDrawn(" Allumez l'imprimante, SVP... ").size(), 1u);
  EXPECT_EQ(uitest::TextsDrawn(" Imprimante hors ligne. ").size(), 1u);
  EXPECT_EQ(uitest::TextsDrawn("        Abandon.        ").size(), 1u);
  EXPECT_EQ(uitest::Screen(), before);
}

TEST_F(Dialogs, Golden) {
  auto* box = new InfoBox(kMastery);
  app->Insert(box);
  // Shown but not run, the box stays open for the picture; deleting it must restore the background
  // before the next one is drawn.
  box->Show();
  uitest::ExpectGolden("message_box");
  delete box;
  auto* q = new YesNoDialog("L'exercice n'est pas termin\x82 ! Veux-tu vraiment quitter ?",
                            "Confirmation");
  app->Insert(q);
  q->Show();
  uitest::ExpectGolden("confirm_box");
  delete q;
  EXPECT_EQ(uitest::Screen(), before);
}

}  // namespace
