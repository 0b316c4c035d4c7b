// Whole runs of ziviva as a pupil plays it: the shipped mazes walked with the keys, a maze of
// the teacher's walked with clicks, and the fatal ends that record nothing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <source_location>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "programs/ziviva/room_lattice.h"
#include "programs/ziviva/tests/maze_routes.h"
#include "programs/ziviva/ziviva_app.h"
#include "tests/program_harness.h"

namespace fs = std::filesystem;
using harness::Launch;
using harness::Outcome;

namespace {

const PupilRecord kZoe{"Martin", "Zoé"_cp, "CM2"};

ApplicationFactory Ziviva() {
  return [] { return std::make_unique<ZivivaApp>(); };
}

// The pupil's score file starts without results, so whatever a run records stands out.
Launch ZoeWith(std::vector<std::string> params) {
  Launch run;
  run.programName = "ziviva";
  run.params = std::move(params);
  run.files["ZOE.sco"] = harness::ScoreFile(kZoe, {});
  return run;
}

// ReadMaze numbers the mazes from 1. The result is "" when z cannot be reached, which callers
// check before they walk it.
std::string RouteOf(const std::vector<std::string>& lines, int16_t k) {
  MazeText maze = ReadMaze(lines, k);
  std::array<double, kRoomCount> values{};
  EXPECT_TRUE(maze_test::RoomValues(maze, values));
  return maze_test::Route(values);
}

// StringList counts its lines from 1, while the vector ReadMaze takes counts from 0.
std::vector<std::string> ShippedLines() {
  std::unique_ptr<StringList> list =
      StringList::LoadLines(std::string(QUARMELO_BIN_DIR) + "/calcul1.lab");
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  return lines;
}

// The default argument is evaluated at the call, so a failure is reported at the line of the test
// and not here.
void ExpectOneResult(const Outcome& out, const std::string& name, int16_t score,
                     std::source_location where = std::source_location::current()) {
  harness::ExpectResult(out, "ZOE", {name, "ZIVIVA", 1, score}, where);
}

// The score file must be byte for byte the one the run started with, and neither the question
// asked on quitting nor the closing result may have appeared.
void ExpectNothingRecorded(const Outcome& out) {
  EXPECT_EQ(out.File("ZOE.sco"), harness::ScoreFile(kZoe, {})) << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_FALSE(out.SawMessage("Exercice")) << out.Describe();
}

// Each maze walked without a fault gives 100 / 3 + 1 = 34 points, so the total goes 34, 68 and
// then 102, cut to 100. The keys are worked out from the shipped file by the route search, so the
// test follows the file when its rooms change.
TEST(ZivivaRun, TheThreeShippedMazesWalkedWithTheKeysRecordAHundred) {
  std::vector<std::string> lines = ShippedLines();
  Launch run = ZoeWith({"calcul1", "ZOE"});
  // The text that shows a maze is ready for its keys: the full force for the first, the points
  // gathered so far for the next two. Keys typed earlier would reach the maze before.
  const char* before[] = {"Force:  100", "Points:  34", "Points:  68"};
  for (int16_t k = 1; k <= 3; ++k) {
    std::string keys = maze_test::Keys(RouteOf(lines, k));
    ASSERT_FALSE(keys.empty()) << k;
    run.pupil.AwaitText(before[k - 1]).Type(keys).AwaitDialog(" INFO ").Key("Enter");
  }
  Outcome out = harness::RunProgram(Ziviva(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.Saw("2x3"));
  EXPECT_TRUE(out.SawMessage("Encore 2 exercices à faire !\rLa Force est de nouveau avec toi! "))
      << out.Describe();
  EXPECT_TRUE(out.SawMessage("Tu arrives au dernier exercice !")) << out.Describe();
  ASSERT_FALSE(out.dialogs.empty());
  EXPECT_EQ(out.dialogs.back().text, "Exercice réussi à 100 %") << out.Describe();
  EXPECT_FALSE(out.SawDialog("Confirmation"));
  EXPECT_TRUE(out.Saw("Points: 100")) << "three mazes of 34, capped";
  EXPECT_EQ(out.File("ZOE.sco").size(), 75u);
  ExpectOneResult(out, "CALCUL1", 100);
}

// In room a the path is at its shortest, so a wrong move costs the most: the first leaves a force
// of 1 out of 34, shown times three as 3, and the second brings it to 0. The fatal end clears the
// pupil's code, hence the unchanged score file.
TEST(ZivivaRun, TwoRefusedMovesInRoomAEndTheRunWithTheCurtain) {
  Launch run = ZoeWith({"calcul1", "ZOE"});
  run.pupil.AwaitText("Force:  100").Type("7").AwaitText("Force:    3").Type("9");
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Ziviva(), run);
  harness::ExpectCleanRun(out);
  EXPECT_TRUE(out.SawMessage("Plus de force, erreur fatale!")) << out.Describe();
  ExpectNothingRecorded(out);
}

// A teacher's maze file: its mazes, each room's value its row, lines ended by `eol`.
std::string TeacherFile(const std::string& first, const std::string& count, int mazes,
                        const std::string& eol) {
  std::string text = first + eol + count + eol + "Mes labyrinthes" + eol;
  for (int m = 0; m < mazes; ++m) {
    text += "#" + eol;
    // n / 3.55 cut to a whole number, plus 1, gives the row of room n: 1 to 3 are in row 1, 4 to 7
    // in row 2, 8 to 10 in row 3, and 25 and 26 in row 8. Values therefore grow downwards, and
    // every step down to a neighbour is allowed.
    for (int n = 1; n <= kRoomCount; ++n)
      text += std::to_string(int(std::trunc(n / 3.55)) + 1) + "x1" + eol;
  }
  return text;
}

// The way down a maze of rows: a e i m q u x z.
const char* const kRowsWay = "3333311";

// Owns a temporary tree for the length of a test: the maze file lies in the root and the run works
// in "classe" below it, so the file is found through its full path only.
struct Teacher {
  fs::path root, folder, file;
  explicit Teacher(const std::string& text) {
    char tmpl[] = "/tmp/ziviva-run-XXXXXX";
    root = mkdtemp(tmpl);
    folder = root / "classe";
    fs::create_directories(folder);
    file = root / "mes-labyrinthes.txt";  // outside ProgramDir, another extension
    // The unnamed stream closes at the end of the statement, so the text is on disk before the run
    // reads it; binary mode keeps the line ends as given.
    std::ofstream(file, std::ios::binary) << text;
  }
  ~Teacher() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  Launch Run() {
    Launch run = ZoeWith({file.string(), "ZOE"});
    run.folder = folder;
    return run;
  }
};

TEST(ZivivaRun, ATeachersFileElsewhereWithCrLfLinesIsWalkedWithClicks) {
  Teacher teacher(TeacherFile("ZIVIVA", "1", 1, "\r\n"));
  Launch run = teacher.Run();
  std::vector<std::string> lines;
  {
    std::unique_ptr<StringList> list = StringList::LoadLines(teacher.file.string());
    for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  }
  std::string route = RouteOf(lines, 1);
  ASSERT_FALSE(route.empty());
  run.pupil.AwaitText("Force:  100");
  // The route starts with a, where the pupil already stands; a click there would count as a wrong
  // move, so the walk begins at index 1.
  for (size_t i = 1; i < route.size(); ++i) {
    RoomPoint p = RoomPosition(route[i], 640, 456, false);
    run.pupil.Wait(6).Click(p.X, p.Y);  // apart: two presses within 5 ticks are a double click
  }
  run.pupil.AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Ziviva(), run);
  harness::ExpectCleanRun(out);
  EXPECT_EQ(out.dialogs.back().text, "Exercice réussi à 100 %") << out.Describe();
  // The recorded name is the file's, in capitals and cut to eight characters.
  ExpectOneResult(out, "MES-LABY", 100);
}

