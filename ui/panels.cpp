/*
 * Paints speech bubbles, a paged text panel and an outlined message box, and ends the first box
 * and the panel on a command. Constructors insert the buttons as child views with the command of
 * each; HandleEvent lets View treat the event first, then acts on a command still left in it and
 * sets EndState to finish. In the panel and the message box, Draw makes the body and Show writes
 * the text over it, with a line height or colour that must be settled by then.
 */
#include "ui/panels.h"

#include <algorithm>
#include <new>

#include "platform/graph/graph.h"
#include "ui/color_button.h"
#include "ui/draw.h"
#include "ui/key_codes.h"
#include "ui/picture_message.h"
#include "ui/sprite.h"
#include "ui/widgets.h"

namespace {
constexpr uint16_t kNext = 6, kPrevious = 7;
}  // namespace

ThreeLineBubble::ThreeLineBubble(int x, int y, int width, int height,
                                 const std::array<std::string, 3>* lines)
    : View(x, y, width, height), Lines(lines) {}

void ThreeLineBubble::Draw() {
  BeginPaint();
  DrawBubbleShape(Width, Height);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetColor(Black);
  const int h = TextHeight("fq");
  if (Lines)
    for (int i = 1; i <= 3; ++i) OutTextXY(25, (h + 4) * (i - 1) + 5, (*Lines)[i - 1]);
  EndPaint();
}

FixedPictureBubbleBox::FixedPictureBubbleBox(int x, int y, const std::array<std::string, 3>* lines,
                                             const std::string& pictureFile)
    : ThreeLineBubble(x, y, 400, 300, lines), PictureFile(pictureFile.substr(0, 255)) {
  // The base gets the same lines, but this class's Draw paints only the picture, so the text comes
  // from this child alone. It covers x 160 to 399 and y 80 to 159 of the box.
  Insert(new ThreeLineBubble(160, 80, 240, 80, lines));
  Insert(new ColorButton(370, 130, cmOK, "OK", kb::Enter, 15));
}

void FixedPictureBubbleBox::Draw() {
  BeginPaint();
  SpriteImage image;
  image.InitLoad(ProgramDir + PictureFile, 1);
  if (image.OK()) image.Draw(0, 0, 5);
  EndPaint();
}

void FixedPictureBubbleBox::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmOK) EndState = 1;
}

ScrollingTextPanel::ScrollingTextPanel(int x, int y, int width, int height, const StringList* lines,
                                       int font)
    : View(x, y, width, height), Lines(lines), Font(int16_t(font)) {
  Insert(new ColorButton(3, 3, kPrevious, " \x1e ", kb::Up, 13));
  Insert(new ColorButton(39, 3, cmOK, " OK ", kb::Esc, 13));
  Insert(new ColorButton(83, 3, kNext, " \x1f ", kb::Down, 13));
}

void ScrollingTextPanel::Draw() {
  SetTextStyle(Font, HorizDir, 2);
  LineHeight = int16_t(TextHeight("f"));
  Shown = int16_t(std::min(14, Count()));
  // Five lines of height 20 give 6 * 20 + 20 = 140. TopLine plays no part, so a short last page
  // does not shrink the panel.
  Height = int16_t((Shown + 1) * LineHeight + 20);
  BeginPaint();
  SetFillStyle(SolidFill, 5);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[14], ShadeTable[15], ShadeTable[0], ShadeTable[1]);
  EndPaint();
}

void ScrollingTextPanel::Show() {
  View::Show();
  // With 30 lines and TopLine 29 two are left. A null list counts 0, which keeps the loop below
  // away from Lines. LineHeight is 0 until Draw has run.
  Shown = int16_t(std::clamp(Count() - TopLine + 1, 0, 14));
  BeginPaint();
  SetTextStyle(Font, HorizDir, 2);
  SetFillStyle(SolidFill, 11);
  Bar(5, 25, Width - 6, Height - 6);
  DrawBevel(5, 25, Width - 10, Height - 30, ShadeTable[0], ShadeTable[1], ShadeTable[14],
            ShadeTable[15]);
  SetTextJustify(LeftText, BottomText);
  SetColor(Black);
  for (int i = 1; i <= Shown; ++i) {
    // The text is cut on a copy, one character at a time, so the program's list stays whole.
    std::string line = Lines->GetString(TopLine + i - 1);
    while (!line.empty() && TextWidth(line) > Width - 14) line.pop_back();
    OutTextXY(10, i * LineHeight + 20, line);
  }
  EndPaint();
}

void ScrollingTextPanel::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmOK:
      EndState = 1;
      break;
    case kPrevious:
      if (TopLine > 1) {
        TopLine = int16_t(TopLine > 15 ? TopLine - 14 : 1);
        Show();
      }
      break;
    case kNext:
      // Moves only if the next page has a line to show: with 30 lines, 15 <= 16 leads on to 29,
      // where 29 <= 16 fails.
      if (TopLine <= Count() - 14) {
        TopLine = int16_t(TopLine + 14);
        Show();
      }
      break;
    default:
      return;
  }
  // An arrow at either end of the text is used up too; foreign commands left through default
  // unchanged.
  event.What = 0;
}

ColorInfoBox::ColorInfoBox(const std::string& text, uint8_t colour) : InfoBox(text) {
  TitleColour = colour;
}

void ColorInfoBox::Draw() {
  BeginPaint();
  // The screen under the box is kept, as every window does, but the body is not filled.
  if (SavedScreen.empty() && Width > 0 && Height > 0) {
    // Done only while SavedScreen is empty, or a repaint would store the box itself as background.
    // Without memory the box is still drawn.
    try {
      SavedScreen.resize(ImageSize(0, 0, Width - 1, Height - 1));
      GetImage(0, 0, Width - 1, Height - 1, SavedScreen.data());
    } catch (const std::bad_alloc&) {
      SavedScreen.clear();
    }
  }
  // Sets pixels at even x and y only, one in four, from y = 16 down.
  for (int i = 1; i <= (Width - 1) / 2; ++i)
    for (int j = 8; j <= (Height - 1) / 2; ++j) PutPixel(2 * i, 2 * j, ShadeTable[0]);
  DrawFrame();
  EndPaint();
}

void ColorInfoBox::DrawFrame() {
  Window::DrawFrame();
  DrawOutlinedText((Width - TextWidth(Title)) / 2, 5, Title, TitleColour, BodyColour);
}

void ColorInfoBox::Show() {
  // Set before View::Show because DrawFrame and the loop below outline with it.
  BodyColour = ShadeTable[0];
  View::Show();
  BeginPaint();
  int x = 5, y = 32;
  // Each character takes a cell 8 pixels wide; since '\n' is skipped, "\r\n" breaks the line once.
  for (char c : Text) {
    if (c == '\r') {
      x = 5;
      y += 16;
    } else if (c != '\n') {
      DrawOutlinedText(x, y, std::string(1, c), TitleColour, BodyColour);
      x += 8;
    }
  }
  EndPaint();
}

void MessageBoxColor(const std::string& text, uint8_t colour) {
  ExecView(new ColorInfoBox(text, colour), nullptr);
}
