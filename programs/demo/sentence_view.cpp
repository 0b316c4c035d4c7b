/*
 * Lets proof sentences be dragged between the slots of two columns. A left press or double click
 * inside a SentenceView starts DragToSlot, which runs a frame through ExecView and then asks the
 * SlotTable whether the end point names a free slot. Each view only refers to its table, so the
 * table must outlive it, and FreeAll must set the flags before the first drop.
 */
#include "programs/demo/sentence_view.h"

#include <cstdlib>

#include "platform/graph/graph.h"
#include "ui/cursors.h"
#include "ui/window.h"

void SlotTable::FreeAll() {
  for (auto& column : Free)
    for (bool& f : column) f = true;
}

bool SlotTable::Drop(int dropX, int dropY, int& x, int& y, uint8_t& slot) {
  for (int column = 1; column <= 2; ++column)
    for (int j = 1; j <= 8; ++j) {
      const int sx = SlotX(column), sy = SlotY(j);
      // Slots are 30 rows apart but accept only 26, so slot 3 takes y 271 to 296 and rows 297 to
      // 300 belong to none.
      if (dropX < sx || dropX >= sx + kSlotWidth || dropY < sy || dropY >= sy + kDropHeight)
        continue;
      // A sentence dropped on its own slot also ends here, since that slot is still marked as
      // taken.
      if (!IsFree(column, j)) return false;
      // The old slot is found from the old corner, within one pixel, so this must run before x and
      // y are overwritten.
      for (int c = 1; c <= 2; ++c)
        for (int k = 1; k <= 8; ++k)
          if (std::abs(SlotX(c) - x) <= 1 && std::abs(SlotY(k) - y) <= 1) Free[c - 1][k - 1] = true;
      Take(column, j);
      x = sx;
      y = sy;
      slot = column == 1 ? uint8_t(j) : kNotPlaced;
      return true;
    }
  return false;
}

SentenceView::SentenceView(int x, int y, const ProofSentence& sentence, SlotTable& slots)
    : View(x, y, SlotTable::kSlotWidth, 24),
      Line1(sentence.Line1),
      Line2(sentence.Line2.empty() ? std::string(1, '\0') : sentence.Line2),
      slots_(slots) {
  State |= sfClickSelect;
  Cursor = &GrabCursor;
}

void SentenceView::Draw() {
  Paint(false);
}

void SentenceView::Paint(bool lifted) {
  BeginPaint();
  SetFillStyle(SolidFill, GetPixel(0, 0));
  Bar(0, 0, Width - 1, Height - 1);
  // Size 4, or 3 when two lines of size 4 would not fit the view's height (our small font's
  // lines are taller than the view allows).
  SetTextStyle(SmallFont, HorizDir, 4);
  if (2 * TextHeight("gM") + 2 > Height) SetTextStyle(SmallFont, HorizDir, 3);
  const int h = TextHeight("gM");
  int ox = 0, oy = 0;
  ScreenOrigin(ox, oy);
  SetColor(lifted ? 0 : ox >= 320 ? 14 : 15);
  if (Line2 != std::string(1, '\0')) {
    OutTextXY(2, 0, Line1);
    OutTextXY(2, h + 2, Line2);
  } else {
    OutTextXY(2, Height / 2 - h / 2 - 2, Line1);
  }
  EndPaint();
}

void SentenceView::DragToSlot() {
  Paint(true);
  int ox = 0, oy = 0;
  ScreenOrigin(ox, oy);
  SetMousePos(Width / 2 + ox - 32, Height / 2 + oy - 8);
  int16_t frame[4] = {int16_t(ox + Width / 2), int16_t(oy), 64, 16};
  // The drop point is read back from the frame array after ExecView, and only the answer 1 leads
  // to a drop.
  const uint8_t end = ExecView(new DragFrame(frame[0], frame[1], 64, 16, 1), frame);
  // The sentence leaves its old place whatever follows; it is drawn again below.
  BeginPaint();
  SetFillStyle(SolidFill, GetPixel(0, 0));
  Bar(0, 0, Width - 1, Height - 1);
  EndPaint();
  int x = X, y = Y;
  if (end == 1 && slots_.Drop(frame[0], frame[1], x, y, CurrentSlot)) {
    X = int16_t(x);
    Y = int16_t(y);
  }
  Paint(false);
  State |= sfClickSelect;
}

void SentenceView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  // A quick second press comes as a double click: it takes a sentence all the same.
  if ((event.What == evLeftDown || event.What == evDoubleClick) && Contains(event.X, event.Y)) {
    event.What = 0;
    DragToSlot();
  }
}
