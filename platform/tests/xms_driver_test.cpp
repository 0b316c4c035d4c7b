/*
 * Drives the extended memory driver through its register interface, as a program would: a function
 * number, DX and BX going in, AX and the other registers coming out. One test follows a block from
 * allocation through copies both ways to its release; the other provokes the error codes. Each
 * test starts from a total of 64 KB.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/bios/xms.h"

namespace {

struct Xms : ::testing::Test {
  void SetUp() override { xms::SetTotalKB(64); }
  xms::Registers Call(uint8_t f, uint16_t dx = 0, uint16_t bx = 0,
                      const xms::MoveRecord* m = nullptr) {
    xms::Registers r{0, bx, dx, 0, 0};
    xms::Call(f, r, m);
    return r;
  }
  // AX 0 means failure, with the code in the low byte of BX; any other AX gives 0 here.
  static uint8_t Err(const xms::Registers& r) { return r.AX ? 0 : uint8_t(r.BX & 0xFF); }
};

TEST_F(Xms, AllocateMoveAndFree) {
  ASSERT_TRUE(xms::DriverPresent());
  xms::Registers q = Call(0x08);
  EXPECT_EQ(q.AX, 64);
  EXPECT_EQ(q.DX, 64);
  xms::Registers a = Call(0x09, 2);
  ASSERT_EQ(a.AX, 1);
  uint16_t h = a.DX;
  EXPECT_EQ(Call(0x08).DX, 62);

  char in[6] = "hello", out[6] = {};
  // Handle 0 stands for ordinary memory, its offset being a plain address. The 6 bytes end exactly
  // at the block's limit: 2042 + 6 = 2048, or 2 KB.
  xms::MoveRecord to{6, 0, uint64_t(uintptr_t(in)), h, 2042};
  EXPECT_EQ(Err(Call(0x0B, 0, 0, &to)), 0);
  xms::MoveRecord back{6, h, 2042, 0, uint64_t(uintptr_t(out))};
  EXPECT_EQ(Err(Call(0x0B, 0, 0, &back)), 0);
  EXPECT_STREQ(out, "hello");

  EXPECT_EQ(Call(0x0E, h).DX, 2);
  EXPECT_EQ(Call(0x0A, h).AX, 1);
  EXPECT_EQ(Call(0x08).DX, 64);
}

TEST_F(Xms, ErrorsCarryTheDriversCodes) {
  uint16_t h = Call(0x09, 1).DX;
  char buf[8];
  struct Case {
    xms::MoveRecord m;
    uint8_t code;
  } cases[] = {
      {{3, 0, uint64_t(uintptr_t(buf)), h, 0}, 0xA7},     // odd length
      {{2, 0, uint64_t(uintptr_t(buf)), 99, 0}, 0xA5},    // no such destination
      {{2, 99, 0, 0, uint64_t(uintptr_t(buf))}, 0xA3},    // no such source
      {{2, h, 1025, 0, uint64_t(uintptr_t(buf))}, 0xA4},  // source offset past the block
      {{2, 0, uint64_t(uintptr_t(buf)), h, 1025}, 0xA6},  // destination offset past it
      {{4, 0, uint64_t(uintptr_t(buf)), h, 1022}, 0xA7},  // runs over the end
  };
  // The block h holds 1024 bytes, so offset 1025 is outside it, while 1022 + 4 = 1026 starts
  // inside and runs over.
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    EXPECT_EQ(Err(Call(0x0B, 0, 0, &c.m)), c.code);
  }
  EXPECT_EQ(Err(Call(0x09, 100)), 0xA0);  // more than there is
  EXPECT_EQ(Err(Call(0x0A, 99)), 0xA2);
  EXPECT_EQ(Err(Call(0x77)), 0x80);
  EXPECT_EQ(Call(0x0A, h).AX, 1);
  xms::SetTotalKB(0);
  EXPECT_EQ(Err(Call(0x08)), 0xA0);
}

}  // namespace
