// The teacher's editor in whole runs: lines drawn on the board of an exercise, Alt+F, the
// start lines, the picture, the grid and the dotted rule chosen, the file written beside the
// program (a folder of the test's own, standing for the program's).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/vuzarera/drawing_exercise_view.h"
#include "programs/vuzarera/drawing_file.h"
#include "programs/vuzarera/vuzarera_app.h"
#include "tests/program_harness.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;
using harness::Launch;
using harness::Outcome;
using harness::Pupil;

namespace {

std::vector<uint8_t> OneSquare() {
  ExerciseDrawing d(10, 10, 1, 0);
  d.AddLine(LineSegment(2, 2, 8, 2, KindSolid));
  d.AddLine(LineSegment(8, 2, 8, 8, KindSolid));
  d.AddLine(LineSegment(8, 8, 2, 8, KindSolid));
  d.AddLine(LineSegment(2, 8, 2, 2, KindSolid));
  d.PictureName = "maison.pcx";
  return EncodeDrawing(d);
}

// A run of the program as if it lay in `dir`, with CARRE.imm there.
Launch InFolder(const TempFolder& dir, const std::string& file = "CARRE") {
  Launch run;
  run.folder = dir.Path();
  run.programName = dir / "vuzarera";
  run.params = {file, "ZOE"};
  run.files["CARRE.imm"] = OneSquare();
  run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé"_cp, "CM2"}, {});
  return run;
}

DrawingExerciseView* Current() {
  auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
  return app ? dynamic_cast<DrawingExerciseView*>(app->CurrentExercise) : nullptr;
}

// Twelve horizontal lines drawn on the board of the first exercise.
void DrawTwelve(Pupil& p) {
  p.Wait(6).Then([](Pupil&) {
    ASSERT_NE(Current(), nullptr);
    for (int i = 1; i <= 12; ++i)
      Current()->Board->Lines->AddLine(LineSegment(1, i, 9, i, KindSolid));
  });
}

// The start dialog answered with `keys` ("+", "-", then "Enter" or "Esc"), the picture picker
// closed, both choices left with Esc.
void EditUpToTheName(Pupil& p, const std::vector<std::string>& keys) {
  p.Key("Alt-F");
  for (const std::string& k : keys) p.AwaitDialog("Sauvegarde: vuzarera").Wait(2).Key(k);
  p.AwaitDialog("FICHIERS").Key("Esc");
  p.AwaitDialog(" Choix ").Key("Esc");
  p.AwaitDialog(" Choix ").Key("Esc");
}

void NewFile(Pupil& p, const std::string& name) {
  p.AwaitDialog("Question").Key("Enter");
  p.AwaitDialog("SAUVEGARDE").Type(name).Key("Enter").Wait(4);
}

void Quit(Pupil& p) {
  p.Key("Alt-Q").AwaitDialog("Confirmation").Key("Enter");
}

TEST(VuzareraEditor, ThreeStartLinesWrittenToANewFileThenGivenToThePupil) {
  TempFolder dir;
  {
    Launch run = InFolder(dir);
    DrawTwelve(run.pupil);
    EditUpToTheName(run.pupil, {"+", "+", "+", "Enter"});
    NewFile(run.pupil, "ECOLE");
    run.pupil.Then([](Pupil&) { EXPECT_EQ(Current()->Board->Lines->Count(), 12); });
    Quit(run.pupil);
    Outcome out = harness::RunProgram([] { return std::make_unique<VuzareraApp>(5); }, run);
    ASSERT_TRUE(out.HasFile("ECOLE.imm")) << out.Describe();
    const std::vector<uint8_t> bytes = out.File("ECOLE.imm");
    ASSERT_EQ(bytes.size(), size_t(kDrawingHeaderSize + 12 * kSegmentRecordSize));
    // Grid 1 (Esc), Dotted 1 (Esc), Count 12, StartCount 3, the picture ".pcx" (picker closed).
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 11),
              (std::vector<uint8_t>{1, 1, 12, 0, 3, 0, 4, '.', 'p', 'c', 'x'}));
  }
  Launch again = InFolder(dir, "ECOLE");
  again.files.erase("CARRE.imm");
  again.pupil.Wait(6).Then([](Pupil&) {
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->Board->Lines->Count(), 3);
  });
  Quit(again.pupil);
  harness::RunProgram([] { return std::make_unique<VuzareraApp>(5); }, again);
}

