#include <gtest/gtest.h>

#include <memory>

#include "platform/graph/graph.h"
#include "programs/aire/area_problem_view.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"

namespace {

class Figure : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::FreshHeadless();
    app = std::make_unique<Application>(VGA);
    AreaProblem p;
    p.Area = 12;
    // The third vertex lacks its x: it is skipped, the fourth and fifth are kept.
    p.Vertices = ParseVertices("(1,1)(5,1)(3)(5,4)(1,4)");
    view = new AreaProblemView(10, 10, 450, 320, 10, p, 3);
    app->Insert(view);
    app->Select();
    view->Select();
    view->Show();
  }
  void TearDown() override { app.reset(); }
  // The screen pixel of a plane point of the figure (origin at its bottom-left corner).
  static int At(double x, double y) {
    return uitest::Pixel(22 + int(x * 20), 42 + 256 - int(y * 20));
  }
  void Mouse(uint16_t what, int x, int y) {
    InputEvent e = uitest::LeftButtonEvent(what, x, y);
    app->HandleEvent(e);
    EXPECT_EQ(e.What, 0);
  }
  std::unique_ptr<Application> app;
  AreaProblemView* view;
};

TEST_F(Figure, PolygonOnTheGrid) {
  EXPECT_EQ(At(3, 1), ShadeTable[3]);    // bottom side
  EXPECT_EQ(At(5, 2.5), ShadeTable[3]);  // right side, vertex 2 to vertex 4
  EXPECT_EQ(At(3, 4), ShadeTable[3]);    // top side
  EXPECT_EQ(At(1, 2.5), ShadeTable[3]);  // back to vertex 1
  EXPECT_EQ(At(8, 6.5), ShadeTable[7]);  // a grid line x = 8
  EXPECT_EQ(At(8.5, 6.5), ShadeTable[15]);
  EXPECT_EQ(At(3.5, 2.5), ShadeTable[15]);  // inside
  uitest::ExpectGolden("aire-exercise");
}

TEST_F(Figure, PencilScribblesInBlueInsideTheFigureOnly) {
  Mouse(evLeftDown, 22 + 150, 42 + 50);
  Mouse(evMouseDrag, 22 + 190, 42 + 50);
  EXPECT_EQ(uitest::Pixel(22 + 150, 42 + 50), Blue);
  EXPECT_EQ(uitest::Pixel(22 + 170, 42 + 50), Blue);
  // A drag out of the figure draws nothing there; the verification button is left alone.
  InputEvent e{};
  e.What = evMouseDrag;
  e.Left = 1;
  e.X = 22 + 300;
  e.Y = 42 + 50;
  app->HandleEvent(e);
  EXPECT_NE(uitest::Pixel(22 + 300, 42 + 50), Blue);
  EXPECT_EQ(view->Points, 10);
  // Drawing the figure again wipes the marks.
  view->Figure->Redraw();
  EXPECT_EQ(uitest::Pixel(22 + 170, 42 + 50), ShadeTable[15]);
}

}  // namespace
