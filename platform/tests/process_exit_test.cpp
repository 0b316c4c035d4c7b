#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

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

TEST(ProcessExit, ATerminationSignalRunsTheChain) {
  EXPECT_EXIT(
      {
        process::AddExitProc([] { std::fputs("graphics closed\n", stderr); });
        std::raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "graphics closed");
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
