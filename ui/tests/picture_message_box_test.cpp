/*
 * Checks a message shown as a speech bubble beside a picture: how its text is split, how the parts
 * are placed, how it closes and what happens when the picture can't be used. Some tests build the
 * box and inspect or draw it; others call ShowPictureMessage, which waits for input and so needs a
 * script set first. Screens are compared before and after to show that the background returns.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/picture_message.h"

namespace {

const std::string kSpeaker = QUARMELO_FIXTURES "/speaker.xgf";

class PictureMessages : public uitest::AppTest {};

// A carriage return ends a line rather than separating two, so one at the end adds nothing, while
// one alone makes a single empty line.
TEST(MessageLines, TextIsCutAtCarriageReturns) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"Bravo", {"Bravo"}},
      {"Bravo\r", {"Bravo"}},
      {"Un\rDeux", {"Un", "Deux"}},
      {"Un\r\rTrois", {"Un", "", "Trois"}},
      {"\r", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitMessageLines(c.text), c.lines) << c.text;
}

TEST_F(PictureMessages, LayoutFollowsThePictureAndTheText) {
  // The expected widths rest on this font's 8 pixels per character: 15 characters make 120, the
  // bubble 150 and the box 190.
  SetTextStyle(DefaultFont, HorizDir, 1);
  PictureMessage box(100, 50, "Bonjour\rje suis\rla calculatrice", kSpeaker);
  ASSERT_EQ(box.OwnLines->Count(), 3);
  const int t = 8 * 15;  // the widest line
  auto* bubble = dynamic_cast<SpeechBubble*>(box.First);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->Height, 80);
  EXPECT_EQ(bubble->Width, t + 30);
  EXPECT_EQ(bubble->X, 40);
  EXPECT_EQ(bubble->Y, 0);
  EXPECT_EQ(box.Width, 40 + t + 30);
  EXPECT_EQ(box.Height, 48 / 2 + 80);
  View* ok = bubble->Next;
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->X, 40 + t);
  EXPECT_EQ(ok->Y, 50);
  EXPECT_EQ(ok->Width, 26);
}

TEST_F(PictureMessages, DrawsThePictureThroughWhiteAndPutsTheScreenBack) {
  uitest::PaintBackground();
  const auto before = uitest::Screen();
  auto* box = new PictureMessage(100, 50, "Bonjour !", kSpeaker);
  app->Insert(box);
  box->Show();
  // The picture is 48 pixels high and stands at the bottom of the box.
  const int top = 50 + box->Height - 48 - 1;
  EXPECT_EQ(uitest::Pixel(100 + 20, top + 18), Yellow);                       // the face
  EXPECT_EQ(uitest::Pixel(100 + 0, top + 0), before[(top + 0) * 640 + 100]);  // see-through
  EXPECT_EQ(uitest::TextsDrawn("Bonjour !").size(), 1u);
  EXPECT_EQ(box->Image, nullptr);  // drawn once, then dropped
  // Drawing again must work with Image already null.
  box->Draw();
  delete box;
  EXPECT_TRUE(uitest::Screen() == before);
}

TEST_F(PictureMessages, EnterClosesEscapeDoesNot) {
  uitest::PaintBackground();
  const auto before = uitest::Screen();
  uitest::Script("key Esc\nclick 5 5 right\nkey Enter\n");
  ShowPictureMessage(200, 100, "Au revoir", kSpeaker);
  // Had Escape or the right click closed the box, the later steps would still be waiting in the
  // script.
  EXPECT_TRUE(platform::UseHeadless().ScriptDone());  // it stayed open until Enter
  EXPECT_TRUE(uitest::Screen() == before);
}

TEST_F(PictureMessages, MissingPictureFallsBackToAMessageBox) {
  uitest::Script("key Enter\n");
  ShowPictureMessage(200, 100, "Sans image", QUARMELO_FIXTURES "/absent.xgf");
  EXPECT_FALSE(uitest::TextsDrawn(" INFO ").empty());
  EXPECT_FALSE(uitest::TextsDrawn("Sans image").empty());
}

TEST_F(PictureMessages, BrokenCollectionShowsTheBubbleAlone) {
  uitest::PaintBackground();
  // A file that is no collection: its first block claims more than the file holds.
  auto* box = new PictureMessage(10, 10, "Rien", QUARMELO_FIXTURES "/tiny.pcx");
  EXPECT_EQ(box->Image, nullptr);
  // Without a picture the bubble is not moved 40 pixels to the right.
  EXPECT_EQ(box->First->X, 0);
  app->Insert(box);
  box->Show();
  EXPECT_EQ(uitest::TextsDrawn("Rien").size(), 1u);
  delete box;
}

}  // namespace

namespace {

TEST_F(PictureMessages, GoldenScreen) {
  // The golden image covers the background too, so it has to be painted before the box is shown.
  uitest::PaintBackground();
  auto* box = new PictureMessage(150, 120, "Bienvenue !\rAppuie sur OK."_cp, kSpeaker);
  app->Insert(box);
  box->Show();
  uitest::ExpectGolden("picture_message");
  delete box;
}

}  // namespace
