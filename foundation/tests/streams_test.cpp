/*
 * Checks file streams, buffered streams and the copying and error rules they share, using real
 * temporary files and a counting stream in memory. A buffered stream owns its source and works
 * through a window of fixed size, so the counts show when the source is really touched. Errors are
 * sticky: the first one stays, and a stream that failed at opening ignores later reads. Buffered
 * writes reach the file for certain once the stream is gone, so a test that reads the file back
 * ends the stream's scope first.
 */
#include "foundation/streams.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/cp437.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A stream over bytes in memory that counts what is asked of it.
class MemoryStream : public StreamBase {
 public:
  explicit MemoryStream(std::vector<uint8_t> bytes) : data(std::move(bytes)) {}
  int32_t GetPos() override { return pos; }
  int32_t GetSize() override { return int32_t(data.size()); }
  void Seek(int32_t p) override {
    ++seeks;
    // Clamping keeps pos within the data, so the subtraction of pos in Read cannot wrap around.
    pos = std::clamp<int32_t>(p, 0, int32_t(data.size()));
  }
  void Read(void* buffer, uint16_t count) override {
    ++reads;
    // The call is counted but neither the buffer nor the position changes, as the error replaces
    // the transfer.
    if (failReads) return Error(stReadError, 30);
    // A read past the end is shortened without an error, and the rest of the caller's buffer is
    // left alone. Zero filling is thus the work of the stream on top.
    size_t n = std::min<size_t>(count, data.size() - pos);
    std::memcpy(buffer, data.data() + pos, n);
    pos += int32_t(n);
  }
  void Write(const void* buffer, uint16_t count) override {
    writes.push_back(count);
    const uint8_t* b = static_cast<const uint8_t*>(buffer);
    // The data grows to the end of the write before the copy, since std::copy does not extend a
    // vector.
    if (size_t(pos) + count > data.size()) data.resize(pos + count);
    std::copy(b, b + count, data.begin() + pos);
    pos += count;
  }
  void Truncate() override { data.resize(pos); }
  std::vector<uint8_t> data;
  int32_t pos = 0;
  int reads = 0, seeks = 0;
  bool failReads = false;
  std::vector<uint16_t> writes;
};

// Byte i holds i + 1, so the value tells the offset; beyond 255 it wraps around.
std::vector<uint8_t> Bytes(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i + 1);
  return v;
}

class Streams : public ::testing::Test {
 protected:
  TempFolder temp;
  // This must stay below temp, because members are initialised in order of declaration and this
  // one calls temp.Path().
  const fs::path& dir = temp.Path();
  void SetUp() override { platform::UseHeadless(); }
  std::string File(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = (dir / name).string();
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
};

TEST_F(Streams, AMissingFileFailsAtOpeningWithItsText) {
  DosFileStream s((dir / "absent.pcx").string(), DosFileStream::OpenRead);
  EXPECT_FALSE(s.OK());
  EXPECT_EQ(s.Status, stInitError);
  // The code is the DOS one for a missing file, and the text joins the status part with the text
  // for that code. With no open file the handle is 0 and the position -1.
  EXPECT_EQ(s.ErrorInfo, 2);
  EXPECT_EQ(s.Handle, 0);
  EXPECT_EQ(s.ErrorText(), "Erreur à l'initialisation. Fichier non trouvé."_cp);
  EXPECT_EQ(s.GetPos(), -1);
  EXPECT_EQ(s.GetSize(), 0);
  uint8_t b[4] = {9, 9, 9, 9};
  s.Read(b, 4);  // does nothing once failed
  EXPECT_EQ(b[0], 9);
  EXPECT_EQ(s.Status, stInitError);
}

// The name and extension are stored apart, with the dot in the extension, and both in capitals
// even though the file on disk has mixed case.
TEST_F(Streams, TheFileNameIsSplitInCapitals) {
  DosFileStream s(File("Exo.Pcx", Bytes(3)), DosFileStream::OpenRead);
  ASSERT_TRUE(s.OK());
  EXPECT_EQ(s.Name, "EXO");
  EXPECT_EQ(s.Ext, ".PCX");
  EXPECT_EQ(s.Dir.back(), '/');
  EXPECT_EQ(s.GetSize(), 3);
  EXPECT_EQ(s.GetPos(), 0);  // sizing moves back where it was
}

TEST_F(Streams, BufferedReadsOfATenByteFileEndWithZerosAndThenAStatus) {
  auto file = std::make_unique<DosFileStream>(File("ten.bin", Bytes(10)), DosFileStream::OpenRead);
  BufferedStream s(std::move(file), 16384);
  uint8_t b[4];
  s.Read(b, 4);
  s.Read(b, 4);
  EXPECT_EQ(b[0], 5);
  // Filling with 0xEE tells bytes that were set to zero from bytes that were never written.
  std::memset(b, 0xEE, 4);
  s.Read(b, 4);  // the last two bytes, then nothing from beyond
  EXPECT_TRUE(s.OK());
  EXPECT_EQ(b[0], 9);
  EXPECT_EQ(b[1], 10);
  EXPECT_EQ(b[2], 0);
  EXPECT_EQ(b[3], 0);
  // Three reads of 4 asked for 12 bytes, but the position stops at the size, 10. A partial read is
  // still a success; the next one finds nothing and sets the status.
  EXPECT_EQ(s.GetPos(), 10);
  std::memset(b, 0xEE, 4);
  s.Read(b, 4);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[3], 0);
  EXPECT_FALSE(s.OK());
  EXPECT_EQ(s.ErrorText(), "Erreur en cours d'utilisation. Sortie des limites. "_cp);
}

