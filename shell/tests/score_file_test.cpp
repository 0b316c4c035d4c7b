/*
 * Checks the score file format and its routines from raw bytes up to whole folders. The encoders
 * and the create and write routines must reproduce fixture files byte for byte, and the readers
 * must give back the values listed in the helpers below. Tests that touch files first make a
 * ScratchDir, because the routines take a pupil's code and work in the current directory. The
 * expected sizes come from one layout: a 53-byte pupil record, then results of 22 bytes each,
 * found by exercise and program name together.
 */
#include "shell/score_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/cp437.h"
#include "shell/tests/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// What the Free Pascal program make_score_files.pas wrote into both fixtures.
PupilRecord FixturePupil() {
  // The accented names go through _cp so that they compare equal to the file's single-byte text;
  // plain ASCII needs no conversion.
  return {"Dupont-Lefèvre"_cp, "Zoé"_cp, "CM2 B"};
}
std::vector<ScoreRecord> FixtureRecords() {
  // The rows cover the edges of the format: two keys that differ only in case, names that fill all
  // 8 characters, an empty name, the largest 16-bit count and a negative score. Their order
  // matters, since tests compare by index.
  return {{"CM2", "AIRE", 3, 85},
          {"cm2", "AIRE", 1, 40},
          {"NIVEAU 7", "VUZIVORE", 12, 100},
          {"", "PORTES", 32767, -2}};
}

std::vector<uint8_t> Fixture(const char* name) {
  return ScratchDir::Read(fs::path(QUARMELO_FIXTURES) / name);
}

void ExpectSame(const ScoreRecord& a, const ScoreRecord& b) {
  EXPECT_EQ(a.ExerciseName, b.ExerciseName);
  EXPECT_EQ(a.ProgramName, b.ProgramName);
  EXPECT_EQ(a.Tries, b.Tries);
  EXPECT_EQ(a.Score, b.Score);
}

// ReadScoreRecord takes its key from the same record it fills, so a lookup starts from the two
// names with zero results.
ScoreRecord Key(const std::string& exercise, const std::string& program) {
  return {exercise, program, 0, 0};
}

}  // namespace

TEST(ScoreFileBytes, EncodingMatchesFreePascalPackedRecords) {
  std::vector<uint8_t> bytes(kPupilRecordSize);
  EncodePupilRecord(FixturePupil(), bytes.data());
  for (const ScoreRecord& r : FixtureRecords()) {
    uint8_t block[kScoreRecordSize];
    EncodeScoreRecord(r, block);
    bytes.insert(bytes.end(), block, block + kScoreRecordSize);
  }
  EXPECT_EQ(bytes, Fixture("fpc_clean.sco"));
}

TEST(ScoreFileBytes, FilesWrittenByTheRoutinesMatchFreePascal) {
  ScratchDir dir;
  ASSERT_TRUE(CreateScoreFile("ZOE", FixturePupil()));
  // The four keys differ, so each write appends and the file keeps the fixture's order.
  for (const ScoreRecord& r : FixtureRecords()) ASSERT_EQ(WriteScoreRecord("ZOE", r), 0);
  EXPECT_EQ(ScratchDir::Read("ZOE.sco"), Fixture("fpc_clean.sco"));
}

TEST(ScoreFileBytes, ReaderIgnoresBytesBehindTheLengths) {
  ScratchDir dir;
  fs::copy_file(fs::path(QUARMELO_FIXTURES) / "fpc_filler.sco", "ZOE.sco");
  PupilRecord pupil;
  std::vector<ScoreRecord> all;
  ASSERT_TRUE(ReadAllScoreRecords("ZOE", pupil, all));
  EXPECT_EQ(pupil.LastName, FixturePupil().LastName);
  EXPECT_EQ(pupil.FirstName, FixturePupil().FirstName);
  EXPECT_EQ(pupil.SchoolClass, "CM2 B");
  ASSERT_EQ(all.size(), 4u);
  for (size_t i = 0; i < all.size(); ++i) ExpectSame(all[i], FixtureRecords()[i]);

  // Keys are exact strings: CM2 and cm2 are two results.
  for (const ScoreRecord& want : FixtureRecords()) {
    ScoreRecord rec = Key(want.ExerciseName, want.ProgramName);
    PupilRecord p;
    ReadScoreRecord("ZOE", rec, p);
    ExpectSame(rec, want);
  }
  ScoreRecord missing = Key("Cm2", "AIRE");
  // Nonzero values beforehand show that a failed lookup really resets both numbers instead of
  // leaving them as they were.
  missing.Tries = missing.Score = 9;
  PupilRecord p;
  ReadScoreRecord("ZOE", missing, p);
  ExpectSame(missing, Key("Cm2", "AIRE"));
}