TEST(ZivivaRun, AFileThatIsNotZivivaPlaysOneMaze) {
  // Two mazes announced, but the shell counts one exercise: the first is worth 100 / 2 + 1.
  Teacher teacher(TeacherFile("LABYRINTHE", "2", 2, "\n"));
  Launch run = teacher.Run();
  run.pupil.AwaitText("Force:  100").Type(kRowsWay).AwaitDialog(" INFO ").Key("Enter");
  Outcome out = harness::RunProgram(Ziviva(), run);
  harness::ExpectCleanRun(out);
  EXPECT_FALSE(out.SawMessage("Encore")) << out.Describe();
  EXPECT_TRUE(out.SawMessage("tu n'as que 51 %")) << out.Describe();
  ExpectOneResult(out, "MES-LABY", 51);
}

// A count of 0 fails as the first maze loads. A count of 2 with a single # section lets the first
// maze be walked and fails on loading the second; the points already won are lost as well, since
// the fatal end records nothing.
TEST(ZivivaRun, AFileThatCannotServeEndsFatallyWithNothingRecorded) {
  struct Case {
    std::string text;
    int walked;          // mazes walked before the failure
    const char* output;  // what the program writes at the end
  } cases[] = {
      {TeacherFile("ZIVIVA", "0", 1, "\n"), 0, ""},
      {TeacherFile("ZIVIVA", "2", 1, "\n"), 1, " Format du fichier incorrect. "},
  };
  for (const Case& c : cases) {
    Teacher teacher(c.text);
    Launch run = teacher.Run();
    for (int m = 0; m < c.walked; ++m)
      run.pupil.AwaitText("Force:  100").Type(kRowsWay).AwaitDialog(" INFO ").Key("Enter");
    run.pupil.AwaitDialog(" INFO ").Key("Enter");  // the file's fault
    Outcome out = harness::RunProgram(Ziviva(), run);
    harness::ExpectCleanRun(out);
    // The message gives the file's name without its folder, after a \r that breaks the line.
    EXPECT_TRUE(out.SawMessage("Fichier de données non valide.\rmes-labyrinthes.txt"))
        << out.Describe();
    EXPECT_NE(out.output.find(c.output), std::string::npos) << out.Describe();
    ExpectNothingRecorded(out);
  }
}

}  // namespace
