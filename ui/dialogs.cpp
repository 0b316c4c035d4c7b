/*
 * Builds modal windows sized to their text and runs them through ExecView, where a result of 1
 * means the OK or OUI answer. Sizes and positions are worked out by small helpers, because the
 * Window base needs them before the dialog's own members exist. Text entry passes through a record
 * holding a length byte followed by the characters.
 */
#include "ui/dialogs.h"

#include <algorithm>
#include <cstring>

#include "foundation/helpers.h"
#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "ui/button.h"
#include "ui/draw.h"
#include "ui/input_line.h"
#include "ui/key_codes.h"

namespace {

struct Lines {
  int count, longest;
};

Lines CountTextLines(const std::string& text) {
  uint16_t lines = 1, longest = 0;
  CountLines(text, lines, longest);
  return {lines, longest};
}

// The most characters of a message line that keep the box on the screen; a longer line is
// cut and ends with "..." so the pupil sees that it goes on.
int MostLineChars() {
  // On a screen 640 pixels wide this is (640 - 10) / 8 = 78 characters.
  return (GetMaxX() + 1 - 10) / 8;
}

std::string ShownLine(const std::string& line) {
  const size_t most = size_t(MostLineChars());
  return line.size() <= most ? line : line.substr(0, most - 3) + "...";
}

// The minimum of 90 leaves room for the 74-pixel OK button under a short text.
int InfoWidth(const std::string& text) {
  return std::max(8 * std::min(int(CountTextLines(text).longest), MostLineChars()) + 10, 90);
}
// Rows of 16 pixels: two above the text, one blank below it and two for the button. One line gives
// 96, with the button at y = 64.
int InfoHeight(const std::string& text) {
  return 16 * (CountTextLines(text).count + 5);
}

int CentreX(int w) {
  return (GetMaxX() - w) / 2;
}
int CentreY(int h) {
  return (GetMaxY() - h) / 2;
}

// The minimum of 172 is two 74-pixel buttons and three gaps of 8.
int InputWidth(const std::string& prompt, int maxLen) {
  return std::max(8 * std::max(maxLen, int(prompt.size())) + 24, 172);
}

int QuestionWidth(const std::string& question) {
  return std::max(8 * int(question.size()) + 24, 160);
}

}  // namespace

InfoBox::InfoBox(const std::string& text)
    : Window(CentreX(InfoWidth(text)), CentreY(InfoHeight(text)), InfoWidth(text), InfoHeight(text),
             " INFO "),
      Text(text) {
  Insert(new TextButton((Width - 74) / 2, 16 * (CountTextLines(text).count + 3), cmOK, "   OK   ",
                        kb::Enter));
}

void InfoBox::Draw() {
  Window::Draw();
  BeginPaint();
  SetColor(TitleColour);
  // One character every 8 pixels; each line is written as one run so it is one text drawn.
  int y = 32;
  std::string run;
  for (char c : Text) {
    // A "\r" ends the line and "\n" is skipped, so "\r\n" counts as one break. An empty line draws
    // nothing but still moves down 16 pixels.
    if (c == '\r') {
      if (!run.empty()) OutTextXY(5, y, ShownLine(run));
      run.clear();
      y += 16;
    } else if (c != '\n') {
      run += c;
    }
  }
  // The last line usually has no "\r" behind it and is written here.
  if (!run.empty()) OutTextXY(5, y, ShownLine(run));
  EndPaint();
}

InputDialog::InputDialog(const std::string& prompt, const std::string& title, int maxLen)
    : Window(CentreX(InputWidth(prompt.substr(0, 80), std::clamp(maxLen, 1, 255))), CentreY(112),
             InputWidth(prompt.substr(0, 80), std::clamp(maxLen, 1, 255)), 112,
             title.substr(0, 80)),
      Text(prompt.substr(0, 80)) {
  // Clamped again because the base initialisers could only use clamped copies; 255 is the most a
  // length byte can hold.
  maxLen = std::clamp(maxLen, 1, 255);
  auto* line = new InputLine((Width - 8 * maxLen) / 2, 48, maxLen);
  Insert(line);
  line->Select();
  // Three equal gaps around two 74-pixel buttons: a width of 172 gives g = 8, with the second
  // button at 2 * 8 + 74 = 90.
  int g = (Width - 148) / 3;
  Insert(new TextButton(g, 80, cmOK, "   OK   ", kb::Enter));
  Insert(new TextButton(2 * g + 74, 80, cmCancel, " Annule ", kb::Esc));
}

void InputDialog::Draw() {
  Window::Draw();
  BeginPaint();
  SetColor(TitleColour);
  OutTextXY(12, 32, Text);
  EndPaint();
}

YesNoDialog::YesNoDialog(const std::string& question, const std::string& title)
    : Window(CentreX(QuestionWidth(question.substr(0, 80))), CentreY(96),
             QuestionWidth(question.substr(0, 80)), 96, title.substr(0, 80)),
      Text(question.substr(0, 80)) {
  int g = (Width - 104) / 3;
  Insert(new TextButton(g, 64, cmOK, "  OUI  ", kb::Enter));
  Insert(new TextButton(2 * g + 52, 64, cmCancel, "  NON  ", kb::Esc));
}

void YesNoDialog::Draw() {
  Window::Draw();
  BeginPaint();
  SetColor(ShadeTable[0]);
  OutTextXY(12, 32, Text);
  EndPaint();
}

void MessageBox(const std::string& text) {
  ExecView(new InfoBox(text), nullptr);
}

bool ConfirmBox(const std::string& text, const std::string& title) {
  return ExecView(new YesNoDialog(text, title), nullptr) == 1;
}

void InputBox(std::string& s, const std::string& prompt, const std::string& title) {
  InputBoxLen(s, prompt, title, 20);
}

void InputBoxLen(std::string& s, const std::string& prompt, const std::string& title, int maxLen) {
  maxLen = std::clamp(maxLen, 1, 255);
  // One length byte and up to 255 characters. A starting text longer than maxLen is cut here, so
  // even an unchanged OK returns the shortened text.
  uint8_t record[256] = {};
  record[0] = uint8_t(std::min<size_t>(s.size(), size_t(maxLen)));
  std::memcpy(record + 1, s.data(), record[0]);
  if (ExecView(new InputDialog(prompt, title, maxLen), record) == 1)
    s.assign(reinterpret_cast<const char*>(record + 1), record[0]);
  else
    s.clear();
}

bool CheckPrinter() {
  if (PrinterReady()) return true;
  MessageBox(" Allumez l'imprimante, SVP... "_cp);
  // Asked again after the reminder closes, however it was closed; the second message only reports
  // the failure.
  if (PrinterReady()) return true;
  MessageBox(" Imprimante hors ligne. \r        Abandon.        "_cp);
  return false;
}
