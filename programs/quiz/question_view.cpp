/*
 * Lays out one question, keeps the screen beneath its boxes, and turns the chosen answer into a
 * verdict. The constructor creates the buttons and fixes the statement box; Draw captures each
 * area before first painting it, and the destructor restores both. An answer command sets Chosen
 * and posts cmCheckChoice with this view as its sender, and that command leads to the message, the
 * points and Finish.
 */
#include "programs/quiz/question_view.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/pcx.h"

namespace {

// The frame of the suite's boxes: two rectangles, their bottom and right edges darker.
void DoubleFrame(int x1, int y1, int x2, int y2, uint8_t colour) {
  SetColor(colour);
  Rectangle(x1, y1, x2, y2);
  Rectangle(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  SetColor(ShadeTable[1]);
  Line(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
  Line(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
  SetColor(ShadeTable[0]);
  Line(x1, y2, x2, y2);
  Line(x2, y1, x2, y2);
}

}  // namespace

QuestionView::QuestionView(int x, int y, int w, int h, int16_t number, int16_t points,
                           const QuizQuestion& question, const std::string& pictureDir)
    : ExerciseView(x, y, w, h, number, points), Question(question) {
  State |= sfClickSelect;
  if (Question.HasPicture) PicturePath = QuizPicturePath(pictureDir, Question.Picture);
  const bool framed = Question.HasPicture;
  int t = 0;
  for (int i = 0; i < 4; ++i) {
    const TextBlock& block = Question.Answers[i];
    // An answer without lines gets no button and its slot stays null. Commands still follow the
    // answer's index: with only r1 and r3 filled, the buttons send 2001 and 2003.
    if (block.Lines.empty()) continue;
    Buttons[i] = new AnswerButton(framed ? 0 : 20, 140 + t, framed ? w - 290 : w - 40, block,
                                  uint16_t(cmAnswer1 + i));
    Insert(Buttons[i]);
    // A two-line button is 32 pixels high and the next one starts 44 lower, which leaves a gap of
    // 12.
    t += 12 * int(block.Lines.size()) + 20;
  }
  size_t longest = 0;
  for (const std::string& l : Question.Statement.Lines) longest = std::max(longest, l.size());
  // Characters count 8 pixels each. In a view 632 wide at x = 4, a 40-character line gives half =
  // 160, a box from 132 to 500 and BoxChars = 42.
  const int half = int(longest / 2) * 8;
  BoxLeft = std::max(0, w / 2 - half - 24);
  BoxRight = std::min(w / 2 + half + 24, 631 - x);
  BoxBottom = 12 * int(Question.Statement.Lines.size()) + 38;
  BoxChars = size_t(std::max(0, (BoxRight - BoxLeft - 24 - 8) / 8));
}

QuestionView::~QuestionView() {
  // The offsets must equal those given to InitCapture in Draw, or the saved image lands beside its
  // place.
  Restore(PictureSave, Width - 285, Height - 321);
  Restore(StatementSave, BoxLeft - 1, BoxTop - 1);
  // The buttons go with the view's children, each putting back what lay under it.
}

void QuestionView::Restore(std::unique_ptr<SpriteImage>& saved, int x, int y) {
  if (!saved || !saved->OK()) return;
  int ox = 0, oy = 0;
  ScreenOrigin(ox, oy);
  HideMouse();
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  saved->Draw(ox + x, oy + y, CopyPut);
  ShowMouse();
  saved.reset();
}

void QuestionView::Draw() {
  BeginPaint();
  if (Question.HasPicture) {
    const int ax = Width - 284, ay = Height - 320;
    // The screen under the frame and the statement is taken once, before the first drawing.
    if (!PictureSave) {
      PictureSave = std::make_unique<SpriteImage>();
      // The capture is 282 by 302 because the frame lies one pixel outside the 280 by 300 picture
      // area on every side.
      PictureSave->InitCapture(Width - 285, Height - 321, 282, 302);
    }
    int16_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    // When the name was refused or the file cannot be read, the frame is still drawn, without a
    // picture.
    if (!PicturePath.empty() && ReadPcxWindow(PicturePath, x1, y1, x2, y2)) {
      const int pw = x2 - x1 + 1, ph = y2 - y1 + 1;
      int ox = 0, oy = 0;
      ScreenOrigin(ox, oy);
      // The picture is centred in its area: one of 200 by 100 starts 40 pixels in and 100 down.
      LoadPcx(PicturePath, int16_t(ox + ax + (280 - pw) / 2), int16_t(oy + ay + (300 - ph) / 2),
              int16_t(std::min(pw, 280)), int16_t(std::min(ph, 300)), 0, false, false);
    }
    DoubleFrame(ax - 1, ay - 1, ax + 280, ay + 300, ShadeTable[5]);
  }
  if (!StatementSave) {
    StatementSave = std::make_unique<SpriteImage>();
    StatementSave->InitCapture(BoxLeft - 1, BoxTop - 1, BoxRight - BoxLeft + 3,
                               BoxBottom - BoxTop + 3);
  }
  SetFillStyle(SolidFill, ShadeTable[0]);
  Bar(BoxLeft, BoxTop, BoxRight, BoxBottom);
  DoubleFrame(BoxLeft, BoxTop, BoxRight, BoxBottom, ShadeTable[13]);
  SetColor(ShadeTable[15]);
  for (size_t i = 0; i < Question.Statement.Lines.size(); ++i)
    OutTextXY(BoxLeft + 24, 36 + 12 * int(i), Question.Statement.Lines[i].substr(0, BoxChars));
  EndPaint();
}

void QuestionView::CheckChoice() {
  // Right is 0 when the file names no usable answer; the first test keeps it from matching a
  // Chosen still at 0.
  if (Question.Right != 0 && Question.Right == Chosen) {
    MessageBox("  Réponse JUSTE !  "_cp);
  } else {
    Points = 0;
    MessageBox("  Réponse FAUSSE !  "_cp);
  }
  Finish();
}

void QuestionView::HandleEvent(InputEvent& event) {
  ExerciseView::HandleEvent(event);
  if (event.What != evCommand) return;
  if (event.Command >= cmAnswer1 && event.Command <= cmAnswer4) {
    // cmCheckChoice lies just below cmAnswer1, so 2003 - 2000 gives 3, the same 1 to 4 numbering
    // as Question.Right.
    Chosen = uint8_t(event.Command - cmCheckChoice);
    PostCommand(cmCheckChoice, this);
    event.What = 0;
  } else if (event.Command == cmCheckChoice && event.Info == this) {
    event.What = 0;
    CheckChoice();
  }
}
