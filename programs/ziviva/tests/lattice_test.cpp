// The maze view's rules: where the rooms stand, what a maze is worth, the gauge, which moves
// pass, and the closing curtain on the virtual clock.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "foundation/events.h"
#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"
#include "programs/ziviva/curtain.h"
#include "programs/ziviva/force_bar.h"
#include "programs/ziviva/room_button.h"
#include "programs/ziviva/room_lattice.h"

namespace {

// 456 and 326 are the VGA and EGA heights, 480 and 350, less the 24 lines ZivivaApp keeps below
// the lattice. The column of a room does not depend on the mode, but its row does: z stays at x
// 440 and moves from y 400 to 290.
TEST(Lattice, RoomsStandInPerspective) {
  struct Case {
    char letter;
    bool ega;
    int x, y;
  } cases[] = {{'a', false, 130, 50},  {'d', false, 90, 81},   {'k', false, 100, 162},
               {'n', false, 460, 162}, {'r', false, 110, 268}, {'u', false, 530, 268},
               {'v', false, 190, 331}, {'y', false, 280, 400}, {'z', false, 440, 400},
               {'a', true, 130, 45},   {'k', true, 100, 150},  {'z', true, 440, 290}};
  for (const Case& c : cases) {
    RoomPoint p = RoomPosition(c.letter, 640, c.ega ? 326 : 456, c.ega);
    EXPECT_EQ(p.X, c.x) << c.letter << c.ega;
    EXPECT_EQ(p.Y, c.y) << c.letter << c.ega;
  }
}

// Directions run clockwise from up-left, so (k + 2) % 4 is the opposite one: 0 up-left pairs with
// 2 down-right, 1 up-right with 3 down-left. A one-sided entry in the table would let the pupil
// into a room with no way back; '$' marks a side without a room.
TEST(Lattice, TheNeighboursAnswerEachOther) {
  // Up-left of a room has it down-right, up-right has it down-left.
  for (char r = 'a'; r <= 'z'; ++r)
    for (int k = 0; k < 4; ++k) {
      char n = RoomNeighbours[r - 'a'][k];
      if (n != '$') {
        EXPECT_EQ(RoomNeighbours[n - 'a'][(k + 2) % 4], r) << r << k;
      }
    }
}

// A faultless walk is worth 100 / mazes + 1 whatever its length: 11 for ten mazes, 101 for one. A
// wrong move weighs less on a longer path: with three mazes it takes 34 down to 1 at path 1, but
// to 28 at path 6. The force stops at 0 instead of going negative.
TEST(Lattice, TheForceOfAMaze) {
  struct Case {
    int path, wrong, mazes, force;
  } cases[] = {
      {1, 0, 10, 11}, {8, 0, 10, 11}, {5, 1, 10, 9}, {6, 1, 3, 28},
      {1, 2, 1, 0},   {1, 2, 3, 0},   {1, 1, 3, 1},  {8, 0, 1, 101},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComputeForce(c.path, c.wrong, c.mazes), c.force)
        << c.path << " " << c.wrong << " " << c.mazes;
}

// The width is 4 pixels per shown point, 3 * 34 * 4 = 408, and stops at 466; the number is the
// same product cut at 100, so 102 shows as 100. The row with 30000 mazes makes a product far
// beyond 16 bits, which must still end at the caps.
TEST(Lattice, TheGaugeShowsTheForceTimesTheMazes) {
  struct Case {
    int mazes, force, width, shown;
  } cases[] = {{3, 34, 408, 100}, {10, 11, 440, 100}, {3, 1, 12, 3},
               {1, 0, 1, 0},      {1, 101, 404, 100}, {30000, 101, 466, 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(GaugeWidthOf(c.mazes, c.force), c.width) << c.mazes << " " << c.force;
    EXPECT_EQ(ShownForceOf(c.mazes, c.force), c.shown) << c.mazes << " " << c.force;
  }
}

class OnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& backend = platform::UseHeadless();
    backend.SetGuard(false);
    int driver = VGA, mode = VGAHi;
    InitGraph(driver, mode, "");
    // A fatal failure here keeps the test body from running on a screen that did not open.
    ASSERT_EQ(GraphResult(), grOk);
    ProgramDir = std::string(QUARMELO_BIN_DIR) + "/";
    // mkdtemp writes the final name over the X's, so the template has to be a writable array and
    // not a string literal.
    char tmpl[] = "/tmp/ziviva-lattice-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override {
    CloseGraph();
    std::filesystem::remove_all(dir_);
  }
  // A maze file of one maze: every room 9 but those given.
  std::string MazeFile(const std::map<char, std::string>& rooms) {
    // The name is fixed, so a second call within one test overwrites the first file.
    std::string name = (dir_ / "essai.lab").string();
    std::ofstream out(name);
    out << "ZIVIVA\n1\nessai\n#\n";
    // A room is known by the position of its line alone, so all 26 lines are written, in order
    // from a to z.
    for (char r = 'a'; r <= 'z'; ++r) out << (rooms.count(r) ? rooms.at(r) : "9") << "\n";
    return name;
  }
  std::filesystem::path dir_;
};

