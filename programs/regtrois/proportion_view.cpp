/*
 * Lays out one exercise and marks the pupil's answer. The constructor places the buttons, the
 * table, the picture and the statement, and gives the table the record its hints read. A check
 * takes the numerator and denominator of the formula the table drew last, evaluates them beside
 * the record's solution, and turns the outcome into a message and a change of Points. The
 * comparison is a free function that touches no view.
 */
#include "programs/regtrois/proportion_view.h"

#include "foundation/events.h"
#include "maths/format_real.h"
#include "maths/parser.h"
#include "maths/safe_math.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/letter_progress.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/picture_view.h"
#include "ui/tile_background.h"
#include "ui/widgets.h"

// Draw goes through exactly seven lines and converts each to code page 437 as it draws it.
const char* const kInstructions[7] = {
    "Tu dois placer les nombres",
    "correctement dans les bonnes",
    "cases. Le résultat s'affichera",
    "dans la derniere case",
    "Tu peux utiliser les boutons [?]",
    "mais cela coûtera 2 points",
    "Bon courage !",
};

namespace {

// Button places are measured in the 8 x 8 font, on the words without their trailing blank.
int WordWidth(const std::string& cp437) {
  return 8 * int(cp437.size());
}

}  // namespace

// The record is kept by address, here and in the table, so it must outlive the view. The buttons
// are placed from the right edge: "Suivant" is 7 * 8 + 20 = 76 pixels in, and "Vérification" a
// further 12 * 8 + 20 = 116.
ProportionView::ProportionView(int x, int y, int w, int h, int16_t points,
                               const ProportionRecord& record, int16_t number)
    : SkipVerifyView(x, y, w, h, number, points, record.Solution),
      Record(&record),
      Statement(record.Statement) {
  const int next = w - WordWidth("Suivant") - 20;
  Insert(new ColorButton(next, h - 25, cmNext, "Suivant ", 0, LightMagenta));
  Insert(new ColorButton(next - WordWidth("Vérification"_cp) - 20, h - 25, cmCheckAnswer,
                         "Vérification "_cp, 0, LightMagenta));
  Insert(new LetterProgressView(w - 228, 5, 222, 55));
  Table = new ProportionTable(w - 310, 70, 305, 222);
  Table->Record = Record;
  Insert(Table);
  Insert(new PictureView(8, 8, 410, 250, record.Picture));
  auto* panel = new TextPanel(7, 230, 295, 200);
  panel->Lines = &Statement;
  Insert(panel);
  State |= sfClickSelect;
}

void ProportionView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, LightRed);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[14], ShadeTable[15], ShadeTable[0], ShadeTable[1]);
  TileBackground(ProgramDir + "pourtemp.xgf", *this);
  const int x0 = Width - 310;
  // Lays a screen of dots, 280 by 90 pixels, behind the instructions; it must come after the tiles
  // and before the text.
  for (int i = 1; i <= 140; ++i)
    for (int j = 1; j <= 45; ++j) PutPixel(x0 - 15 + 2 * i, 300 + 2 * j, Black);
  for (int k = 0; k < 7; ++k)
    DrawOutlinedText(x0, 300 + 12 * k, cp437::FromUtf8(kInstructions[k]), White, Black);
  EndPaint();
}

CrossProductCheck CheckCrossProduct(const std::string& solution, const std::string& numerator,
                                    const std::string& denominator) {
  CrossProductCheck check;
  std::string s = solution;
  // "(3)*(4)" over "2" becomes "(3)*(4)/(2)", which is 6 and matches a solution written "x= 6".
  // The brackets keep a denominator such as "1+1" whole.
  check.Formula = numerator + "/(" + denominator + ")";
  StripAnswerText(check.Formula);
  StripAnswerText(s);
  bool failed = false;
  const Real expected = EvaluateExpression(s, failed);
  check.Given = EvaluateExpression(check.Formula, failed);  // failed tells of the formula alone
  ResetParseError();
  if (failed) {
    check.Result = CrossProductCheck::Unreadable;
    return check;
  }
  // The margin lets a rounded solution pass: 33.3 against 100/3 differs by about 0.03.
  const bool far = SafeAbs(SafeSub(expected, check.Given)) >= Real(0.1);
  const bool beyond = MathErrorOccurred();  // a difference beyond the reals is no right answer
  check.Result = far || beyond ? CrossProductCheck::Far : CrossProductCheck::Right;
  return check;
}

// Returns 0 for a right answer and 1 otherwise. Losses add up over the tries: from 10 points, one
// unreadable formula and one wrong result leave 7, and that is the number the last message
// announces.
int16_t ProportionView::CheckAnswer() {
  const CrossProductCheck check =
      CheckCrossProduct(Record->Solution, Table->Numerator, Table->Denominator);
  switch (check.Result) {
    case CrossProductCheck::Unreadable:
      MessageBox("Mauvaise saisie");
      Points = int16_t(Points - 1);
      return 1;
    case CrossProductCheck::Far:
      MessageBox("Tu ne trouves pas la bonne solution\rcherche encore! Tu perds 2 points.");
      Points = int16_t(Points - 2);
      return 1;
    case CrossProductCheck::Right:
      break;
  }
  MessageBox("Ton résultat est bon,\rtu marques "_cp + std::to_string(Points) + " points.\r" +
             check.Formula + "=" + FormatReal(check.Given, 0));
  return 0;
}
