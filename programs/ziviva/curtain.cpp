/*
 * Blacks out a view with four fans of lines, sleeping after every eighth step so that the growth
 * can be seen.
 */
#include "programs/ziviva/curtain.h"

#include "foundation/speaker.h"
#include "platform/graph/graph.h"
#include "ui/view.h"

namespace {
constexpr int kLinesPerFrame = 8;
}

void CurtainEffect(View& view) {
  view.BeginPaint();
  SetColor(0);
  const int a = view.Width - 1, c = view.Height - 1, b = a / 2;
  // Rounded up, so a last short group counts too: height 350 gives 44 frames of 34 ms.
  const int frames = (c + kLinesPerFrame) / kLinesPerFrame;
  const int frameMs = kCurtainMs / (frames > 0 ? frames : 1);
  for (int i = 0; i <= c; ++i) {
    Line(0, i, i, 0);
    Line(a - i, 0, a, i);
    Line(b - i, c, b, c - i);
    Line(b, c - i, b + i, c);
    if (i % kLinesPerFrame == kLinesPerFrame - 1 || i == c) DelayMs(uint16_t(frameMs));
  }
  view.EndPaint();
}
