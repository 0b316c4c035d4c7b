#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/temp_folder.h"

namespace {

struct Outcome {
  std::string out;
  int code = -1;
};

// Runs the smoke program in the headless backend with a script file, as CI runs whole programs.
Outcome RunSmoke(const std::string& script, const std::string& dir, const std::string& env = "") {
  std::string cmd = "cd '" + dir + "' && " + env + " QUARMELO_BACKEND=headless QUARMELO_SCRIPT='" +
                    script + "' '" QUARMELO_SMOKE "' 2>&1";
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class HeadlessProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(QUARMELO_SMOKE, X_OK) != 0) GTEST_SKIP() << "smoke program not built";
  }
};

TEST_F(HeadlessProgram, AScriptDrivesTheBuiltProgram) {
  TempFolder temp;
  const std::string dir = temp.Path().string();
  Outcome r = RunSmoke(QUARMELO_FIXTURES "/smoke_session.txt", dir);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "ready\nclick 120 130\nright 5 6\nkey 97\nkey 130\nkey 315\nkey 301\nbye\n");
  std::ifstream png(dir + "/smoke_session.png", std::ios::binary);
  EXPECT_TRUE(png.good());
}

TEST_F(HeadlessProgram, TheGuardEndsAProgramWhoseScriptForgotToClose) {
  TempFolder temp;
  Outcome r = RunSmoke(QUARMELO_FIXTURES "/smoke_forgets_close.txt", temp.Path().string());
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "ready\nkey 315\nkey 301\nbye\n");
}

// The loader names every library it maps, linked or opened later: a headless run maps no SDL
// (nor what SDL brings in).
TEST_F(HeadlessProgram, AHeadlessRunMapsNoSdl) {
  Outcome r = RunSmoke(QUARMELO_FIXTURES "/smoke_forgets_close.txt", ::testing::TempDir(),
                       "LD_DEBUG=files");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("file=libc.so.6"), std::string::npos) << "the loader said nothing";
  EXPECT_EQ(r.out.find("libSDL2"), std::string::npos) << r.out;
}

// Without a display SDL would fall back to a driver that shows nothing and the program would
// wait, invisible, for ever: the window backend refuses it and the program says so.
TEST_F(HeadlessProgram, WithoutADisplayTheWindowDoesNotOpen) {
  for (const char* display : {"", "DISPLAY=:9999"}) {
    SCOPED_TRACE(display);
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + display +
                      " QUARMELO_BACKEND=sdl QUARMELO_SOUND=off timeout 20 '" QUARMELO_SMOKE
                      "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_EQ(out, "Erreur d'initialisation du système vidéo.\n");
  }
}

}  // namespace
