/*
 * Draws figures on a stub display and reads the pixels back to check the shapes, clipping, fills
 * and write modes of the graphics library. Tests on DrawTest get a VGA screen opened before and
 * closed after them, while the plain TEST cases open their own and must close it themselves. Px
 * and Lit read the active page directly, so their coordinates are the screen's, whatever viewport
 * is set. Colours, styles, write mode and viewport last from call to call, so steps within a test
 * depend on their order.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/tests/graph_fixture.h"

using namespace graphtest;

namespace {

using DrawTest = Screen;

TEST(GraphStart, ModesAndDetection) {
  struct Case {
    int driver, mode;
    int wantDriver, maxY, result;
  } cases[] = {
      {Detect, 0, VGA, 479, grOk},
      {VGA, VGAHi, VGA, 479, grOk},
      {EGA, EGAHi, EGA, 349, grOk},
      {EGA, 0, EGA, -1, grError},
  };
  for (auto c : cases) {
    platform::SetBackend(std::make_unique<StubBackend>());
    int d = c.driver, m = c.mode;
    InitGraph(d, m, "C:\\NOWHERE");  // no driver or font file is ever needed
    EXPECT_EQ(GraphResult(), c.result) << c.driver << "/" << c.mode;
    // InitGraph writes the driver it chose back into its argument, so Detect has become VGA here.
    EXPECT_EQ(d, c.wantDriver);
    if (c.result == grOk) {
      EXPECT_EQ(GetMaxX(), 639);
      EXPECT_EQ(GetMaxY(), c.maxY);
      EXPECT_EQ(gfx::VideoMode(), c.maxY == 349 ? 0x10 : 0x12);
      CloseGraph();
    }
    // Reached both after CloseGraph and after the refused EGA mode 0, so a failed start must leave
    // the same video mode as a closed screen.
    EXPECT_EQ(gfx::VideoMode(), 0x03);
  }
}

TEST(GraphStart, MissingDisplayIsNotDetected) {
  platform::SetBackend(std::make_unique<StubBackend>(false));
  // The stub was built with false, so OpenDisplay fails. Each GraphResult call below also resets
  // the result, so their order matters.
  int d = Detect, m = 0;
  InitGraph(d, m, "");
  EXPECT_EQ(GraphResult(), grNotDetected);
  EXPECT_FALSE(gfx::Active());
  EXPECT_EQ(GraphResult(), grOk) << "the result is read once";
  PutPixel(1, 1, 15);  // drawing without a screen does nothing, and does not crash
  EXPECT_EQ(GraphResult(), grNoInitGraph);
}

TEST(GraphStart, BothModesHaveTwoPages) {
  for (int drv : {EGA, VGA}) {
    Open(drv, drv == EGA ? EGAHi : VGAHi);
    SetActivePage(1);
    PutPixel(3, 3, 12);
    // A page holds one byte per pixel in rows of 640, so (3, 3) is byte 1923 in both modes.
    EXPECT_EQ(gfx::Page(1)[3 * 640 + 3], 12);
    EXPECT_EQ(gfx::Page(0)[3 * 640 + 3], 0);
    // Taken after the hidden page was drawn on, so that a new serial can come just from the page
    // switch.
    uint64_t before = gfx::ShownSerial();
    SetVisualPage(1);
    EXPECT_NE(gfx::ShownSerial(), before);
    EXPECT_EQ(gfx::VisualPage(), 1);
    CloseGraph();
  }
}

TEST_F(DrawTest, ShownSerialMovesOnlyForVisibleChanges) {
  uint64_t s0 = gfx::ShownSerial();
  SetActivePage(1);
  Bar(0, 0, 10, 10);
  EXPECT_EQ(gfx::ShownSerial(), s0) << "drawing on the hidden page shows nothing";
  SetActivePage(0);
  Line(0, 0, 5, 5);
  uint64_t s1 = gfx::ShownSerial();
  EXPECT_NE(s1, s0);
  SetPalette(3, 7);
  EXPECT_NE(gfx::ShownSerial(), s1);
  uint64_t s2 = gfx::ShownSerial();
  // A row takes 80 bytes of display start, so this moves the shown picture by one row without
  // touching a pixel.
  gfx::SetDisplayStart(80);
  EXPECT_NE(gfx::ShownSerial(), s2);
}

// Each figure drawn twice in XOR mode leaves the screen as it was.
TEST_F(DrawTest, XorFiguresAreErasedBySecondDraw) {
  const PointType poly[] = {{10, 10}, {60, 15}, {40, 50}, {10, 10}};
  struct Case {
    const char* name;
    int style, thickness;
    std::function<void()> draw;
  } cases[] = {
      {"line", SolidLn, NormWidth, [] { Line(5, 7, 90, 41); }},
      {"steep dashed line", DashedLn, NormWidth, [] { Line(50, 3, 57, 90); }},
      {"thick line", SolidLn, ThickWidth, [] { Line(5, 70, 100, 80); }},
      {"rectangle", SolidLn, NormWidth, [] { Rectangle(20, 20, 80, 60); }},
      {"dotted rectangle", DottedLn, NormWidth, [] { Rectangle(80, 60, 20, 20); }},
      {"thick rectangle", CenterLn, ThickWidth, [] { Rectangle(20, 20, 80, 60); }},
      {"polyline", SolidLn, NormWidth, [&] { DrawPoly(4, poly); }},
      {"line rel", SolidLn, NormWidth,
       [] {
         // Sets the current point afresh for each draw. Without it the second draw would start
         // from (3, 40), where the first ended, and would not retrace it.
         MoveTo(3, 3);
         LineRel(30, 9);
         LineTo(3, 40);
       }},
  };
  // A busy background so that XOR has something to combine with.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 120; ++x) PutPixel(x, y, (x / 3 + y / 5) & 15);
  // The whole page is kept, so a stray pixel far from the figure also counts as a difference.
  std::vector<uint8_t> before(gfx::Page(0), gfx::Page(0) + 640 * 480);
  SetColor(LightMagenta);
  SetWriteMode(XORPut);
  // The background is not redrawn between cases: each relies on the one before having restored it,
  // so one failure can bring down those after it.
  for (auto& c : cases) {
    SetLineStyle(c.style, 0, c.thickness);
    c.draw();
    EXPECT_NE(0, std::memcmp(before.data(), gfx::Page(0), before.size()))
        << c.name << " drew nothing";
    c.draw();
    EXPECT_EQ(0, std::memcmp(before.data(), gfx::Page(0), before.size())) << c.name;
  }
}

// Rounding between two rows or columns, and the phase of the dashes, must not depend on which end
// is given first.
TEST_F(DrawTest, LineAndItsReverseSetTheSamePixels) {
  const int ends[][4] = {
      {0, 0, 17, 5}, {3, 40, 11, 2}, {100, 7, 2, 9}, {5, 5, 5, 30}, {0, 9, 33, 9}};
  for (auto& e : ends) {
    for (int style : {SolidLn, DashedLn}) {
      SetLineStyle(style, 0, NormWidth);
      ClearDevice();
      Line(e[0], e[1], e[2], e[3]);
      // Lit lists pixels by row and then column, so the comparison ignores the order in which they
      // were drawn.
      auto forward = Lit();
      ClearDevice();
      Line(e[2], e[3], e[0], e[1]);
      EXPECT_EQ(Lit(), forward) << e[0] << "," << e[1] << " - " << e[2] << "," << e[3];
    }
  }
}

TEST_F(DrawTest, XorRectangleAndClosedPolygonKeepTheirCorners) {
  SetWriteMode(XORPut);
  Rectangle(10, 10, 20, 15);
  // Two rows of 11 pixels (x 10 to 20) and two columns of 4 (y 11 to 14) make 30. A corner drawn
  // by both of its sides would be XORed back to 0 and drop out of the count.
  EXPECT_EQ(Lit().size(), 2u * 11 + 2u * 4);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{10, 10}, {20, 10}, {10, 15}, {20, 15}})
    EXPECT_EQ(Px(x, y), White);
  ClearDevice();
  // The last point repeats the first, so (50, 50) ends one edge and starts another, yet must be
  // toggled an odd number of times.
  const PointType tri[] = {{50, 50}, {70, 50}, {70, 60}, {50, 50}};
  DrawPoly(4, tri);
  EXPECT_EQ(Px(50, 50), White);
  EXPECT_EQ(Px(70, 50), White);
  EXPECT_EQ(Px(70, 60), White);
}

TEST_F(DrawTest, LineStylesRepeatTheir16BitPattern) {
  struct Case {
    int style;
    uint16_t pattern;
  } cases[] = {{SolidLn, 0xFFFF}, {DottedLn, 0}, {CenterLn, 0}, {DashedLn, 0}, {UserBitLn, 0xA0F1}};
  for (auto c : cases) {
    ClearDevice();
    SetLineStyle(c.style, c.pattern, NormWidth);
    // The table passes 0 for the built-in patterned styles, so the pattern to compare with is read
    // back from the library.
    LineSettingsType ls;
    GetLineSettings(ls);
    EXPECT_EQ(ls.LineStyle, c.style);
    Line(0, 0, 47, 0);
    // Bit 15 is the first pixel, and the pattern starts again at x 16 and 32. 0xA0F1 lights pixels
    // 0, 2, 8 to 11 and 15 of each 16.
    for (int x = 0; x < 48; ++x)
      EXPECT_EQ(Px(x, 0) != 0, ((ls.Pattern >> (15 - x % 16)) & 1) != 0) << x;
  }
  SetLineStyle(SolidLn, 0, 2);
  EXPECT_EQ(GraphResult(), grError) << "thickness is 1 or 3";
}

// Viewport clipping at each edge, with the origin inside, outside or left of the screen.
TEST_F(DrawTest, ViewportsClipAtEveryEdge) {
  struct Case {
    int x1, y1, x2, y2;
  } ports[] = {{100, 100, 199, 149}, {-50, -20, 30, 40}, {600, 440, 700, 500}, {0, 0, 639, 479}};
  for (auto v : ports) {
    SetViewPort(0, 0, 639, 479, true);
    ClearDevice();
    SetViewPort(v.x1, v.y1, v.x2, v.y2, true);
    SetFillStyle(SolidFill, Yellow);
    Bar(-1000, -1000, 1000, 1000);
    SetColor(LightRed);
    Line(-500, 10, 500, 10);
    // Each side lies 3 pixels outside the viewport, so none of this outline may show.
    Rectangle(-3, -3, v.x2 - v.x1 + 3, v.y2 - v.y1 + 3);
    OutTextXY(-4, -4, "Hors");
    PutPixel(-1, -1, 3);
    // The visible part in screen coordinates: the port from (-50, -20) to (30, 40) leaves 0 to 30
    // by 0 to 40.
    const int cx1 = std::max(v.x1, 0), cy1 = std::max(v.y1, 0);
    const int cx2 = std::min(v.x2, 639), cy2 = std::min(v.y2, 479);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= cx1 && x <= cx2 && y >= cy1 && y <= cy2;
        if (!inside) {
          // ASSERT stops at the first stray pixel instead of reporting thousands.
          ASSERT_EQ(Px(x, y), 0) << "viewport " << v.x1 << "," << v.y1 << " at " << x << "," << y;
        }
      }
    EXPECT_EQ(Px(cx1, cy1), Yellow);
    EXPECT_EQ(Px(cx2, cy2), Yellow);
    // Coordinates are relative to the viewport's origin, even one left of or above the screen.
    if (v.y1 + 10 >= 0) {
      EXPECT_EQ(Px(cx1, v.y1 + 10), LightRed);
    }
    // GetPixel is relative to the viewport too: with the origin at (-50, -20) it is asked for (52,
    // 22), which is screen pixel (2, 2).
    EXPECT_EQ(GetPixel(-v.x1 + 2, -v.y1 + 2), Px(2, 2));
  }
}

TEST_F(DrawTest, FillPatternsAlignToTheScreen) {
  SetFillStyle(InterleaveFill, Green);
  Bar(0, 0, 15, 3);
  SetViewPort(3, 1, 100, 100, true);
  Bar(13, 0, 28, 3);  // screen 16..31, 1..4
  SetViewPort(0, 0, 639, 479, true);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 32; ++x) {
      // 0xCC lights columns 0, 1, 4 and 5 of each 8, and 0x33 the others. The second bar starts on
      // screen row 1, so a pattern counted from the bar's own top would begin with 0xCC there and
      // fail.
      const uint8_t row = y % 2 ? 0x33 : 0xCC;
      const int want = (row >> (7 - x % 8)) & 1 ? Green : 0;
      // The second bar leaves row 0 empty from x 16 on, so those pixels are skipped.
      if (x < 16 || y >= 1) {
        EXPECT_EQ(Px(x, y), want) << x << "," << y;
      }
    }
  SetFillStyle(CloseDotFill, Red);
  Bar(40, 0, 47, 7);
  EXPECT_EQ(Px(40, 0), Red);
  EXPECT_EQ(Px(41, 0), 0);
  EXPECT_EQ(Px(42, 2), Red);
  FillSettingsType fs;
  GetFillSettings(fs);
  EXPECT_EQ(fs.Pattern, CloseDotFill);
  EXPECT_EQ(fs.Color, Red);
}

TEST_F(DrawTest, Bar3DFillsAndOutlines) {
  SetFillStyle(SolidFill, Blue);
  SetColor(White);
  // Depth 4 moves the back edges 4 right and 4 up: corner (30, 40) goes to (34, 36), and (10, 20)
  // to (14, 16).
  Bar3D(10, 20, 30, 40, 4, true);
  EXPECT_EQ(Px(20, 30), Blue);
  EXPECT_EQ(Px(10, 20), White);
  EXPECT_EQ(Px(34, 36), White) << "the depth edge";
  EXPECT_EQ(Px(14, 16), White) << "the top";
}

TEST_F(DrawTest, FloodFillFillsTheInsideOfARing) {
  SetColor(LightBlue);
  Circle(100, 100, 30);
  Circle(100, 100, 12);
  SetFillStyle(SolidFill, Yellow);
  FloodFill(100, 80, LightBlue);  // between the two circles
  EXPECT_EQ(Px(100, 80), Yellow);
  // To the right of the hole, while the seed is above it, so the fill must have worked its way
  // round.
  EXPECT_EQ(Px(125, 100), Yellow);
  EXPECT_EQ(Px(100, 100), 0) << "the hole stays";
  EXPECT_EQ(Px(135, 100), 0) << "outside stays";
  EXPECT_EQ(Px(130, 100), LightBlue) << "the border stays";
  // A region that reaches the viewport's edge stops there.
  SetViewPort(200, 200, 260, 240, true);
  SetFillStyle(SolidFill, Cyan);
  // The seed is screen pixel (205, 205). Nothing white surrounds it, so just the viewport's edges
  // can stop the fill.
  FloodFill(5, 5, White);
  SetViewPort(0, 0, 639, 479, true);
  EXPECT_EQ(Px(200, 200), Cyan);
  EXPECT_EQ(Px(260, 240), Cyan);
  EXPECT_EQ(Px(261, 240), 0);
  EXPECT_EQ(Px(199, 200), 0);
}

// Pixels the pattern leaves at 0 still look unfilled, and those it sets to White look like border.
// The fill therefore cannot tell from the screen alone where it has been.
TEST_F(DrawTest, FloodFillWithAPatternEnds) {
  SetColor(White);
  Rectangle(0, 0, 100, 100);
  SetFillStyle(InterleaveFill, White);  // writes the border colour inside the region
  FloodFill(50, 50, White);
  EXPECT_EQ(Px(1, 1), 0);  // interleave row 1 (0x33): pixel 1 is off
  EXPECT_EQ(Px(2, 1), White);
  EXPECT_EQ(Px(101, 50), 0);
}

TEST_F(DrawTest, ArcsRunCounterClockwiseFromThreeOClockAndWrap) {
  struct Case {
    int start, end;
    std::vector<std::pair<int, int>> on, off;
  } cases[] = {
      {0, 90, {{140, 100}, {100, 60}}, {{60, 100}, {100, 140}}},
      {90, 180, {{100, 60}, {60, 100}}, {{140, 100}, {100, 140}}},
      {270, 90, {{140, 100}, {100, 140}, {100, 60}}, {{60, 100}}},  // through 0
      {0, 360, {{140, 100}, {60, 100}, {100, 60}, {100, 140}}, {}},
  };
  // Angles 0, 90, 180 and 270 fall on (140, 100), (100, 60), (60, 100) and (100, 140), as y grows
  // downwards. Both end angles belong to the arc.
  for (auto& c : cases) {
    ClearDevice();
    Arc(100, 100, c.start, c.end, 40);
    for (auto [x, y] : c.on)
      EXPECT_EQ(Px(x, y), White) << c.start << "-" << c.end << " at " << x << "," << y;
    for (auto [x, y] : c.off)
      EXPECT_EQ(Px(x, y), 0) << c.start << "-" << c.end << " at " << x << "," << y;
  }
}

TEST(GraphShapes, EgaCirclesAreCorrectedByTheAspectRatio) {
  Open(EGA, EGAHi);
  uint16_t xa, ya;
  GetAspectRatio(xa, ya);
  EXPECT_LT(xa, ya);
  Circle(100, 100, 40);
  // 40 * xa / ya, where adding half of ya first rounds to the nearest row instead of down.
  const int ry = (40 * xa + ya / 2) / ya;
  EXPECT_EQ(Px(140, 100), White);
  EXPECT_EQ(Px(100, 100 - ry), White);
  EXPECT_EQ(Px(100, 60), 0);
  // Shown at 4:3, an EGA row is 480 / 350 times as tall as a column is wide: a circle of
  // radius 100 must be as tall as it is wide there, to a pixel.
  ClearDevice();
  Circle(320, 175, 100);
  // The first loop climbs from the centre through the blank inside to the ring, the second through
  // the ring to its topmost lit row.
  int top = 175;
  while (top > 0 && Px(320, top - 1) == 0) --top;
  while (top > 0 && Px(320, top - 1) != 0) --top;
  // A radius of 73 rows gives 100.1 and passes, while 72 gives 98.7 and 74 gives 101.5, both too
  // far off.
  EXPECT_NEAR((175 - top) * 480.0 / 350.0, 100.0, 1.0) << "vertical radius " << 175 - top;
  CloseGraph();
}

TEST_F(DrawTest, PieSliceFillsTheSector) {
  SetFillStyle(SolidFill, Red);
  SetColor(White);
  PieSlice(200, 200, 0, 90, 50);
  // 20 right and 20 up lies in the quadrant from 0 to 90 degrees; the next two points mirror it
  // into quadrants that must stay empty.
  EXPECT_EQ(Px(220, 180), Red);
  EXPECT_EQ(Px(180, 180), 0);
  EXPECT_EQ(Px(220, 220), 0);
  EXPECT_EQ(Px(250, 200), White);
  EXPECT_EQ(Px(225, 200), White) << "the radius to the start";
  ClearDevice();
  PieSlice(200, 200, 315, 45, 50);  // wraps through 0
  EXPECT_EQ(Px(230, 200), Red);
  EXPECT_EQ(Px(170, 200), 0);
}

TEST_F(DrawTest, FillPolyFillsAndOutlines) {
  const PointType tri[] = {{10, 10}, {50, 10}, {10, 50}};
  SetFillStyle(SolidFill, Green);
  SetColor(Yellow);
  FillPoly(3, tri);
  // The slanted edge is the line x + y = 60, so (20, 20) is inside, (40, 40) outside and (30, 30)
  // on it.
  EXPECT_EQ(Px(20, 20), Green);
  EXPECT_EQ(Px(40, 40), 0);
  EXPECT_EQ(Px(30, 30), Yellow) << "the closing edge is drawn";
  // The list does not repeat its first point, so FillPoly itself has to join (10, 50) to (10, 10),
  // where this pixel lies.
  EXPECT_EQ(Px(10, 30), Yellow);
}

TEST_F(DrawTest, PixelsAlwaysCopy) {
  SetWriteMode(XORPut);
  PutPixel(5, 5, 9);
  // The second write is what tells copying from XOR: a single one gives 9 on black either way, but
  // 9 ^ 9 would be 0. The two bars below work likewise.
  PutPixel(5, 5, 9);
  EXPECT_EQ(GetPixel(5, 5), 9);
  SetFillStyle(SolidFill, 3);
  Bar(0, 0, 3, 3);
  Bar(0, 0, 3, 3);
  EXPECT_EQ(GetPixel(1, 1), 3);
}

}  // namespace
