/*
 * Judges a placement and keeps the score. CheckProof stops at the first fault among the first m
 * slots left empty, slots used beyond them, distractors in the proof and wrong order. A fault
 * either asks for another try or, at the fourth, ends the problem at zero. Points and attempts
 * belong to the caller, who must keep them between calls.
 */
#include "programs/demo/proof_check.h"

#include "platform/cp437.h"

namespace {

std::string TwoDigits(int value) {
  std::string s = std::to_string(value);
  return s.size() < 2 ? " " + s : s;
}

}  // namespace

ProofVerdict CheckProof(int n, int b, const Placement& placement, int16_t& points,
                        uint8_t& attempts, int16_t startPoints) {
  ProofVerdict verdict;
  const int m = n - b;
  auto holds = [&](int slot) {
    for (int i = 0; i < n; ++i)
      if (placement.Slot[i] == slot) return true;
    return false;
  };
  auto score = [&] {
    // Whole division: 33 points give 16 on the second try and 11 on the third. `attempts` must be
    // at least 1.
    points = int16_t(points / attempts);
    verdict.Messages.push_back("  Ton score :  "_cp + TwoDigits(points) + " / " +
                               TwoDigits(startPoints) + "  ");
    verdict.Over = true;
    return verdict;
  };
  // A failure: another try while fewer than four have failed.
  auto failure = [&](const std::string& text) {
    ++attempts;
    if (attempts < 5) {
      verdict.Messages.push_back(text);
      return verdict;
    }
    points = 0;
    verdict.Messages.push_back("   Exercice à revoir ...  "_cp);
    return score();
  };

  if (m > 0)
    for (int j = 1; j <= m; ++j)
      if (!holds(j))
        return failure(
            " Recommence. Ta démonstration contient une   \r une ligne vide ou est icomplète !"_cp);
  if (points == 0) return score();
  if (b > 0)
    for (int j = m + 1; j <= n; ++j)
      if (holds(j))
        return failure(
            "   Ta démonstration contient des données   \r   inutiles. Enlève-les !                  "_cp);
  // Slots 1 to m are all filled here, so a distractor among them means a proof sentence is
  // missing.
  if (b > 0)
    for (int i = 0; i < n; ++i)
      if (placement.Slot[i] >= 1 && placement.Slot[i] <= m && placement.CorrectIndex[i] > m)
        return failure(
            "   Ta démonstration est incomplète et   \r   contient des données inutiles !       "_cp);
  if (points == 0) return score();
  for (int i = 0; i < n; ++i)
    if (placement.CorrectIndex[i] <= m && placement.Slot[i] != placement.CorrectIndex[i])
      return failure("   Ta démonstration comporte au    \r   au moins une erreur !           "_cp);
  return score();
}
