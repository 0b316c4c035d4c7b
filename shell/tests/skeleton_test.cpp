/*
 * Checks the helpers a program relies on at startup and when it deals exercises: driver choice and
 * data file from the parameters, file name handling, shuffles and random numbers. These work on
 * global state, so each test sets the parameters or the seed before calling them, and those that
 * change the parameters or fix the seed undo it for the tests that follow. The shuffle tests start
 * from a set RandSeed, which makes their outcome repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>

#include "platform/backend/headless/headless.h"
#include "platform/cp437.h"
#include "shell/command_line.h"
#include "shell/data_file.h"
#include "shell/random.h"
#include "shell/shuffle.h"
#include "shell/tests/scratch_dir.h"

// An option on the command line outranks ForceEga, which decides only when neither option is
// present. The match is exact, so "/vga" and "/VGA " with a trailing space both leave the driver
// at 0.
TEST(GraphDriver, LastOptionWinsCaseSensitively) {
  struct Case {
    std::vector<std::string> params;
    bool forceEga;
    int driver;
  } cases[] = {
      {{}, false, 0},
      {{}, true, 3},
      {{"/EGA", "/VGA"}, false, 9},
      {{"/VGA", "/EGA"}, false, 3},
      {{"/vga"}, false, 0},
      {{"/VGA", "ZOE"}, true, 9},
      {{"CM2", "/EGA", "ZOE"}, false, 3},
      {{"/VGA "}, false, 0},
  };
  for (const Case& c : cases) {
    SetParams(c.params);
    ForceEga = c.forceEga;
    EXPECT_EQ(SelectGraphDriver(), c.driver) << ::testing::PrintToString(c.params);
  }
  ResetForceEga();
  EXPECT_FALSE(ForceEga);
  SetParams({});
}

// The last parameter is never taken as the data file; the search goes backwards from the one
// before it. A parameter starting with a slash is passed over as an option unless a file of that
// name exists, which is how "CM1 /VGA ZOE" gives CM1.
TEST(DataFile, NamedBeforeTheLastParameter) {
  ScratchDir dir;
  ScratchDir::Write(dir.Path() / "cm2.air", {});
  std::string absolute = (dir.Path() / "cm2.air").string();
  struct Case {
    std::vector<std::string> params;
    std::string name;
  } cases[] = {
      {{"CM2", "ZOE"}, "CM2"},         {{"ZOE"}, ""},
      {{"/VGA", "ZOE"}, ""},           {{"CM1", "CM2", "ZOE"}, "CM2"},
      {{"CM1", "/VGA", "ZOE"}, "CM1"}, {{absolute, "ZOE"}, absolute},
      {{"/nowhere/x.air", "ZOE"}, ""}, {{}, ""},
  };
  for (const Case& c : cases) {
    SetParams(c.params);
    EXPECT_EQ(DataFileParameter(), c.name) << ::testing::PrintToString(c.params);
  }
  // An absolute name without its extension counts when the completed file is there.
  const std::string bare = (dir.Path() / "cm2").string();
  const Case completed[] = {
      {{bare, "ZOE"}, bare},
      {{(dir.Path() / "cm3").string(), "ZOE"}, ""},
      {{"/VGA", "ZOE"}, ""},
  };
  for (const Case& c : completed) {
    SetParams(c.params);
    EXPECT_EQ(DataFileParameter(".air"), c.name) << ::testing::PrintToString(c.params);
  }
  // Without an extension to complete it, the same absolute name matches no file and is passed
  // over.
  SetParams({bare, "ZOE"});
  EXPECT_EQ(DataFileParameter(), "");
  SetParams({});
}

// The folder keeps its final separator, slash or backslash, and a dot inside it starts no
// extension, as "ab.c/niveau1" shows. Completion adds the folder or the extension only where the
// name has none. The exercise name is the base cut to 8 characters with only a to z raised, so
// "série.longue" becomes "SéRIE.LO".
TEST(DataFile, SplitCompleteAndName) {
  struct Case {
    std::string name, dir, base, ext, completed, exercise;
  } cases[] = {
      {"CM2", "", "CM2", "", "/bin/CM2.air", "CM2"},
      {"cm2.air", "", "cm2", ".air", "/bin/cm2.air", "CM2"},
      {"data/cm2", "data/", "cm2", "", "data/cm2.air", "CM2"},
      {"C:\\EXOS\\CE1.AIR", "C:\\EXOS\\", "CE1", ".AIR", "C:\\EXOS\\CE1.AIR", "CE1"},
      {"/home/prof/série.longue.air"_cp, "/home/prof/", "série.longue"_cp, ".air",
       "/home/prof/série.longue.air"_cp, "SéRIE.LO"_cp},
      {"ab.c/niveau1", "ab.c/", "niveau1", "", "ab.c/niveau1.air", "NIVEAU1"},
  };
  for (const Case& c : cases) {
    FileNameParts p = SplitFileName(c.name);
    EXPECT_EQ(p.Dir, c.dir) << c.name;
    EXPECT_EQ(p.Base, c.base) << c.name;
    EXPECT_EQ(p.Ext, c.ext) << c.name;
    EXPECT_EQ(CompleteFileName(c.name, "/bin/", ".air"), c.completed) << c.name;
    EXPECT_EQ(ExerciseNameOf(c.name), c.exercise) << c.name;
  }
}

namespace {

// Needs a non-empty list of values from 1 to its size. {2, 3, 1} is back at the start after 3
// steps and passes; {2, 1, 3} is back after 2 and fails. The bound on steps ends the walk if a bad
// list never returns to the first place.
bool OneCycle(const std::vector<int>& perm) {
  // perm[k] is the item now at place k + 1; follow the places from 1.
  size_t steps = 0, at = 0;
  do {
    at = size_t(perm[at] - 1);
    ++steps;
  } while (at != 0 && steps <= perm.size());
  return steps == perm.size();
}

std::vector<int> Items(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 1);
  return v;
}

}  // namespace

TEST(Shuffle, CyclicLeavesNoItemInPlace) {
  RandSeed = 12345;
  for (int n : {2, 3, 5, 10, 40}) {
    for (int round = 0; round < 200; ++round) {
      std::vector<int> v = Items(n);
      CyclicShuffle(v);
      for (int k = 0; k < n; ++k) ASSERT_NE(v[size_t(k)], k + 1) << n;
      ASSERT_TRUE(OneCycle(v)) << ::testing::PrintToString(v);
    }
  }
  // A single item has nowhere to go, so these sizes stay out of the loop above: one item must
  // remain as it is, and an empty list must be accepted.
  std::vector<int> one = Items(1), none;
  CyclicShuffle(one);
  CyclicShuffle(none);
  EXPECT_EQ(one, Items(1));
}

TEST(Shuffle, UniformRulesReachEveryOrderAlike) {
  RandSeed = 777;
  for (bool backward : {false, true}) {
    std::map<std::vector<int>, int> seen;
    constexpr int kRounds = 12000;
    for (int round = 0; round < kRounds; ++round) {
      std::vector<int> v = Items(3);
      backward ? UniformShuffleBackward(v) : UniformShuffle(v);
      ++seen[v];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Each of the 6 orders is expected 2000 times in 12000 rounds, give or take 400.
    for (auto& [order, count] : seen) EXPECT_NEAR(count, kRounds / 6, kRounds / 30);
  }
}

TEST(Shuffle, SwapsFollowTheRules) {
  // Every j lies in the range its rule allows.
  RandSeed = 99;
  const int n = 7;
  std::vector<std::pair<int, int>> log;
  // The shuffles also run on a bare count, handing each pair of 1-based places to a callback, so
  // the swaps themselves can be checked without a list.
  auto record = [&](int i, int j) { log.push_back({i, j}); };
  CyclicShuffle(n, record);
  // With 7 items there are 6 swaps, i going from 1 to 6 and j always above it; an item is
  // therefore never swapped with itself.
  ASSERT_EQ(log.size(), size_t(n - 1));
  for (size_t k = 0; k < log.size(); ++k) {
    EXPECT_EQ(log[k].first, int(k) + 1);
    EXPECT_GT(log[k].second, log[k].first);
    EXPECT_LE(log[k].second, n);
  }
  log.clear();
  UniformShuffleBackward(n, record);
  // The number of swaps is not checked here, because a uniform shuffle may leave an item where it
  // is.
  for (auto [i, j] : log) {
    EXPECT_GE(j, 1);
    EXPECT_LT(j, i);
  }
}

TEST(RandomGenerator, RangeAndRepeatableSeeds) {
  RandSeed = 0;
  std::vector<int> a;
  for (int k = 0; k < 50; ++k) a.push_back(Random(10));
  EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](int v) { return v >= 0 && v < 10; }));
  RandSeed = 0;
  for (int k = 0; k < 50; ++k) EXPECT_EQ(Random(10), a[size_t(k)]);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(1), 0);
  double r = RandomReal();
  EXPECT_TRUE(r >= 0 && r < 1);

  SetFixedSeed(42);
  Randomize();
  uint32_t first = RandSeed;
  Randomize();
  EXPECT_EQ(RandSeed, first);
  // A fixed seed left in force would make the seeds of the next test equal whatever the clock
  // said.
  ClearFixedSeed();
}

TEST(RandomGenerator, AHeadlessRunDealsTheSameExercisesEachTime) {
  // Seeded from the headless clock, whose day starts at a fixed hour: a script can play them.
  uint32_t seeds[2];
  for (uint32_t& seed : seeds) {
    // A new backend on each pass starts the clock again, so both seeds are drawn from the same
    // time of day.
    platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
    Randomize();
    seed = RandSeed;
  }
  EXPECT_EQ(seeds[0], seeds[1]);
}
