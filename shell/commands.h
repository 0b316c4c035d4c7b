// The shell's commands. The view library's lie below 60.
#pragma once

#include <cstdint>

enum : uint16_t {
  cmHelp = 3,
  cmAbout = 4,
  cmCodeGiven = 60,     // a code came from the command line
  cmAskCode = 61,       // the "CODE" dialog is wanted
  cmAnswerScored = 62,  // an exercise reports its points (passed directly, not posted)
  cmNextExercise = 63,  // the program shows its next exercise
  cmListCodes = 64,     // " Lister " in the "CODE" dialog
  cmShowScore = 65,
  cmScores = 66,  // the "SCORES" list (Alt-I)
  cmToggleSound = 68,
};
