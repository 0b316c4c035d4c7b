/*
 * Plays both sides of the mouse driver: the Host calls act as the real mouse, and the other calls
 * are what a program makes. Button changes are queued with the position where they happened, and
 * each GetState takes one off until none is left. The driver's state is shared by the tests, so
 * SetUp lets the buttons go and resets it first.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/bios/mouse.h"

namespace {

class MouseDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadless().SetGuard(false);
    mousedrv::SetPresent(true);
    mousedrv::HostButton(0, false);
    mousedrv::HostButton(1, false);
    // Reset answers 2 with a mouse and 0 without; a failure here also skips the test's body.
    ASSERT_EQ(mousedrv::Reset(), 2);
  }
  // Not a mere look: like any GetState, it uses up a queued change.
  static int Buttons() {
    int b, x, y;
    mousedrv::GetState(b, x, y);
    return b;
  }
};

TEST_F(MouseDriver, AQuickClickBetweenTwoPollsArrives) {
  mousedrv::HostMove(10, 20);
  mousedrv::HostButton(0, true);
  mousedrv::HostMove(30, 40);
  mousedrv::HostButton(0, false);
  mousedrv::HostButton(1, true);
  int b, x, y;
  mousedrv::GetState(b, x, y);  // the press, where it happened
  EXPECT_EQ(b, 1);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
  mousedrv::GetState(b, x, y);  // the release
  EXPECT_EQ(b, 0);
  EXPECT_EQ(x, 30);
  mousedrv::GetState(b, x, y);
  EXPECT_EQ(b, 2);
  mousedrv::GetState(b, x, y);  // nothing new: the state as it is
  EXPECT_EQ(b, 2);
  mousedrv::HostButton(1, true);  // no change, nothing queued
  EXPECT_EQ(Buttons(), 2);
}

TEST_F(MouseDriver, ShowHideCounterAndConditionalRegion) {
  EXPECT_FALSE(mousedrv::Visible());  // hidden after a reset
  mousedrv::Show();
  EXPECT_TRUE(mousedrv::Visible());
  mousedrv::Show();  // never above 0
  // One Hide is enough after two Shows because the second did not count; a counter that had risen
  // to 1 would leave the pointer visible.
  mousedrv::Hide();
  EXPECT_FALSE(mousedrv::Visible());
  mousedrv::Show();
  EXPECT_TRUE(mousedrv::Visible());

  mousedrv::SetPos(50, 50);
  mousedrv::SetHideRegion(40, 40, 60, 60);
  EXPECT_FALSE(mousedrv::Visible());
  mousedrv::HostMove(100, 100);
  EXPECT_TRUE(mousedrv::Visible());  // hidden only while inside
  mousedrv::HostMove(45, 59);
  EXPECT_FALSE(mousedrv::Visible());
  mousedrv::Show();  // ends the region
  EXPECT_TRUE(mousedrv::Visible());
  EXPECT_TRUE(mousedrv::CurrentPointer().visible);
}

TEST_F(MouseDriver, RangePositionShapeAndPage) {
  mousedrv::SetRangeX(0, 639);
  mousedrv::SetRangeY(0, 349);
  mousedrv::HostMove(700, 400);
  mousedrv::Pointer p = mousedrv::CurrentPointer();
  EXPECT_EQ(p.x, 639);
  EXPECT_EQ(p.y, 349);
  // The bounds are swapped to 10..100, and the pointer at 639 is pulled to 100 at once, without a
  // move.
  mousedrv::SetRangeX(100, 10);  // given the wrong way round
  EXPECT_EQ(mousedrv::CurrentPointer().x, 100);
  mousedrv::SetPos(-5, 10);
  EXPECT_EQ(mousedrv::CurrentPointer().x, 10);

  uint16_t masks[32];
  // i * 257 puts i in both bytes, so the masks all differ and the last, 1F1Fh, still fits 16 bits.
  for (int i = 0; i < 32; ++i) masks[i] = uint16_t(i * 257);
  mousedrv::SetCursor(7, 8, masks);
  mousedrv::SetPage(1);
  p = mousedrv::CurrentPointer();
  EXPECT_EQ(p.hotX, 7);
  EXPECT_EQ(p.hotY, 8);
  EXPECT_EQ(p.masks[31], 31 * 257);
  EXPECT_EQ(p.page, 1);
}

TEST_F(MouseDriver, WithoutAMouseNothingHappens) {
  mousedrv::SetPresent(false);
  EXPECT_EQ(mousedrv::Reset(), 0);
  mousedrv::HostButton(0, true);
  mousedrv::Show();
  int b = 9, x = 9, y = 9;
  mousedrv::GetState(b, x, y);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(mousedrv::Visible());
  mousedrv::SetPresent(true);
}

}  // namespace
