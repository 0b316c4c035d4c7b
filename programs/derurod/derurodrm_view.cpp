/*
 * Shows one exercise and marks it from the screen itself: the pixels on the board are the only
 * record of the pupil's lines. On the verification command, HandleEvent calls CheckImageByPixels,
 * which has ScanImage lay the true image over the drawing and count colours, then JudgeImage turn
 * the counts into lost points and a text.
 */
#include "programs/derurod/derurodrm_view.h"

#include <algorithm>
#include <cmath>

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/commands.h"
#include "shell/pixel_scan.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/key_codes.h"

ImageVerdict JudgeImage(long wrong, long figure, int16_t points) {
  // A few stray pixels where lines meet are no mistake.
  if (wrong < 10) return {0, "C'est la bonne réponse"_cp};
  // Nothing of the figure left to measure against: the image is all wrong.
  const double ratio = figure > 0 ? std::min(10.0, 10.0 * double(wrong) / double(figure)) : 10.0;
  // Halves round up: 50 wrong pixels against 400 give 1.25, so 1 point goes and 10 becomes 9.
  const auto lost = int16_t(std::floor(ratio + 0.5));
  return {lost, std::to_string(points - lost) + " sur 10 à cet exercice!"_cp};
}

DerurodrmView::DerurodrmView(int x, int y, int w, int h, int16_t number, int16_t points,
                             const Figure& figure, int16_t kind)
    : ExerciseView(x, y, w, h, number, points), Kind(kind) {
  State |= sfClickSelect;
  Insert(new ColorButton(10, h - 22, cmCheckDrawing, "Verification", 0, 6));
  Insert(new ColorButton(118, h - 22, cmNextExercise, "  Effacer   ", kb::Backspace, 6));
  Board = new DerurodrmBoard(32, 32, w - 79, h - 79, figure, kind);
  Insert(Board);
}

void DerurodrmView::Draw() {
  View::Draw();
  BeginPaint();
  SetFillStyle(SolidFill, 5);
  Bar(0, 0, Width - 1, Height - 1);
  SetLineStyle(SolidLn, 0, NormWidth);
  SetColor(9);
  Rectangle(0, 0, Width - 1, Height - 1);
  const int c = (Width - 1) / 2;
  SetColor(14);
  SetTextJustify(CenterText, TopText);
  if (Kind > dkCentral) {
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(c, 4, "Trace l'image de la figure");
    OutTextXY(c, 14, "par la translation de vecteur AB");
    // The 32 characters of 8 pixels, centred on c, end at c + 128, so the arrow from c + 112
    // stands over the letters AB.
    Line(c + 112, 10, c + 128, 10);
    Line(c + 128, 10, c + 124, 12);
    Line(c + 128, 10, c + 124, 8);
  } else {
    SetTextStyle(TriplexFont, HorizDir, 1);
    OutTextXY(c, 5, "Trace le Symétrique de la figure"_cp);
    SetTextStyle(DefaultFont, HorizDir, 1);
  }
  SetTextJustify(LeftText, TopText);
  EndPaint();
}

ImageCount DerurodrmView::ScanImage() {
  // XOR leaves the image on the board: a second scan without a redraw would erase it and count the
  // pupil's correct lines as wrong.
  Board->DrawExpectedImage();
  const int x0 = X + Board->X, y0 = Y + Board->Y;
  ImageCount count;
  ScanScreenPixels(x0, y0, x0 + Board->Width, y0 + Board->Height, [&count](int p) {
    // 6 is a pupil's line without the image, 8 the image without a line; where both meet on white,
    // 15 ^ 9 ^ 7 = 1 is not counted.
    if (p == 6 || p == 8) ++count.Wrong;
    if (p == 9) ++count.Figure;
  });
  return count;
}

int DerurodrmView::CheckImageByPixels() {
  const ImageCount count = ScanImage();
  const ImageVerdict verdict = JudgeImage(count.Wrong, count.Figure, Points);
  Points = int16_t(Points - verdict.Lost);
  MessageBox(verdict.Text);
  return 0;
}

void DerurodrmView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmCheckDrawing) {
    event.What = 0;
    CheckImageByPixels();
    Finish();
  }
}
