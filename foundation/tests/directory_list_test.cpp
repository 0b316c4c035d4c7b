/*
 * Checks how a directory list splits a path into folder and mask, which entries it takes, how it
 * orders them and what it does on failure. The fixture builds a small tree in a fresh temporary
 * folder, and the tests compare exact names, counts and status codes against it. Counts follow
 * from that tree: folders and ".." are listed whatever the mask says, and the mask filters files
 * alone. The heap's failure counter and the process's current folder are shared state, so a test
 * that changes one puts it back before its checks.
 */
#include "foundation/directory_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "foundation/heap.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"

namespace {

namespace fs = std::filesystem;

// Entries are numbered from 1 to Count() inclusive, which is why the loop does not start at 0.
std::vector<std::string> Names(const DirectoryList& l) {
  std::vector<std::string> v;
  for (int i = 1; i <= l.Count(); ++i) v.push_back(l.Entry(i)->Name);
  return v;
}

class DirectoryListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/quarmelo-dirlist-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    // GetDir is compared with this string as text, so it must be a full path ending in exactly one
    // separator.
    dir = dos::FullPath(name);
    if (dir.back() != '/') dir += '/';
    // The sizes differ so that an entry can be recognised by its size, and the mixed case makes
    // byte order differ from alphabetical order.
    File("b.air", 12);
    File("EXO1.AIR", 3);
    File("a.air", 0);
    File("Zed.air", 7);
    File("notes.txt", 1);
    fs::create_directory(dir + "zeta");
    fs::create_directory(dir + "Alpha");
    File("Alpha/dedans.air", 1);
  }
  void TearDown() override { fs::remove_all(dir); }
  void File(const std::string& name, size_t size) {
    std::ofstream(dir + name, std::ios::binary) << std::string(size, 'x');
  }
  std::string dir;  // with its separator
};

TEST_F(DirectoryListTest, FoldersFirstThenTheFilesOfTheMaskInByteOrder) {
  DirectoryList l(dir + "*.air");
  EXPECT_TRUE(l.OK());
  EXPECT_EQ(l.GetDir(), dir);
  EXPECT_EQ(l.GetMask(), "*.air");
  // Seven entries: "..", two folders and four .air files. In byte order capitals come before small
  // letters, so "Zed.air" precedes "a.air". The mask matches "EXO1.AIR" too, as case does not
  // count there.
  EXPECT_EQ(Names(l), (std::vector<std::string>{"..", "Alpha", "zeta", "EXO1.AIR", "Zed.air",
                                                "a.air", "b.air"}));
  EXPECT_TRUE(l.Entry(1)->Attr & dos::faDirectory);
  EXPECT_FALSE(l.Entry(7)->Attr & dos::faDirectory);
  EXPECT_EQ(l.Entry(7)->Size, 12u);
  EXPECT_NE(l.Entry(7)->Time, 0u);
  // Both neighbours of the valid range 1 to 7 give nullptr rather than an error.
  EXPECT_EQ(l.Entry(0), nullptr);
  EXPECT_EQ(l.Entry(8), nullptr);
}

TEST_F(DirectoryListTest, ThePathGivesTheFolderAndTheMask) {
  struct Case {
    std::string path, dir, mask;
    int count;
  };
  // The count includes "..". For "*.txt" that makes "..", Alpha, zeta and notes.txt, hence 4; the
  // empty folder zeta gives 1.
  const Case cases[] = {
      {dir + "Alpha", dir + "Alpha/", "*.*", 2},  // a folder without its separator
      {dir + "Alpha/", dir + "Alpha/", "*.*", 2},
      {dir + "Alpha/../zeta/.", dir + "zeta/", "*.*", 1},
      {dir + "*.txt", dir, "*.txt", 4},
      {dir + "notes", dir, "notes.*", 4},                   // no extension: any extension
      {dir + ".air", dir, "*.air", 7},                      // no name: any name
      {dir + "absent/*.air", dir + "absent/", "*.air", 0},  // nothing found, no error
  };
  for (const Case& c : cases) {
    DirectoryList l(c.path);
    EXPECT_TRUE(l.OK()) << c.path;
    EXPECT_EQ(l.GetDir(), c.dir) << c.path;
    EXPECT_EQ(l.GetMask(), c.mask) << c.path;
    EXPECT_EQ(l.Count(), c.count) << c.path;
  }
}

