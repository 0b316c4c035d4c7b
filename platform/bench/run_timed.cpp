// Times whole runs of two programs, from start to exit, for scripts/measure-floor: RUNS times
// each, taking turns, so that both meet the same load of the machine; prints the two median
// times in milliseconds. Each program is spawned directly, its output dropped.
// usage: run_timed RUNS PROGRAM_A [ARGUMENTS...] -- PROGRAM_B [ARGUMENTS...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

// Milliseconds from the spawn to the exit; -1 when the program failed.
double Run(char** argv) {
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  int status = 0;
  bool ok = posix_spawn(&pid, argv[0], &io, nullptr, argv, environ) == 0 &&
            waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&io);
  return ok ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int split = 0;
  for (int i = 2; i < argc; ++i)
    if (std::strcmp(argv[i], "--") == 0) split = i;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (runs < 1 || split < 3 || split == argc - 1) {
    std::fprintf(stderr,
                 "usage: run_timed RUNS PROGRAM_A [ARGUMENTS...] -- PROGRAM_B [ARGUMENTS...]\n");
    return 2;
  }
  argv[split] = nullptr;
  char** a = argv + 2;
  char** b = argv + split + 1;
  std::vector<double> ta, tb;
  for (int i = 0; i < runs; ++i) {
    double x = Run(a), y = Run(b);
    if (x < 0 || y < 0) {
      std::fprintf(stderr, "run_timed: %s failed\n", x < 0 ? a[0] : b[0]);
      return 1;
    }
    ta.push_back(x), tb.push_back(y);
  }
  std::printf("%.2f %.2f\n", Median(ta), Median(tb));
  return 0;
}
