// The child run: the program runs in a process of its own with a pupil backend that plays the
// acts, a recorder of the windows that open, and a time limit; the outcome comes back to the
// test through a file.
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "platform/backend/backend.h"
#include "platform/bios/keyboard.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/framebuffer.h"
#include "shell/command_line.h"
#include "shell/random.h"
#include "tests/harness/internal.h"
#include "ui/application.h"
#include "ui/edition.h"
#include "ui/picture_message.h"
#include "ui/view.h"
#include "ui/window.h"

namespace fs = std::filesystem;

// Present in sanitizer builds: the run's process checks for leaks before it leaves.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace harness {

namespace {

using detail::CollectWindows;
using detail::OpenNow;
using detail::Utf8;

// Polls an await may wait before the run is given up as stuck.
constexpr int kAwaitPolls = 20000;
// Polls with nothing left to play before Alt-X is sent, and how often it is sent.
constexpr int kIdlePolls = 2000;
constexpr int kAltXTries = 3;
constexpr uint16_t kAltX = 0x2D00;

// --- the outcome file between the run's process and the test ---

void PutU32(std::ostream& o, uint32_t v) {
  o.write(reinterpret_cast<const char*>(&v), 4);
}
void PutStr(std::ostream& o, const std::string& s) {
  PutU32(o, uint32_t(s.size()));
  o.write(s.data(), std::streamsize(s.size()));
}
uint32_t GetU32(std::istream& i) {
  uint32_t v = 0;
  i.read(reinterpret_cast<char*>(&v), 4);
  return v;
}
std::string GetStr(std::istream& i) {
  uint32_t n = GetU32(i);
  if (!i || n > (1u << 26)) return "";
  std::string s(n, '\0');
  i.read(s.data(), n);
  return s;
}

struct Recorder {
  fs::path outcomeFile;
  bool stalled = false;
  std::string awaitFailed;
  std::vector<Dialog> dialogs;
  // What the test's own checks reported inside the run (in the acts of Then).
  testing::TestPartResultArray checks;

  // A window counts when it joins the application's tree (with the windows inside it), not when
  // a later poll finds it: one that takes another's place at once may even reuse its address.
  void Inserted(View* v) {
    const View* root = v;
    while (root->Owner) root = root->Owner;
    if (!TheApplication || root != TheApplication) return;
    std::vector<View*> ws;
    if (dynamic_cast<Window*>(v) || dynamic_cast<PictureBubbleBox*>(v)) ws.push_back(v);
    CollectWindows(v, ws);
    for (View* w : ws) dialogs.push_back(detail::Describe(w));
  }

