// For the tests: the values of a maze's rooms and a route from a to z under the move rules,
// found by a breadth-first search over the lattice, with the keys and clicks that walk it.
#pragma once

#include <array>
#include <cstring>
#include <map>
#include <queue>
#include <string>

#include "maths/parser.h"
#include "programs/ziviva/maze_text.h"
#include "programs/ziviva/room_lattice.h"

namespace maze_test {

// The rooms' values (false: one does not evaluate).
inline bool RoomValues(const MazeText& maze, std::array<double, kRoomCount>& values) {
  for (int r = 0; r < kRoomCount; ++r) {
    bool failed = false;
    values[r] = EvaluateExpression(EvaluatorText(maze.Rooms[r]), failed).Value();
    if (failed) return false;
  }
  return true;
}

// The move from room `from` to the neighbour in direction k (0 up-left .. 3 down-left).
inline bool Allowed(const std::array<double, kRoomCount>& v, char from, int k) {
  char to = RoomNeighbours[from - 'a'][k];
  if (to == '$') return false;
  return k <= 1 ? v[to - 'a'] <= v[from - 'a'] : v[to - 'a'] >= v[from - 'a'];
}

// The rooms of a shortest route from a to z ("aeimqtxz"), "" when there is none.
inline std::string Route(const std::array<double, kRoomCount>& v) {
  std::map<char, char> came;
  std::queue<char> todo;
  todo.push('a');
  came['a'] = 'a';
  while (!todo.empty()) {
    char at = todo.front();
    todo.pop();
    if (at == 'z') break;
    for (int k = 0; k < 4; ++k) {
      if (!Allowed(v, at, k)) continue;
      char to = RoomNeighbours[at - 'a'][k];
      if (came.count(to)) continue;
      came[to] = at;
      todo.push(to);
    }
  }
  if (!came.count('z')) return "";
  std::string route = "z";
  for (char at = 'z'; at != 'a'; at = came[at]) route.insert(route.begin(), came[at]);
  return route;
}

// The keys 7 9 3 1 that walk a route.
inline std::string Keys(const std::string& route) {
  std::string keys;
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const char* around = RoomNeighbours[route[i] - 'a'];
    keys += kMoveKeys[std::strchr(around, route[i + 1]) - around];
  }
  return keys;
}

}  // namespace maze_test
