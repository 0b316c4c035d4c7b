/*
 * Shows a PCX picture in a bevelled frame, a text panel placed below it and an input line with a
 * blinking caret. PictureView settles its place and size in its first Draw, and TextPanel::Draw
 * reads them from its sibling, so the picture has to be drawn first. The caret runs on cmBlinkTick
 * events, each asking the clock for the next wake-up.
 */
#include "ui/picture_view.h"

#include <algorithm>

#include "platform/bios/clock.h"
#include "platform/graph/graph.h"
#include "ui/draw.h"
#include "ui/pcx.h"

PictureView::PictureView(int x, int y, int width, int height, const std::string& fileName)
    : View(x, y, width, height), FileName(fileName.substr(0, 255)) {}

void PictureView::Draw() {
  const std::string path = ProgramDir + FileName;
  // Done once, because a second pass would shift X to the left again.
  if (!placed_) {
    placed_ = true;
    int16_t x0, y0, x1, y1;
    hasPicture_ = ReadPcxWindow(path, x0, y0, x1, y1) && x1 >= x0 && y1 >= y0;
    if (hasPicture_) {
      // The view shrinks to a smaller picture but does not grow for a larger one.
      if (int(y1) - y0 < Height) Height = int16_t(y1 - y0 + 1);
      if (int(x1) - x0 < Width) Width = int16_t(x1 - x0 + 1);
    }
    int ox, oy;
    ScreenOrigin(ox, oy);
    // LoadPcx places pictures on whole bytes, so the view moves to fit. An origin of 101 puts the
    // picture at 96 and the view at 94; a Width of 203 becomes 192 + 4, leaving 2 pixels of frame
    // on each side.
    pictureX_ = ox / 8 * 8;
    X = int16_t(X - (ox % 8) - 2);
    pictureWidth_ = std::max(0, (Width - 4) / 8 * 8);
    Width = int16_t(pictureWidth_ + 4);
  }
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[14]);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[14], ShadeTable[15], ShadeTable[0], ShadeTable[1]);
  // LoadPcx takes a size of 0 as the full picture, so an empty area must not reach it.
  if (hasPicture_ && pictureWidth_ > 0 && Height > 4) {
    int ox, oy;
    ScreenOrigin(ox, oy);
    // LoadPcx ignores the viewport and needs screen coordinates. It follows the fill, which would
    // otherwise cover the picture.
    LoadPcx(path, int16_t(pictureX_), int16_t(oy + 2), int16_t(pictureWidth_), int16_t(Height - 4),
            0, false, false);
  }
  EndPaint();
}

namespace {

PictureView* FindDessin(View* owner) {
  if (!owner) return nullptr;
  for (View* v = owner->First; v; v = v->Next)
    if (auto* p = dynamic_cast<PictureView*>(v); p && p->Tag == "Dessin") return p;
  return nullptr;
}

}  // namespace

void TextPanel::Draw() {
  if (!Lines) return;
  SetTextStyle(SmallFont, HorizDir, 4);
  const int h = TextHeight("fq") + 7;
  int w = 0, n = 0;
  for (int j = 0; j < 13; ++j) {
    // A reference: trailing spaces are removed from the program's own strings.
    std::string& s = (*Lines)[j];
    while (!s.empty() && s.back() == ' ') s.pop_back();
    w = std::max(w, TextWidth(s));
    // Keeps the number of the last line with text, so blank lines between others still take up
    // room.
    if (!s.empty()) n = j + 1;
  }
  if (PictureView* pic = FindDessin(Owner)) Y = int16_t(pic->Y + pic->Height + 2);
  if (n == 0) return;
  Height = int16_t(h * (n + 1));
  Width = int16_t(w + 20);
  if (Owner) {
    const int limit = FullWidth ? Owner->Width : Owner->Width / 2;
    // With X = 20, w = 250 and an owner 400 wide, 290 exceeds the half of 200, so Width becomes
    // 180.
    if (X + w + 20 > limit) Width = int16_t(std::max(0, limit - X));
    if (Y + Height > Owner->Height) Height = int16_t(std::max(0, Owner->Height - Y));
  }
  // Squeezed to nothing: a view without area has no viewport of its own to draw in.
  if (Width <= 0 || Height <= 0) return;
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[14]);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, ShadeTable[14], ShadeTable[15], ShadeTable[0], ShadeTable[1]);
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(5, 5, Width - 6, Height - 6);
  DrawBevel(5, 5, Width - 10, Height - 10, ShadeTable[0], ShadeTable[1], ShadeTable[14],
            ShadeTable[15]);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetTextJustify(LeftText, BottomText);
  SetColor(ShadeTable[0]);
  for (int j = 1; j <= 13; ++j) OutTextXY(10, h * j, (*Lines)[j - 1]);
  EndPaint();
}

// A width of 170 gives room for 20 characters; the height is set after InputLine's constructor to
// replace the one it chose.
BlinkingInputLine::BlinkingInputLine(int x, int y, int width, int height, uint16_t command)
    : InputLine(x, y, (width - 10) / 8), Command(command) {
  Height = int16_t(height);
}

void BlinkingInputLine::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, ShadeTable[15]);
  Bar(0, 0, Width - 1, Height - 1);
  EndPaint();
}

void BlinkingInputLine::Select() {
  InputLine::Select();
  // Without this wake-up an idle program might not tick in time for the first blink.
  bios::WakeAt(LastBlink + 6);
}

void BlinkingInputLine::HandleEvent(InputEvent& event) {
  if (InFocusChain()) {
    // Enter is taken before InputLine sees it and goes out as Command.
    if (event.What == evKeyDown && event.KeyCode == 13) {
      event.What = 0;
      PostCommand(Command, this);
      return;
    }
    if (event.What == evCommand && event.Command == cmBlinkTick) {
      const uint32_t now = bios::Ticks();
      // The signed difference stays right when the tick counter wraps; the caret changes after 6
      // ticks, about a third of a second.
      if (int32_t(now - LastBlink) > 5) {
        if (CaretShown)
          HideCaret();
        else
          ShowCaret();
        LastBlink = now;
      }
      bios::WakeAt(LastBlink + 6);  // the next blink, which the idle hook's tick then finds
      event.What = 0;
      return;
    }
  }
  InputLine::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmCaretOn) {
    ShowCaret();
    event.What = 0;
  } else if (event.What == evCommand && event.Command == cmCaretOff) {
    HideCaret();
    event.What = 0;
  }
}
