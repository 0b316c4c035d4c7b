/*
 * Builds the window of one exercise and turns its events into actions on the board. A tool press
 * arrives as a command and ends in ApplyTool, which copies the choice to the board, while a check
 * hands the board and the model to CheckDrawingAnswer. NewBoard creates the board both at the
 * start and at a restart, so the Board pointer changes during an exercise and has to be read
 * afresh at each use.
 */
#include "programs/vuzarera/drawing_exercise_view.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/vuzarera/drawing_check.h"
#include "programs/vuzarera/drawing_editor.h"
#include "ui/color_button.h"
#include "ui/cursors.h"
#include "ui/key_codes.h"
#include "ui/picture_view.h"
#include "ui/widgets.h"

DrawingExerciseView::DrawingExerciseView(int x, int y, int w, int h, int16_t number, int16_t points,
                                         const ExerciseDrawing& model, SpriteImage* mascot)
    : ExerciseView(x, y, w, h, number, points), Model(&model), Mascot(mascot) {
  State |= sfClickSelect;
  Insert(new ColorButton(10, h - 22, cmCheckDrawing, "Verification", kb::Enter, 5));
  Insert(new ColorButton(118, h - 22, cmRestartDrawing, " Recommence ", kb::F9, 5));
  // The labels are drawn by the window, outlined, over the blank captions.
  Tools[0] = new RadioButton(256, h - 17, std::string(11, ' '));
  Tools[1] = new RadioButton(394, h - 17, std::string(9, ' '));
  Tools[2] = new RadioButton(532, h - 17, std::string(7, ' '));
  for (RadioButton* tool : Tools) Insert(tool);
  // Comes before the first tool is pressed, because ApplyTool writes through Board, which is null
  // until now.
  NewBoard();
  Insert(new PictureView(w - 300, 5, 295, h - 10, model.PictureName));
  Tools[0]->Press();
}

void DrawingExerciseView::NewBoard() {
  Board = new DrawingBoard(5, 5, Width - 320, Height - 40, *Model);
  Insert(Board);
}

void DrawingExerciseView::ApplyTool() {
  static const uint16_t kTools[3] = {ToolSolid, ToolDotted, ToolEraser};
  static const MouseCursorShape* const kCursors[3] = {&CrossCursor, &ArrowCursor, &HandCursor};
  // Reads the buttons themselves, not the event, so it serves a click and a restart alike. Index i
  // ties button, tool and cursor together, so the three arrays must keep the same order.
  for (int i = 0; i < 3; ++i) {
    uint8_t pressed = 0;
    Tools[i]->GetData(&pressed);
    if (pressed) {
      Board->Tool = kTools[i];
      Board->Cursor = kCursors[i];
    }
  }
}

void DrawingExerciseView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, 4);
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(3);
  Rectangle(0, 0, Width - 1, Height - 1);
  const int h = Height;
  // Each label starts 10 pixels right of its button (256 and 266, 394 and 404, 532 and 542), so
  // the two move together.
  DrawOutlinedText(266, h - 22, "Trait plein ", 15, 0);
  DrawOutlinedText(404, h - 22, "Pointillé "_cp, 15, 0);
  DrawOutlinedText(542, h - 22, "Effacer ", 15, 0);
  if (Mascot && Mascot->OK()) Mascot->Draw(Width - 200, Height - 200, 5);
  EndPaint();
}

void DrawingExerciseView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evKeyDown && event.KeyCode == kb::AltF) {
    // The teacher's editor, on what is drawn now; the exercise goes on afterwards.
    EditExerciseDrawing(*Board);
    event.What = 0;
    return;
  }
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmRestartDrawing:
      // A new board brings back the start lines; the tool and the points stay.
      delete Board;
      NewBoard();
      Board->Show();
      // The new board has not been told the pressed tool; this command brings ApplyTool round
      // again to copy it.
      PostCommand(cmRadioPressed, this);
      break;
    case cmRadioPressed:
      ApplyTool();
      break;
    case cmCheckDrawing:
      CheckDrawingAnswer(*this, *Board, *Model);
      break;
    default:
      // Other commands leave with What untouched, so they can still be handled elsewhere.
      return;
  }
  event.What = 0;
}