TEST_F(Streams, SeekingBackInsideTheWindowLeavesTheSourceAlone) {
  auto mem = std::make_unique<MemoryStream>(Bytes(100));
  // The buffered stream takes ownership, so this plain pointer is kept to read the counters and is
  // valid while s lives.
  MemoryStream* source = mem.get();
  BufferedStream s(std::move(mem), 32);
  uint8_t b[8];
  s.Read(b, 8);
  s.Read(b, 8);
  int reads = source->reads, seeks = source->seeks;
  // The 32-byte window still covers offset 3, so the byte comes from memory and both counters
  // stand still.
  s.Seek(3);
  s.Read(b, 1);
  EXPECT_EQ(b[0], 4);
  EXPECT_EQ(source->reads, reads);
  EXPECT_EQ(source->seeks, seeks);
  s.Seek(50);  // outside: a new window
  s.Read(b, 1);
  EXPECT_EQ(b[0], 51);
  // A new window begins at the requested position itself, not at a multiple of the buffer size.
  EXPECT_EQ(s.BufStart, 50u);
  EXPECT_GT(source->reads, reads);
}

// Positions before the start go to 0 and those past the end go to the size, on file and buffered
// streams alike, and the buffered stream's status stays good.
TEST_F(Streams, SeeksAreClampedToTheStream) {
  struct Case {
    int32_t pos, at;
  } cases[] = {{-5, 0}, {4, 4}, {10, 10}, {1000, 10}};
  for (const Case& c : cases) {
    DosFileStream f(File("clamp.bin", Bytes(10)), DosFileStream::OpenRead);
    f.Seek(c.pos);
    EXPECT_EQ(f.GetPos(), c.at) << c.pos;
    BufferedStream b(std::make_unique<MemoryStream>(Bytes(10)), 4);
    b.Seek(c.pos);
    EXPECT_EQ(b.GetPos(), c.at) << c.pos;
    EXPECT_TRUE(b.OK());
  }
}

// A single transfer has to fit the buffer: 17 bytes against 16 is an error, even though the source
// holds 100.
TEST_F(Streams, TransfersLargerThanTheBufferAreRefused) {
  BufferedStream s(std::make_unique<MemoryStream>(Bytes(100)), 16);
  uint8_t b[17] = {};
  s.Read(b, 17);
  EXPECT_EQ(s.Status, stError);
  EXPECT_EQ(s.ErrorInfo, eiOutOfBounds);
  EXPECT_EQ(s.ErrorText(), "Erreur générale. Sortie des limites. "_cp);
}

TEST_F(Streams, BufferedWritesReachTheFileAndTruncateCutsIt) {
  std::string path = File("out.bin", Bytes(40));
  {
    auto file = std::make_unique<DosFileStream>(path, DosFileStream::OpenReadWrite);
    ASSERT_TRUE(file->OK());
    BufferedStream s(std::move(file), 8);
    uint8_t b[6] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    s.Seek(2);
    // The first write fills offsets 2 to 7 and the second 8 to 13. Together they are 12 bytes,
    // more than the buffer of 8.
    s.Write(b, 6);
    s.Write(b, 6);  // does not fit: the window goes back first
    EXPECT_EQ(s.GetPos(), 14);
    EXPECT_EQ(s.GetSize(), 40);
    // Truncate cuts at the current position, so the seek decides the new size of 20.
    s.Seek(20);
    s.Truncate();
    EXPECT_EQ(s.GetPos(), 20);
    EXPECT_TRUE(s.OK());
  }
  // The block above has ended, so the streams are destroyed and the file can be read with
  // everything written.
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> got((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(got.size(), 20u);
  EXPECT_EQ(got[1], 2);
  EXPECT_EQ(got[2], 0xA0);
  EXPECT_EQ(got[13], 0xA5);
  // Offset 14 lies just behind the second write and keeps its original value.
  EXPECT_EQ(got[14], 15);
}

TEST_F(Streams, CopyFromRunsInChunksOf2048) {
  MemoryStream source(Bytes(6000));
  MemoryStream dest({});
  source.Seek(1000);  // 5000 bytes remain
  dest.CopyFrom(source, 9000);
  // The 9000 bytes asked for are limited to the 5000 left: 2048 + 2048 + 904.
  EXPECT_EQ(dest.writes, (std::vector<uint16_t>{2048, 2048, 904}));
  EXPECT_EQ(dest.data[0], uint8_t(1001));
  EXPECT_TRUE(dest.OK());

  MemoryStream bad(Bytes(100));
  bad.failReads = true;
  MemoryStream into({});
  into.CopyFrom(bad, 100);
  // A failing source passes its status and code on to the destination, where the caller of
  // CopyFrom can find them.
  EXPECT_EQ(into.Status, stReadError);
  EXPECT_EQ(into.ErrorInfo, 30);
}

// The second call changes neither the status nor the code, so the cause of a failure is not hidden
// by what follows from it.
TEST_F(Streams, OnlyTheFirstErrorIsKept) {
  StreamBase s;
  s.Error(stReadError, 30);
  s.Error(stError, eiNoMemory);
  EXPECT_EQ(s.Status, stReadError);
  EXPECT_EQ(s.ErrorInfo, 30);
}

// Codes without a text give an empty string instead of a substitute message.
TEST(DosErrors, TextsOfTheCodes) {
  struct Case {
    uint16_t code;
    const char* text;
  } cases[] = {{2, "Fichier non trouvé."},
               {5, "Accès refusé."},
               {14, ""},
               {16, "Tentative de destruction du répertoire courant."},
               {31, "Erreur liée au matériel."},
               {32, ""},
               {4095, ""}};
  for (const Case& c : cases) EXPECT_EQ(DosErrorText(c.code), cp437::FromUtf8(c.text)) << c.code;
}

}  // namespace
