/*
 * Runs a game from the data file to the recorded score. The constructor loads the series; each
 * command for the next exercise then builds a level view, whose callback returns here with the
 * chosen door. A right door reports its points and posts the next exercise or the quit, while a
 * wrong one shows the failure box, records the score and ends the run. ExercisesDone selects the
 * level throughout.
 */
#include "programs/portes/portes_app.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "programs/portes/level_view.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/panels.h"
#include "ui/pcx.h"
#include "ui/picture_message.h"

PortesApp::PortesApp(int16_t count) {
  ExerciseCount = count;
  if (!Valid()) return;
  DataFile = ScanDataFileParameter(".dat");
  if (DataFile.empty()) return;
  // With no separator find_last_of gives npos, and adding 1 wraps to 0, so a bare name is kept
  // whole. "jeux/logique.dat" becomes "logique".
  SeriesName = DataFile.substr(DataFile.find_last_of("/\\:") + 1);
  SeriesName = SeriesName.substr(0, SeriesName.rfind('.'));
  std::string error;
  Data = LoadLevels(DataFile, error);
  if (!error.empty()) {
    // Nothing to play: said, then the run ends before any code is asked.
    MessageBox(error);
    PostCommand(cmQuit, this);
    return;
  }
  // A short series ends through the shell's quit after its last level.
  ExerciseCount = std::min(ExerciseCount, Data.HeadingsRead);
  Insert(new TextButton(317, Height - 22, cmShowIntro, "Texte", 0));
}

std::string PortesApp::SeriesFile(const std::string& suffix, const std::string& fallback) const {
  const std::string own = SeriesName + suffix;
  // Without a series the name would be the suffix alone, so the default is taken at once.
  return !SeriesName.empty() && dos::FileExists(ProgramDir + own) ? own : fallback;
}

void PortesApp::Draw() {
  if (FirstTime) ExerciseApp::Draw();
  BeginPaint();
  SetFillStyle(SolidFill, 11);
  Bar(0, 0, Width - 1, Height - 28);
  LoadPcx(ProgramDir + SeriesFile("0.PCX", "portes0.pcx"), 8, int16_t(Height - 100), 88, 72, 0,
          false, false);
  EndPaint();
}

// The panel gets a bare pointer to a list that Data owns, and both callers first check that there
// is an introduction.
void PortesApp::ShowIntro() {
  ExecView(new ScrollingTextPanel(0, 0, Width, Height, Data.Intro.get(), SimplexFont), nullptr);
}

void PortesApp::HandleEvent(InputEvent& event) {
  if (event.What == evCommand && event.Command == cmHelp) {
    ShowHelp(ProgramDir + SeriesFile(".hlp", "portes.hlp"), 1);
    event.What = 0;
    return;
  }
  ExerciseApp::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmShowIntro:
      if (Data.Intro) {
        ShowIntro();
        // The visible flag is cleared first so that Show finds the view hidden after the
        // introduction.
        State &= uint16_t(~sfVisible);
        Show();
      }
      event.What = 0;
      break;
    case cmNextExercise:
      if (FirstTime && Data.Intro) ShowIntro();
      if (FirstTime) {
        // Cleared before Show, so that any drawing from then on leaves out the base class's part.
        // This happens with or without an introduction.
        FirstTime = false;
        State &= uint16_t(~sfVisible);
        Show();
      }
      StartDoorLevel();
      event.What = 0;
      break;
    default:
      break;
  }
}

void PortesApp::StartDoorLevel() {
  if (ExercisesDone >= kLevelCount) return;
  // Starts from the run's own record, which supplies the tries when there is no pupil code.
  ScoreRecord stored = RunRecord;
  PupilRecord pupil;
  if (!PupilCode.empty()) ReadScoreRecord(PupilCode, stored, pupil);
  // Three earlier tries leave 7 points a level; from ten on the level is worth 0.
  int16_t points = int16_t(10 - stored.Tries);
  if (stored.Tries >= 10) {
    MessageBox("Tu as fait trop de fois l'exercice,\rtu ne peux plus gagner de point"_cp);
    points = 0;
  }
  delete CurrentLevel;
  CurrentLevel =
      new LevelView(0, 0, Width - 1, Height - 1, points, Data.Levels[size_t(ExercisesDone)],
                    ProgramDir + SeriesFile("1.xgf", "portes1.xgf"),
                    [this](LevelView& level) { DoorChosen(level); });
  LevelView* level = CurrentLevel;
  InsertView(level);
}

void PortesApp::DoorChosen(LevelView& level) {
  if (WrongDoor(level)) {
    std::array<std::string, 3> lines = WrongDoorLines(ExercisesDone + 1, RunRecord.Score);
    ExecView(new FixedPictureBubbleBox(200, 100, &lines, SeriesFile("3.xgf", "portes3.xgf")),
             nullptr);
    RecordScoreAndEnd();
    return;
  }
  MessageBox("félicitation tu as \rreussi l'étape n° "_cp + std::to_string(ExercisesDone + 1));
  int16_t remaining = 0;
  ReportAnswer(level.MaxPoints, remaining);
  const StringList* explanation = level.Level.Explanation.get();
  if (explanation && explanation->Count() > 0)
    ExecView(new PictureBubbleBox(100, 100, explanation,
                                  ProgramDir + SeriesFile("2.xgf", "portes2.xgf")),
             nullptr);
  // Posted rather than called, because this runs inside the level view's own event handler and
  // StartDoorLevel deletes that view.
  PostCommand(remaining != 0 ? uint16_t(cmNextExercise) : uint16_t(cmQuit), this);
}

void PortesApp::RecordScoreAndEnd() {
  if (!PupilCode.empty() && ExercisesDone != 0 && RunRecord.Score != 0) {
    int16_t error = UpdateScoreRecord(PupilCode, RunRecord, [this](const ScoreRecord& stored) {
      // Taking the stored tries first makes both outcomes count on from them. With 60 points and 2
      // tries stored, a run of 40 leaves 60 and 3, and a run of 80 leaves 80 and 3.
      RunRecord.Tries = stored.Tries;
      ScoreRecord out = stored.Score < RunRecord.Score ? RunRecord : stored;
      // The sum is made in int and capped, so the 16-bit count cannot wrap to a negative number.
      out.Tries = int16_t(std::min(int(out.Tries) + 1, 32767));
      return out;
    });
    ScoreWriteFailed = error != 0;
    if (ScoreWriteFailed) MessageBox("Le score n'a pas pu être enregistré."_cp);
  }
  Application::Quit();
}
