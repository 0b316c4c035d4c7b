#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/backend/headless/headless.h"
#include "platform/bios/clock.h"
#include "platform/cp437.h"
#include "platform/process.h"

namespace {

TEST(ProcessExit, ProceduresRunOnceLastAddedFirst) {
  std::string order;
  process::AddExitProc([&] { order += "a"; });
  process::AddExitProc([&] { order += "b"; });
  process::RunExitProcs();
  process::RunExitProcs();
  EXPECT_EQ(order, "ba");
}

TEST(ProcessExit, RunErrorClosesGraphicsPrintsAndExits) {
  EXPECT_EXIT(
      {
        process::AddExitProc([] { std::fputs("graphics closed\n", stderr); });
        process::RunError(106, "Entrée invalide"_cp);
      },
      ::testing::ExitedWithCode(106), "graphics closed\nRuntime error 106: Entrée invalide\n");
}

TEST(ProcessExit, AnUncaughtExceptionRunsTheChainToo) {
  EXPECT_EXIT(
      {
        process::AddExitProc([] { std::fputs("graphics closed\n", stderr); });
        std::thread([] { throw 42; }).join();  // escapes the thread: terminate
      },
      ::testing::ExitedWithCode(217), "graphics closed\nRuntime error 217");
}

TEST(ProcessExit, NormalEndRunsTheChain) {
  EXPECT_EXIT(
      {
        process::AddExitProc([] { std::fputs("graphics closed\n", stderr); });
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "graphics closed");
}

// The exit procedure of these tests: says whether it ran in the program's own thread, outside
// any handler of the signal (closing SDL and X is not safe anywhere else).
void AddClosingProc() {
  static pthread_t loop;
  loop = pthread_self();
  process::AddExitProc([] {
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    bool outside = pthread_equal(pthread_self(), loop) && !sigismember(&blocked, SIGTERM);
    std::fputs(outside ? "graphics closed\n" : "graphics closed inside the handler\n", stderr);
  });
}

// A program waiting for the pupil in the headless backend, for ever.
[[noreturn]] void WaitForever() {
  platform::UseHeadless().SetGuard(false);
  for (;;) bios::IdleWait();
}

TEST(ProcessExit, ATerminationSignalRunsTheChainAtTheNextPoll) {
  EXPECT_EXIT(
      {
        AddClosingProc();
        std::raise(SIGTERM);
        std::fputs("still here\n", stderr);  // the handler only took note
        WaitForever();
      },
      ::testing::KilledBySignal(SIGTERM), "^still here\ngraphics closed\n$");
}

TEST(ProcessExit, AProgramSignalledWhileItWaitsEndsFromItsLoop) {
  for (int sig : {SIGTERM, SIGINT}) {
    EXPECT_EXIT(
        {
          AddClosingProc();
          std::thread([sig] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            kill(getpid(), sig);  // from outside the loop, as Ctrl-C or a shutdown
          }).detach();
          WaitForever();
        },
        ::testing::KilledBySignal(sig), "^graphics closed\n$");
  }
}

TEST(ProcessOutput, CodePage437BecomesUtf8) {
  testing::internal::CaptureStdout();
  process::WriteLnOut("Mémoire dispo à la fin : 12"_cp);
  process::WriteOut("\x82\x85");  // é à in code page 437
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Mémoire dispo à la fin : 12\néà");
  testing::internal::CaptureStdout();
  process::WriteLnOut("Format de fichier PCX non reconnu\rModes EGA seuls acceptés.\r\n"_cp);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Format de fichier PCX non reconnu\nModes EGA seuls acceptés.\n\n");
}

TEST(ProcessMemory, LargestFreeBlockIsMeaningful) {
  uint64_t free = process::LargestFreeBlock();
  EXPECT_GT(free, 1u << 20);
  EXPECT_LT(free, uint64_t(1) << 50);
}

}  // namespace
