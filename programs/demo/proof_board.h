// One problem on the screen: its statement in the left panel, the panel with its figure and
// " Valider ", and its sentences shuffled into the column "Solution désordonnée". The
// background (panels, columns) is the application's; this view draws the statement and owns
// the panel and the sentences.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"
#include "programs/demo/proof_check.h"
#include "programs/demo/proof_problems.h"
#include "programs/demo/sentence_view.h"
#include "shell/exercise_view.h"

enum : uint16_t {
  cmCheckProof = 2000,
  cmShowStatement = 2002,
  cmValidate = 2003,
  cmCollectPlacement = 2004
};
static_assert(CommandsOf(CommandOwner::Program,
                         {cmCheckProof, cmShowStatement, cmValidate, cmCollectPlacement}));

class SolutionPanel;

class ProofBoard : public ExerciseView {
 public:
  // Problem `number` worth `points`; its figure is looked for in `dataDir`.
  ProofBoard(int16_t number, int16_t points, const ProblemRecord& problem,
             const std::string& dataDir);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;  // the statement

  // Where each sentence view sits now and which sentence it is.
  Placement CopyPlacement() const;
  void DrawStatement();

  ProblemRecord Problem;
  int16_t StartPoints;
  uint8_t Attempts = 1;
  SlotTable Slots;
  SolutionPanel* Panel = nullptr;
  std::array<SentenceView*, kMaxSentences> Sentences{};

 private:
  Placement placement_{};
};
