#include "platform/process.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <vector>

#include "platform/cp437.h"

namespace process {

namespace {

std::vector<std::function<void()>>& Procs() {
  static std::vector<std::function<void()>> procs;
  return procs;
}

bool installed = false;

void OnTerminate() {
  RunExitProcs();
  std::fputs("Runtime error 217: uncaught exception\n", stderr);
  std::_Exit(217);
}

volatile std::sig_atomic_t requested = 0;

// Interrupt and termination requests are only noted: closing graphics (SDL, X) inside a handler
// can crash. The program ends at its next poll (EndIfSignalled). The handler is taken off as it
// runs, so a second request ends at once a program that no longer polls.
void OnSignal(int sig) {
  requested = sig;
}

void Install() {
  if (installed) return;
  installed = true;
  // The list must outlive the atexit handler: built before it is registered, destroyed after.
  Procs();
  std::atexit(RunExitProcs);
  std::set_terminate(OnTerminate);
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction old = {};
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &sa, nullptr);
  }
}

}  // namespace

void AddExitProc(std::function<void()> proc) {
  Install();
  Procs().push_back(std::move(proc));
}

void RunExitProcs() {
  // Each procedure is taken off before it runs, so one that ends the process again (or adds
  // another) never runs twice.
  auto& procs = Procs();
  while (!procs.empty()) {
    std::function<void()> p = std::move(procs.back());
    procs.pop_back();
    if (p) p();
  }
}

void EndIfSignalled() {
  const int sig = requested;
  if (!sig) return;
  requested = 0;
  RunExitProcs();
  std::fflush(stdout);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
  std::_Exit(128 + sig);  // only when the signal could not end us itself
}

void RunError(int code, const std::string& message) {
  RunExitProcs();
  std::fflush(stdout);
  std::string text = "Runtime error " + std::to_string(code);
  if (!message.empty()) text += ": " + cp437::ToUtf8(message);
  std::fprintf(stderr, "%s\n", text.c_str());
  std::exit(code & 0xFF ? code & 0xFF : 1);
}

void WriteOut(const std::string& cp437) {
  // A lone carriage return (the picture reader's two-line message) would make the second line
  // overwrite the first on a terminal: it becomes a line end, and CR LF a single one.
  std::string text;
  for (size_t i = 0; i < cp437.size(); ++i) {
    if (cp437[i] != '\r')
      text += cp437[i];
    else if (i + 1 >= cp437.size() || cp437[i + 1] != '\n')
      text += '\n';
  }
  std::string u = cp437::ToUtf8(text);
  std::fwrite(u.data(), 1, u.size(), stdout);
  std::fflush(stdout);
}

void WriteLnOut(const std::string& cp437) {
  WriteOut(cp437 + "\n");
}

uint64_t LargestFreeBlock() {
  // What the system could still give: the memory available now, within the process's limits.
  uint64_t avail = 0;
  std::ifstream in("/proc/meminfo");
  std::string key;
  uint64_t value;
  std::string unit;
  while (in >> key >> value) {
    std::getline(in, unit);
    if (key == "MemAvailable:") {
      avail = value * 1024;
      break;
    }
  }
  for (int res : {RLIMIT_AS, RLIMIT_DATA}) {
    struct rlimit rl;
    if (getrlimit(res, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY && uint64_t(rl.rlim_cur) < avail)
      avail = rl.rlim_cur;
  }
  return avail;
}

}  // namespace process
