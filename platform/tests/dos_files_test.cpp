/*
 * Runs the DOS file layer against real files in a scratch folder: name lookup, error codes,
 * reading and writing, masks, searches, dates, attributes and paths. The fixture enters a new
 * folder before each test and removes it afterwards, so relative names and exact listings depend
 * on nothing left by another test. Files are mostly made with host calls and host bytes, then
 * looked at through dos:: calls with CP437 names, which puts the translation between the two under
 * test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

#include "platform/cp437.h"
#include "platform/dos/dos.h"

namespace {

// A scratch folder, the current directory for the duration of a test.
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so the array must be writable and is copied to
    // dir_ only afterwards.
    char tmpl[] = "/tmp/quarmelo-dos-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    // Saved before the change of folder, for TearDown to return to.
    ASSERT_EQ(getcwd(old_, sizeof old_), old_);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    // Leaves the folder before deleting it, so the process is never left in a directory that is
    // gone.
    ASSERT_EQ(chdir(old_), 0);
    std::string cmd = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  // The name goes to the host byte for byte, which lets a test create names that are not UTF-8.
  // The stream closes at the end of the statement, so the bytes are there for the next call.
  static void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // Returns at most 256 bytes, enough for the short contents used here. A failed open gives
  // "<closed>", which no test writes to a file, so it cannot pass for content or for an empty
  // file.
  static std::string ReadAll(const std::string& dosName) {
    dos::Handle h = 0;
    if (dos::Open(dosName, dos::kRead, h) != dos::kOk) return "<closed>";
    char buf[256];
    uint32_t got = 0;
    EXPECT_EQ(dos::Read(h, buf, sizeof buf, got), dos::kOk);
    EXPECT_EQ(dos::Close(h), dos::kOk);
    return std::string(buf, got);
  }
  // A set, since the order of a folder's entries is not fixed. Any error ends the loop, so a
  // missing folder gives an empty set just as a mask without matches does; tests that must tell
  // them apart call FindFirst themselves.
  static std::set<std::string> Find(const std::string& mask, uint8_t attr) {
    std::set<std::string> names;
    dos::SearchRec rec;
    for (uint16_t e = dos::FindFirst(mask, attr, rec); e == dos::kOk; e = dos::FindNext(rec))
      names.insert(rec.Name);
    return names;
  }
  std::string dir_;
  char old_[4096];
};

TEST_F(DosFiles, NamesOpenWhateverTheirCaseAndSeparator) {
  ASSERT_EQ(mkdir("Data", 0755), 0);
  Put("Cm2.Air", "cm2");
  Put("Data/EXO1.AIR", "exo1");
  EXPECT_EQ(ReadAll("cm2.air"), "cm2");
  EXPECT_EQ(ReadAll("CM2.AIR"), "cm2");
  EXPECT_EQ(ReadAll("data\\exo1.air"), "exo1");
  // A host path with slashes continued with backslashes: both separators work within one name.
  EXPECT_EQ(ReadAll(dir_ + "\\DATA\\Exo1.Air"), "exo1");
  EXPECT_EQ(ReadAll("C:data/exo1.air"), "exo1");
  EXPECT_TRUE(dos::FileExists("DATA\\EXO1.air"));
  EXPECT_TRUE(dos::DirExists("data"));
  // The folder exists, but not as a file.
  EXPECT_FALSE(dos::FileExists("data"));
}

TEST_F(DosFiles, AccentedNamesFoldToo) {
  Put("ÉCOLE.SCO", "x");  // UTF-8 on the host, code page 437 in the program
  // The two spellings differ in the accented byte, \x82 against \x90, so folding A to Z alone
  // would not find the file.
  EXPECT_EQ(ReadAll("école.sco"_cp), "x");
  EXPECT_EQ(ReadAll("ÉCOLE.SCO"_cp), "x");
  EXPECT_EQ(Find("*.sco", dos::faArchive), std::set<std::string>{"ÉCOLE.SCO"_cp});
}

// Names written by an old disk in Latin-1 (not UTF-8) list under a CP437 name that opens them
// again; bytes with no CP437 form still list apart and open their own file.
TEST_F(DosFiles, Latin1HostNamesListAndOpenAgain) {
  // \xE9 followed by an ASCII letter is not valid UTF-8, so this name cannot be read as such.
  ASSERT_EQ(mkdir("r\xE9sum\xE9s", 0755), 0);  // "résumés" in Latin-1
  Put("\xE9t\xE9.air", "ete");
  Put("r\xE9sum\xE9s/No\xEBl.txt", "noel");
  Put("a\x80.txt", "a80");  // Latin-1 control bytes and letters CP437 lacks
  Put("a\x81.txt", "a81");
  // Begins with the same two bytes as the next name, where \xC3 does start a valid sequence: the
  // two must not be confused.
  Put("a\xC3.txt", "ac3");
  Put("a\xC3\xA9.txt", "utf8");  // valid UTF-8 "aé.txt": as before
  std::set<std::string> listed = Find("*.*", dos::faDirectory);
  EXPECT_TRUE(listed.count("été.air"_cp));
  EXPECT_TRUE(listed.count("résumés"_cp));
  EXPECT_TRUE(listed.count("aé.txt"_cp));
  EXPECT_EQ(Find("*.air", 0), std::set<std::string>{"été.air"_cp});
  EXPECT_EQ(Find("résumés/*.txt"_cp, 0), std::set<std::string>{"Noël.txt"_cp});
  // Each odd byte must list as one character to match the "?", and two names listed alike would
  // merge in the set and give fewer than 4.
  EXPECT_EQ(Find("a?.txt", 0).size(), 4u);  // a80, a81, aC3, aé: four different names

  struct Case {
    std::string name, content;
  } cases[] = {{"été.air"_cp, "ete"},
               {"ÉTÉ.AIR"_cp, "ete"},
               {"résumés/Noël.txt"_cp, "noel"},
               {"RÉSUMÉS\\noël.TXT"_cp, "noel"},
               {"aé.txt"_cp, "utf8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(cp437::ToUtf8(c.name));
    EXPECT_EQ(ReadAll(c.name), c.content);
    EXPECT_TRUE(dos::FileExists(c.name));
  }
  // Every listed name opens the file it was listed for.
  std::set<std::string> contents;
  dos::SearchRec rec;
  for (uint16_t e = dos::FindFirst("a?.txt", 0, rec); e == dos::kOk; e = dos::FindNext(rec)) {
    SCOPED_TRACE(rec.Name);
    EXPECT_TRUE(dos::FileExists(rec.Name));
    uint8_t attr = 0;
    EXPECT_EQ(dos::GetAttr(rec.Name, attr), dos::kOk);
    // The contents tell the files apart: if one listed name opened another's file, a text would be
    // missing from the set.
    contents.insert(ReadAll(rec.Name));
  }
  EXPECT_EQ(contents, (std::set<std::string>{"a80", "a81", "ac3", "utf8"}));
  // Erasing has to find the Latin-1 host name from its CP437 form, as opening does.
  EXPECT_EQ(dos::Erase("été.air"_cp), dos::kOk);
  EXPECT_FALSE(dos::FileExists("été.air"_cp));
}

TEST_F(DosFiles, MissingNamesGiveDosErrors) {
  // Starts at a value other than 0 to show that a failed Open clears the handle.
  dos::Handle h = 7;
  EXPECT_EQ(dos::Open("absent.air", dos::kRead, h), dos::kFileNotFound);
  EXPECT_EQ(h, 0);
  // A missing folder on the way gives another code than a missing file in a folder that exists.
  EXPECT_EQ(dos::Open("nowhere\\absent.air", dos::kRead, h), dos::kPathNotFound);
  // Drive A: has no folder behind it, whereas C: is accepted as the host's own tree.
  EXPECT_EQ(dos::Open("A:\\EXO1.AIR", dos::kRead, h), dos::kPathNotFound);
  EXPECT_EQ(dos::Create("nowhere\\new.sco", h), dos::kPathNotFound);
  uint8_t attr;
  EXPECT_EQ(dos::GetAttr("absent.air", attr), dos::kFileNotFound);
  EXPECT_EQ(dos::Erase("absent.air"), dos::kFileNotFound);
  uint32_t got;
  char c;
  EXPECT_EQ(dos::Read(999, &c, 1, got), dos::kInvalidHandle);
  EXPECT_EQ(dos::Close(999), dos::kInvalidHandle);
}

TEST_F(DosFiles, OnlyRegularFilesOpen) {
  // Opening a FIFO to read normally blocks until a writer comes, so a layer that opened first and
  // checked the type later would hang here.
  ASSERT_EQ(mkfifo("x.air", 0644), 0);
  ASSERT_EQ(mkdir("y.air", 0755), 0);
  dos::Handle h = 0;
  for (auto name : {"x.air", "X.AIR", "y.air"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(dos::Open(name, dos::kRead, h), dos::kFileNotFound);  // and no hang on the FIFO
    EXPECT_EQ(dos::Open(name, dos::kReadWrite, h), dos::kFileNotFound);
    EXPECT_FALSE(dos::FileExists(name));
  }
  // The name is taken by something that cannot be emptied like a file, so Create is denied rather
  // than told that nothing was found.
  EXPECT_EQ(dos::Create("x.air", h), dos::kAccessDenied);
  EXPECT_EQ(dos::Create("y.air", h), dos::kAccessDenied);
  // The FIFO stays out of the list even when all attributes are asked for; the folder is listed.
  EXPECT_EQ(Find("*.air", dos::faAnyFile), std::set<std::string>{"y.air"});
}

TEST_F(DosFiles, ReadWriteSeekTruncate) {
  dos::Handle h = 0;
  ASSERT_EQ(dos::Create("Pupil.sco", h), dos::kOk);
  uint32_t n = 0;
  uint64_t pos = 0;
  ASSERT_EQ(dos::Write(h, "abcdefgh", 8, n), dos::kOk);
  EXPECT_EQ(n, 8u);
  ASSERT_EQ(dos::Seek(h, 3, dos::kFromStart, pos), dos::kOk);
  EXPECT_EQ(pos, 3u);
  // Overwrites in place without moving the tail: "abcdefgh" becomes "abcXYfgh".
  ASSERT_EQ(dos::Write(h, "XY", 2, n), dos::kOk);
  // One back from the end of 8 bytes is position 7; 20 back from there would be -13, which is
  // refused.
  ASSERT_EQ(dos::Seek(h, -1, dos::kFromEnd, pos), dos::kOk);
  EXPECT_EQ(pos, 7u);
  EXPECT_EQ(dos::Seek(h, -20, dos::kFromCurrent, pos), dos::kSeekError);
  ASSERT_EQ(dos::Seek(h, 6, dos::kFromStart, pos), dos::kOk);
  // Cuts at the current position, 6, and leaves "abcXYf".
  ASSERT_EQ(dos::Truncate(h), dos::kOk);
  ASSERT_EQ(dos::Close(h), dos::kOk);
  EXPECT_EQ(ReadAll("PUPIL.SCO"), "abcXYf");

  // Create on an existing name of another case empties that file instead of making a second.
  ASSERT_EQ(dos::Create("PUPIL.SCO", h), dos::kOk);
  ASSERT_EQ(dos::Close(h), dos::kOk);
  EXPECT_EQ(ReadAll("Pupil.sco"), "");
  // The file keeps the name it was first created with.
  EXPECT_EQ(Find("*.*", dos::faArchive), std::set<std::string>{"Pupil.sco"});

  // A read at the end gives 0 bytes and no error; a read-only handle refuses writes.
  ASSERT_EQ(dos::Open("pupil.sco", dos::kRead, h), dos::kOk);
  char c;
  EXPECT_EQ(dos::Read(h, &c, 1, n), dos::kOk);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(dos::Write(h, "z", 1, n), dos::kAccessDenied);
  EXPECT_EQ(dos::Lock(h), dos::kOk);
  EXPECT_EQ(dos::Unlock(h), dos::kOk);
  EXPECT_EQ(dos::Close(h), dos::kOk);
  // The first Close gave the handle up, so a second one is an error and not a silent success.
  EXPECT_EQ(dos::Close(h), dos::kInvalidHandle);
}

// Base and extension are matched apart, without regard to case. "*.*" takes names with no
// extension, a "?" at the end of the base may match nothing ("exo.air"), and a mask with no dot
// wants a name with no extension, so "exo*" refuses "exo1.air". Case folds but accents count:
// "elEVE" is not "Élève".
TEST_F(DosFiles, MasksMatchLikeDos) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  } cases[] = {
      {"exo1.air", "*.AIR", true},      {"EXO1.AIR", "*.air", true},
      {"cm2.Air", "CM2.AIR", true},     {"exo1.air", "*.*", true},
      {"README", "*.*", true},          {"..", "*.*", true},
      {"exo1.air", "EXO?.AIR", true},   {"exo.air", "EXO?.AIR", true},
      {"exo12.air", "EXO?.AIR", false}, {"exo1.air", "*.dat", false},
      {"README", "*.air", false},       {"a.b.air", "*.air", true},
      {"exo1.air", "exo*", false},      {"exo1", "exo*", true},
      {"pupil.sco", "*.SCO", true},     {"Élève.sco", "éLèVE.*", true},
      {"Élève.sco", "elEVE.*", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.mask);
    // Both sides are converted first, so that an accented letter is one byte for the matcher.
    EXPECT_EQ(dos::MatchMask(cp437::FromUtf8(c.name), cp437::FromUtf8(c.mask)), c.match);
  }
}

TEST_F(DosFiles, FindListsFilesAndFoldersByAttribute) {
  ASSERT_EQ(mkdir("sub", 0755), 0);
  ASSERT_EQ(mkdir("sub/inner", 0755), 0);
  Put("EXO1.AIR", "1234");
  Put("exo2.air", "");
  Put("notes.txt", "");
  // A leading dot makes the file hidden: it lists under faAnyFile but not under faArchive or
  // faDirectory.
  Put(".hidden.air", "");
  EXPECT_EQ(Find("*.air", dos::faArchive), (std::set<std::string>{"EXO1.AIR", "exo2.air"}));
  EXPECT_EQ(Find("*.AIR", dos::faAnyFile),
            (std::set<std::string>{"EXO1.AIR", "exo2.air", ".hidden.air"}));
  // Folders only when asked for; "." never, ".." inside a subfolder.
  EXPECT_EQ(Find("*.*", dos::faDirectory),
            (std::set<std::string>{"sub", "EXO1.AIR", "exo2.air", "notes.txt", ".."}));
  // "inner" is there so that the subfolder's list holds more than its parent entry.
  EXPECT_EQ(Find("sub\\*.*", dos::faDirectory), (std::set<std::string>{"..", "inner"}));
  // The root has no parent to go up to.
  EXPECT_EQ(Find("/*.*", dos::faDirectory).count(".."), 0u);

  dos::SearchRec rec;
  ASSERT_EQ(dos::FindFirst("exo1.*", dos::faAnyFile, rec), dos::kOk);
  EXPECT_EQ(rec.Name, "EXO1.AIR");
  EXPECT_EQ(rec.Size, 4u);
  EXPECT_EQ(rec.Attr & dos::faDirectory, 0);
  EXPECT_EQ(dos::FindNext(rec), dos::kNoMoreFiles);
  // An existing folder with no match and a missing folder give different codes.
  EXPECT_EQ(dos::FindFirst("*.xyz", dos::faAnyFile, rec), dos::kNoMoreFiles);
  EXPECT_EQ(dos::FindFirst("nowhere\\*.*", dos::faAnyFile, rec), dos::kPathNotFound);
}

// The date fills the high 16 bits (years since 1980, month, day) and the time the low 16 (hours,
// minutes, seconds halved). 2024 is stored as 44 and 58 seconds as 29; 59 seconds also gives 29,
// so odd seconds are lost. 2107 is the last year that fits, as 127 fills its 7 bits. A date before
// 1980 loses its time of day too: noon in 1970 packs as midnight.
TEST_F(DosFiles, PackedDatesAndFileTimes) {
  struct Case {
    int y, mo, d, h, mi, s;
    uint32_t packed;
  } cases[] = {
      {1980, 1, 1, 0, 0, 0, 0x00210000},
      {2024, 3, 15, 14, 30, 58,
       uint32_t((44 << 9 | 3 << 5 | 15) << 16 | (14 << 11 | 30 << 5 | 29))},
      {2107, 12, 31, 23, 59, 59,
       uint32_t((127 << 9 | 12 << 5 | 31) << 16 | (23 << 11 | 59 << 5 | 29))},
      {1970, 6, 1, 12, 0, 0, 0x00210000},  // before the DOS epoch: its first day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(dos::PackTime(c.y, c.mo, c.d, c.h, c.mi, c.s), c.packed);
  }
  Put("dated.air", "x");
  struct tm tm = {};
  // tm_mon counts from 0, so 8 is September, the month 9 passed to PackTime below. The seconds are
  // even and so survive the halving.
  tm.tm_year = 2023 - 1900, tm.tm_mon = 8, tm.tm_mday = 4, tm.tm_hour = 8, tm.tm_min = 15,
  tm.tm_sec = 42;
  // Lets mktime find out whether summer time applied on that date; a fixed value could shift the
  // hour in some time zones.
  tm.tm_isdst = -1;
  struct utimbuf ut = {mktime(&tm), mktime(&tm)};
  ASSERT_EQ(utime("dated.air", &ut), 0);
  uint32_t want = dos::PackTime(2023, 9, 4, 8, 15, 42), packed = 0;
  EXPECT_EQ(dos::GetTime("DATED.AIR", packed), dos::kOk);
  EXPECT_EQ(packed, want);
  dos::Handle h = 0;
  ASSERT_EQ(dos::Open("dated.air", dos::kRead, h), dos::kOk);
  // The name, the open handle and the search record must report the same stamp.
  EXPECT_EQ(dos::GetFileTime(h, packed), dos::kOk);
  EXPECT_EQ(packed, want);
  dos::Close(h);
  dos::SearchRec rec;
  ASSERT_EQ(dos::FindFirst("dated.air", dos::faArchive, rec), dos::kOk);
  EXPECT_EQ(rec.Time, want);
}

TEST_F(DosFiles, AttributesAndErase) {
  Put("ro.sco", "x");
  ASSERT_EQ(chmod("ro.sco", 0444), 0);
  ASSERT_EQ(mkdir("dir", 0755), 0);
  uint8_t attr = 0;
  ASSERT_EQ(dos::GetAttr("dir", attr), dos::kOk);
  // Equality, not a bit test: a folder carries no archive bit.
  EXPECT_EQ(attr, dos::faDirectory);
  if (geteuid() != 0) {  // root writes anything
    ASSERT_EQ(dos::GetAttr("RO.SCO", attr), dos::kOk);
    EXPECT_EQ(attr, dos::faArchive | dos::faReadOnly);
    dos::Handle h;
    EXPECT_EQ(dos::Open("ro.sco", dos::kReadWrite, h), dos::kAccessDenied);
  }
  // Erase is for files; even an empty folder is refused.
  EXPECT_EQ(dos::Erase("dir"), dos::kAccessDenied);
  // The read-only mode does not stop this: on Unix, removing a name depends on the folder's
  // permissions, not the file's.
  EXPECT_EQ(dos::Erase("RO.SCO"), dos::kOk);
  EXPECT_FALSE(dos::FileExists("ro.sco"));
}

// Paths are resolved as text: "data" does not exist in this folder, yet "data\..\.\exo1.air"
// reduces to the file beside it. A final separator is kept, "C:" alone means the current folder,
// and ".." at the root stays there.
TEST_F(DosFiles, FullPathsAndTheProgramsOwn) {
  std::string cwd = dos::CurrentDir();
  EXPECT_EQ(cwd, dir_ + "/");
  struct Case {
    std::string in, out;
  } cases[] = {
      {"exo1.air", cwd + "exo1.air"},
      {"data\\..\\.\\exo1.air", cwd + "exo1.air"},
      {"\\suite\\data\\", "/suite/data/"},
      {"C:\\suite\\..\\x.sco", "/x.sco"},
      {"C:", cwd},
      {"/..", "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(dos::FullPath(c.in), c.out);
  }
  std::string self = dos::ProgramPath();
  EXPECT_EQ(self.front(), '/');
  // Ties the test to the name of the test program: renaming that target means changing this
  // string.
  EXPECT_NE(self.find("platform_tests"), std::string::npos);
}

}  // namespace
