// The answer to one question: hours, minutes and seconds in three two-digit fields, each with
// its label after it ("H", "MN", "S").
#pragma once

#include "programs/dodovur/two_digit_field.h"
#include "ui/view.h"

class TimeAnswerGroup : public View {
 public:
  TimeAnswerGroup(int x, int y);

  void Draw() override;
  void Unselect() override;

  // The field the pupil types into when the group has the focus.
  TwoDigitField* FocusedField() const;

  TwoDigitField* Fields[3];  // hours, minutes, seconds
};
