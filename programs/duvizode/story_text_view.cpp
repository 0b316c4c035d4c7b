#include "programs/duvizode/story_text_view.h"

#include "platform/graph/graph.h"
#include "ui/draw.h"

StoryTextView::StoryTextView(int x, int y, int w, int h, std::vector<std::string> lines)
    : View(x, y, w, h), Lines(std::move(lines)) {
  State &= ~sfSelectable;
}

void StoryTextView::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, Width - 1, Height - 1);
  DrawBevel(0, 0, Width, Height, 7, 15, 0, 8);
  SetFillStyle(SolidFill, 15);
  Bar(5, 5, Width - 6, Height - 6);
  DrawBevel(5, 5, Width - 10, Height - 10, 0, 8, 7, 15);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetTextJustify(LeftText, BottomText);
  SetColor(0);
  const int a = TextHeight("fq");
  for (size_t i = 0; i < Lines.size(); ++i) OutTextXY(10, a * int(i + 1) + 4, Lines[i]);
  SetTextJustify(LeftText, TopText);
  EndPaint();
}
