// A question on the headless screen: where its buttons stand, how they answer the keys and
// the pointer, and the screen it leaves when it goes.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/events.h"
#include "platform/bios/clock.h"
#include "platform/graph/graph.h"
#include "programs/quiz/question_view.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"

namespace {

QuizQuestion Question(bool picture) {
  QuizQuestion q;
  q.HasPicture = picture;
  if (picture) q.Picture = "angle.pcx";
  q.Statement.Lines = {"Comment s'appelle cet angle ?"};
  q.Answers[0].Lines = {"aigu"};
  q.Answers[1].Lines = {"droit", "(un coin de feuille)"};
  q.Answers[2].Lines = {"obtus"};
  q.Right = 3;
  return q;
}

class Question : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::FreshHeadless();
    app = std::make_unique<Application>(VGA);
    uitest::PaintBackground();
    background = uitest::Screen();
  }
  QuestionView* Make(bool picture) {
    auto* v = new QuestionView(4, 30, 632, 420, 1, 20, ::Question(picture),
                               std::string(QUARMELO_BIN_DIR) + "/");
    app->Insert(v);
    v->Select();
    v->Show();
    return v;
  }
  static void Send(View* v, InputEvent e) { v->HandleEvent(e); }
  static InputEvent Key(uint16_t k) {
    InputEvent e{};
    e.What = evKeyDown;
    e.KeyCode = k;
    return e;
  }
  static InputEvent Mouse(uint16_t what, int x, int y) {
    InputEvent e{};
    e.What = what;
    e.X = int16_t(x);
    e.Y = int16_t(y);
    e.Left = what == evLeftDown;
    return e;
  }
  std::unique_ptr<Application> app;
  std::vector<uint8_t> background;
};

}  // namespace

TEST_F(Question, ButtonsWithAndWithoutPicture) {
  QuestionView* plain = Make(false);
  int x = 0, y = 0;
  plain->Buttons[0]->ScreenOrigin(x, y);
  EXPECT_EQ(x, 24);
  EXPECT_EQ(y, 30 + 140);
  EXPECT_EQ(plain->Buttons[0]->Width, 592);
  // Each button 12 a line + 8 high, 12 pixels apart.
  plain->Buttons[1]->ScreenOrigin(x, y);
  EXPECT_EQ(y, 30 + 140 + 20 + 12);
  EXPECT_EQ(plain->Buttons[1]->Height, 32);
  EXPECT_EQ(plain->Buttons[3], nullptr);
  delete plain;

  QuestionView* framed = Make(true);
  framed->Buttons[0]->ScreenOrigin(x, y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(framed->Buttons[0]->Width, 342);
  // The light green frame around the picture's area (352, 130)-(631, 429), and the picture.
  EXPECT_EQ(uitest::Pixel(400, 129), ShadeTable[5]);
  EXPECT_EQ(uitest::Pixel(351, 300), ShadeTable[5]);
  int black = 0;
  for (int yy = 130; yy < 430; ++yy)
    for (int xx = 352; xx < 632; ++xx) black += uitest::Pixel(xx, yy) == Black;
  EXPECT_GT(black, 300);
}

TEST_F(Question, TheScreenUnderItComesBackWhenItGoes) {
  for (bool picture : {false, true}) {
    QuestionView* v = Make(picture);
    v->Draw();  // drawn twice: what lay under it is still what comes back
    v->Buttons[1]->Select();
    EXPECT_NE(uitest::Screen(), background);
    delete v;
    EXPECT_EQ(uitest::Screen(), background) << (picture ? "with" : "without") << " picture";
  }
}

TEST_F(Question, ADigitLightsItsAnswerForASecondThenChooses) {
  QuestionView* v = Make(false);
  PendingEvent = InputEvent{};
  const uint32_t start = bios::Ticks();
  InputEvent e = Key('2');
  Send(v, e);
  EXPECT_GE(bios::Ticks() - start, 18u) << "a second on the clock";
  EXPECT_FALSE(v->Buttons[1]->Highlighted);
  EXPECT_EQ(PendingEvent.What, evCommand);
  EXPECT_EQ(PendingEvent.Command, cmAnswer1 + 1);
  // The digit of an answer that is not there chooses nothing; any other key (F1, a letter)
  // goes no further than the answers.
  PendingEvent = InputEvent{};
  for (uint16_t k : {uint16_t('4'), uint16_t(315), uint16_t('a')}) {
    InputEvent other = Key(k);
    v->HandleEvent(other);
    if (k != '4') {
      EXPECT_EQ(other.What, 0) << k;
    }
    EXPECT_EQ(PendingEvent.What, 0) << k;
  }
}

TEST_F(Question, ThePointerLightsAndAReleaseInsideChooses) {
  QuestionView* v = Make(false);
  AnswerButton* b = v->Buttons[0];
  int x = 0, y = 0;
  b->ScreenOrigin(x, y);
  Send(v, Mouse(evMouseMove, x + 50, y + 5));
  EXPECT_TRUE(b->Highlighted);
  EXPECT_EQ(uitest::Pixel(x + 3, y + 3), ShadeTable[9]);
  // Pressed inside, released outside: nothing chosen, the light goes.
  PendingEvent = InputEvent{};
  Send(v, Mouse(evLeftDown, x + 50, y + 5));
  Send(v, Mouse(evLeftUp, x + 50, y + 200));
  EXPECT_EQ(PendingEvent.What, 0);
  EXPECT_FALSE(b->Highlighted);
  // Entering again, pressed and released inside: answer 1.
  Send(v, Mouse(evMouseMove, x + 60, y + 6));
  Send(v, Mouse(evLeftDown, x + 60, y + 6));
  Send(v, Mouse(evLeftUp, x + 61, y + 6));
  EXPECT_EQ(PendingEvent.What, evCommand);
  EXPECT_EQ(PendingEvent.Command, cmAnswer1);
  // The border itself is not inside.
  EXPECT_FALSE(b->Inside(x, y + 5));
  EXPECT_TRUE(b->Inside(x + 1, y + 1));
}
