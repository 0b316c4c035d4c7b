// The answers of every flat, the plans that carry their measures, and the fields of a step.
#include "programs/zezuviro/tiling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/graph/graph.h"
#include "programs/zezuviro/tiling_step_view.h"
#include "programs/zezuviro/zezuviro_app.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/key_codes.h"
#include "ui/pcx.h"

// Checks all 40 flats against a count made another way: packs come from quotient plus remainder
// here, while PacksFor uses one shifted division.
TEST(Tiling, EveryPlanAndRoomCountAgainstAPlainCount) {
  for (int plan = 1; plan <= 10; ++plan) {
    for (int16_t rooms = 3; rooms <= 6; ++rooms) {
      SCOPED_TRACE(testing::Message() << "plan " << plan << ", " << rooms << " rooms");
      const Plan& m = PlanNumber(plan);
      Tiling t = ComputeTiling(m, rooms);
      int flat = 0, roomPacks = 0;
      for (int i = 0; i < rooms; ++i) {
        int surface = m[size_t(2 * i)] * m[size_t(2 * i + 1)];
        int tiles = surface * 4 * 4;  // four tiles of 25 cm to a metre, both ways
        int packs = tiles / 25 + (tiles % 25 != 0);
        EXPECT_EQ(t.Steps[size_t(i)].Surface, surface);
        EXPECT_EQ(t.Steps[size_t(i)].Tiles, tiles);
        EXPECT_EQ(t.Steps[size_t(i)].Packs, packs);
        flat += surface;
        roomPacks += packs;
      }
      const StepResult& whole = t.Steps[size_t(rooms)];
      EXPECT_EQ(whole.Surface, flat);
      EXPECT_EQ(whole.Tiles, flat * 16);
      EXPECT_EQ(whole.Packs, flat * 16 / 25 + (flat * 16 % 25 != 0));
      // The saving is the packs bought room by room less those for the whole flat. It cannot be
      // negative, because rounding up once never gives more than rounding up each part.
      EXPECT_EQ(t.Steps[size_t(rooms + 1)].Packs, roomPacks - whole.Packs);
      EXPECT_GE(t.Steps[size_t(rooms + 1)].Packs, 0);
    }
  }
}

// Plan 7 with three rooms measures 5 x 4, 3 x 4 and 4 x 2. The rooms need 13 + 8 + 6 = 27 packs
// and the flat 26, so one pack is saved.
TEST(Tiling, TheBookCases) {
  Tiling t = ComputeTiling(PlanNumber(7), 3);
  const int want[4][3] = {{20, 320, 13}, {12, 192, 8}, {8, 128, 6}, {40, 640, 26}};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(t.Steps[size_t(s)].Surface, want[s][0]) << s;
    EXPECT_EQ(t.Steps[size_t(s)].Tiles, want[s][1]) << s;
    EXPECT_EQ(t.Steps[size_t(s)].Packs, want[s][2]) << s;
  }
  EXPECT_EQ(t.Steps[4].Packs, 1);
  // A room of 8 x 6: 768 tiles are 30 packs and 18 tiles.
  Tiling one = ComputeTiling(PlanNumber(1), 3);
  EXPECT_EQ(one.Steps[0].Surface, 48);
  EXPECT_EQ(one.Steps[0].Tiles, 768);
  EXPECT_EQ(one.Steps[0].Packs, 31);
  // A flat can save nothing: rooms of 56, 42 and 35 square metres need 36 + 27 + 23 = 86 packs,
  // and the whole 133 square metres also need 86.
  EXPECT_EQ(ComputeTiling(PlanNumber(5), 3).Steps[4].Packs, 0);
}

TEST(Tiling, AFaultlessRunScoresByTheRoomCount) {
  const int want[] = {103, 99, 102, 100};
  for (int16_t rooms = 3; rooms <= 6; ++rooms) {
    int steps = rooms + 2, total = 0;
    // This repeats the points formula of TilingStepView's constructor. With 3 rooms there are 5
    // steps of 20 points plus one for each of the 3 odd steps, 103; with 4 rooms, 6 steps of 16
    // plus 3 give 99.
    for (int s = 1; s <= steps; ++s) total += s % 2 + 100 / steps;
    EXPECT_EQ(total, want[rooms - 3]) << rooms;
  }
}

