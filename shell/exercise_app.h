// The application every exercise program derives its own from: menu bar and status bar, help,
// score, about and sound, the count of reported exercises and their points, and the recording
// of the run with the mastery message when the pupil quits.
#pragma once

#include <cstdint>
#include <string>

#include "shell/code_app.h"
#include "shell/commands.h"
#include "shell/score_file.h"

class ExerciseApp : public CodeApp {
 public:
  // SelectGraphDriver, CodeApp, the random seed, cleared counters, and the menu bar unless
  // `menuBar` is false (a program that lays its buttons out itself).
  explicit ExerciseApp(bool menuBar = true);

  // The shell's commands and keys; nothing is consumed here, so the program sees them too.
  void HandleEvent(InputEvent& event) override;
  // The status bar at the bottom 26 pixels; programs paint their background, then call this.
  void Draw() override;
  // Records the run (asking first when it is not finished and has points), then quits.
  void Quit() override;
  void CodeEntered() override;

  // Exercise `number` (from 1) of the run, a new view the shell inserts, shows and selects; or
  // nullptr when there is none to show (the program posts what follows, cmQuit for a run that
  // cannot go on). The default makes none: a program that lays its exercises out otherwise
  // answers cmNextExercise itself, which then reaches its handler.
  virtual View* MakeExercise(int16_t number);
  // The answer to cmNextExercise: destroys the exercise view made last (only that one: a plain
  // view leaves its drawing on the screen, a window puts back what it covered), then makes,
  // inserts, shows and selects exercise ExercisesDone + 1. False when none was made.
  bool NextExercise();
  // The program's background: the whole screen in `colour`, then the PCX `picture` of
  // ProgramDir (when one is named) in the window (x, y, w, h), in one paint bracket. The
  // program's Draw calls it, then ExerciseApp::Draw for the status bar.
  void DrawBackground(int colour, const std::string& picture = "", int x = 0, int y = 0, int w = 0,
                      int h = 0);

  void DrawPupilName();
  void ShowScore();
  void RecordScore();
  // The about box of the first edition: our character speaking the program's name and version.
  void ShowAbout();
  // Its lines: the suite, the program's name, version and date, and its licence; edition 2's
  // programs show them in a box of their own.
  std::string AboutText() const;
  // The run's data file: named on the command line, else chosen in the file picker on
  // ProgramDir + "*" + extension (after which the pupil's command is posted again when
  // `repost`). Sets the run's exercise name from its base name; `complete` adds ProgramDir to
  // a name without directory and the extension to one without. No file: cmQuit is posted and
  // "" returned.
  std::string ScanDataFileParameter(const std::string& extension, bool complete = true,
                                    bool repost = true);
  // The texts of the mastery message for a run of `score` (edition aware).
  static std::string MasteryText(int score);

  std::string VersionText = "1.0";  // edition 1 only
  PupilRecord Pupil;
  ScoreRecord RunRecord;  // the run's key, and its running score
  int16_t ExercisesDone = 0;
  int16_t ExerciseCount = 1;
  View* CurrentExercise = nullptr;  // the exercise view NextExercise made last
  // The last RecordScore could not write the score file (tests and the message read it).
  bool ScoreWriteFailed = false;
};

// Reports a finished exercise with its points to TheApplication (directly, not posted) and
// returns the exercises left; the caller posts cmNextExercise while some are left, else cmQuit.
int16_t ReportAnswer(int16_t points);
void ReportAnswer(int16_t points, int16_t& remaining);

// The date of the running program's file, "5/3/1996"; says so when it cannot be read.
std::string ExeDateText();
