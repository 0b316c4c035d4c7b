// dodovur's problem window on a board: typing in the two-digit fields, moving between them and
// between the questions, and the check with its points.
#include "programs/dodovur/time_problem_view.h"

#include <gtest/gtest.h>

#include "foundation/events.h"
#include "platform/cp437.h"
#include "shell/commands.h"
#include "tests/view_fixture.h"
#include "ui/draw.h"

namespace {

// The board stands for the application: it takes the reports and says how many are left.
struct Scorer : uitest::Board {
  void HandleEvent(InputEvent& e) override {
    if (e.What == evCommand && e.Command == cmAnswerScored) {
      reported.push_back(int16_t(InfoNumber(e) & 0xFFFF));
      SetInfoNumber(e, left);
    }
    uitest::Board::HandleEvent(e);
  }
  std::vector<int16_t> reported;
  int16_t left = 0;
};

TimeProblem Problem(std::vector<std::string> answers) {
  TimeProblem p;
  for (size_t i = 0; i < answers.size(); ++i) {
    p.Answers[i] = answers[i];
    p.Texts[i][0] = "Question " + std::to_string(i + 1);
  }
  return p;
}

class TimeProblemWindow : public uitest::AppTest {
 protected:
  void Open(const TimeProblem& problem, int16_t points = 10) {
    scorer = new Scorer;
    app->Insert(scorer);
    scorer->Select();
    view = new TimeProblemView(124, 2, problem, 3, points);
    scorer->Insert(view);
    view->Show();
    view->Select();
  }
  // The script, then Alt-X to end the board's loop.
  void Run(const std::string& script) {
    uitest::Script("wait 6\n" + script + "key Alt-X\n");
    scorer->EndState = 0;
    scorer->Execute();
    InputEvent none{};
    PutEvent(none);
  }
  TwoDigitField* Field(int question, int field) const {
    return view->Groups[question - 1]->Fields[field];
  }
  View* Focus() const { return view->Groups[0]->Owner->FocusedChild(); }

  Scorer* scorer = nullptr;
  TimeProblemView* view = nullptr;
};

TEST_F(TimeProblemWindow, IsLaidOutForItsQuestions) {
  gfx::ClearTextLog();
  Open(Problem({"R=01:00:00", "R=02:00:00"}));
  EXPECT_EQ(view->Width, 512);
  EXPECT_EQ(view->Height, 64 * 2 + 40);
  EXPECT_EQ(view->QuestionCount, 2);
  EXPECT_EQ(view->Groups[1]->X, 352);
  EXPECT_EQ(view->Groups[1]->Y, 128);
  EXPECT_EQ(view->Groups[2], nullptr);
  EXPECT_EQ(Field(1, 2)->X, 112);
  auto number = uitest::TextsDrawn("Exercice n°"_cp + " 3");
  ASSERT_EQ(number.size(), 1u);
  EXPECT_EQ(number[0].anchorX, 124 + 400);
  EXPECT_EQ(number[0].anchorY, 2 + 6);
  EXPECT_EQ(number[0].color, ShadeTable[9]);
  auto text = uitest::TextsDrawn("Question 2");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].anchorX, 124 + 4);
  EXPECT_EQ(text[0].anchorY, 2 + 64 + 16 + 4);
  EXPECT_EQ(text[0].color, ShadeTable[15]);
  EXPECT_EQ(uitest::TextsDrawn("MN").size(), 2u);
  EXPECT_EQ(uitest::TextsDrawn("Vérification"_cp).size(), 1u);
  // The first band is interleaved (black and red rows), the second solid red.
  EXPECT_NE(uitest::Pixel(124 + 200, 2 + 21), uitest::Pixel(124 + 200, 2 + 22));
  EXPECT_EQ(uitest::Pixel(124 + 200, 2 + 64 + 21), ShadeTable[8]);
  EXPECT_EQ(uitest::Pixel(124 + 200, 2 + 64 + 22), ShadeTable[8]);
  // Only the field the pupil types into shows its caret.
  EXPECT_EQ(uitest::Pixel(124 + 352 + 19, 2 + 64 + 5), ShadeTable[15] ^ ShadeTable[14]);
  EXPECT_EQ(uitest::Pixel(124 + 352 + 19, 2 + 128 + 5), ShadeTable[15]);
}

TEST_F(TimeProblemWindow, DigitsFillTheFieldsAndMoveOnByThemselves) {
  Open(Problem({"R=07:00:00"}));
  gfx::ClearTextLog();
  Run("text 7\n");
  EXPECT_EQ(Field(1, 0)->Text, "7");
  auto seven = uitest::TextsDrawn("7");
  ASSERT_FALSE(seven.empty());
  EXPECT_EQ(seven.back().anchorX, 124 + 352 + 12);  // right-aligned before x = 20
  EXPECT_EQ(view->CompareTimeAnswers(), 0);         // two empty fields are 0 minutes, 0 seconds

  Run("key Backspace\ntext 123\n");
  EXPECT_EQ(Field(1, 0)->Text, "12");
  EXPECT_EQ(Field(1, 1)->Text, "3");
  EXPECT_EQ(view->Groups[0]->FocusedChild(), Field(1, 1));
  Run("text 45\n");  // the second digit moves on to the seconds
  EXPECT_EQ(Field(1, 1)->Text, "34");
  EXPECT_EQ(Field(1, 2)->Text, "5");
  Run("key Backspace\nkey Backspace\ntext 9\n");
  EXPECT_EQ(Field(1, 2)->Text, "9");
}

