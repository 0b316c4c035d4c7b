#include "programs/dodovur/time_answer_group.h"

#include "platform/graph/graph.h"
#include "ui/draw.h"

TimeAnswerGroup::TimeAnswerGroup(int x, int y) : View(x, y, 152, 16) {
  State |= sfClickSelect;
  for (int i = 0; i < 3; ++i) {
    Fields[i] = new TwoDigitField(56 * i, 0);
    Insert(Fields[i]);
  }
  Fields[0]->Select();
}

void TimeAnswerGroup::Draw() {
  BeginPaint();
  SetColor(ShadeTable[15]);
  OutTextXY(32, 6, "H");
  OutTextXY(88, 6, "MN");
  OutTextXY(144, 6, "S");
  EndPaint();
}

TwoDigitField* TimeAnswerGroup::FocusedField() const {
  return dynamic_cast<TwoDigitField*>(FocusedChild());
}

void TimeAnswerGroup::Unselect() {
  // The field keeps its place for when the pupil comes back; only its caret goes.
  if (TwoDigitField* f = FocusedField(); f && (f->State & sfVisible)) f->HideCaret();
  View::Unselect();
}
