// Reading demo's problem file, and the names derived from its path.
#pragma once

#include <string>

#include "programs/demo/proof_problems.h"

struct ProofLoad {
  ProblemTable Table;
  std::string Error;  // code page 437, empty when the problems can be played
};

// The whole file once; the problems come in a random order. A file that cannot serve gets the
// message box text naming it ("Fichier de données inaccessible." or "... non valide.").
ProofLoad LoadProofProblems(const std::string& fileName);
// A random order of the problems, every one equally likely (the backward uniform rule).
void ShuffleProofProblems(ProblemTable& table);

// A picture a teacher's file names: a plain file name in the data folder, or "" for none.
std::string ProblemPicturePath(const std::string& dataDir, const std::string& name);
