/*
 * Turns a problem file into a shuffled table, or into the text that says why it can't be played.
 * LoadProofProblems reads the lines, has ParseProofProblems accept them and only then shuffles.
 * ProblemPicturePath places a picture named by such a file in the data folder.
 */
#include "programs/demo/proof_file.h"

#include <memory>
#include <vector>

#include "platform/cp437.h"
#include "shell/data_lines.h"
#include "shell/shuffle.h"

ProofLoad LoadProofProblems(const std::string& fileName) {
  ProofLoad out;
  std::string error;
  // An empty name is never read; it ends in the same message as a failed read.
  std::unique_ptr<StringList> list = fileName.empty() ? nullptr : ReadDataLines(fileName, error);
  if (!list) {
    out.Error = "Fichier de données inaccessible.\r"_cp + ShownFileName(fileName);
    return out;
  }
  std::vector<std::string> lines;
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  if (ParseProofProblems(lines, out.Table) != ProofFileFault::None) {
    out.Error = "Fichier de données non valide.\r"_cp + ShownFileName(fileName);
    return out;
  }
  ShuffleProofProblems(out.Table);
  return out;
}

void ShuffleProofProblems(ProblemTable& table) {
  UniformShuffleBackward(table.Problems);
}

std::string ProblemPicturePath(const std::string& dataDir, const std::string& name) {
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos ||
      name.find("..") != std::string::npos)
    return "";
  return dataDir + name;
}