InputEvent Key(char c) {
  InputEvent e{};
  e.What = evKeyDown;
  e.KeyCode = uint8_t(c);
  return e;
}

// Stands for the command a room button posts when it is pressed;
// APressOnARoomTellsTheLatticeWhichOne checks that a real press gives the same one.
InputEvent Clicked(char letter) {
  InputEvent e{};
  e.What = evCommand;
  e.Command = cmRoomClicked;
  SetInfoNumber(e, uint8_t(letter));
  return e;
}

// The rooms that matter are a = 5, d = 4, e = 5 and i = 2x3 = 6; the others are 9. Going down
// needs a value at least as great, going up one at most as great. The steps share one lattice, so
// each row starts from the room, path and count the row before it left.
TEST_F(OnScreen, MovesFollowTheValues) {
  RoomLattice lattice(0, 0, 640, 456, "ESSAI",
                      MazeFile({{'a', "5"}, {'d', "4"}, {'e', "5"}, {'i', "2x3"}}));
  ASSERT_TRUE(lattice.Valid()) << lattice.ErrorText();
  lattice.Select();
  lattice.Show();
  struct Step {
    InputEvent event;
    char room;
    const char* path;
    int wrong;
  } steps[] = {
      {Key('7'), 'a', "$", 1},       // no room up-left of a
      {Key('1'), 'a', "$", 2},       // d is smaller: no way down
      {Clicked('a'), 'a', "$", 3},   // the room itself
      {Clicked('z'), 'a', "$", 4},   // not a neighbour
      {Key('3'), 'e', "$e", 4},      // equal values pass down...
      {Key('7'), 'a', "$ea", 4},     // ...and up
      {Clicked('e'), 'e', "$e", 4},  // back onto the path: it is cut there
      {Key('3'), 'i', "$ei", 4},    {Key('9'), 'i', "$ei", 5},  // f is 9, greater: no way up
      {Key('7'), 'e', "$e", 5},
  };
  for (Step& s : steps) {
    InputEvent e = s.event;
    lattice.HandleEvent(e);
    // A refused move consumes its event just as an accepted one does.
    EXPECT_EQ(e.What, 0) << s.path;
    ASSERT_NE(lattice.CurrentRoom(), nullptr);
    EXPECT_EQ(lattice.CurrentRoom()->Letter(), s.room) << s.path;
    EXPECT_EQ(lattice.Path, s.path);
    EXPECT_EQ(lattice.WrongMoves, s.wrong) << s.path;
    EXPECT_EQ(lattice.CurrentRoom()->FillColour, 14);
  }
  // The room that was left gets its plain colour back; 14 marks the current room alone.
  EXPECT_EQ(FindRoom(lattice, 'a')->FillColour, 7);
  InputEvent other = Key('5');
  lattice.HandleEvent(other);
  EXPECT_EQ(other.What, evKeyDown) << "other keys are left alone";
}

