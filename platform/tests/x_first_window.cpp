// Starts a program and reports how long it took to map its first window, from X's own
// notification (no polling), for scripts/measure-idle. Writes "<milliseconds> <pid>" to the
// result file; the program is left running.
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: x_first_window RESULT_FILE PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  FILE* result = std::fopen(argv[1], "w");
  if (!result) {
    std::fprintf(stderr, "x_first_window: cannot write %s\n", argv[1]);
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "x_first_window: no display\n");
    return 1;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  pollfd p{ConnectionNumber(d), POLLIN, 0};
  for (;;) {
    while (XPending(d)) {
      XEvent ev;
      XNextEvent(d, &ev);
      if (ev.type == MapNotify) {
        auto ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        std::fprintf(result, "%.1f %d\n", ms, int(pid));
        std::fclose(result);
        return 0;
      }
    }
    if (poll(&p, 1, 5000) <= 0) {
      std::fprintf(stderr, "x_first_window: no window within 5 s\n");
      return 1;
    }
  }
}
