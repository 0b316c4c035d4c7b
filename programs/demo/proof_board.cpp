/*
 * Lays out one problem with its sentences shuffled and judges the pupil's arrangement through a
 * chain of posted commands. cmValidate posts cmCollectPlacement, which stores the slots in
 * placement_ and posts cmCheckProof, which shows the messages of CheckProof and finishes the
 * exercise once the verdict is final. Points and Attempts carry over from one check to the next.
 */
#include "programs/demo/proof_board.h"

#include "platform/graph/graph.h"
#include "programs/demo/solution_panel.h"
#include "shell/random.h"
#include "ui/dialogs.h"

ProofBoard::ProofBoard(int16_t number, int16_t points, const ProblemRecord& problem,
                       const std::string& dataDir)
    : ExerciseView(0, 0, 640, 454, number, points), Problem(problem), StartPoints(points) {
  Panel = new SolutionPanel(322, 1, 317, 185, Problem, dataDir);
  Insert(Panel);
  Slots.FreeAll();
  const int n = Problem.SentenceCount;
  std::array<int, kMaxSentences> order{};
  for (int i = 1; i <= n; ++i) order[i - 1] = i;
  // Entries are only swapped, so 1 to n each stay present once and no sentence is lost or shown
  // twice.
  for (int i = n; i >= 2; --i) std::swap(order[i - 1], order[Random(i)]);
  for (int i = 1; i <= n; ++i) {
    auto* view = new SentenceView(SlotTable::SlotX(2), SlotTable::SlotY(i),
                                  Problem.Sentences[order[i - 1] - 1], Slots);
    Slots.Take(2, i);
    // The number in the file, not the row: if order[0] is 3, the view in row 1 shows sentence 3
    // and belongs in slot 3 of the solution.
    view->CorrectIndex = uint8_t(order[i - 1]);
    Sentences[i - 1] = view;
    Insert(view);
  }
}

void ProofBoard::Draw() {
  DrawStatement();
}

void ProofBoard::DrawStatement() {
  BeginPaint();
  SetTextStyle(SmallFont, HorizDir, 4);
  SetColor(0);
  const int h = TextHeight(".");
  for (int i = 0; i < Problem.StatementLineCount; ++i)
    OutTextXY(8, 28 + i * (h + 2), Problem.Statement[i]);
  EndPaint();
}

Placement ProofBoard::CopyPlacement() const {
  Placement p{};
  // Entries past SentenceCount keep this value, which is no slot number.
  p.Slot.fill(kNotPlaced);
  p.CorrectIndex.fill(kNotPlaced);
  for (int i = 0; i < Problem.SentenceCount; ++i) {
    p.Slot[i] = Sentences[i]->CurrentSlot;
    p.CorrectIndex[i] = Sentences[i]->CorrectIndex;
  }
  return p;
}

void ProofBoard::HandleEvent(InputEvent& event) {
  ExerciseView::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmValidate:
      PostCommand(cmCollectPlacement, this);
      break;
    case cmShowStatement:
      DrawStatement();
      break;
    case cmCollectPlacement:
      placement_ = CopyPlacement();
      PostCommand(cmCheckProof, this);
      break;
    case cmCheckProof: {
      const ProofVerdict verdict = CheckProof(Problem.SentenceCount, Problem.DistractorCount,
                                              placement_, Points, Attempts, StartPoints);
      event.What = 0;
      for (const std::string& text : verdict.Messages) MessageBox(text);
      if (verdict.Over) Finish();
      return;
    }
    default:
      return;
  }
  event.What = 0;
}
