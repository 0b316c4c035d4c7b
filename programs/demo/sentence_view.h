// One sentence of a proof on the screen, dragged by the pupil from slot to slot of the two
// columns: "Solution" (column 1, left) and "Solution désordonnée" (column 2, right).
#pragma once

#include <cstdint>
#include <string>

#include "programs/demo/proof_check.h"
#include "programs/demo/proof_problems.h"
#include "ui/view.h"

// The 2 x 8 slots of the columns and which of them hold a sentence.
struct SlotTable {
  static constexpr int kSlotWidth = 308, kDropHeight = 26;
  static int SlotX(int column) { return column == 1 ? 6 : 327; }
  static int SlotY(int slot) { return 211 + 30 * (slot - 1); }

  void FreeAll();
  void Take(int column, int slot) { Free[column - 1][slot - 1] = false; }
  bool IsFree(int column, int slot) const { return Free[column - 1][slot - 1]; }
  // A sentence whose corner is at (x, y) is dropped at (dropX, dropY): the first slot, column 1
  // first, whose drop area holds the point is the target. A free target takes the sentence:
  // (x, y) becomes the target's corner, the slot it left is freed and `slot` becomes the
  // target's number in column 1, else kNotPlaced. A taken target, or none: nothing changes and
  // the answer is false.
  bool Drop(int dropX, int dropY, int& x, int& y, uint8_t& slot);

  bool Free[2][8];
};

class SentenceView : public View {
 public:
  SentenceView(int x, int y, const ProofSentence& sentence, SlotTable& slots);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  uint8_t CorrectIndex = kNotPlaced;
  uint8_t CurrentSlot = kNotPlaced;
  std::string Line1, Line2;  // Line2 is "\0" for a one-line sentence

 private:
  void Paint(bool lifted);
  void DragToSlot();
  SlotTable& slots_;
};
