/*
 * Runs one exercise from the drawing board to the mark. On cmCheckAnswer, HandleEvent has the
 * board draw the expected journey over the pupil's, counts pixels by colour, turns the two counts
 * into Points, shows the verdict and only then calls Finish. The count reads the screen, so
 * whatever is on the board when the check starts decides the mark.
 */
#include "programs/duvizode/journey_view.h"

#include <algorithm>
#include <cmath>

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/duvizode/number_progress.h"
#include "shell/commands.h"
#include "shell/pixel_scan.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

JourneyVerdict JudgeJourney(long good, long wrong) {
  // This test comes first: an untouched graph with a very short journey could have under 30 wrong
  // pixels and would otherwise earn 10.
  if (good == 0) return {0, "Tout est faux, \rtu obtiens 0 sur 10 à cet exercice."_cp};
  // A few stray pixels where lines meet are no mistake.
  if (wrong < 30) return {10, "C'est la bonne réponse"_cp};
  // A wrong pixel weighs half a good one: 300 good and 200 wrong give 10 * 300 / 400 = 7.5,
  // rounded up to 8.
  const double q = std::min(10.0, 10.0 * double(good) / (double(good) + double(wrong) / 2));
  const auto points = int16_t(std::floor(q + 0.5));
  return {points, std::to_string(points) + " sur 10 à cet exercice!"_cp};
}

JourneyView::JourneyView(int x, int y, int w, int h, int16_t number, int16_t points,
                         const Journey& journey)
    : ExerciseView(x, y, w, h, number, points) {
  Insert(new ColorButton(320, 265, cmCheckAnswer, "Vérifier"_cp, kb::Enter, 6));
  Insert(new ColorButton(320, 285, cmNextExercise, "Effacer "_cp, kb::Backspace, 6));
  Insert(new NumberProgressView(320, 32, 73, 220));
  Board = new JourneyBoard(10, 32, 292, 275, journey);
  Insert(Board);
}

void JourneyView::Draw() {
  View::Draw();
  BeginPaint();
  SetFillStyle(SolidFill, 11);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, 7, 15, 0, 8);
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(CenterText, TopText);
  for (int s = 3; s >= 0; --s) {
    SetColor(s > 0 ? 12 : 14);
    OutTextXY((Width - 1) / 2 + s, s + 3, "Trace le déplacement de l'histoire"_cp);
  }
  SetTextJustify(LeftText, TopText);
  EndPaint();
}

PixelCount JourneyView::ScanJourney() {
  Board->DrawExpectedJourney();
  const int x0 = X + Board->X, y0 = Y + Board->Y;
  PixelCount count;
  ScanScreenPixels(x0, y0, x0 + Board->Width, y0 + Board->Height, [&count](int p) {
    // A pupil's line left uncovered is 1 on white and 9 on a grid line. White (15), bare grid (7)
    // and the axes (4) count for neither side.
    if (p == 1 || p == 9 || p == 8 || p == 0) ++count.Wrong;
    if (p == 6 || p == 14) ++count.Good;
  });
  return count;
}

int JourneyView::CheckJourneyByPixels() {
  const PixelCount count = ScanJourney();
  const JourneyVerdict verdict = JudgeJourney(count.Good, count.Wrong);
  Points = verdict.Points;
  MessageBox(verdict.Text);
  return 0;
}

void JourneyView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmCheckAnswer) {
    event.What = 0;
    CheckJourneyByPixels();
    Finish();
  }
}
