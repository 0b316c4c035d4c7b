/*
 * Joins the calculator engine to a panel of buttons and a display. A click or hotkey makes a
 * button post its command; when that comes back as evCommand, HandleEvent runs it through Execute
 * and repaints the display. Keys without a button of their own are translated into the same
 * commands. Commands and keys are handled only while the calculator is selected.
 */
#include "ui/calculator.h"

#include <string>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/color_button.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

namespace {

struct Key {
  int x, y;
  const char* caption;  // UTF-8
  uint16_t command, hotkey;
};

// Hotkeys are CP437 characters or 256 + scan code: 241 is the plus-minus sign, 8 is Backspace and
// 339 = 256 + 83 is Del. The memory buttons have none, as HandleEvent reads them as M followed by
// a second key.
const Key kKeys[24] = {
    {6, 44, "MR", cmCalcMemRecall, 0},     {45, 44, "MR+", cmCalcMemAdd, 0},
    {85, 44, "MR-", cmCalcMemSub, 0},      {124, 44, "MC", cmCalcMemClear, 0},
    {6, 67, "7", cmCalcDigit0 + 7, '7'},   {45, 67, "8", cmCalcDigit0 + 8, '8'},
    {85, 67, "9", cmCalcDigit0 + 9, '9'},  {124, 67, "*", cmCalcMul, '*'},
    {6, 90, "4", cmCalcDigit0 + 4, '4'},   {45, 90, "5", cmCalcDigit0 + 5, '5'},
    {85, 90, "6", cmCalcDigit0 + 6, '6'},  {124, 90, "/", cmCalcDiv, '/'},
    {6, 113, "1", cmCalcDigit0 + 1, '1'},  {45, 113, "2", cmCalcDigit0 + 2, '2'},
    {85, 113, "3", cmCalcDigit0 + 3, '3'}, {124, 113, "-", cmCalcSub, '-'},
    {6, 136, "0", cmCalcDigit0, '0'},      {45, 136, "±", cmCalcSign, 241},
    {85, 136, ".", cmCalcPoint, '.'},      {124, 136, "+", cmCalcAdd, '+'},
    {6, 159, "C", cmCalcClear, 339},       {45, 159, "\x1b", cmCalcBack, 8},
    {85, 159, "=", cmCalcEquals, '='},     {120, 159, "GO", cmCalcGo, ' '},
};

}  // namespace

Calculator::Calculator(int x, int y) : View(x, y, 164, 185), DisplayColour(ShadeTable[8]) {
  State |= sfClickSelect;
  for (const Key& k : kKeys)
    Insert(
        new ColorButton(k.x, k.y, k.command, cp437::FromUtf8(k.caption), k.hotkey, ShadeTable[11]));
  Clear();
}

void Calculator::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[10]);
  Bar(1, 1, Width - 2, Height - 2);
  SetFillStyle(SolidFill, ShadeTable[0]);
  Bar(6, 23, 157, 38);
  DrawBevel(6, 23, 152, 16, ShadeTable[13], ShadeTable[4], ShadeTable[15], ShadeTable[15]);
  DrawBevel(1, 1, Width - 1, Height - 1, ShadeTable[15], ShadeTable[14], ShadeTable[1],
            ShadeTable[0]);
  EndPaint();
}

// Draw leaves the display blank, so the text has to be painted after it.
void Calculator::Show() {
  View::Show();
  DrawDisplay();
}

void Calculator::Select() {
  DisplayColour = ShadeTable[9];
  DrawDisplay();
  View::Select();
}

void Calculator::Unselect() {
  DisplayColour = ShadeTable[8];
  DrawDisplay();
  View::Unselect();
}

// Clears and redraws 17 cells of 8 pixels, the last one from x = 138 to 145. Each cell is wiped
// first, so a shorter number leaves nothing of the old one behind.
void Calculator::DrawDisplay() {
  const std::string t = DisplayLine();
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[0]);
  SetColor(DisplayColour);
  for (int i = 0; i < kShownChars; ++i) {
    const int x = 10 + 8 * i;
    Bar(x, 25, x + 7, 35);
    if (size_t(i) < t.size() && t[i] != ' ') OutTextXY(x, 27, std::string(1, t[i]));
  }
  EndPaint();
}

void Calculator::HandleEvent(InputEvent& event) {
  // The base class goes first; a key that a button has used up comes back with What 0 and falls
  // through the tests below.
  View::HandleEvent(event);
  if (!(State & sfSelected)) return;
  if (event.What == evCommand) {
    const uint16_t c = event.Command;
    // The range relies on the order of the command numbers: digits first, cmCalcSign last, with
    // cmCalcReset and cmCalcGo just beyond it.
    if (c >= cmCalcDigit0 && c <= cmCalcSign) {
      Execute(c);
      DrawDisplay();
    } else if (c == cmCalcReset) {
      PostCommand(cmCalcClear, this);
    } else {
      return;  // cmCalcGo and the rest are the owner's
    }
    event.What = 0;
    return;
  }
  if (event.What != evKeyDown) return;
  const uint16_t key = event.KeyCode;
  if (key == kb::Enter) {
    PostCommand(cmCalcEquals, this);
    event.What = 0;
  } else if (key == ',') {
    // The suite reads a comma in typed numbers as the decimal point.
    PostCommand(cmCalcPoint, this);
    event.What = 0;
  } else if (key == 'M' || key == 'm') {
    // The memory prefix: the next key chooses. A quit that arrives meanwhile is given back.
    InputEvent next;
    // This loop reads events itself until a key comes; anything else except cmQuit is dropped
    // meanwhile.
    do {
      next = InputEvent{};
      GetEvent(next);
      if (next.What == evCommand && next.Command == cmQuit) {
        PutEvent(next);  // read again by the loop that runs, which then ends
        event.What = 0;
        return;
      }
    } while (next.What != evKeyDown);
    uint16_t k = next.KeyCode;
    if (k >= 'a' && k <= 'z') k = uint16_t(k - 'a' + 'A');
    uint16_t command = 0;
    switch (k) {
      case 'R':
        command = cmCalcMemRecall;
        break;
      case '+':
        command = cmCalcMemAdd;
        break;
      case '-':
        command = cmCalcMemSub;
        break;
      case 'C':
        command = cmCalcMemClear;
        break;
    }
    // After an unknown second key the M is lost and that key takes its place in event. The
    // calculator does not act on it: M then 5 types no 5 here.
    if (command) {
      PostCommand(command, this);
      event.What = 0;
    } else {
      event = next;  // for the views after the calculator
    }
  }
}
