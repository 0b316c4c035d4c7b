// The flats of zezuviro: ten plans of six rooms, of which a run takes the first 3 to 6, and what
// tiling them costs in tiles of 25 x 25 cm (16 a square metre) sold in packs of 25.
#pragma once

#include <array>
#include <cstdint>

using Plan = std::array<int16_t, 12>;  // room i (1 to 6) is measures 2i - 1 by 2i, in metres

// Plan 1 to 10 of the table.
const Plan& PlanNumber(int number);

struct StepResult {
  int32_t Surface = 0, Tiles = 0, Packs = 0;
};

// Steps 1 to rooms are the rooms, step rooms + 1 the whole flat, and step rooms + 2 the packs
// saved by tiling the whole flat in one go (in Packs). Index 0 is step 1.
struct Tiling {
  int16_t Rooms = 0;
  std::array<StepResult, 8> Steps{};
};

Tiling ComputeTiling(const Plan& plan, int16_t rooms);
// The packs a surface needs: its tiles, rounded up to whole packs of 25.
int32_t PacksFor(int32_t tiles);
