/*
 * Tests the verdict on a proof and the slot bookkeeping with plain numbers, without a window or a
 * mouse. Placed turns a short list of slots into the Placement that CheckProof reads. Most verdict
 * cases start afresh, while the run of failures and the slot test carry their state from one call
 * to the next, so the order of their steps matters.
 */
#include "programs/demo/proof_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "programs/demo/sentence_view.h"

namespace {

// Sentence view i is sentence i + 1 of the file; `slots` gives where each sits (0: not placed).
Placement Placed(const std::vector<int>& slots) {
  Placement p{};
  // Entries past the given sentences must also read as not placed, or the unused part of the
  // arrays would hold slot 0.
  p.Slot.fill(kNotPlaced);
  p.CorrectIndex.fill(kNotPlaced);
  for (size_t i = 0; i < slots.size(); ++i) {
    // {1, 0, 3} puts sentence 1 in slot 1 and sentence 3 in slot 3, and leaves sentence 2 out.
    p.Slot[i] = slots[i] == 0 ? kNotPlaced : uint8_t(slots[i]);
    p.CorrectIndex[i] = uint8_t(i + 1);
  }
  return p;
}

// These texts are compared whole, so the padding spaces and the \r count as much as the words.
const std::string kEmptyLine =
    " Recommence. Ta démonstration contient une   \r une ligne vide ou est icomplète !"_cp;
const std::string kUseless =
    "   Ta démonstration contient des données   \r   inutiles. Enlève-les !                  "_cp;
const std::string kMixed =
    "   Ta démonstration est incomplète et   \r   contient des données inutiles !       "_cp;
const std::string kError =
    "   Ta démonstration comporte au    \r   au moins une erreur !           "_cp;
const std::string kReview = "   Exercice à revoir ...  "_cp;

TEST(ProofCheck, TheFourChecksTheTriesAndThePoints) {
  struct Case {
    const char* what;
    // n sentences of which the last b are distractors: 5 and 2 leave a proof of 3.
    int n, b;
    std::vector<int> slots;
    uint8_t attempts;  // before the validation
    std::vector<std::string> messages;
    bool over;
    int16_t points;
    uint8_t attemptsAfter;
  };
  // In "a distractor inside", sentence 2 sits in slot 3 and distractor 4 in slot 2: three slots
  // are filled without a gap, yet sentence 3 is missing, hence the mixed message. A right proof
  // earns 33, 16 or 8 at attempts 1, 2 or 4, the whole part of 33 / attempts. A failure leaves the
  // points alone until the fourth, which sets them to 0.
  const Case cases[] = {
      {"nothing placed", 5, 2, {0, 0, 0, 0, 0}, 1, {kEmptyLine}, false, 33, 2},
      {"a gap in the proof", 5, 2, {1, 0, 3, 0, 0}, 1, {kEmptyLine}, false, 33, 2},
      {"right at once", 5, 2, {1, 2, 3, 0, 0}, 1, {"  Ton score :  33 / 33  "}, true, 33, 1},
      {"a distractor after the proof", 5, 2, {1, 2, 3, 4, 0}, 1, {kUseless}, false, 33, 2},
      {"a distractor inside", 5, 2, {1, 3, 0, 2, 0}, 1, {kMixed}, false, 33, 2},
      {"two proof sentences swapped", 5, 2, {2, 1, 3, 0, 0}, 1, {kError}, false, 33, 2},
      {"right at the second", 5, 2, {1, 2, 3, 0, 0}, 2, {"  Ton score :  16 / 33  "}, true, 16, 2},
      {"right at the fourth", 5, 2, {1, 2, 3, 0, 0}, 4, {"  Ton score :   8 / 33  "}, true, 8, 4},
      {"the fourth failure",
       5,
       2,
       {0, 0, 0, 0, 0},
       4,
       {kReview, "  Ton score :   0 / 33  "},
       true,
       0,
       5},
      {"b 0: a gap", 4, 0, {1, 2, 0, 4}, 1, {kEmptyLine}, false, 33, 2},
      {"b 0: swapped", 4, 0, {1, 2, 4, 3}, 1, {kError}, false, 33, 2},
      {"b 0: right", 4, 0, {1, 2, 3, 4}, 1, {"  Ton score :  33 / 33  "}, true, 33, 1},
  };
  for (const Case& c : cases) {
    // CheckProof changes both through references, so every case needs its own copies.
    int16_t points = 33;
    uint8_t attempts = c.attempts;
    const ProofVerdict v = CheckProof(c.n, c.b, Placed(c.slots), points, attempts, 33);
    EXPECT_EQ(v.Messages, c.messages) << c.what;
    EXPECT_EQ(v.Over, c.over) << c.what;
    EXPECT_EQ(points, c.points) << c.what;
    EXPECT_EQ(attempts, c.attemptsAfter) << c.what;
  }
}

TEST(ProofCheck, FailuresFollowOneAnotherToTheEnd) {
  int16_t points = 33;
  uint8_t attempts = 1;
  const Placement none = Placed({0, 0, 0, 0, 0});
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(CheckProof(5, 2, none, points, attempts, 33).Over);
  // Three failures took the attempts from 1 to 4, so the next one must end the exercise.
  EXPECT_EQ(attempts, 4);
  EXPECT_TRUE(CheckProof(5, 2, none, points, attempts, 33).Over);
  EXPECT_EQ(points, 0);
}

TEST(SlotTable, DropsTakeFreeSlotsOnly) {
  SlotTable slots;
  slots.FreeAll();
  // Two sentences in column 2, slots 1 and 2.
  slots.Take(2, 1);
  slots.Take(2, 2);
  // Drop recognises the slot being left by this corner and then updates it, so the same variables
  // must follow the sentence through later drops.
  int x = SlotTable::SlotX(2), y = SlotTable::SlotY(1);
  uint8_t slot = kNotPlaced;
  // Into slot 3 of column 1: placed there, its old slot freed.
  ASSERT_TRUE(slots.Drop(10, SlotTable::SlotY(3) + 25, x, y, slot));
  // The drop fell on the last row that slot 3 accepts, 271 + 25 = 296.
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(x, SlotTable::SlotX(1));
  EXPECT_EQ(y, SlotTable::SlotY(3));
  EXPECT_TRUE(slots.IsFree(2, 1));
  EXPECT_FALSE(slots.IsFree(1, 3));

  // The second one onto the taken slot 3: both stay where they were.
  int x2 = SlotTable::SlotX(2), y2 = SlotTable::SlotY(2);
  uint8_t slot2 = kNotPlaced;
  EXPECT_FALSE(slots.Drop(100, SlotTable::SlotY(3), x2, y2, slot2));
  EXPECT_EQ(x2, SlotTable::SlotX(2));
  EXPECT_EQ(y2, SlotTable::SlotY(2));
  EXPECT_EQ(slot2, kNotPlaced);
  EXPECT_FALSE(slots.IsFree(1, 3));
  // Between two slots, or outside the columns: nothing changes.
  EXPECT_FALSE(slots.Drop(100, SlotTable::SlotY(3) + 27, x2, y2, slot2));
  // Only x refuses this one: column 1 ends at 313 and column 2 begins at 327.
  EXPECT_FALSE(slots.Drop(320, SlotTable::SlotY(4), x2, y2, slot2));
  // Here only y refuses: slot 1 begins at 211.
  EXPECT_FALSE(slots.Drop(100, 100, x2, y2, slot2));
  EXPECT_FALSE(slots.IsFree(2, 2));

  // The first one back into column 2: not placed, and slot 3 of column 1 is free again.
  ASSERT_TRUE(slots.Drop(SlotTable::SlotX(2) + 300, SlotTable::SlotY(8), x, y, slot));
  // x was 627, inside column 2's range of 327 to 634. Slots of column 2 have no number in a proof.
  EXPECT_EQ(slot, kNotPlaced);
  EXPECT_EQ(x, SlotTable::SlotX(2));
  EXPECT_EQ(y, SlotTable::SlotY(8));
  EXPECT_TRUE(slots.IsFree(1, 3));
  EXPECT_FALSE(slots.IsFree(2, 8));
}

}  // namespace
