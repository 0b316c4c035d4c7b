#include "programs/duvizode/story_text_view.h"

#include "platform/graph/graph.h"
#include "platform/graph/text_metrics.h"
#include "ui/draw.h"

StoryTextView::StoryTextView(int x, int y, int w, int h, std::vector<std::string> lines)
    : View(x, y, w, h), Lines(std::move(lines)) {
  State &= ~sfSelectable;
}

int BaselineBelowTop(int font, int size) {
  const gfx::text::StrokeMetrics* m = gfx::text::StrokeFont(font);
  if (!m) return 7;  // the bitmap font stands on its seventh row
  // The capitals end on the baseline, 9 font units down from the box's zero line.
  return int((int64_t{9 - m->top} * gfx::text::Scale16(*m, size) + 0x8000) >> 16);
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
  SetColor(0);
  const int a = TextHeight("fq");
  // Each line stands on its baseline at y (the descenders go below it).
  const int above = BaselineBelowTop(SmallFont, 4);
  for (size_t i = 0; i < Lines.size(); ++i) OutTextXY(10, a * int(i + 1) + 4 - above, Lines[i]);
  EndPaint();
}
