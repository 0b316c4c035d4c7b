// A field of two digits in a time answer (hours, minutes or seconds): the digits stand
// right-aligned, a second digit moves on to the next field, Left and Right go round the group.
#pragma once

#include <string>

#include "ui/view.h"

class TwoDigitField : public View {
 public:
  TwoDigitField(int x, int y);

  void HandleEvent(InputEvent& event) override;
  void Show() override;
  void Draw() override;
  // Record: the digits as a string of capacity 2 (length byte first).
  void SetData(const void* record) override;
  void GetData(void* record) override;
  uint16_t DataSize() override { return 3; }
  void Select() override;
  void Unselect() override;

  virtual void ToggleCaret();
  void HideCaret();
  void ShowCaret();
  void DrawText();

  std::string Text;
  bool CaretShown = true;  // the first redraw hides it
};