TEST(ScoreFileBytes, FieldsAreCutAndLengthsClamped) {
  uint8_t block[kScoreRecordSize];
  EncodeScoreRecord({"TRES LONG NOM", "ZUZEDORUD", 1, 2}, block);
  ScoreRecord back = DecodeScoreRecord(block);
  EXPECT_EQ(back.ExerciseName, "TRES LON");
  EXPECT_EQ(back.ProgramName, "ZUZEDORU");
  // The wanted key is cut to 8 characters like the stored one, so an overlong name still finds its
  // own result.
  EXPECT_TRUE(BlockHasKey(block, {"TRES LONG NOM", "ZUZEDORUD", 0, 0}));

  // A length byte beyond its field: shown clamped, and never the key it seems to hold.
  block[0] = 200;
  EXPECT_EQ(DecodeScoreRecord(block).ExerciseName, "TRES LON");
  EXPECT_FALSE(BlockHasKey(block, {"TRES LON", "ZUZEDORU", 0, 0}));

  uint8_t pupil[kPupilRecordSize] = {};
  pupil[0] = 255;
  // Offset 42 is the length byte of the class: two names of 1 + 20 bytes come before it. Its 11 is
  // clamped to 10, as the 255 at offset 0 is to 20.
  pupil[42] = 11;
  PupilRecord p = DecodePupilRecord(pupil);
  EXPECT_EQ(p.LastName.size(), 20u);
  EXPECT_EQ(p.SchoolClass.size(), 10u);
}

TEST(ScoreFileRoutines, CreateWriteAndOverwrite) {
  ScratchDir dir;
  ASSERT_TRUE(CreateScoreFile("ZOE", {"Martin", "Zoe", "CM2"}));
  EXPECT_EQ(fs::file_size("ZOE.sco"), 53u);

  ScoreRecord rec = Key("CM2", "AIRE");
  PupilRecord pupil;
  ReadScoreRecord("ZOE", rec, pupil);
  EXPECT_EQ(pupil.LastName, "Martin");
  ExpectSame(rec, Key("CM2", "AIRE"));

  EXPECT_EQ(WriteScoreRecord("ZOE", {"CM2", "AIRE", 1, 70}), 0);
  // 53 + 22 = 75. The same key then overwrites in place, while "cm2" is a new key and brings the
  // file to 97.
  EXPECT_EQ(fs::file_size("ZOE.sco"), 75u);
  EXPECT_EQ(WriteScoreRecord("ZOE", {"CM2", "AIRE", 2, 90}), 0);
  EXPECT_EQ(fs::file_size("ZOE.sco"), 75u);
  EXPECT_EQ(WriteScoreRecord("ZOE", {"cm2", "AIRE", 1, 10}), 0);
  EXPECT_EQ(fs::file_size("ZOE.sco"), 97u);
  ReadScoreRecord("ZOE", rec, pupil);
  ExpectSame(rec, {"CM2", "AIRE", 2, 90});

  // Creating again empties the file down to the new pupil record.
  ASSERT_TRUE(CreateScoreFile("ZOE", {"Petit", "Zoe", "CE1"}));
  EXPECT_EQ(fs::file_size("ZOE.sco"), 53u);
  ReadPupilRecord("ZOE", pupil);
  EXPECT_EQ(pupil.LastName, "Petit");
}

TEST(ScoreFileRoutines, MissingFileChangesNothing) {
  ScratchDir dir;
  PupilRecord pupil{"x", "y", "z"};
  ReadPupilRecord("ZOE", pupil);
  EXPECT_EQ(pupil.LastName + pupil.FirstName + pupil.SchoolClass, "");
  ScoreRecord rec{"CM2", "AIRE", 4, 5};
  PupilRecord kept{"x", "y", "z"};
  ReadScoreRecord("ZOE", rec, kept);
  EXPECT_EQ(rec.Tries + rec.Score, 0);
  // Without a file the two readers differ: ReadPupilRecord blanks the pupil, but ReadScoreRecord
  // only zeroes the result and leaves the caller's pupil alone.
  EXPECT_EQ(kept.LastName, "x");
  EXPECT_EQ(WriteScoreRecord("ZOE", {"CM2", "AIRE", 1, 50}), 2);
  EXPECT_TRUE(dir.Entries() == std::vector<std::string>{"cwd"});
}