// ">>" past the end and "<<" on nothing change nothing; Esc gives no start lines (FF FF).
TEST(VuzareraEditor, TheStartChoiceStaysInItsBoundsAndEscGivesNone) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<uint8_t> start;
  };
  const std::vector<Case> cases = {
      {{"-", "-", "Enter"}, {0, 0}},
      {std::vector<std::string>(14, "+"), {}},
      {{"+", "Esc"}, {0xFF, 0xFF}},
  };
  for (Case c : cases) {
    TempFolder dir;
    Launch run = InFolder(dir);
    DrawTwelve(run.pupil);
    if (c.start.empty()) {
      c.keys.push_back("Enter");
      c.start = {12, 0};
    }
    EditUpToTheName(run.pupil, c.keys);
    NewFile(run.pupil, "ECOLE");
    Quit(run.pupil);
    Outcome out = harness::RunProgram([] { return std::make_unique<VuzareraApp>(5); }, run);
    const std::vector<uint8_t> bytes = out.File("ECOLE.imm");
    ASSERT_GE(bytes.size(), 6u) << out.Describe();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 6), c.start);
  }
}

// An existing file chosen in the picker (no new name) gets the drawing after its own.
TEST(VuzareraEditor, AnExistingFileIsAppendedTo) {
  TempFolder dir;
  Launch run = InFolder(dir);
  DrawTwelve(run.pupil);
  EditUpToTheName(run.pupil, {"Enter"});
  run.pupil.AwaitDialog("Question").Key("Esc");
  run.pupil.AwaitDialog("FICHIERS").Wait(2).Key("Down").Key("Enter").Wait(4);
  Quit(run.pupil);
  Outcome out = harness::RunProgram([] { return std::make_unique<VuzareraApp>(5); }, run);
  DrawingFileLoad load =
      ReadDrawingBytes(out.File("CARRE.imm").data(), out.File("CARRE.imm").size());
  ASSERT_EQ(load.Drawings.size(), 2u) << out.Describe();
  EXPECT_EQ(load.Drawings[0]->Count(), 4);
  EXPECT_EQ(load.Drawings[1]->Count(), 12);
}

// Names with a path, a drive, a dot or a blank are refused: nothing written, no picker.
TEST(VuzareraEditor, ANameThatIsNotPlainIsRefused) {
  for (const char* name : {"../X", "/X", "..\\X", "A:B", "A.B", "A B"}) {
    TempFolder dir;
    Launch run = InFolder(dir);
    DrawTwelve(run.pupil);
    EditUpToTheName(run.pupil, {"Enter"});
    NewFile(run.pupil, name);
    run.pupil.AwaitText("Nom de fichier non valide !").Key("Enter").Wait(4);
    Quit(run.pupil);
    const auto before = fs::path(dir.Path()).parent_path();
    Outcome out = harness::RunProgram([] { return std::make_unique<VuzareraApp>(5); }, run);
    const std::vector<std::string> titles = out.Titles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "FICHIERS"), 1) << name;  // the picture's
    std::vector<std::string> files = out.Files();
    for (const std::string& f : files)
      EXPECT_TRUE(f == "CARRE.imm" || f == "ZOE.sco") << name << " " << f;
    EXPECT_FALSE(fs::exists(before / "X.imm")) << name;
  }
}

// A folder in the name's way: the file cannot be created, which is said.
TEST(VuzareraEditor, AFileThatCannotBeCreatedIsSaid) {
  TempFolder dir;
  fs::create_directory(dir / "ECOLE.imm");
  Launch run = InFolder(dir);
  DrawTwelve(run.pupil);
  EditUpToTheName(run.pupil, {"Enter"});
  NewFile(run.pupil, "ECOLE");
  run.pupil.AwaitText("Sauvegarde impossible.").Key("Enter").Wait(4);
  Quit(run.pupil);
  Outcome out = harness::RunProgram([] { return std::make_unique<VuzareraApp>(5); }, run);
  EXPECT_TRUE(out.SawMessage("Sauvegarde impossible.")) << out.Describe();
}

}  // namespace
