// Shortest routes through a keymaze level (forward moves only count): how far a cell is from
// another, and the keys a pupil presses to walk from the entrance to the right key, take it,
// and walk on to the exit and open it.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "programs/keymaze/level_text.h"

namespace level_routes {

inline void Find(const LevelData& level, char what, int& row, int& col) {
  row = col = 0;
  for (int r = 0; r < kMapSide; ++r)
    for (int c = 0; c < kMapSide; ++c)
      if (level.Map[size_t(r)][size_t(c)] == what) {
        row = r;
        col = c;
      }
}

// The cells from (row, col) to the nearest `what`, both included; empty when none is reached.
inline std::vector<std::array<int, 2>> Path(const LevelData& level, int row, int col, char what) {
  std::array<std::array<int, kMapSide>, kMapSide> from{};
  for (auto& r : from) r.fill(-1);
  std::deque<std::array<int, 2>> queue{{row, col}};
  from[size_t(row)][size_t(col)] = row * kMapSide + col;
  const int steps[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  while (!queue.empty()) {
    auto [r, c] = queue.front();
    queue.pop_front();
    if (level.Map[size_t(r)][size_t(c)] == what) {
      std::vector<std::array<int, 2>> path{{r, c}};
      while (r != row || c != col) {
        const int at = from[size_t(r)][size_t(c)];
        r = at / kMapSide;
        c = at % kMapSide;
        path.insert(path.begin(), {r, c});
      }
      return path;
    }
    for (const auto& s : steps) {
      const int nr = r + s[0], nc = c + s[1];
      if (nr < 0 || nc < 0 || nr >= kMapSide || nc >= kMapSide) continue;
      if (level.Map[size_t(nr)][size_t(nc)] == kWall || from[size_t(nr)][size_t(nc)] >= 0) continue;
      from[size_t(nr)][size_t(nc)] = r * kMapSide + c;
      queue.push_back({nr, nc});
    }
  }
  return {};
}

// Forward moves from (row, col) to the nearest `what`; -1 when none is reached.
inline int Distance(const LevelData& level, int row, int col, char what) {
  return int(Path(level, row, col, what).size()) - 1;
}

// The keys along a path: 4 and 6 turn (the shorter way), 8 steps; `facing` follows.
inline std::string Walk(const std::vector<std::array<int, 2>>& path, int& facing) {
  const int steps[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  std::string keys;
  for (size_t i = 1; i < path.size(); ++i) {
    int want = 0;
    for (int f = 0; f < 4; ++f)
      if (path[i][0] - path[i - 1][0] == steps[f][0] && path[i][1] - path[i - 1][1] == steps[f][1])
        want = f;
    const int turn = (want - facing + 4) % 4;
    keys += turn == 1 ? "6" : turn == 2 ? "66" : turn == 3 ? "4" : "";
    facing = want;
    keys += "8";
  }
  return keys;
}

// From the entrance, facing north: to the right key, Enter, to the exit, Enter.
inline std::string Keys(const LevelData& level) {
  int facing = 0, keyRow, keyCol;
  Find(level, 'c', keyRow, keyCol);
  // Two statements: the second walk starts facing the way the first one ended.
  std::string keys = Walk(Path(level, level.Row, level.Col, 'c'), facing) + "\r";
  return keys + Walk(Path(level, keyRow, keyCol, 's'), facing) + "\r";
}

}  // namespace level_routes