TEST(ScoreFileRoutines, LongCodeNamesTheFileByItsFirstEightCharacters) {
  ScratchDir dir;
  ASSERT_TRUE(CreateScoreFile("ABCDEFGHIJKL", {"A", "B", "C"}));
  EXPECT_TRUE(fs::exists("ABCDEFGH.sco"));
  // Another code with the same first eight characters reaches the same file.
  EXPECT_TRUE(ScoreFileExists("ABCDEFGHXYZ"));
  EXPECT_EQ(WriteScoreRecord("ABCDEFGHIJKL", {"CM2", "AIRE", 1, 50}), 0);
  EXPECT_EQ(fs::file_size("ABCDEFGH.sco"), 75u);
}

TEST(ScoreFileRoutines, NamesResolveCaseInsensitivelyAndAlike) {
  ScratchDir dir;
  std::vector<uint8_t> dos = Fixture("fpc_clean.sco");
  ScratchDir::Write("ZOE.SCO", dos);
  EXPECT_TRUE(ScoreFileExists("ZOE"));
  EXPECT_TRUE(ScoreFileExists("zoe"));
  EXPECT_EQ(WriteScoreRecord("zoe", {"CM2", "AIRE", 4, 90}), 0);
  ScoreRecord rec = Key("CM2", "AIRE");
  PupilRecord pupil;
  ReadScoreRecord("Zoe", rec, pupil);
  ExpectSame(rec, {"CM2", "AIRE", 4, 90});
  EXPECT_EQ(fs::file_size("ZOE.SCO"), dos.size());
  // The write through "zoe" must land in the existing ZOE.SCO; on a case-sensitive file system a
  // second file would show up here.
  EXPECT_TRUE(dir.Entries() == (std::vector<std::string>{"cwd", "cwd/ZOE.SCO"}));
}

TEST(ScoreFileRoutines, OnlyRegularFilesOfAWholePupilRecordCount) {
  ScratchDir dir;
  fs::create_directory("ZOE.sco");
  EXPECT_FALSE(ScoreFileExists("ZOE"));
  EXPECT_FALSE(CreateScoreFile("ZOE", {"A", "B", "C"}));
  // Opening a FIFO to read normally blocks until a writer comes, so a check that did this would
  // hang instead of answering false.
  ASSERT_EQ(mkfifo("ABEL.sco", 0644), 0);
  EXPECT_FALSE(ScoreFileExists("ABEL"));

  // Shorter than a pupil record: no result, treated as missing, and left alone by writes.
  ScratchDir::Write("LEA.sco", {3, 'L', 'e', 'a'});
  EXPECT_FALSE(ScoreFileExists("LEA"));
  PupilRecord pupil{"x", "y", "z"};
  ReadPupilRecord("LEA", pupil);
  EXPECT_EQ(pupil.LastName, "");
  // A file too short for a pupil gets the same code, 2, as a missing one.
  EXPECT_EQ(WriteScoreRecord("LEA", {"CM2", "AIRE", 1, 50}), 2);
  EXPECT_EQ(fs::file_size("LEA.sco"), 4u);
  // Registration writes it anew.
  ASSERT_TRUE(CreateScoreFile("LEA", {"Lea", "B", "C"}));
  EXPECT_TRUE(ScoreFileExists("LEA"));
}

TEST(ScoreFileRoutines, TornLastRecordIsCoveredByTheNextAppend) {
  ScratchDir dir;
  std::vector<uint8_t> bytes = Fixture("fpc_clean.sco");  // 53 + 4 * 22
  bytes.resize(bytes.size() - 17);                        // result 4 torn: 5 bytes left
  ScratchDir::Write("ZOE.sco", bytes);

  PupilRecord pupil;
  std::vector<ScoreRecord> all;
  ASSERT_TRUE(ReadAllScoreRecords("ZOE", pupil, all));
  EXPECT_EQ(all.size(), 3u);
  ScoreRecord torn = Key("", "PORTES");
  ReadScoreRecord("ZOE", torn, pupil);
  EXPECT_EQ(torn.Tries, 0);

  EXPECT_EQ(WriteScoreRecord("ZOE", {"CM1", "AIRE", 1, 60}), 0);
  // The 124 bytes left are 53 + 3 * 22 + 5. The new result must start at 119, over the torn bytes,
  // which gives 141; starting at 124 would put it out of step with the 22-byte records.
  EXPECT_EQ(fs::file_size("ZOE.sco"), 53u + 4 * 22);
  ASSERT_TRUE(ReadAllScoreRecords("ZOE", pupil, all));
  ASSERT_EQ(all.size(), 4u);
  ExpectSame(all[2], FixtureRecords()[2]);
  ExpectSame(all[3], {"CM1", "AIRE", 1, 60});
}

