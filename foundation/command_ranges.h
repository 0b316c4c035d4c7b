// The registry of command numbers. Commands travel as broadcast events through the whole view
// tree, so one number must mean one thing in a running program: every module declares its own
// commands beside its views and checks with a static_assert that they lie in its range here.
// Many numbers are fixed by the suite's history (the calculator's 5100s, the scratchpad's
// 3000s), so a module may own several ranges; programs own everything the library does not.
// A program's new commands (not given by the suite) go from 200.
#pragma once

#include <cstdint>
#include <initializer_list>

enum class CommandOwner : uint8_t { Core, Widgets, Shell, Maths, Program };

struct CommandRange {
  uint16_t First, Last;
  CommandOwner Owner;
};

inline constexpr CommandRange kCommandRanges[] = {
    {1, 11, CommandOwner::Core},  // the view core, windows, and the application's help and about
    {12, 13, CommandOwner::Program},  // vuzarera's editor: a start line more or less
    {14, 59, CommandOwner::Widgets},  // buttons, lists, the text view, the picker, the caret
    {60, 66, CommandOwner::Shell},    // codes, reports, next exercise, sound, scores
    {67, 79, CommandOwner::Program},  // the first programs' own (chiffrex, aire, vuzarera)
    {80, 83, CommandOwner::Maths},    // the cartesian plane
    {84, 1870, CommandOwner::Program},
    {1871, 1871, CommandOwner::Shell},  // the check of the skip-and-verify exercise windows
    {1872, 2999, CommandOwner::Program},
    {3000, 3001, CommandOwner::Maths},  // the scratchpad's thumb
    {3002, 5099, CommandOwner::Program},
    {5100, 5124, CommandOwner::Widgets},  // the calculator's keys
    {5125, 65535, CommandOwner::Program},
};

constexpr bool CommandsOf(CommandOwner owner, std::initializer_list<uint16_t> commands) {
  for (uint16_t c : commands) {
    bool found = false;
    for (const CommandRange& r : kCommandRanges)
      if (c >= r.First && c <= r.Last) found = r.Owner == owner;
    if (!found) return false;
  }
  return true;
}

// The ranges follow each other without a gap or an overlap.
constexpr bool RangesTileTheNumbers() {
  uint16_t next = 1;
  for (const CommandRange& r : kCommandRanges) {
    if (r.First != next || r.Last < r.First) return false;
    next = uint16_t(r.Last + 1);
  }
  return kCommandRanges[sizeof(kCommandRanges) / sizeof(kCommandRanges[0]) - 1].Last == 65535;
}
static_assert(RangesTileTheNumbers());