TEST_F(TimeProblemWindow, RightAndLeftGoRoundTheGroup) {
  Open(Problem({"R=01:00:00", "R=02:00:00"}));
  const struct {
    int from;
    const char* key;
    int to;
  } cases[] = {{2, "Right", 0}, {0, "Left", 2}, {0, "Right", 1}, {1, "Left", 0}};
  for (const auto& c : cases) {
    Field(1, c.from)->Select();
    Run(std::string("key ") + c.key + "\n");
    EXPECT_EQ(view->Groups[0]->FocusedChild(), Field(1, c.to)) << c.from << " " << c.key;
    EXPECT_EQ(view->FocusedChild(), view->Groups[0]);
  }
}

TEST_F(TimeProblemWindow, EnterGoesToTheNextQuestionAndChecksOnTheLast) {
  Open(Problem({"R=01:00:00", "R=02:00:00"}));
  Run("text 1\nkey Enter\n");
  EXPECT_EQ(view->FocusedChild(), view->Groups[1]);
  EXPECT_TRUE(scorer->reported.empty());
  // Enter in the last group checks: question 2 is wrong.
  Run("key Enter\nwait 2\nkey Enter\n");
  EXPECT_EQ(view->Points, 6);
  // Alt-V checks from anywhere in the window; question 1 is wrong now.
  view->Groups[0]->Select();
  Run("key Backspace\nkey Alt-V\nwait 2\nkey Enter\n");
  EXPECT_EQ(view->Points, 2);
  EXPECT_EQ(view->FocusedChild(), view->Groups[0]);
}

TEST_F(TimeProblemWindow, AWrongCheckPointsAtTheFirstWrongQuestion) {
  Open(Problem({"R=01:30:00", "R=00:45:10"}));
  gfx::ClearTextLog();
  // Question 1 right, question 2 wrong, checked from question 1 with Alt-V.
  Run("text 0130\nkey Enter\ntext 004511\n");
  view->Groups[0]->Select();
  Run("key Alt-V\nwait 2\nkey Enter\n");
  EXPECT_EQ(uitest::TextsDrawn(cp437::FromUtf8(kWrongPlace)).size(), 1u);
  EXPECT_EQ(view->Points, 6);
  EXPECT_EQ(view->FocusedChild(), view->Groups[1]);
  EXPECT_TRUE(scorer->reported.empty());
  // Put right, the check says so, reports the points and asks for the next problem.
  scorer->left = 2;
  Run("key Left\nkey Backspace\ntext 0\nkey Enter\nwait 2\nkey Enter\n");
  EXPECT_EQ(uitest::TextsDrawn(cp437::FromUtf8(kWellDone)).size(), 1u);
  ASSERT_EQ(scorer->reported, std::vector<int16_t>{6});
  EXPECT_TRUE(scorer->Saw(cmNextProblem));
  // The solved window is painted over and takes no more digits.
  EXPECT_EQ(uitest::Pixel(124 + 352 + 5, 2 + 64 + 5), ShadeTable[2]);
  // Nor any caret when a box takes the focus and gives it back.
  view->Unselect();
  view->Select();
  int other = 0;
  for (int y = 2; y < 2 + view->Height; ++y)
    for (int x = 124; x < 124 + view->Width; ++x) other += uitest::Pixel(x, y) != ShadeTable[2];
  EXPECT_EQ(other, 0);
  Run("text 5\nkey Enter\n");
  EXPECT_EQ(Field(1, 0)->Text, "01");
  EXPECT_EQ(scorer->reported.size(), 1u);
}

TEST_F(TimeProblemWindow, PointsGoBelowZeroAndTheLastProblemEndsTheRun) {
  Open(Problem({"R=00:00:10"}), 10);
  scorer->left = 0;
  Run("key Enter\nwait 2\nkey Enter\nkey Enter\nwait 2\nkey Enter\nkey Enter\nwait 2\nkey Enter\n");
  EXPECT_EQ(view->Points, -2);
  // The end of the run is the board's quit: the script's own Alt-X is not needed for it.
  uitest::Script("wait 6\ntext 000010\nkey Enter\nwait 2\nkey Enter\n");
  scorer->EndState = 0;
  scorer->Execute();
  EXPECT_EQ(scorer->reported, std::vector<int16_t>{-2});
  InputEvent none{};
  PutEvent(none);
}

}  // namespace
