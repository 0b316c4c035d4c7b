// The judgement of a placement: four checks in order, a failure costing a try, the points
// divided by the tries; the fourth failure ends the problem without points.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint8_t kNotPlaced = 10;  // a sentence outside the column "Solution"

// For sentence view i: its slot in the column "Solution" (1 to 8, or kNotPlaced) and its
// number in the file.
struct Placement {
  std::array<uint8_t, 8> Slot, CorrectIndex;
};

struct ProofVerdict {
  std::vector<std::string> Messages;  // the message boxes, in order (code page 437)
  bool Over = false;                  // reported with `points`
};

// n sentences, b distractors; `points` and `attempts` (1 at the start) change with the
// verdict, `startPoints` is what the problem was worth.
ProofVerdict CheckProof(int n, int b, const Placement& placement, int16_t& points,
                        uint8_t& attempts, int16_t startPoints);
