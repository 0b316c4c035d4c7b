/*
 * Checks the coordinate plane inside a headless application: its window arithmetic, its labels,
 * its drawing and its answers to commands and the mouse. Each test gets a new application from the
 * fixture, adds a plane and then compares numbers, the log of drawn texts or screen pixels. Many
 * expected values rest on a scale of 20 pixels a unit, with plane pixels counted from the top left
 * corner and world y growing upwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "maths/cartesian_plane.h"
#include "platform/graph/framebuffer.h"
#include "platform/graph/graph.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"

namespace {

class Plane : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::FreshHeadless();
    app = std::make_unique<Application>(VGA);
  }
  void TearDown() override { app.reset(); }
  // Draws in ShadeTable[0] on ShadeTable[15], the two colours the pixel checks look for.
  CartesianPlane* Add(int x, int y, int w, int h) {
    auto* plane = new CartesianPlane(x, y, w, h, ShadeTable[0], ShadeTable[15]);
    app->Insert(plane);
    return plane;
  }
  std::unique_ptr<Application> app;
};

// 640 pixels at 20 a unit are 32 units, hence -16 to 16. The 400 pixels of height are 20 units,
// corrected by the aspect.
TEST_F(Plane, InitCentresTheWindowAndThePen) {
  CartesianPlane* p = Add(0, 0, 640, 400);
  EXPECT_DOUBLE_EQ(p->XMin.Value(), -16);
  EXPECT_DOUBLE_EQ(p->XMax.Value(), 16);
  EXPECT_DOUBLE_EQ(p->YMin.Value(), -10 / p->Aspect.Value());
  EXPECT_DOUBLE_EQ(p->YMax.Value(), 10 / p->Aspect.Value());
  EXPECT_EQ(p->PenX, 320);
  EXPECT_EQ(p->PenY, 200);
  EXPECT_EQ(p->Flags, 0);
  EXPECT_FALSE(p->TickStep > Real(0));
}

TEST_F(Plane, WindowsAndTheirTickSteps) {
  CartesianPlane* p = Add(0, 0, 600, 300);
  // The origin sits at the lower left, so 600 pixels at 20 a unit end at x = 30. A step of 2 is 40
  // pixels wide.
  p->SetOriginAndScale(0, 0, 20);
  EXPECT_DOUBLE_EQ(p->XMax.Value(), 30);
  EXPECT_DOUBLE_EQ(p->ComputeTickStep().Value(), 2);
  p->SetWindow(0, 1000, 0, 500);
  EXPECT_DOUBLE_EQ(p->ComputeTickStep().Value(), 100);
  p->SetWindow(0, 1, 0, 1);  // 600 pixels a unit: 0.1 is 60 pixels
  EXPECT_EQ(p->ComputeTickStep(), Real(0.1));
  // An empty window is refused; a window of no width set by hand still gives a usable step.
  p->SetWindow(5, 5, 0, 1);
  EXPECT_DOUBLE_EQ(p->XMin.Value(), 0);
  // Set directly, because SetWindow would refuse it. The second case puts XMax below XMin.
  p->XMax = p->XMin;
  EXPECT_DOUBLE_EQ(p->ComputeTickStep().Value(), 1);
  p->XMax = -3;
  EXPECT_DOUBLE_EQ(p->ComputeTickStep().Value(), 1);
}

// Far values are held at 32766 either way so that they fit int16_t, with the sign turned over for
// y. 0.025 * 20 is half a pixel and rounds away from zero, to 1 or -1. WorldToPixel answers
// relative to the plane, while ScreenToWorld takes screen positions and so has the plane's 10 and
// 20 added.
TEST_F(Plane, ConversionsNeverFail) {
  CartesianPlane* p = Add(10, 20, 200, 200);
  p->SetOriginAndScale(0, 0, 20);
  struct Case {
    double x, y;
    int px, py;
  } cases[] = {
      {0, 0, 0, 200},          {1, 1, 20, 180},       {1E30, 0, 32766, 200},
      {-1E30, 0, -32766, 200}, {1E38, 0, 32766, 200}, {0, 1E38, 0, -32766},
      {0, -1E38, 0, 32766},    {0.025, 0, 1, 200},    {-0.025, 0, -1, 200},
  };
  for (const Case& c : cases) {
    int16_t px, py;
    p->WorldToPixel(c.x, c.y, px, py);
    EXPECT_EQ(px, c.px) << c.x;
    EXPECT_EQ(py, c.py) << c.y;
  }
  Real x, y;
  p->ScreenToWorld(10 + 30, 20 + 200 - 50, x, y);
  EXPECT_DOUBLE_EQ(x.Value(), 1.5);
  EXPECT_DOUBLE_EQ(y.Value(), 2.5);
}

// The tip shows one decimal more than the labels, except at step 100, where both show none.
TEST_F(Plane, DecimalsOfLabelsAndTip) {
  struct Case {
    double step;
    int label, tip;
  } cases[] = {{1, 0, 1},   {2, 0, 1},   {5, 0, 1},    {10, 0, 1}, {0.1, 1, 2},
               {0.5, 1, 2}, {0.2, 1, 2}, {0.01, 2, 3}, {100, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CartesianPlane::LabelDecimals(c.step), c.label) << c.step;
    EXPECT_EQ(CartesianPlane::TipDecimals(c.step), c.tip) << c.step;
  }
  CartesianPlane* p = Add(0, 0, 200, 200);
  p->SetOriginAndScale(-4, -4, 20);
  p->TickStep = 2;
  // The screen point of (1.5, -2).
  EXPECT_EQ(p->FormatPointAt(110, 160), "(1.5;-2.0)");
}

TEST_F(Plane, AxesOffTheOriginAreLabelledFromTheLowerBound) {
  CartesianPlane* p = Add(20, 20, 200, 200);
  p->SetOriginAndScale(2, -5, 20);  // x 2 .. 12, y -5 .. 5
  p->Flags = pfAxes;
  gfx::ClearTextLog();
  p->Show();
  EXPECT_DOUBLE_EQ(p->TickStep.Value(), 2);
  std::vector<std::string> labels;
  for (const auto& r : gfx::TextLog()) labels.push_back(r.text);
  // The x labels come first and leave out both ends, 2 and 12; the y labels run outwards from 0,
  // first up and then down.
  const std::vector<std::string> want = {"+4", "+6", "+8", "+10", "+2", "+4", "-2", "-4"};
  EXPECT_EQ(labels, want);
  // The y axis lies on the left edge: its pixels run down column 0.
  for (int y = 30; y < 200; y += 20) EXPECT_EQ(uitest::Pixel(20, 20 + y), ShadeTable[0]) << y;
}

// Adding the step over and over would never reach the far bound, or only after some 2E30 rounds.
// Returning from Show and Redraw is the whole check.
TEST_F(Plane, TinyStepsFarFromTheOriginEnd) {
  CartesianPlane* p = Add(0, 0, 300, 200);
  p->SetWindow(1E12, 1E12 + 1, 1E12, 1E12 + 1);
  p->TickStep = 1E-9;  // does not move a value near 1E12 at all
  p->Flags = pfAxes | pfGridDots;
  p->Show();
  p->SetWindow(-1, 1, -1, 1);
  p->TickStep = 1E-30;
  p->Redraw();
  SUCCEED();
}

// The arguments are a, b and c of ax + by + c = 0. The centre is pixel (100, 100), so y = 3 is row
// 40 and x = -2 is column 60. Pixel (100, 150) can only come from the nearly vertical line, and
// (130, 160) lies on none of them.
TEST_F(Plane, LinesByTheirEquation) {
  CartesianPlane* p = Add(0, 0, 200, 200);  // -5 .. 5 both ways, 20 pixels a unit
  p->Show();
  p->BeginPaint();
  p->DrawLineEquation(0, 1, -3);     // y = 3
  p->DrawLineEquation(1, 0, 2);      // x = -2
  p->DrawLineEquation(0, 0, 5);      // no line at all
  p->DrawLineEquation(1, -1, 0);     // y = x
  p->DrawLineEquation(1, 1E-30, 0);  // nearly vertical, ends far outside
  p->EndPaint();
  for (int x = 0; x < 200; x += 13) EXPECT_EQ(uitest::Pixel(x, 40), ShadeTable[0]) << x;
  for (int y = 0; y < 200; y += 13) EXPECT_EQ(uitest::Pixel(60, y), ShadeTable[0]) << y;
  EXPECT_EQ(uitest::Pixel(150, 50), ShadeTable[0]);  // (2.5, 2.5) on y = x
  EXPECT_EQ(uitest::Pixel(100, 150), ShadeTable[0]);
  EXPECT_EQ(uitest::Pixel(130, 160), ShadeTable[15]);
}

TEST_F(Plane, TogglingAxesAndDotsPutsTheScreenBack) {
  CartesianPlane* p = Add(30, 30, 300, 240);
  p->Show();
  const auto before = uitest::Screen();
  for (uint16_t command : {cmToggleAxes, cmToggleGrid}) {
    InputEvent e{};
    e.What = evCommand;
    e.Command = command;
    p->HandleEvent(e);
    EXPECT_EQ(e.What, 0);
    EXPECT_NE(uitest::Screen(), before);
    // The handler cleared What, so it is set again before the same command is sent to undo the
    // first.
    e.What = evCommand;
    p->HandleEvent(e);
    EXPECT_EQ(uitest::Screen(), before);
  }
}

TEST_F(Plane, CoordinateTipFollowsTheRightButton) {
  CartesianPlane* p = Add(100, 100, 200, 200);
  p->Flags = pfCoordinateTip;
  p->TickStep = 1;
  app->Select();
  p->Show();
  const auto before = uitest::Screen();
  // The global mouse position and the event are kept in agreement throughout.
  MouseLastX = 150;
  MouseLastY = 150;
  InputEvent e{};
  e.What = evRightDown;
  e.Right = 1;
  e.X = 150;
  e.Y = 150;
  p->HandleEvent(e);
  EXPECT_EQ(e.What, 0);
  auto* tip = dynamic_cast<CoordinateTip*>(p->First);
  ASSERT_NE(tip, nullptr);
  // The plane's centre is screen point (200, 200), so 150 is 50 pixels or 2.5 units to the left
  // and above.
  EXPECT_EQ(tip->Text, "(-2.5;2.5)");
  EXPECT_NE(uitest::Screen(), before);

  MouseLastX = 298;  // the tip stays inside the plane at its right edge
  MouseLastY = 180;
  e = {};
  e.What = evMouseMove;
  e.Right = 1;
  e.X = 298;
  e.Y = 180;
  p->HandleEvent(e);
  EXPECT_EQ(tip->Text, "(4.9;1.0)");
  // The tip's X counts from the plane's left edge, so 200 is the plane's right edge.
  EXPECT_EQ(tip->X + tip->Width, 200);

  e = {};
  e.What = evRightUp;
  p->HandleEvent(e);
  EXPECT_EQ(p->First, nullptr);
  EXPECT_EQ(uitest::Screen(), before);
}

}  // namespace