  void Write(int exitCode) {
    alarm(0);  // a run that got here ended in time; the file is written whole
    std::fflush(stdout);
    std::ofstream o(outcomeFile, std::ios::binary);
    PutU32(o, uint32_t(exitCode));
    PutU32(o, stalled ? 1 : 0);
    PutStr(o, awaitFailed);
    PutU32(o, uint32_t(dialogs.size()));
    for (const Dialog& d : dialogs) {
      PutStr(o, d.title);
      PutStr(o, d.text);
      PutStr(o, d.picture);
    }
    PutU32(o, uint32_t(checks.size()));
    for (int i = 0; i < checks.size(); ++i) {
      const testing::TestPartResult& r = checks.GetTestPartResult(i);
      PutU32(o, uint32_t(r.type()));
      PutStr(o, r.file_name() ? r.file_name() : "");
      PutU32(o, uint32_t(r.line_number()));
      PutStr(o, r.message());
    }
    const auto& log = gfx::TextLog();
    PutU32(o, uint32_t(log.size()));
    for (const gfx::TextRecord& t : log) {
      PutStr(o, Utf8(t.text));
      for (int v : {t.x, t.y, t.color, t.font, t.size}) PutU32(o, uint32_t(v));
    }
  }
};

void ReadOutcome(std::istream& in, Outcome& out) {
  out.exitCode = int(GetU32(in));
  out.stalled = GetU32(in) != 0;
  out.awaitFailed = GetStr(in);
  uint32_t n = GetU32(in);
  for (uint32_t i = 0; i < n && in; ++i) {
    Dialog d;
    d.title = GetStr(in);
    d.text = GetStr(in);
    d.picture = GetStr(in);
    out.dialogs.push_back(d);
  }
  n = GetU32(in);
  for (uint32_t i = 0; i < n && in; ++i) {
    auto type = testing::TestPartResult::Type(GetU32(in));
    std::string file = GetStr(in);
    int line = int(GetU32(in));
    std::string message = GetStr(in);
    if (type != testing::TestPartResult::kNonFatalFailure &&
        type != testing::TestPartResult::kFatalFailure && type != testing::TestPartResult::kSkip)
      continue;
    GTEST_MESSAGE_AT_(file.empty() ? nullptr : file.c_str(), line,
                      ("in the run: " + message).c_str(), type);
  }
  n = GetU32(in);
  for (uint32_t i = 0; i < n && in; ++i) {
    TextSeen t;
    t.text = GetStr(in);
    t.x = int(GetU32(in));
    t.y = int(GetU32(in));
    t.color = int(GetU32(in));
    t.font = int(GetU32(in));
    t.size = int(GetU32(in));
    out.texts.push_back(t);
  }
}

// --- the pupil at the keyboard: the acts played as the program polls ---

class PupilBackend : public platform::HeadlessBackend {
 public:
  PupilBackend(Pupil& pupil, Recorder& rec) : pupil_(pupil), rec_(rec) { SetGuard(false); }

  void Poll(int waitMs) override {
    if (waitMs >= 0) Advance();
    HeadlessBackend::Poll(waitMs);
  }

 private:
  void Advance() {
    if (!ScriptDone()) return;
    while (next_ < pupil_.steps.size()) {
      auto step = pupil_.steps[next_];
      switch (step->kind) {
        case Pupil::Step::Steps:
          ++next_;
          mark_ = gfx::TextLog().size();
          AddSteps(step->script);
          return;
        case Pupil::Step::AwaitDialog:
        case Pupil::Step::AwaitText:
        case Pupil::Step::AwaitNewText:
          if (!Satisfied(*step)) {
            if (++waited_ < kAwaitPolls) return;
            rec_.awaitFailed =
                (step->kind == Pupil::Step::AwaitDialog ? "dialog: " : "text: ") + step->text;
            next_ = pupil_.steps.size();
            return;
          }
          waited_ = 0;
          mark_ = gfx::TextLog().size();
          ++next_;
          break;
        case Pupil::Step::Then: {
          ++next_;
          // Acts added inside come next, before the rest.
          Pupil added;
          step->act(added);
          mark_ = gfx::TextLog().size();
          pupil_.steps.insert(pupil_.steps.begin() + long(next_), added.steps.begin(),
                              added.steps.end());
          break;
        }
      }
    }
    // Nothing left to play: the program should end by itself; a pupil would close it.
    if (++idle_ % kIdlePolls != 0) return;
    rec_.stalled = true;
    if (altX_ < kAltXTries) {
      ++altX_;
      bios::PushKey(kAltX);
      return;
    }
    rec_.Write(3);
    std::_Exit(3);
  }

  bool Satisfied(const Pupil::Step& step) {
    if (step.kind == Pupil::Step::AwaitDialog) {
      for (const Dialog& d : OpenNow())
        if (d.title == step.text) return true;
      return false;
    }
    const auto& log = gfx::TextLog();
    size_t from = step.kind == Pupil::Step::AwaitNewText ? mark_ : 0;
    for (size_t i = from; i < log.size(); ++i)
      if (Utf8(log[i].text).find(step.text) != std::string::npos) return true;
    return false;
  }

