/*
 * Checks which backend the environment selects, how a key script reaches the program, and how one
 * backend replaces another. The environment cases go through ExitWithBackend as death tests: the
 * exit code and the text on standard error carry the result back, and the variables set in the
 * child do not reach the tests that follow. The replacement case runs in the test process itself,
 * so it puts the former backend back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/keys.h"
#include "tests/temp_folder.h"

namespace {

// Each case runs in a child process, where the backend is made afresh from the environment.
[[noreturn]] void ExitWithBackend(const char* backend, const char* script) {
  // Comes before the first CurrentBackend call, or a backend inherited from the parent would
  // answer in place of the one the variables name.
  platform::SetBackend(nullptr);
  // A null argument removes the variable, so a value in the tester's own shell cannot change the
  // result.
  if (backend)
    setenv("QUARMELO_BACKEND", backend, 1);
  else
    unsetenv("QUARMELO_BACKEND");
  if (script)
    setenv("QUARMELO_SCRIPT", script, 1);
  else
    unsetenv("QUARMELO_SCRIPT");
  const char* name = platform::CurrentBackend().Name();
  std::fprintf(stderr, "backend %s\n", name);
  // A key is read only from the headless backend: on a real one the read could wait for a person.
  if (script && std::strcmp(name, "headless") == 0) {
    uint16_t w = bios::ReadKey();
    std::fprintf(stderr, "key %d\n", bios::CodeFromWord(w));
  }
  std::exit(0);
}

TEST(BackendSelect, FromTheEnvironment) {
  EXPECT_EXIT(ExitWithBackend("headless", nullptr), ::testing::ExitedWithCode(0),
              "backend headless");
  EXPECT_EXIT(ExitWithBackend(nullptr, nullptr), ::testing::ExitedWithCode(0), "backend sdl");
  EXPECT_EXIT(ExitWithBackend("sdl", nullptr), ::testing::ExitedWithCode(0), "backend sdl");
  // The pattern wants the complaint about the unknown name first, then the fall back to SDL.
  EXPECT_EXIT(ExitWithBackend("vga", nullptr), ::testing::ExitedWithCode(0),
              "inconnu.*backend sdl");
}

TEST(BackendSelect, ScriptFileDrivesTheProgram) {
  TempFolder temp;
  std::string good = temp / "select.txt";
  std::ofstream(good) << "# from outside\nkey F1\n";
  EXPECT_EXIT(ExitWithBackend("headless", good.c_str()), ::testing::ExitedWithCode(0), "key 315");
  // A script alone is enough to choose the headless backend; an explicit "sdl", tested next, wins
  // over it.
  EXPECT_EXIT(ExitWithBackend(nullptr, good.c_str()), ::testing::ExitedWithCode(0),
              "headless\nkey 315");
  EXPECT_EXIT(ExitWithBackend("sdl", good.c_str()), ::testing::ExitedWithCode(0), "backend sdl");
  std::string bad = temp / "bad.txt";
  std::ofstream(bad) << "key F1\npress here\n";
  // The first line is valid, so this also checks that the message counts lines from 1.
  EXPECT_EXIT(ExitWithBackend("headless", bad.c_str()), ::testing::ExitedWithCode(2), "ligne 2");
  EXPECT_EXIT(ExitWithBackend("headless", "/nonexistent/script.txt"), ::testing::ExitedWithCode(2),
              "introuvable");
}

TEST(BackendSelect, ReplacingGivesThePreviousBack) {
  auto mine = std::make_unique<platform::HeadlessBackend>();
  // Kept because ownership moves away; it is used below to compare addresses.
  platform::Backend* raw = mine.get();
  auto old = platform::SetBackend(std::move(mine));
  EXPECT_EQ(&platform::CurrentBackend(), raw);
  EXPECT_EQ(&platform::UseHeadless(), raw);
  auto back = platform::SetBackend(std::move(old));
  EXPECT_EQ(back.get(), raw);
}

}  // namespace
