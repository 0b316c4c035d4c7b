// The perspective of keymaze's corridor, computed once: for each depth slice d (0 the farthest,
// 8 the pupil's own row of cells) and lateral offset l (-30 to 30, positive to the right), the
// floor and the three walls of that cell as polygons in the 3D view's port.
#pragma once

#include <array>
#include <memory>

#include "platform/graph/graph.h"

constexpr int kSlices = 9;
constexpr int kMaxOffset = 30;
constexpr int kVanishX = 162, kVanishY = 138;

struct Segment {
  int16_t X1, Y1, X2, Y2;
};

struct WallRecord {
  std::array<PointType, 5> Floor, FrontFace, LeftFace, RightFace;  // closed: first point again
  std::array<Segment, 2> LeftLines, RightLines, FrontLines;  // at one and two thirds of a face
};

// Half the far edge of a cell of slice d; its near edge is FarHalf(d + 1).
int SliceFarHalf(int d);
int SliceNearHalf(int d);
// Cells drawn on each side of the pupil's line at slice d.
int SliceWidth(int d);

using WallTable = std::array<std::array<WallRecord, 2 * kMaxOffset + 1>, kSlices>;
// Made by BuildWallGeometry, freed by FreeWallGeometry (the application's start and end).
extern std::unique_ptr<WallTable> WallGeometry;
void BuildWallGeometry();
void FreeWallGeometry();
// The record of (d, l); WallGeometry must be built.
inline const WallRecord& WallAt(int d, int l) {
  return (*WallGeometry)[size_t(d)][size_t(l + kMaxOffset)];
}
