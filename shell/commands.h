// The shell's commands (see foundation/command_ranges.h for the ranges).
#pragma once

#include <cstdint>

#include "foundation/command_ranges.h"

enum : uint16_t {
  // The application's own, in the core's range as the whole suite has them.
  cmHelp = 3,
  cmAbout = 4,
  cmCodeGiven = 60,     // a code came from the command line
  cmAskCode = 61,       // the "CODE" dialog is wanted
  cmAnswerScored = 62,  // an exercise reports its points (passed directly, not posted)
  cmNextExercise = 63,  // the program shows its next exercise
  cmToggleSound = 64,
  cmShowScore = 65,
  cmScores = 66,  // the "SCORES" list (Alt-I)
  // " Lister " in the "CODE" dialog. Its number lies among the programs' (chiffrex's
  // cmStepChecked is 68 too): it is handled inside the "CODE" dialog alone, which runs before
  // any exercise view exists, and the programs tell theirs apart by Info (the sender).
  cmListCodes = 68,
  // The check of an answer in the skip-and-verify windows (shell/skip_verify.h): their
  // "Vérification" buttons post it, and setform's equation line on Enter.
  cmCheckAnswer = 1871,
};
static_assert(CommandsOf(CommandOwner::Core, {cmHelp, cmAbout}));
static_assert(CommandsOf(CommandOwner::Shell,
                         {cmCodeGiven, cmAskCode, cmAnswerScored, cmNextExercise, cmToggleSound,
                          cmShowScore, cmScores, cmCheckAnswer}));
static_assert(CommandsOf(CommandOwner::Program, {cmListCodes}));
