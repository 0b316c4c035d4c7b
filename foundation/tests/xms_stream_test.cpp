/*
 * Checks a stream that loads a file into a block of simulated extended memory, and the driver
 * calls below it. The block is a whole number of kilobytes and larger than the file, so the end of
 * the data and the end of the block are separate limits with different outcomes. The fixture sets
 * the memory size and resets the driver before a test, which makes the free amount predictable.
 * Errors may come from DOS, the driver or the stream, and the tests tell them apart by code and
 * text.
 */
#include "foundation/xms_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/cp437.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class Xms : public ::testing::Test {
 protected:
  TempFolder temp;
  const fs::path& dir = temp.Path();
  void SetUp() override {
    platform::UseHeadless();
    xms::SetTotalKB(1024);
    ResetXmsDriver();
  }
  std::string File(size_t size) {
    // The size is part of the name, so files of different sizes do not overwrite one another.
    std::string path = (dir / ("f" + std::to_string(size))).string();
    std::vector<char> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 7 + 1);
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(size));
    return path;
  }
};

// The block takes size / 1024 + 1 kilobytes: 1023 bytes need 1, while 1024 already need 2 and 5000
// need 5.
TEST_F(Xms, TheBlockHoldsTheFileAndOneKilobyteMore) {
  struct Case {
    size_t size;
    uint16_t kb;
  } cases[] = {{0, 1}, {1023, 1}, {1024, 2}, {5000, 5}};
  for (const Case& c : cases) {
    XmsStream s(File(c.size));
    ASSERT_TRUE(s.OK()) << c.size << " " << s.ErrorText();
    EXPECT_EQ(s.SizeKB, c.kb) << c.size;
    EXPECT_EQ(s.GetSize(), int32_t(c.size));
    EXPECT_EQ(s.GetPos(), 0);
  }
  // The streams of the loop have been destroyed by now, so this also proves that the destructor
  // gives its block back.
  EXPECT_EQ(XmsFreeKB(), 1024);  // every block went back to the driver
}

TEST_F(Xms, AnOddReadCopiesExactlyTheBytesAsked) {
  XmsStream s(File(1023));  // an odd size: the last byte is an odd one too
  // The driver moves even lengths, so a read of 5 needs special care with its last byte. The
  // marker 0xEE in b[5] shows whether a sixth byte was written.
  uint8_t b[6] = {0, 0, 0, 0, 0, 0xEE};
  s.Read(b, 5);
  EXPECT_TRUE(s.OK());
  EXPECT_EQ(s.GetPos(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b[i], uint8_t(i * 7 + 1)) << i;
  EXPECT_EQ(b[5], 0xEE);
  s.Seek(1020);
  uint8_t tail[4] = {0xEE, 0xEE, 0xEE, 0xEE};
  s.Read(tail, 4);  // three bytes left, then zeros
  EXPECT_EQ(tail[0], uint8_t(1020 * 7 + 1));
  EXPECT_EQ(tail[2], uint8_t(1022 * 7 + 1));
  EXPECT_EQ(tail[3], 0);
  EXPECT_TRUE(s.OK());
  // The position is now at the end of the data, and a read that can deliver nothing is an error,
  // unlike the partial one before.
  s.Read(tail, 1);
  EXPECT_EQ(s.Status, stReadError);
}

TEST_F(Xms, OddWritesKeepTheNeighbouringByte) {
  XmsStream s(File(10));
  uint8_t one = 0xAB;
  // Offset 3 is the second byte of an even pair, so bytes 2 and 4 show that neither neighbour was
  // disturbed.
  s.Seek(3);
  s.Write(&one, 1);
  s.Seek(0);
  uint8_t b[5];
  s.Read(b, 5);
  EXPECT_EQ(b[2], uint8_t(2 * 7 + 1));
  EXPECT_EQ(b[3], 0xAB);
  EXPECT_EQ(b[4], uint8_t(4 * 7 + 1));
  // The file has 10 bytes, yet this seek is allowed because the limit is the block. Writing there
  // raises the size to 1024.
  s.Seek(1023);  // the very last byte of the block
  s.Write(&one, 1);
  EXPECT_TRUE(s.OK());
  EXPECT_EQ(s.GetSize(), 1024);
  s.Truncate();
  EXPECT_EQ(s.GetSize(), 1024);
}

TEST_F(Xms, SeekingToTheBlockEndIsAnXmsError) {
  XmsStream s(File(100));
  s.Seek(-4);
  EXPECT_EQ(s.GetPos(), 0);
  // A file of 100 bytes gets a block of 1024, so 1023 is the last position that can be sought.
  // Negative positions are clamped to 0, but this one fails.
  s.Seek(1024);
  EXPECT_EQ(s.Status, stError);
  EXPECT_EQ(s.ErrorText(), "Erreur XMS. Longueur invalide pour fonction Move."_cp);
}

TEST_F(Xms, WithoutEnoughExtendedMemoryTheStreamFailsAtOpening) {
  xms::SetTotalKB(1);
  // This file needs a block of 2 KB where 1 KB exists in all, so opening fails and later reads
  // leave the buffer alone.
  XmsStream s(File(1024));
  EXPECT_EQ(s.Status, stInitError);
  EXPECT_EQ(s.ErrorInfo, eiNoXms);
  EXPECT_EQ(s.ErrorText(), "Erreur à l'initialisation. "_cp);
  uint8_t b[2] = {7, 7};
  s.Read(b, 2);
  EXPECT_EQ(b[0], 7);  // nothing happens after the failure
}

// The file is the cause here, so the code is the DOS one for a missing file, and no block is held.
TEST_F(Xms, AMissingFilePassesTheDosCodeOn) {
  XmsStream s((dir / "absent").string());
  EXPECT_EQ(s.Status, stInitError);
  EXPECT_EQ(s.ErrorInfo, 2);
  EXPECT_EQ(s.XmsHandle, 0);
}

TEST(XmsTexts, CodesAndTheirTexts) {
  EXPECT_EQ(XmsErrorText(0xA7), "Longueur invalide pour fonction Move."_cp);
  EXPECT_EQ(XmsErrorText(0x8F), "Erreur irratrapable."_cp);
  EXPECT_EQ(XmsErrorText(0xB2), "Adresse du segment UMB invalide."_cp);
  EXPECT_EQ(XmsErrorText(0x00), "");
  // 0xB9 has no text, and an unknown code gives an empty string just as 0x00 does.
  EXPECT_EQ(XmsErrorText(0xA9 + 0x10), "");
}

TEST(XmsCalls, DriverErrorsAreKeptOnlyFromFailedCalls) {
  platform::UseHeadless();
  xms::SetTotalKB(64);
  ASSERT_TRUE(XmsPresent());
  // One kilobyte more than the total is refused; a handle of 0 means failure and XmsError says
  // why.
  uint16_t h = XmsAlloc(65);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(XmsError, 0xA0);
  h = XmsAlloc(4);
  EXPECT_NE(h, 0);
  // A successful call resets XmsError to 0, so a code must be read before the next call.
  EXPECT_EQ(XmsError, 0);
  XmsFree(h);
  // The handle is already free here, and the repeated call is what sets the error checked below.
  XmsFree(h);
  EXPECT_EQ(XmsError, 0xA2);
}

}  // namespace
