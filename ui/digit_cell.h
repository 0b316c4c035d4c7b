// A 24 x 16 cell holding up to two digits, laid out in rows for column additions and
// fractions. When it goes, it puts back the screen it covered and leaves its digits outlined
// on it, so the pupil's answer stays visible.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/sprite.h"
#include "ui/view.h"

class DigitCell : public View {
 public:
  DigitCell(int x, int y);
  ~DigitCell() override;

  void HandleEvent(InputEvent& event) override;
  void Show() override;
  // The screen under the cell is kept on the first draw only, so a redraw never saves the
  // cell itself as its background.
  void Draw() override;
  // Record: the digits as a string of capacity 2 (length byte first).
  void SetData(const void* record) override;
  void GetData(void* record) override;
  uint16_t DataSize() override { return 3; }
  void Select() override;
  void Unselect() override;

  virtual void ToggleCaret();
  virtual void HideCaret();
  virtual void ShowCaret();
  void DrawDigits();

  std::string Digits;
  bool CaretShown = true;
  std::unique_ptr<SpriteImage> Saved;
  // fraction frames its cells with a plain rectangle instead of the sunken bevel.
  bool PlainFrame = false;
};
