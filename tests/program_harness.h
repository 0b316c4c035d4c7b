// Runs a program's application as a pupil would use it, in the headless backend: with given
// parameters, in a folder of score files, driven by a scripted pupil who can also look at the
// screen and answer. Each run happens in a child process (the library keeps process-wide
// state), which hands back what the pupil saw: the texts drawn, every window that opened with
// its title and message, standard output and the exit code, and the failures of the test's own
// checks made inside the run (see Then). Texts come back in UTF-8. A run that takes longer
// than its time limit (a program that spins without polling) is stopped and says so.
//
//   harness::Launch run;
//   run.params = {"ZOE"};
//   run.files["ZOE.sco"] = harness::ScoreFile({"Martin", "Zoé", "CM2"}, {});
//   run.pupil.AwaitDialog(" INFO ").Key("Enter");
//   harness::Outcome out = harness::RunProgram([] { return std::make_unique<MyApp>(); }, run);
//   harness::ExpectCleanRun(out);
//   EXPECT_TRUE(out.SawMessage("Exercice réussi à 100 %"));
//   harness::ExpectResult(out, "ZOE", {"SERIE1", "MYAPP", 1, 100});
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "shell/exercise_app.h"
#include "shell/program_main.h"
#include "shell/score_file.h"

namespace harness {

class Pupil;
using Act = std::function<void(Pupil&)>;

// A window on the screen at some moment: its title and, for message, question and input boxes,
// their text ("\r" between lines).
struct Dialog {
  std::string title;
  std::string text;
  std::string picture;  // a picture message: its image collection's file name, no title
};

// The pupil: acts played in order, each once the previous ones were taken by the program.
class Pupil {
 public:
  Pupil& Key(const std::string& name);   // "Enter", "Esc", "Alt-Q", "F1", "PgDn", "a" ...
  Pupil& KeyWord(uint16_t word);         // a BIOS key word
  Pupil& Type(const std::string& utf8);  // characters typed one by one
  Pupil& Click(int x, int y, bool right = false);
  Pupil& Press(int x, int y, bool right = false);
  Pupil& Release(int x, int y, bool right = false);
  Pupil& Wait(uint32_t ticks);
  Pupil& Script(const std::string& lines);  // the QUARMELO_SCRIPT language
  Pupil& Dump(const std::string& png);      // a screenshot of what is shown now
  // Holds until a window with this title is open (the pupil looks before answering).
  Pupil& AwaitDialog(const std::string& title);
  // Holds until this text has been drawn (anywhere, since the run began).
  Pupil& AwaitText(const std::string& utf8);
  // Holds until this text is drawn again after this point (a message that comes back).
  Pupil& AwaitNewText(const std::string& utf8);
  // Runs inside the program at this point; it may look at the screen and add further acts,
  // which are played next. The act runs in the run's own process, on copies: what it writes to
  // variables of the test stays there (hand a finding back through a file in the run's folder).
  // Its EXPECTs and ASSERTs do reach the test, reported when RunProgram returns ("in the run: "
  // before the message); an ASSERT leaves the act only, never the test.
  Pupil& Then(Act act);

  // What the pupil can see while acting (inside Then).
  std::vector<Dialog> OpenDialogs() const;
  std::vector<std::string> TextsDrawn() const;  // UTF-8, in drawing order

  struct Step;
  std::vector<std::shared_ptr<Step>> steps;
};

struct TextSeen {
  std::string text;  // UTF-8
  int x, y, color, font, size;
};

struct Outcome {
  int exitCode = -1;
  bool stalled = false;     // the acts ran out while the program still waited (Alt-X was sent)
  std::string awaitFailed;  // an AwaitDialog or AwaitText that never came, or ""
  std::string output;       // standard output, UTF-8
  std::vector<TextSeen> texts;
  std::vector<Dialog> dialogs;   // every window that opened, in order (as it joined the screen)
  std::filesystem::path folder;  // the current directory of the run (kept until destroyed)

  std::vector<std::string> Titles() const;
  bool Saw(const std::string& utf8) const;  // a drawn text containing it
  bool SawDialog(const std::string& title) const;
  bool SawMessage(const std::string& utf8) const;            // a dialog text containing it
  std::vector<uint8_t> File(const std::string& name) const;  // bytes, empty when missing
  bool HasFile(const std::string& name) const;
  std::vector<std::string> Files() const;  // names in the folder
  // The results of a score file in the folder (false when missing or unreadable).
  bool Scores(const std::string& code, PupilRecord& pupil, std::vector<ScoreRecord>& out) const;
  std::string Describe() const;  // for failure messages: titles, messages, output

  std::shared_ptr<void> keep;  // removes the folder with the last copy
};

struct Launch {
  std::vector<std::string> params;  // UTF-8, as typed on the command line
  Pupil pupil;
  std::map<std::string, std::vector<uint8_t>> files;  // put into the folder before the run
  // ProgramName, with build/bin as ProgramDir; a path names both (a folder without our files).
  std::string programName = "testexo";
  int edition = 1;
  uint32_t seed = 1;
  bool forceEga = false;
  bool display = true;           // false: graphics cannot start (the start-up error path)
  std::filesystem::path folder;  // reuse a folder (a second run of the same pupil); else new
  unsigned timeLimit = 20;       // seconds of real time, then the run is stopped
};

Outcome RunProgram(const ApplicationFactory& make, const Launch& run);

// Runs `act` inside the run once the exercise application shows exercise `number` (its
// ExerciseView::Number) as a T; a pupil who has waited `patience` ticks in vain gives up, with
// a failed check, and the run goes on without the act.
template <class T>
void OnExercise(Pupil& pupil, int number, std::function<void(Pupil&, T&)> act, int patience = 500) {
  pupil.Then([number, act, patience](Pupil& p) {
    auto* app = dynamic_cast<ExerciseApp*>(TheApplication);
    T* view = app ? dynamic_cast<T*>(app->CurrentExercise) : nullptr;
    if (!view || view->Number != number) {
      EXPECT_GT(patience, 0) << "exercise " << number << " never came";
      if (patience > 0) {
        p.Wait(1);
        OnExercise<T>(p, number, act, patience - 1);
      }
      return;
    }
    act(p, *view);
  });
}

// Checks of an outcome, reported at the caller's line with out.Describe().
// The program ended by itself with exit code 0: not stalled, and every await came.
void ExpectCleanRun(const Outcome& out,
                    std::source_location where = std::source_location::current());
// CODE.sco in the run's folder holds exactly these results, in order (none: only the pupil).
void ExpectResults(const Outcome& out, const std::string& code,
                   const std::vector<ScoreRecord>& want,
                   std::source_location where = std::source_location::current());
// CODE.sco holds exactly this one result: {exercise, program, tries, score}.
void ExpectResult(const Outcome& out, const std::string& code, const ScoreRecord& want,
                  std::source_location where = std::source_location::current());
// CODE.sco names this pupil.
void ExpectPupil(const Outcome& out, const std::string& code, const PupilRecord& want,
                 std::source_location where = std::source_location::current());

// The bytes of a score file as the shell writes them.
std::vector<uint8_t> ScoreFile(const PupilRecord& pupil, const std::vector<ScoreRecord>& results);

}  // namespace harness