  Pupil& pupil_;
  Recorder& rec_;
  size_t next_ = 0;
  int waited_ = 0;
  size_t mark_ = 0;  // texts drawn when the last act was taken: AwaitNewText looks after it
  long idle_ = 0;
  int altX_ = 0;
};

Recorder* recording = nullptr;  // the run's, in its process

// The run's process: the program with its parameters in the run's folder, then the outcome.
[[noreturn]] void RunChild(const ApplicationFactory& make, const Launch& run,
                           const fs::path& folder, const fs::path& outcomeFile,
                           const fs::path& stdoutFile) {
  // A program that spins without ever polling is stopped (the test process sees the signal).
  alarm(run.timeLimit);
  int fd = ::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    dup2(fd, 1);
    ::close(fd);
  }
  fs::current_path(folder);
  dos::SetProgramPath(run.programName.find('/') != std::string::npos
                          ? run.programName
                          : std::string(QUARMELO_BIN_DIR) + "/" + run.programName);
  std::vector<std::string> params;
  for (const std::string& p : run.params) params.push_back(cp437::FromUtf8(p));
  SetParams(params);
  SetEdition(run.edition);
  ForceEga = run.forceEga;
  SetFixedSeed(run.seed);
  Recorder rec;
  rec.outcomeFile = outcomeFile;
  // The checks of the acts go to the outcome, which the test reports as its own. The run has
  // one thread, whose reporter may be the test's own (EXPECT_NONFATAL_FAILURE's).
  testing::ScopedFakeTestPartResultReporter catcher(
      testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &rec.checks);
  recording = &rec;
  ViewInserted = [](View* v) { recording->Inserted(v); };
  Pupil pupil = run.pupil;
  auto backend = std::make_unique<PupilBackend>(pupil, rec);
  backend->SetDisplayAvailable(run.display);
  platform::SetBackend(std::move(backend));
  // Nothing of what the test itself drew or typed before belongs to this run.
  bios::ClearKeys();
  gfx::ClearTextLog();
  int code = RunProgramBody(make);
  alarm(0);
  // A run that leaked says so by its exit code (the report is on standard error).
  if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check()) code = 23;
  rec.Write(code);
  std::fflush(stdout);
  std::_Exit(code);
}

}  // namespace

Outcome RunProgram(const ApplicationFactory& make, const Launch& run) {
  Outcome out;
  fs::path root;
  if (run.folder.empty()) {
    char tmpl[] = "/tmp/quarmelo-run-XXXXXX";
    root = mkdtemp(tmpl);
    out.folder = root / "cwd";
    fs::create_directories(out.folder);
    out.keep = std::shared_ptr<void>(nullptr, [root](void*) {
      std::error_code ec;
      fs::remove_all(root, ec);
    });
  } else {
    out.folder = run.folder;
  }
  fs::path side = out.folder.parent_path() / ("." + out.folder.filename().string() + "-run");
  fs::create_directories(side);
  for (const auto& [name, bytes] : run.files) {
    std::ofstream f(out.folder / name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  fs::path outcomeFile = side / "outcome.bin", stdoutFile = side / "stdout.txt";
  fs::remove(outcomeFile);

  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) RunChild(make, run, out.folder, outcomeFile, stdoutFile);
  int status = 0;
  waitpid(pid, &status, 0);

  std::ifstream in(outcomeFile, std::ios::binary);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
    out.exitCode = 128 + SIGALRM;
    out.awaitFailed = "the run's end: stopped after " + std::to_string(run.timeLimit) +
                      " s (a loop that never waits for the pupil?)";
  } else if (in) {
    ReadOutcome(in, out);
  } else {
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    out.awaitFailed = "the run ended without an outcome";
  }
  std::vector<uint8_t> text = detail::ReadBytes(stdoutFile);
  out.output.assign(text.begin(), text.end());
  return out;
}

}  // namespace harness