// Every measure written on its plan stands on free space: no wall pixel under or around its
// text, whichever of the ten plans gives the numbers. (Right of the plan's 150 columns lies
// the cyan screen; the picture's last byte is written whole, so two black columns follow it.)
TEST(Plans, MeasuresNeverTouchAWall) {
  uitest::FreshHeadless();
  Application app(VGA);
  for (int16_t rooms = 3; rooms <= 6; ++rooms) {
    SCOPED_TRACE(rooms);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    // A cyan ground, as in the application, leaves the picture as the source of the black pixels
    // counted below.
    SetFillStyle(SolidFill, Cyan);
    Bar(0, 0, GetMaxX(), GetMaxY());
    std::string picture = std::string(QUARMELO_BIN_DIR) + "/c" + std::to_string(rooms - 2) + ".pcx";
    // The picture goes where ZezuviroApp::Draw puts it, since the label positions are screen
    // coordinates and not offsets into the plan.
    ASSERT_EQ(LoadPcx(picture, 480, 100, 150, 150, 0, false, false), 0) << picture;
    int walls = 0;
    for (int y = 100; y < 250; ++y)
      for (int x = 480; x < 630; ++x) walls += uitest::Pixel(x, y) == Black;
    // Without this count, a picture with no black in it would let every measure pass.
    EXPECT_GT(walls, 500) << "the plan is drawn";
    for (int plan = 1; plan <= 10; ++plan) {
      for (const MeasureLabel& m : kMeasureLabels) {
        // The application leaves out measures of rooms beyond the flat, so their places may hold
        // walls.
        if (rooms < m.FromRooms) continue;
        // The width depends on the number: a 10 takes more room than a 7, which is why all ten
        // plans are tried. The box tested has a margin of one pixel and stops at column 629, the
        // plan's last.
        int w = TextWidth(std::to_string(PlanNumber(plan)[size_t(m.Measure - 1)]));
        for (int y = m.Y - 1; y <= m.Y + 8; ++y)
          for (int x = m.X - 1; x <= std::min(m.X + w, 629); ++x)
            ASSERT_NE(uitest::Pixel(x, y), Black)
                << "plan " << plan << ", measure " << m.Measure << " at " << x << "," << y;
      }
    }
  }
}

// Gives each test its own headless application, with real step views to receive keys.
class Step : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::FreshHeadless();
    app = std::make_unique<Application>(VGA);
  }
  TilingStepView* Make(int16_t step, int16_t count, StepResult expected) {
    auto* view = new TilingStepView(0, 0, 448, 224, step, count, expected);
    app->Insert(view);
    // Both the application and the view are selected, because NumberField translates Enter only
    // while it is in the focus chain.
    app->Select();
    view->Select();
    view->Show();
    return view;
  }
  static void Key(View* v, uint16_t key) {
    InputEvent e{};
    e.What = evKeyDown;
    e.KeyCode = key;
    // The key goes straight to the view without passing through the event queue, so its effect can
    // be checked on the next line.
    v->HandleEvent(e);
  }
  static void Type(View* v, const std::string& text) {
    // The cast to uint8_t keeps a character above 127 from being sign-extended into a different
    // 16-bit key code.
    for (char c : text) Key(v, uint8_t(c));
  }
  std::unique_ptr<Application> app;
};

TEST_F(Step, FieldsTakeNumbersAndEnterMovesOn) {
  TilingStepView* v = Make(1, 5, {20, 320, 13});
  Type(v, "2a0,.");
  EXPECT_EQ(v->Field(1)->Text, "20,.") << "letters are refused";
  Key(v, kb::Enter);
  EXPECT_EQ(v->FocusedChild(), v->Field(2)) << "Enter in the surface goes to the tiles";
  Key(v, kb::Enter);
  EXPECT_EQ(v->FocusedChild(), v->Field(3));
  // Moving between fields costs nothing: step 1 of 5 still has its full 21 points.
  EXPECT_EQ(v->Points, 1 + 100 / 5);
}

// Zero as the wanted result means all fields are right. Leading zeros are accepted, but "20.0"
// fails because it is not read as a whole number, and when several fields could be wrong the
// lowest one is reported.
TEST_F(Step, TheFirstWrongField) {
  struct Row {
    const char* surface;
    const char* tiles;
    const char* packs;
    int wrong;
  } rows[] = {
      {"20", "320", "13", 0},   {"20", "32", "13", 2}, {"12,0", "320", "13", 1},
      {"20.0", "320", "13", 1}, {"20", "320", "", 3},  {"", "320", "13", 1},
      {"020", "0320", "13", 0},
  };
  for (const Row& r : rows) {
    TilingStepView* v = Make(1, 5, {20, 320, 13});
    v->Field(1)->SetText(r.surface);
    v->Field(2)->SetText(r.tiles);
    v->Field(3)->SetText(r.packs);
    EXPECT_EQ(FindWrongField(*v), r.wrong) << r.surface << " " << r.tiles << " " << r.packs;
    delete v;
  }
}

TEST_F(Step, TheSavingStepHasOneField) {
  TilingStepView* v = Make(5, 5, {0, 0, 1});
  ASSERT_NE(v->Field(1), nullptr);
  // Field counts the fields present, so the saving step's only field is number 1 although its
  // Index is 3.
  EXPECT_EQ(v->Field(2), nullptr);
  EXPECT_EQ(FindWrongField(*v), 1) << "an empty field is no answer";
  v->Field(1)->SetText("2");
  // This field is compared with Packs. The Surface and Tiles of this step are both 0 and play no
  // part.
  EXPECT_EQ(FindWrongField(*v), 1);
  v->Field(1)->SetText("1");
  EXPECT_EQ(FindWrongField(*v), 0);
  // Nothing saved: 0 must be written, not left blank.
  TilingStepView* none = Make(5, 5, {0, 0, 0});
  EXPECT_EQ(FindWrongField(*none), 1);
  none->Field(1)->SetText("0");
  EXPECT_EQ(FindWrongField(*none), 0);
}