// The path is set by hand to "$" and 25 letters, 26 characters in all. All rooms are 9, so key 3
// would otherwise be a legal move to e; staying in a with no wrong move shows that the length of
// the path is what ends the maze.
TEST_F(OnScreen, AFullPathEndsTheMazeWithoutAMove) {
  RoomLattice lattice(0, 0, 640, 456, "ESSAI", MazeFile({}));
  lattice.Select();
  lattice.Show();
  lattice.Path = "$bcdefghijklmnopqrstuvwxyz";
  // PendingEvent is global: it is emptied before the key so that what is read afterwards comes
  // from this move, and again at the end so that nothing leaks into the next test.
  PendingEvent = {};
  InputEvent e = Key('3');
  lattice.HandleEvent(e);
  EXPECT_EQ(lattice.CurrentRoom()->Letter(), 'a');
  EXPECT_EQ(lattice.WrongMoves, 0);
  EXPECT_EQ(PendingEvent.Command, cmMazeSolved);
  PendingEvent = {};
}

TEST_F(OnScreen, APressOnARoomTellsTheLatticeWhichOne) {
  RoomLattice lattice(0, 0, 640, 456, "ESSAI", MazeFile({}));
  lattice.Select();
  lattice.Show();
  PendingEvent = {};
  InputEvent press{};
  press.What = evLeftDown;
  press.X = 440;  // the middle of room z
  press.Y = 400;
  // The press moves nobody yet: the button turns it into a posted command carrying the letter, and
  // the move waits until that command is handled.
  lattice.HandleEvent(press);
  EXPECT_EQ(press.What, 0);
  EXPECT_EQ(PendingEvent.What, evCommand);
  EXPECT_EQ(PendingEvent.Command, cmRoomClicked);
  EXPECT_EQ(InfoNumber(PendingEvent), 'z');
  PendingEvent = {};
}

TEST_F(OnScreen, ABadRoomMakesTheLatticeInvalid) {
  // "2x" becomes "2*", a product without its second factor, so room q has no value and the whole
  // maze is refused.
  RoomLattice lattice(0, 0, 640, 456, "ESSAI", MazeFile({{'q', "2x"}}));
  EXPECT_FALSE(lattice.Valid());
  EXPECT_EQ(lattice.ErrorCode, 3);
  EXPECT_EQ(PendingEvent.Command, cmFatalError);
  PendingEvent = {};
  RoomLattice missing(0, 0, 640, 456, "ESSAI", (dir_ / "absent.lab").string());
  EXPECT_EQ(missing.ErrorCode, 2);
  // \x82 is the CP437 e acute. The literal is split because a hex escape takes in as many hex
  // digits as follow, and the "e" of "es" is one.
  EXPECT_EQ(missing.ErrorText(),
            "Fichier de donn\x82"
            "es inaccessible.");
  PendingEvent = {};
}

TEST_F(OnScreen, TheCurtainDarkensTheScreenInAboutASecondAndAHalf) {
  View screen(0, 0, 640, 480);
  SetFillStyle(SolidFill, 14);
  // The whole screen starts in a colour other than 0, so a pixel the curtain misses is counted as
  // lit below.
  Bar(0, 0, 639, 479);
  auto& backend = platform::UseHeadless();
  uint64_t start = backend.NowMicros();
  int presents = backend.Presents();
  CurtainEffect(screen);
  uint64_t took = backend.NowMicros() - start;
  // The time is read from the backend's virtual clock, so the bounds do not depend on the speed of
  // the machine.
  EXPECT_GE(took, 1400000u);
  EXPECT_LE(took, 1600000u);
  EXPECT_GE(backend.Presents() - presents, 30) << "the wedges are seen growing";
  int lit = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) lit += GetPixel(x, y) != 0;
  EXPECT_EQ(lit, 0);
}

}  // namespace
