/*
 * Builds a speaking-picture box and runs it as a modal view. The constructors do the layout: the
 * picture is loaded to learn its size, the bubble is measured from its lines, and the box is sized
 * around both. PictureMessage adds a private copy of the text and captures the screen before the
 * box is drawn, and its destructor puts that back.
 */
#include "ui/picture_message.h"

#include <algorithm>

#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "ui/color_button.h"
#include "ui/dialogs.h"

void DrawBubbleShape(int width, int height) {
  SetColor(Black);
  Rectangle(20, 0, width - 1, height - 10);
  SetFillStyle(SolidFill, White);
  Bar(21, 1, width - 2, height - 11);
  SetColor(White);
  // The white fan fills the tail and wipes out the frame where the tail joins it, so it must
  // follow the frame and precede the two black edges. At height 100 the edges run from (0, 99) to
  // (20, 80) and (30, 90).
  for (int i = 1; i <= 10; ++i) {
    Line(0, height - 1, 20 + i, height - 10);
    Line(0, height - 1, 20, height - 20 + i);
  }
  SetColor(Black);
  Line(0, height - 1, 20, height - 20);
  Line(0, height - 1, 30, height - 10);
}

namespace {

int LineCount(const StringList* lines) {
  return lines ? lines->Count() : 0;
}

int Widest(const StringList* lines) {
  int w = 1;
  for (int i = 1; i <= LineCount(lines); ++i) w = std::max(w, TextWidth(lines->GetString(i)));
  return w;
}

std::unique_ptr<StringList> OwnList(const std::string& text) {
  auto list = std::make_unique<StringList>(5, 1);
  for (const std::string& line : SplitMessageLines(text)) list->AddString(line);
  return list;
}

}  // namespace

// Lines are measured in the text style current at construction, while Draw uses DefaultFont at
// size 1. A widest line of 192 pixels and 3 lines give 222 x 80.
SpeechBubble::SpeechBubble(int x, int y, const StringList* lines)
    : View(x, y, Widest(lines) + 30, 16 * (LineCount(lines) + 2)), Lines(lines) {}

void SpeechBubble::Draw() {
  BeginPaint();
  SetTextStyle(DefaultFont, HorizDir, 1);
  DrawBubbleShape(Width, Height);
  SetColor(Black);
  for (int i = 1; i <= LineCount(Lines); ++i) OutTextXY(25, 16 * i - 11, Lines->GetString(i));
  EndPaint();
}

PictureBubbleBox::PictureBubbleBox(int x, int y, const StringList* lines,
                                   const std::string& pictureFile)
    : View(x, y, 1, 1), Lines(lines), PictureFile(pictureFile.substr(0, 255)) {
  Image = std::make_unique<SpriteImage>();
  Image->InitLoad(PictureFile, 1);
  if (!Image->OK()) Image.reset();  // the box goes on without its picture
  // A missing picture counts as 0 x 0, which puts the bubble at the left edge. A 100 x 120 picture
  // with a 222 x 80 bubble makes the box 322 x 140.
  const int w = Image ? Image->Width : 0, h = Image ? Image->Height : 0;
  auto* bubble = new SpeechBubble(w, 0, lines);
  Width = int16_t(w + bubble->Width);
  Height = int16_t(h / 2 + bubble->Height);
  const int bw = bubble->Width, bh = bubble->Height;
  Insert(bubble);
  Insert(new ColorButton(w + bw - 30, bh - 30, cmOK, "OK", 13, 15));
}

void PictureBubbleBox::Draw() {
  BeginPaint();
  if (Image) {
    Image->Draw(0, Height - Image->Height - 1, 5);
    Image.reset();
  }
  EndPaint();
}

void PictureBubbleBox::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmOK) EndState = 1;
}

std::vector<std::string> SplitMessageLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // "a\r\rb" gives "a", "" and "b"; "a\r" gives only "a", and an empty text gives no lines.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\r') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// OwnedLines is the first base, so the list exists before PictureBubbleBox measures it and
// outlives that base on destruction.
PictureMessage::PictureMessage(int x, int y, const std::string& text,
                               const std::string& pictureFile)
    : detail::OwnedLines{OwnList(text)}, PictureBubbleBox(x, y, OwnLines.get(), pictureFile) {
  BeginPaint();
  Saved = std::make_unique<SpriteImage>();
  // The base constructor has settled Width and Height by now, and nothing of the box is on screen
  // yet.
  Saved->InitCapture(0, 0, Width, Height);
  if (!Saved->OK()) Saved.reset();  // no memory: the area stays as drawn when it closes
  EndPaint();
}

PictureMessage::~PictureMessage() {
  if (!Saved) return;
  BeginPaint();
  Saved->Draw(0, 0, CopyPut);
  EndPaint();
  Saved.reset();
}

void ShowPictureMessage(int x, int y, const std::string& text, const std::string& pictureFile) {
  if (dos::FileExists(pictureFile))
    ExecView(new PictureMessage(x, y, text, pictureFile), nullptr);
  else
    MessageBox(text);
}
