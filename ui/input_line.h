// The one-line text editor: insert and overwrite with an XOR caret, characters filtered by
// ValidChar, Tab and the arrows move the focus between siblings. Enter and Esc pass on, so the
// window around it turns them into cmOK and cmCancel.
#pragma once

#include <cstdint>
#include <string>

#include "ui/view.h"

class InputLine : public View {
 public:
  // 8 * maxLen + 8 wide, 16 high; selectable and click-select; maxLen 1 to 255.
  InputLine(int x, int y, int maxLen);

  void HandleEvent(InputEvent& event) override;
  void Show() override;  // the field when not visible, then the text from 0
  void Draw() override;  // the sunken field, no text
  // The record is a string of MaxLen + 1 bytes, length byte first.
  void SetData(const void* record) override;
  void GetData(void* record) override;
  uint16_t DataSize() override { return uint16_t(MaxLen + 1); }
  void Select() override;
  void Unselect() override;

  // Redraws the text from character pos to the end of the field.
  virtual void DrawTextFrom(int pos);
  virtual void ToggleCaret();
  virtual void HideCaret();
  virtual void ShowCaret();
  virtual void SetCursorPos(int pos);
  // True for codes 32 to 255; derived lines refuse characters or change the key here.
  virtual bool ValidChar(uint16_t& key);

  // Replaces the text (cut to MaxLen) without drawing; the caret moves to the end when it
  // would lie past it.
  void SetText(const std::string& text);

  uint16_t MaxLen;
  uint16_t CursorPos = 0;
  std::string Text;  // at most MaxLen characters
  bool InsertMode = true;
  bool CaretShown = false;
  uint8_t CaretColour;  // ShadeTable[1]
  // Character cells of 8 * CharSize pixels square (1, or 2 for BigInputLine); the field, the
  // text and the caret are measured in them. Set by the constructor.
  const uint8_t CharSize;

 protected:
  // 8 * charSize * maxLen + 8 wide, 8 * charSize + 8 high.
  InputLine(int x, int y, int maxLen, int charSize);
  // The XOR caret at CursorPos in `colour`: a bar, or a box round the cell when overwriting;
  // flips CaretShown.
  void PaintCaret(uint8_t colour);
  // Routes the event as every view does and takes a press inside the line (with the focus, the
  // caret goes under the pointer); true when what is left is a key for the line to act on.
  bool KeyForLine(InputEvent& event);
  // Home, End, the arrows left and right, Del, Backspace and the characters ValidChar lets
  // through (written over the one at the caret when `overwrite`, else inserted while there is
  // room). False when the key is none of those.
  bool EditKey(uint16_t key, bool overwrite);
};

// Select the next (previous) selectable sibling of `view`, wrapping round the owner's children.
void FocusNextSibling(View* view);
void FocusPrevSibling(View* view);
