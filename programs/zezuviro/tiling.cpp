/*
 * Turns the measures of a plan into the answers of every step, working out all surfaces first,
 * then tiles and packs, and last the saving, which needs the packs of both the rooms and the flat.
 */
#include "programs/zezuviro/tiling.h"

#include <cstddef>

using std::size_t;

namespace {

const Plan kPlans[10] = {
    {8, 6, 3, 6, 5, 3, 6, 3, 8, 5, 3, 5},   {9, 7, 4, 7, 6, 4, 7, 4, 9, 6, 4, 6},
    {10, 8, 5, 8, 7, 5, 8, 5, 10, 7, 5, 7}, {7, 6, 5, 6, 6, 4, 6, 4, 7, 6, 5, 6},
    {8, 7, 6, 7, 7, 5, 7, 5, 8, 7, 6, 7},   {9, 8, 7, 8, 8, 6, 8, 6, 9, 8, 7, 8},
    {5, 4, 3, 4, 4, 2, 4, 2, 5, 4, 3, 4},   {6, 5, 4, 5, 5, 3, 5, 3, 6, 5, 4, 5},
    {5, 3, 2, 3, 4, 2, 4, 2, 5, 3, 3, 3},   {6, 4, 3, 4, 5, 3, 5, 3, 6, 4, 4, 4},
};

}  // namespace

const Plan& PlanNumber(int number) {
  // A number outside 1 to 10 falls back to plan 1.
  if (number < 1 || number > 10) number = 1;
  return kPlans[number - 1];
}

int32_t PacksFor(int32_t tiles) {
  // Rounds up without a remainder test: 192 tiles give 191 / 25 + 1 = 8, and exactly 25 give 1.
  return (tiles - 1) / 25 + 1;
}

Tiling ComputeTiling(const Plan& plan, int16_t rooms) {
  Tiling t;
  // The limits keep the saving's index, rooms + 1, within the eight steps.
  if (rooms < 3) rooms = 3;
  if (rooms > 6) rooms = 6;
  t.Rooms = rooms;
  int32_t flat = 0, roomPacks = 0;
  for (int i = 0; i < rooms; ++i) {
    StepResult& s = t.Steps[size_t(i)];
    s.Surface = int32_t(plan[size_t(2 * i)]) * plan[size_t(2 * i + 1)];
    flat += s.Surface;
  }
  t.Steps[size_t(rooms)].Surface = flat;
  for (int i = 0; i <= rooms; ++i) {
    StepResult& s = t.Steps[size_t(i)];
    s.Tiles = s.Surface * 16;
    s.Packs = PacksFor(s.Tiles);
    if (i < rooms) roomPacks += s.Packs;
  }
  t.Steps[size_t(rooms + 1)].Packs = roomPacks - t.Steps[size_t(rooms)].Packs;
  return t;
}