TEST_F(DirectoryListTest, ARelativePathStartsAtTheCurrentFolder) {
  // The current folder belongs to the whole process, so it is restored before the checks. Both
  // lists are built while it is changed, because a relative path is resolved at construction.
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  DirectoryList l("Alpha");
  // A drive and its colon alone: the current folder of the one drive there is, any file.
  DirectoryList drive("C:");
  fs::current_path(old);
  EXPECT_EQ(l.GetDir(), dir + "Alpha/");
  EXPECT_EQ(Names(l), (std::vector<std::string>{"..", "dedans.air"}));
  EXPECT_EQ(drive.GetDir(), dir);
  EXPECT_EQ(drive.GetMask(), "*.*");
  // With "*.*" the five files join "..", Alpha and zeta, which makes 8.
  EXPECT_EQ(drive.Count(), 8);
}

TEST_F(DirectoryListTest, ChangeDirListsAnotherFolderWithTheSameMask) {
  DirectoryList l(dir + "*.air");
  l.ChangeDir(dir + "Alpha/");
  EXPECT_TRUE(l.OK());
  EXPECT_EQ(l.GetDir(), dir + "Alpha/");
  EXPECT_EQ(Names(l), (std::vector<std::string>{"..", "dedans.air"}));
  // The ".." is resolved away, so GetDir gives the parent's own path, not one ending in
  // "Alpha/..".
  l.ChangeDir(l.GetDir() + "..");
  EXPECT_EQ(l.GetDir(), dir);
  EXPECT_EQ(l.Count(), 7);
  // The root has no way up.
  l.ChangeDir("/");
  EXPECT_TRUE(l.OK());
  EXPECT_EQ(l.GetDir(), "/");
  ASSERT_GT(l.Count(), 0);
  EXPECT_NE(l.Entry(1)->Name, "..");
}

TEST_F(DirectoryListTest, ChangeDirToWhatIsNotAFolderKeepsTheListingAndStaysFailed) {
  for (const std::string& bad : {dir + "b.air", dir + "absent", dir + "absent/"}) {
    DirectoryList l(dir + "*.air");
    l.ChangeDir(bad);
    // The failed change leaves folder, mask and entries as they were, so the seven entries of the
    // first listing are still there beside the error status.
    EXPECT_EQ(l.Status, 7) << bad;
    EXPECT_EQ(l.ErrorText(), "Répertoire non valide."_cp) << bad;
    EXPECT_EQ(l.GetDir(), dir) << bad;
    EXPECT_EQ(l.Count(), 7) << bad;
    // The status is never reset: a folder that exists changes nothing now, a reread empties.
    l.ChangeDir(dir + "Alpha");
    EXPECT_EQ(l.Status, 7);
    l.Read();
    EXPECT_EQ(l.Count(), 0) << bad;
  }
}

TEST_F(DirectoryListTest, AVolumeLabelSortsFirst) {
  // A folder that does not exist gives an empty list without an error, so the entries sorted below
  // are just those appended by hand.
  DirectoryList l(dir + "absent/*.*");
  ASSERT_EQ(l.Count(), 0);
  const DirEntry entries[] = {
      {0, 0, 5, "b.air"}, {dos::faDirectory, 0, 0, "sub"}, {dos::faVolumeID, 0, 0, "DISQUE"},
      {0, 0, 1, "a.air"}, {dos::faDirectory, 0, 0, ".."},
  };
  for (const DirEntry& e : entries) {
    // Items of the list are pointers to entries in heap blocks, so Append receives the address of
    // such a pointer. The test frees none of these blocks itself.
    void* p = new (AllocMem(sizeof(DirEntry))) DirEntry(e);
    l.Append(&p);
  }
  l.Sort(true);
  // The order is volume label, then folders, then files, with names in byte order inside a group.
  // ".." needs no rule of its own here, since '.' sorts below letters.
  EXPECT_EQ(Names(l), (std::vector<std::string>{"DISQUE", "..", "sub", "a.air", "b.air"}));
}

TEST_F(DirectoryListTest, NoMemoryForAnEntryStopsTheListing) {
  // The third allocation fails, when one entry is already in the list. That entry is kept, hence a
  // count of 1 together with status 1.
  SetHeapFailAfter(2);  // the block of 50 pointers, then one entry
  DirectoryList l(dir + "*.air");
  SetHeapFailAfter(-1);
  EXPECT_EQ(l.Status, 1);
  EXPECT_EQ(l.Count(), 1);
  EXPECT_EQ(l.ErrorText(), "Mémoire insuffisante pour cette opération."_cp);
}

}  // namespace
