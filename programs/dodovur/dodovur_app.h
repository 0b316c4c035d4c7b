// dodovur: problems about clock times from a ".dat" file, one to three questions each, answered
// in hours, minutes and seconds beside the scratchpad.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/dodovur/time_problem.h"
#include "shell/exercise_app.h"

class ScratchpadEditor;

class DodovurApp : public ExerciseApp {
 public:
  DodovurApp();

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // The file is read for the first exercise, once the pupil is known; then problem `number`
  // of the shuffled list. None (and the run ends) without problems.
  View* MakeExercise(int16_t number) override;

  // The file of the command line, else the one the pupil picks; its problems shuffled and
  // numbered. False (the pupil told why, cmQuit posted) when there is none to work on.
  bool LoadTimeProblems();
  // The file meant by a name from the command line: as given, or the shipped one of that name
  // when the working folder has none.
  std::string ResolvedDataFile(const std::string& name) const;
  // The picker's mask: the working folder's ".dat" files, or the shipped ones when it has none.
  static std::string PickerMask();

  std::string DataFile;
  std::vector<TimeProblem> Problems;
  bool Loaded = false;  // the file was looked for (once per run)
  ScratchpadEditor* Scratchpad = nullptr;
};