TEST(ScoreFileRoutines, UpdateReadsAndWritesUnderOneLock) {
  ScratchDir dir;
  ASSERT_TRUE(CreateScoreFile("ZOE", {"A", "B", "C"}));
  // Two programs of the same pupil adding tries at once: none may be lost.
  constexpr int kRounds = 150;
  auto run = [] {
    for (int i = 0; i < kRounds; ++i) {
      // The new count is computed inside the callback from the stored one. With a separate read
      // and write, both processes could read 7 and both store 8, losing a try.
      UpdateScoreRecord("ZOE", Key("CM2", "AIRE"), [](const ScoreRecord& stored) {
        ScoreRecord out = stored;
        out.Tries = int16_t(stored.Tries + 1);
        return out;
      });
    }
  };
  pid_t a = fork();
  if (a == 0) {
    run();
    // _exit runs no destructors and no later tests, so the child leaves the scratch folder to the
    // parent.
    _exit(0);
  }
  run();
  int status = 0;
  // The total is complete only once the child has ended, so the wait comes before the read.
  waitpid(a, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ScoreRecord rec = Key("CM2", "AIRE");
  PupilRecord pupil;
  ReadScoreRecord("ZOE", rec, pupil);
  EXPECT_EQ(rec.Tries, 2 * kRounds);
  // One result only: had both processes found no record and each appended its own, the size would
  // be 97.
  EXPECT_EQ(fs::file_size("ZOE.sco"), 75u);
}

TEST(PupilCodes, PlainDosNamesOnly) {
  for (std::string good : {"ZOE", "a1", "ABCDEFGH", "!#$%&'()", "-@^_`{}~", "7"})
    EXPECT_TRUE(ValidPupilCode(good)) << good;
  // The explicit length keeps the zero byte inside "a\0b"; as a plain C string it would end after
  // "a", which is a valid code.
  for (const std::string& bad : std::vector<std::string>{
           "", "../x", "a/b", "..\\x", "a b", "x.y", "ABCDEFGHI", "a:b", "*", "a?", "/tmp/x",
           "tab\t", std::string("\x01", 1), std::string("a\0b", 3), "\x7F", "é"_cp, "Zoé"_cp})
    EXPECT_FALSE(ValidPupilCode(bad)) << bad;
  // PlainCodeText judges the characters and not the length: these twelve pass, while
  // ValidPupilCode refuses nine.
  EXPECT_TRUE(PlainCodeText("ABCDEFGHIJKL"));
  EXPECT_FALSE(PlainCodeText("ZOE/../../x"));
}

TEST(PupilCodes, HostileCodesCreateNothingAnywhere) {
  ScratchDir dir;
  std::string absolute = (dir.Outer() / "abs").string();
  for (const std::string& bad :
       std::vector<std::string>{"../x", "a/b", "..\\x", "a b", "é"_cp, absolute, "..", "."}) {
    EXPECT_FALSE(CreateScoreFile(bad, {"A", "B", "C"})) << bad;
    EXPECT_NE(WriteScoreRecord(bad, {"CM2", "AIRE", 1, 50}), 0) << bad;
    EXPECT_FALSE(ScoreFileExists(bad)) << bad;
  }
  // Entries lists from the folder above the current one, so a file made by "../x" would show too.
  EXPECT_TRUE(dir.Entries() == std::vector<std::string>{"cwd"});
}

TEST(CodeList, SortedCodesOfTheScoreFilesHere) {
  ScratchDir dir;
  EXPECT_TRUE(ScoreFileCodes().empty());
  ASSERT_TRUE(CreateScoreFile("ZOE", {"A", "B", "C"}));
  ASSERT_TRUE(CreateScoreFile("ABEL", {"A", "B", "C"}));
  ScratchDir::Write("MAX.SCO", Fixture("fpc_clean.sco"));
  ScratchDir::Write("lea.sco", Fixture("fpc_clean.sco"));
  ScratchDir::Write("SHORT.sco", {1, 2, 3});
  ScratchDir::Write("a b.sco", Fixture("fpc_clean.sco"));
  ScratchDir::Write("notes.txt", Fixture("fpc_clean.sco"));
  fs::create_directory("DIR.sco");
  // The order is by byte value, so lowercase "lea" follows "ZOE", and codes keep the case of their
  // file names. Left out are the 3-byte file, the name with a space, the other extension and the
  // directory.
  EXPECT_TRUE(ScoreFileCodes() == (std::vector<std::string>{"ABEL", "MAX", "ZOE", "lea"}));
}
