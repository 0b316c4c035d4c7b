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
  cmToggleSound = 64,
  cmShowScore = 65,
  cmScores = 66,  // the "SCORES" list (Alt-I)
  // " Lister " in the "CODE" dialog, handled there alone: the programs' own views may use 68
  // for their own commands, which the application then passes over.
  cmListCodes = 68,
};
