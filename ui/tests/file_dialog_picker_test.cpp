/*
 * Checks the file picker against real folders made under /tmp, from the listing and its formatting
 * up to the name that ChooseFile returns. Each test fills its own folder, then works in one of
 * three ways: it reads a FileList directly, sends single events to a dialog opened but not run, or
 * queues a script and lets ChooseFile run until the dialog ends. The script must be queued before
 * the call, which blocks. Results are judged by the returned path, the log of drawn texts and the
 * screen snapshot kept by the fixture.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/directory_list.h"
#include "foundation/heap.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "tests/view_fixture.h"
#include "tests/view_test_support.h"
#include "ui/application.h"
#include "ui/draw.h"
#include "ui/file_dialog.h"
#include "ui/key_codes.h"

namespace fs = std::filesystem;

namespace {

// The dialog is centred: (639 - 336) / 2, (479 - 142) / 2; its list at (4, 18).
constexpr int kDialogX = 151, kDialogY = 168;
constexpr int kListX = kDialogX + 4, kListY = kDialogY + 18;

void MakeFile(const fs::path& p, size_t size) {
  std::ofstream out(p, std::ios::binary);
  out << std::string(size, 'x');
}

// A folder of its own for each test, removed afterwards.
class FilePicker : public uitest::ScreenTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/quarmelo-picker-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir = name;
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
  }
  void TearDown() override {
    ScreenTest::TearDown();
    // The process has to leave the temporary folder before it is removed. oldDir is empty unless
    // EnterDir was called, and then there is nothing to go back to.
    if (!oldDir.empty()) fs::current_path(oldDir);
    fs::remove_all(dir);
  }
  // The data folder of a program: files of the mask and others, folders, and things that are
  // neither files nor folders.
  void MakeDataFolder() {
    // With "*.air" these make ten items: "..", two folders and seven files. notes.txt falls to the
    // mask, the pipe and the dangling link to their kind. Several tests count on the positions,
    // such as a.air at 6, so adding an entry here shifts them.
    MakeFile(dir / "b.air", 1234);
    MakeFile(dir / "EXO1.AIR", 10);
    MakeFile(dir / "a.air", 0);
    MakeFile(dir / "Zed.air", 7);
    MakeFile(dir / "notes.txt", 3);
    MakeFile(dir / "un_nom_tres_long.air", 5);
    fs::create_directory(dir / "zeta");
    fs::create_directory(dir / "Alpha");
    MakeFile(dir / "Alpha" / "dedans.air", 1);
    ASSERT_EQ(mkfifo((dir / "tube.air").c_str(), 0600), 0);
    fs::create_symlink(dir / "b.air", dir / "lien.air");
    fs::create_symlink(dir / "absent", dir / "mort.air");
    fs::resize_file(dir / "b.air", 1234);
    std::ofstream(dir / "gros.air").close();
    // Resizing gives the large size without writing twelve million bytes.
    fs::resize_file(dir / "gros.air", 12'000'000);
  }
  // Twenty-four files and ".." make 25 items. The leading zero keeps byte order equal to number
  // order, so item n is file n - 1.
  void MakeFolderOf25() {
    for (int i = 1; i <= 24; ++i) {
      std::string n = std::to_string(i);
      MakeFile(dir / ("f" + std::string(n.size() < 2 ? "0" : "") + n + ".air"), size_t(i));
    }
  }
  std::string Mask(const std::string& m = "*.air") const { return (dir / m).string(); }
  std::vector<std::string> Names(FileList& list) {
    std::vector<std::string> names;
    // An item's text is 20 characters: 13 for the name, padded or shortened, then 7 for the size
    // or the folder mark.
    for (int i = 1; i <= list.Count(); ++i) names.push_back(list.GetItemText(i).substr(0, 13));
    return names;
  }
  // An open dialog, not running, for direct events.
  FileDialog* Open(const std::string& mask) {
    // The caller deletes the dialog. The log is cleared after Show, so it holds just what later
    // events draw.
    auto* d = new FileDialog(mask);
    app->Insert(d);
    d->Select();
    d->Show();
    gfx::ClearTextLog();
    return d;
  }
  static InputEvent Key(uint16_t code) { return uitest::KeyEvent(code); }
  static std::string Click(int item) {  // item from 1 on the first page
    // Items fill a column of 10 before the next one starts, 168 pixels to the right; a row is 12
    // high. Item 12 has k = 11, so column 1, row 1: x = 155 + 168 + 30 = 353 and y = 186 + 12 + 5
    // = 203.
    const int k = item - 1;
    return "click " + std::to_string(kListX + (k / 10) * 168 + 30) + " " +
           std::to_string(kListY + (k % 10) * 12 + 5) + "\n";
  }
  // Lets a test type relative folder names. Filling oldDir is what makes TearDown go back.
  void EnterDir() {
    oldDir = fs::current_path();
    fs::current_path(dir);
  }

  fs::path dir, oldDir;
};

TEST_F(FilePicker, DialogLayout) {
  MakeDataFolder();
  FileDialog d(Mask());
  EXPECT_EQ(d.Title, "FICHIERS");
  EXPECT_EQ(d.X, kDialogX);
  EXPECT_EQ(d.Y, kDialogY);
  // The list of 328 by 120 has a border of 4 at the left, right and bottom and 18 above it: 4 +
  // 328 + 4 = 336 and 18 + 120 + 4 = 142.
  EXPECT_EQ(d.Width, 336);
  EXPECT_EQ(d.Height, 142);
  ASSERT_EQ(d.First, d.List);
  EXPECT_EQ(d.List->X, 4);
  EXPECT_EQ(d.List->Y, 18);
  EXPECT_EQ(d.List->Width, 328);
  EXPECT_EQ(d.List->Height, 120);
  EXPECT_EQ(d.List->Rows(), 10);
  EXPECT_EQ(d.List->ColumnChars(), 20);
  EXPECT_TRUE(d.List->State & sfSelected);
}

TEST_F(FilePicker, FoldersFirstThenTheFilesOfTheMaskInByteOrder) {
  MakeDataFolder();
  FileList list(2, 10, Mask());
  EXPECT_TRUE(list.Valid());
  EXPECT_EQ(list.Selected, 1);
  // No pipe, no broken link; the link to a file is a file; capitals sort first.
  EXPECT_EQ(Names(list), (std::vector<std::string>{
                             "..           ", "Alpha        ", "zeta         ", "EXO1.AIR     ",
                             "Zed.air      ", "a.air        ", "b.air        ", "gros.air     ",
                             "lien.air     ", "un_nom_tres~ "}));
  EXPECT_EQ(list.GetItemText(1), "..           < REP >");
  EXPECT_EQ(list.GetItemText(5), "Zed.air            7");
  EXPECT_EQ(list.GetItemText(7), "b.air           1234");
  // 12,000,000 / 1024 is 11,718.75 and the fraction is dropped; written out in bytes, the eight
  // digits would not fit the 7 characters left for the size.
  EXPECT_EQ(list.GetItemText(8), "gros.air      11718K");  // ten million bytes and more
  EXPECT_EQ(list.GetItemText(9), "lien.air        1234");
  // Items count from 1 to 10 here; an index on either side gives an empty text instead of failing.
  EXPECT_EQ(list.GetItemText(0), "");
  EXPECT_EQ(list.GetItemText(11), "");
  // The long name is only shortened on the screen.
  list.Selected = 10;
  EXPECT_EQ(list.GetFullPath().substr(list.GetFullPath().size() - 20), "un_nom_tres_long.air");
}

TEST_F(FilePicker, ChooseFileGivesTheFullNameOrNothing) {
  MakeDataFolder();
  struct Case {
    std::string script;
    std::string result;  // after the folder and its separator; "" for none
  };
  // Each script starts on item 1, so three times Down reaches item 4. Right moves by a column to
  // 11, which is past the ten items and is held at 10. Entering Alpha starts again on its "..",
  // which is why one Down is needed there.
  const Case cases[] = {
      {"key Esc\n", ""},
      {"click 5 5 right\n", ""},
      {"key Down\nkey Down\nkey Down\nkey Enter\n", "EXO1.AIR"},
      {"key Right\nkey Enter\n", "un_nom_tres_long.air"},  // past the end: the last item
      {Click(6) + Click(6), "a.air"},                      // a double click on the selected item
      {Click(2) + "key Enter\nkey Down\nkey Enter\n", "Alpha/dedans.air"},
      {Click(12) + "key Esc\n", ""},  // nothing there
  };
  for (const Case& c : cases) {
    uitest::Script("wait 6\n" + c.script);
    const std::string got = ChooseFile(Mask());
    if (c.result.empty())
      EXPECT_EQ(got, "") << c.script;
    else
      EXPECT_EQ(got, dos::FullPath((dir / c.result).string())) << c.script;
    EXPECT_EQ(uitest::Screen(), before) << c.script;
  }
}

TEST_F(FilePicker, EnterOnAFolderShowsItsListingAndDotDotComesBack) {
  MakeDataFolder();
  uitest::Script("key Down\nkey Enter\nkey Enter\nkey Esc\n");
  EXPECT_EQ(ChooseFile(Mask()), "");
  EXPECT_EQ(uitest::TextsDrawn("dedans.air         1").size(), 1u);
  // Twice, because the first folder is listed at the start and again after the return; the Down
  // key in between redraws neither zeta nor the whole page.
  EXPECT_EQ(uitest::TextsDrawn("zeta         < REP >").size(), 2u);
}

TEST_F(FilePicker, FoldersLongerThanADosPath) {
  // The two folder names alone take 120 characters, and the full path must still come back uncut.
  const fs::path deep = dir / std::string(60, 'd') / std::string(60, 'e');
  fs::create_directories(deep);
  MakeFile(deep / "exercice.air", 42);
  uitest::Script("key Down\nkey Enter\n");
  EXPECT_EQ(ChooseFile((deep / "*.air").string()), dos::FullPath((deep / "exercice.air").string()));
}

TEST_F(FilePicker, PagingInAFolderOf25) {
  MakeFolderOf25();
  struct Case {
    uint16_t key;
    int selected, top;
  };
  // A page shows 2 * 10 = 20 items, and the list scrolls just far enough to show the selected one.
  // The last item, 25, gives top 25 - 19 = 6; PgDn goes from 1 to 21 and gives top 2; Right
  // reaches 11, which is already visible, so top stays 1.
  for (Case c : {Case{kb::CtrlPgDn, 25, 6}, Case{kb::PgDn, 21, 2}, Case{kb::Right, 11, 1}}) {
    FileDialog* d = Open(Mask());
    ASSERT_EQ(d->List->Count(), 25);
    InputEvent e = Key(c.key);
    d->HandleEvent(e);
    EXPECT_EQ(d->List->Selected, c.selected);
    EXPECT_EQ(d->List->Top, c.top);
    delete d;
  }
  FileDialog* d = Open(Mask());
  InputEvent e = Key(kb::CtrlPgDn);
  d->HandleEvent(e);
  std::vector<std::string> rows;
  for (const auto& r : gfx::TextLog())
    if (r.text.size() == 20) rows.push_back(r.text.substr(0, 3));
  ASSERT_EQ(rows.size(), 21u);  // item 1 back to normal, then the new page
  EXPECT_EQ(rows[1], "f05");    // item 6: ".." and f01 to f04 are above
  EXPECT_EQ(rows.back(), "f24");
  delete d;
  uitest::Script("key CtrlPgDn\nkey Enter\n");
  EXPECT_EQ(ChooseFile(Mask()), dos::FullPath((dir / "f24.air").string()));
}

TEST_F(FilePicker, AltLChangesTheFolderOrSaysItIsNotOne) {
  MakeDataFolder();
  // "Alpha" and "b.air" are typed without a path, so they mean something only when the test's
  // folder is the current one.
  EnterDir();
  const std::string invalid = " Répertoire non valide ! "_cp;
  struct Case {
    const char* typed;
    bool valid;
  };
  for (Case c : {Case{"/nonexistent", false}, Case{"A:", false}, Case{"A", false},
                 Case{"b.air", false}, Case{"Alpha", true}, Case{"Alpha/", true}}) {
    gfx::ClearTextLog();
    // A refused folder opens a message box, which takes one more Enter before Esc can reach the
    // picker.
    uitest::Script(std::string("key Alt-L\ntext ") + c.typed + "\nkey Enter\n" +
                   (c.valid ? "" : "key Enter\n") + "key Esc\n");
    EXPECT_EQ(ChooseFile(Mask()), "") << c.typed;
    EXPECT_EQ(uitest::TextsDrawn("Nouveau Lecteur").size(), 1u);
    EXPECT_EQ(uitest::TextsDrawn(invalid).size(), c.valid ? 0u : 1u) << c.typed;
    // The mask stays: Alpha's file of the mask is listed.
    EXPECT_EQ(uitest::TextsDrawn("dedans.air         1").size(), c.valid ? 1u : 0u) << c.typed;
    EXPECT_EQ(uitest::Screen(), before) << c.typed;
  }
  // An empty answer changes nothing.
  gfx::ClearTextLog();
  // The selection is still on item 1 after the empty answer, so three times Down leads to EXO1.AIR
  // as in an untouched picker.
  uitest::Script("key Alt-L\nkey Enter\nkey Down\nkey Down\nkey Down\nkey Enter\n");
  EXPECT_EQ(ChooseFile(Mask()), dos::FullPath((dir / "EXO1.AIR").string()));
}

TEST_F(FilePicker, TheWayUpIsAlwaysOfferedButAtTheRoot) {
  // A folder that cannot be read lists nothing, not even "..": here one that does not exist.
  FileList missing(2, 10, "/nonexistent/folder/*.air");
  EXPECT_EQ(missing.Count(), 1);
  EXPECT_EQ(missing.Selected, 1);
  EXPECT_EQ(missing.GetItemText(1), "..           < REP >");
  uitest::Script("key Enter\n");  // up to a folder that is not there either: nothing chosen
  EXPECT_EQ(ChooseFile("/nonexistent/folder/*.air"), "");

  MakeDataFolder();
  FileDialog* d = Open(Mask());
  // Nine entries remain but the list still counts 10, since it supplies the ".." itself. The OK
  // command below must go up from that supplied item as from a real one.
  d->List->Entries->Delete(1);  // a listing without its ".."
  ASSERT_EQ(d->List->Count(), 10);
  EXPECT_EQ(d->List->GetItemText(1), "..           < REP >");
  EXPECT_EQ(d->List->GetItemText(2), "Alpha        < REP >");
  InputEvent e{};
  e.What = evCommand;
  e.Command = cmOK;
  d->HandleEvent(e);
  EXPECT_EQ(e.What, 0);
  EXPECT_EQ(d->List->Entries->GetDir(), dos::FullPath(dir.parent_path().string()) + "/");
  delete d;

  // A mask that matches no file leaves the root's folders, so there is a first item to look at.
  FileList root(2, 10, "/*.nothing");
  ASSERT_GT(root.Count(), 0);
  EXPECT_NE(root.GetItemText(1).substr(0, 3), ".. ");
}

TEST_F(FilePicker, AFolderThatVanishedEndsTheDialogWithNothing) {
  MakeDataFolder();
  FileDialog* d = Open(Mask());
  // Removed after the listing was made, so item 3 still names a folder that is gone.
  fs::remove(dir / "zeta");
  d->List->SetSelected(3);
  InputEvent e{};
  e.What = evCommand;
  e.Command = cmOK;
  d->HandleEvent(e);
  EXPECT_EQ(d->List->ErrorCode, 8);
  EXPECT_EQ(d->List->Selected, 0);
  // The dialog is not ended on the spot: a cmCancel is posted instead, which the event loop would
  // read next. No loop runs here, so the test fetches it from the queue.
  EXPECT_EQ(d->EndState, 0);
  InputEvent pending{};
  GetEvent(pending);
  EXPECT_EQ(pending.What, evCommand);
  EXPECT_EQ(pending.Command, cmCancel);
  EXPECT_EQ(d->List->GetFullPath(), "");
  EXPECT_EQ(d->List->ErrorText(), "R\x82pertoire non valide.");
  delete d;
}

TEST_F(FilePicker, ThePendingCommandIsConsumedAndTheFocusComesBack) {
  MakeDataFolder();
  View* other = new View(0, 0, 10, 10);
  app->Insert(other);
  other->Select();
  // Posted before the picker opens, this command must neither disturb it nor still be waiting
  // afterwards.
  PostCommand(77, nullptr);
  uitest::Script("key Esc\n");
  EXPECT_EQ(ChooseFile(Mask()), "");
  EXPECT_TRUE(other->State & sfSelected);
  InputEvent e{};
  GetEvent(e);
  EXPECT_NE(e.What, evCommand);
}

// A listing that could not be made is said at once; no empty picker is offered in its place.
TEST_F(FilePicker, AListingThatCouldNotBeMadeIsSaidAndNothingChosen) {
  MakeDataFolder();
  SetHeapFailAfter(3);  // the list's block and two entries
  uitest::Script("key Enter\nkey Enter\n");
  const std::string got = ChooseFile(Mask());
  // Lifted before the expectations, so that they do not run with allocations failing.
  SetHeapFailAfter(-1);
  EXPECT_EQ(got, "");
  EXPECT_FALSE(uitest::TextsDrawn("M\x82moire insuffisante pour cette op\x82ration.").empty());
  EXPECT_TRUE(uitest::TextsDrawn("FICHIERS").empty());
  EXPECT_EQ(uitest::Screen(), before);
}

// The view that had the focus may go while the picker runs (here in the application's idle
// turn); it is not selected again then.
TEST_F(FilePicker, TheFocusGoesBackOnlyToAViewThatStillExists) {
  struct IdleApp : Application {
    IdleApp() : Application(VGA) {}
    void Idle() override {
      if (doomed) {
        // Clearing the pointer keeps later idle turns from deleting the view twice.
        delete doomed;
        doomed = nullptr;
      }
    }
    View* doomed = nullptr;
  };
  MakeDataFolder();
  // The fixture's application goes before the replacement is made, so that two do not exist at
  // once.
  app.reset();
  auto idle = std::make_unique<IdleApp>();
  idle->doomed = new View(0, 0, 10, 10);
  idle->Insert(idle->doomed);
  idle->doomed->Select();
  // The wait gives the application idle turns, and so the deletion, before Esc ends the picker.
  uitest::Script("wait 2\nkey Esc\n");
  EXPECT_EQ(ChooseFile(Mask()), "");
  EXPECT_EQ(idle->doomed, nullptr);
  EXPECT_EQ(idle->First, nullptr);
  // Handed to the fixture, whose TearDown then ends this application like the usual one.
  app = std::move(idle);
}

TEST_F(FilePicker, GoldenScreen) {
  MakeDataFolder();
  FileDialog* d = Open(Mask());
  d->List->SetSelected(4);
  uitest::ExpectGolden("file_dialog");
  delete d;
}

}  // namespace
