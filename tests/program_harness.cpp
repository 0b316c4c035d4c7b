/*
 * Runs a program in a forked child, plays a queue of pupil acts to it and brings back what was
 * seen. The Pupil methods only queue steps; in the child, PupilBackend plays them as the program
 * polls, while Recorder notes the windows that join the view tree. When the run ends, Recorder
 * writes its findings to a binary file, and RunProgram reads them back in the same field order
 * after waiting for the child. The child's memory is a copy, so nothing it changes there reaches
 * the test except through files and the exit status.
 */
#include "tests/program_harness.h"

#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundation/collections.h"
#include "platform/backend/backend.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/keys.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/framebuffer.h"
#include "shell/command_line.h"
#include "shell/random.h"
#include "ui/dialogs.h"
#include "ui/edition.h"
#include "ui/picture_message.h"
#include "ui/view.h"
#include "ui/window.h"

namespace fs = std::filesystem;

// Present in sanitizer builds: the run's process checks for leaks before it leaves.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace harness {

// One entry of the pupil's queue. The kind decides which field counts: script for Steps, text for
// the three awaits, act for Then.
struct Pupil::Step {
  enum Kind { Steps, AwaitDialog, AwaitText, AwaitNewText, Then } kind;
  std::vector<platform::ScriptStep> script;
  std::string text;  // the title or text awaited (UTF-8)
  Act act;
};

namespace {

// Polls an await may wait before the run is given up as stuck.
constexpr int kAwaitPolls = 20000;
// Polls with nothing left to play before Alt-X is sent, and how often it is sent.
constexpr int kIdlePolls = 2000;
// With 2000 idle polls between them, the keys go out at idle polls 2000, 4000 and 6000, and at
// 8000 the process is ended.
constexpr int kAltXTries = 3;
// A BIOS key word: the scan code of X in the high byte and no character in the low byte.
constexpr uint16_t kAltX = 0x2D00;

std::shared_ptr<Pupil::Step> MakeSteps(std::vector<platform::ScriptStep> steps) {
  auto s = std::make_shared<Pupil::Step>();
  s->kind = Pupil::Step::Steps;
  s->script = std::move(steps);
  return s;
}

std::shared_ptr<Pupil::Step> MakeAwait(Pupil::Step::Kind kind, const std::string& text) {
  auto s = std::make_shared<Pupil::Step>();
  s->kind = kind;
  s->text = text;
  return s;
}

platform::ScriptStep KeyStep(uint16_t word) {
  platform::ScriptStep st{};
  st.kind = platform::ScriptStep::Key;
  st.key = word;
  return st;
}

platform::ScriptStep MouseStep(platform::ScriptStep::Kind kind, int x, int y, bool right) {
  platform::ScriptStep st{};
  st.kind = kind;
  st.x = x;
  st.y = y;
  st.button = right ? 1 : 0;
  return st;
}

std::string Utf8(const std::string& cp) {
  return cp437::ToUtf8(cp);
}

// Every window and picture message in the view tree, depth first.
void CollectWindows(View* v, std::vector<View*>& out) {
  // Starts below v, so a caller that wants v itself must add it, as Recorder::Inserted does.
  for (View* c = v ? v->First : nullptr; c; c = c->Next) {
    if (dynamic_cast<Window*>(c) || dynamic_cast<PictureBubbleBox*>(c)) out.push_back(c);
    CollectWindows(c, out);
    // In a ring the last child's Next is the first child again; without this stop the walk would
    // never end.
    if (c->Next == v->First) break;  // a circular child list
  }
}

std::string Joined(const StringList* lines) {
  std::string text;
  // Counts from 1, as StringList does, and puts '\r' between lines but not after the last.
  for (int i = 1; lines && i <= lines->Count(); ++i)
    text += (i > 1 ? "\r" : "") + lines->GetString(i);
  return text;
}

std::string TitleOf(View* v) {
  auto* w = dynamic_cast<Window*>(v);
  return w ? w->Title : "";
}

Dialog Describe(View* v) {
  Dialog d{Utf8(TitleOf(v)), "", ""};
  if (auto* i = dynamic_cast<InfoBox*>(v))
    d.text = Utf8(i->Text);
  else if (auto* q = dynamic_cast<YesNoDialog*>(v))
    d.text = Utf8(q->Text);
  else if (auto* p = dynamic_cast<InputDialog*>(v))
    d.text = Utf8(p->Text);
  else if (auto* b = dynamic_cast<PictureBubbleBox*>(v)) {
    d.text = Utf8(Joined(b->Lines));
    d.picture = Utf8(std::filesystem::path(b->PictureFile).filename().string());
  }
  return d;
}

// Only what is open at this moment; Recorder::dialogs keeps the windows that have closed as well.
std::vector<Dialog> OpenNow() {
  std::vector<View*> ws;
  CollectWindows(TheApplication, ws);
  std::vector<Dialog> out;
  for (View* w : ws) out.push_back(Describe(w));
  return out;
}

// --- the outcome file between the run's process and the test ---

void PutU32(std::ostream& o, uint32_t v) {
  // Writes the bytes in the machine's own order. That is enough here, since the reader is the
  // parent of the same fork.
  o.write(reinterpret_cast<const char*>(&v), 4);
}
// The length goes first, so the text may hold any byte, zero and '\r' included: "Hi" takes 6
// bytes, 4 for the length and 2 for the letters.
void PutStr(std::ostream& o, const std::string& s) {
  PutU32(o, uint32_t(s.size()));
  o.write(s.data(), std::streamsize(s.size()));
}
uint32_t GetU32(std::istream& i) {
  // At the end of the file this 0 is returned and the stream is left failed, which ends the
  // reading loops.
  uint32_t v = 0;
  i.read(reinterpret_cast<char*>(&v), 4);
  return v;
}
std::string GetStr(std::istream& i) {
  uint32_t n = GetU32(i);
  // A length above 67108864 (64 MiB) is taken as damage and gives an empty string, before any
  // memory is asked for.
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
    // A window put into a group that is not yet attached has another root and is skipped; it is
    // counted when the group itself joins the application.
    const View* root = v;
    while (root->Owner) root = root->Owner;
    if (!TheApplication || root != TheApplication) return;
    std::vector<View*> ws;
    if (dynamic_cast<Window*>(v) || dynamic_cast<PictureBubbleBox*>(v)) ws.push_back(v);
    CollectWindows(v, ws);
    for (View* w : ws) dialogs.push_back(Describe(w));
  }

  // The file has no tags or version: the order and number of fields must match the reading in
  // RunProgram, so change both together.
  void Write(int exitCode) {
    std::fflush(stdout);
    // The stream is local so that it is flushed and closed on return; the callers go on to _Exit,
    // which runs no destructors.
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
      // A check without a file is stored as an empty name, which the reader turns back into a null
      // pointer.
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

// Holds references only, so the pupil and the recorder must outlive the backend. It changes the
// pupil's queue while playing, which is why the run gives it a copy.
class PupilBackend : public platform::HeadlessBackend {
 public:
  PupilBackend(Pupil& pupil, Recorder& rec) : pupil_(pupil), rec_(rec) { SetGuard(false); }

  void Poll(int waitMs) override {
    // Polls with a negative wait don't move the pupil on and don't count towards the await and
    // idle limits. Advance comes first, so new steps are in place when the base class polls.
    if (waitMs >= 0) Advance();
    HeadlessBackend::Poll(waitMs);
  }

 private:
  void Advance() {
    // The next act is looked at only when the steps handed over before are all played.
    if (!ScriptDone()) return;
    while (next_ < pupil_.steps.size()) {
      // Copies the shared pointer: the insert below may move the vector's elements, which would
      // break a reference into it.
      auto step = pupil_.steps[next_];
      switch (step->kind) {
        case Pupil::Step::Steps:
          ++next_;
          // Marked before the steps are added, so whatever the program draws in answer to them
          // counts as new.
          mark_ = gfx::TextLog().size();
          AddSteps(step->script);
          return;
        case Pupil::Step::AwaitDialog:
        case Pupil::Step::AwaitText:
        case Pupil::Step::AwaitNewText:
          if (!Satisfied(*step)) {
            // Gives up on the 20000th unmet poll. The count returns to 0 when an await is met, so
            // each await has the full limit.
            if (++waited_ < kAwaitPolls) return;
            rec_.awaitFailed =
                (step->kind == Pupil::Step::AwaitDialog ? "dialog: " : "text: ") + step->text;
            // The acts left were meant for a state that never came, so they are dropped and the
            // idle count starts to close the program.
            next_ = pupil_.steps.size();
            return;
          }
          waited_ = 0;
          // The text that met this await lies before the mark, so an AwaitNewText that follows
          // needs another one.
          mark_ = gfx::TextLog().size();
          ++next_;
          break;
        case Pupil::Step::Then: {
          ++next_;
          // Acts added inside come next, before the rest.
          Pupil added;
          // The act queues into its own Pupil. If the queue is Then, B and the act adds X and Y,
          // the queue becomes Then, X, Y, B and X is next.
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
    // Stays set even if Alt-X then ends the program with code 0, so the test can tell that it did
    // not end by itself.
    rec_.stalled = true;
    if (altX_ < kAltXTries) {
      ++altX_;
      bios::PushKey(kAltX);
      return;
    }
    // The keys did not help, so the outcome is written from here; RunProgramBody will not return
    // to do it.
    rec_.Write(3);
    std::_Exit(3);
  }

  bool Satisfied(const Pupil::Step& step) {
    // Looks at the windows open now, so one that opens and closes between two polls does not meet
    // the await.
    if (step.kind == Pupil::Step::AwaitDialog) {
      for (const Dialog& d : OpenNow())
        if (d.title == step.text) return true;
      return false;
    }
    const auto& log = gfx::TextLog();
    // AwaitText searches from the start of the run, so a text drawn long ago meets it at once.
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

// The ViewInserted hook captures nothing and finds the recorder through this pointer, so it must
// be set before the hook can fire.
Recorder* recording = nullptr;  // the run's, in its process

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// --- the pupil ---

Pupil& Pupil::KeyWord(uint16_t word) {
  steps.push_back(MakeSteps({KeyStep(word)}));
  return *this;
}

// The name is looked up first; only when that gives 0 is a single byte taken as a character code.
// The cast keeps bytes above 127 from turning negative.
Pupil& Pupil::Key(const std::string& name) {
  uint16_t word = bios::WordFromName(name);
  if (!word && name.size() == 1) word = bios::WordFromCode(uint8_t(name[0]));
  return KeyWord(word);
}

Pupil& Pupil::Type(const std::string& utf8) {
  platform::ScriptStep st{};
  st.kind = platform::ScriptStep::Text;
  // The program works in code page 437, while tests are written in UTF-8.
  st.text = cp437::FromUtf8(utf8);
  steps.push_back(MakeSteps({st}));
  return *this;
}

Pupil& Pupil::Click(int x, int y, bool right) {
  steps.push_back(MakeSteps({MouseStep(platform::ScriptStep::Move, x, y, right),
                             MouseStep(platform::ScriptStep::Press, x, y, right),
                             MouseStep(platform::ScriptStep::Release, x, y, right)}));
  return *this;
}

Pupil& Pupil::Press(int x, int y, bool right) {
  steps.push_back(MakeSteps({MouseStep(platform::ScriptStep::Move, x, y, right),
                             MouseStep(platform::ScriptStep::Press, x, y, right)}));
  return *this;
}

// Sends no Move of its own, unlike Click and Press; the release carries its position.
Pupil& Pupil::Release(int x, int y, bool right) {
  steps.push_back(MakeSteps({MouseStep(platform::ScriptStep::Release, x, y, right)}));
  return *this;
}

Pupil& Pupil::Wait(uint32_t ticks) {
  platform::ScriptStep st{};
  st.kind = platform::ScriptStep::Wait;
  st.ticks = ticks;
  steps.push_back(MakeSteps({st}));
  return *this;
}

Pupil& Pupil::Script(const std::string& lines) {
  std::string error;
  auto parsed = platform::HeadlessBackend::ParseScript(lines, &error);
  // Goes to standard error and does not fail the test; the parsed steps are still queued.
  if (!error.empty()) std::fprintf(stderr, "harness: script: %s\n", error.c_str());
  steps.push_back(MakeSteps(parsed));
  return *this;
}

Pupil& Pupil::Dump(const std::string& png) {
  platform::ScriptStep st{};
  st.kind = platform::ScriptStep::Dump;
  st.text = png;
  steps.push_back(MakeSteps({st}));
  return *this;
}

Pupil& Pupil::AwaitDialog(const std::string& title) {
  steps.push_back(MakeAwait(Step::AwaitDialog, title));
  return *this;
}

Pupil& Pupil::AwaitText(const std::string& utf8) {
  steps.push_back(MakeAwait(Step::AwaitText, utf8));
  return *this;
}

Pupil& Pupil::AwaitNewText(const std::string& utf8) {
  steps.push_back(MakeAwait(Step::AwaitNewText, utf8));
  return *this;
}

// The act is called in the child, so its checks travel back in the outcome file, but values it
// stores in captured variables do not.
Pupil& Pupil::Then(Act act) {
  auto s = std::make_shared<Step>();
  s->kind = Step::Then;
  s->act = std::move(act);
  steps.push_back(s);
  return *this;
}

std::vector<Dialog> Pupil::OpenDialogs() const {
  return OpenNow();
}

// Has an effect only in an act of Then: there it reads the log of the running program, from the
// start of the run.
std::vector<std::string> Pupil::TextsDrawn() const {
  std::vector<std::string> out;
  for (const gfx::TextRecord& t : gfx::TextLog()) out.push_back(Utf8(t.text));
  return out;
}

// --- the outcome ---

std::vector<std::string> Outcome::Titles() const {
  std::vector<std::string> t;
  for (const Dialog& d : dialogs) t.push_back(d.title);
  return t;
}

bool Outcome::Saw(const std::string& utf8) const {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const TextSeen& t) { return t.text.find(utf8) != std::string::npos; });
}

bool Outcome::SawDialog(const std::string& title) const {
  return std::any_of(dialogs.begin(), dialogs.end(),
                     [&](const Dialog& d) { return d.title == title; });
}

bool Outcome::SawMessage(const std::string& utf8) const {
  return std::any_of(dialogs.begin(), dialogs.end(),
                     [&](const Dialog& d) { return d.text.find(utf8) != std::string::npos; });
}

std::vector<uint8_t> Outcome::File(const std::string& name) const {
  return ReadBytes(folder / name);
}

bool Outcome::HasFile(const std::string& name) const {
  return fs::exists(folder / name);
}

std::vector<std::string> Outcome::Files() const {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a missing folder gives an empty list rather than an exception.
  for (auto& e : fs::directory_iterator(folder, ec)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

bool Outcome::Scores(const std::string& code, PupilRecord& pupil,
                     std::vector<ScoreRecord>& out) const {
  std::vector<uint8_t> bytes = File(code + ".sco");
  // Cleared before the size check, so a failed call never leaves old results in out.
  out.clear();
  if (bytes.size() < kPupilRecordSize) return false;
  pupil = DecodePupilRecord(bytes.data());
  // The condition asks for a whole record, so a cut-off one at the end is left out and never read
  // past the buffer.
  for (size_t at = kPupilRecordSize; at + kScoreRecordSize <= bytes.size(); at += kScoreRecordSize)
    out.push_back(DecodeScoreRecord(bytes.data() + at));
  return true;
}

std::string Outcome::Describe() const {
  std::ostringstream s;
  s << "exit " << exitCode << (stalled ? " (stalled)" : "");
  if (!awaitFailed.empty()) s << ", never came: " << awaitFailed;
  s << "\nwindows:";
  for (const Dialog& d : dialogs) {
    std::string text = d.text;
    std::replace(text.begin(), text.end(), '\r', '|');
    s << "\n  [" << d.title << "] " << text;
  }
  if (!output.empty()) s << "\noutput: " << output;
  return s.str();
}

// --- a run ---

Outcome RunProgram(const ApplicationFactory& make, const Launch& run) {
  Outcome out;
  fs::path root;
  // Without a folder the run gets a fresh one that goes away with the outcome. A given folder is
  // used in place and kept, so a second run can continue from the files of the first.
  if (run.folder.empty()) {
    // An array and not a string constant, because mkdtemp writes the real name over the X's.
    char tmpl[] = "/tmp/quarmelo-run-XXXXXX";
    root = mkdtemp(tmpl);
    out.folder = root / "cwd";
    fs::create_directories(out.folder);
    // A shared_ptr calls its deleter even for a null pointer, so the folder is removed when the
    // last copy of the outcome goes. The error code keeps that removal from throwing.
    out.keep = std::shared_ptr<void>(nullptr, [root](void*) {
      std::error_code ec;
      fs::remove_all(root, ec);
    });
  } else {
    out.folder = run.folder;
  }
  // Lies beside the run's folder, so Files() doesn't list it: for a folder named cwd it is
  // .cwd-run in the same parent.
  fs::path side = out.folder.parent_path() / ("." + out.folder.filename().string() + "-run");
  fs::create_directories(side);
  for (const auto& [name, bytes] : run.files) {
    std::ofstream f(out.folder / name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  fs::path outcomeFile = side / "outcome.bin", stdoutFile = side / "stdout.txt";
  // A used folder may still have the outcome of an earlier run, which would pass for this one's if
  // the child died before writing.
  fs::remove(outcomeFile);

  // Text still in the buffers would be copied by fork and could be printed by both processes.
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    int fd = ::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      // Only standard output goes to the file; standard error stays shared with the test.
      dup2(fd, 1);
      ::close(fd);
    }
    fs::current_path(out.folder);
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
    // Set before the program body runs, so the windows it opens from the start are recorded.
    ViewInserted = [](View* v) { recording->Inserted(v); };
    Pupil pupil = run.pupil;
    auto backend = std::make_unique<PupilBackend>(pupil, rec);
    backend->SetDisplayAvailable(run.display);
    platform::SetBackend(std::move(backend));
    // Nothing of what the test itself drew or typed before belongs to this run.
    bios::ClearKeys();
    gfx::ClearTextLog();
    int code = RunProgramBody(make);
    // A run that leaked says so by its exit code (the report is on standard error).
    if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check()) code = 23;
    rec.Write(code);
    std::fflush(stdout);
    // Leaves without returning into the test program, whose exit handlers and static destructors
    // would otherwise run in this copy too.
    std::_Exit(code);
  }
  int status = 0;
  // Must come before the reading: only after the child has ended are its files complete.
  waitpid(pid, &status, 0);

  std::ifstream in(outcomeFile, std::ios::binary);
  if (in) {
    out.exitCode = int(GetU32(in));
    out.stalled = GetU32(in) != 0;
    out.awaitFailed = GetStr(in);
    uint32_t n = GetU32(in);
    // The stream is tested along with the count, so a file cut short ends the loop instead of
    // adding empty entries up to n.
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
      // Passes on failures and skips only; successes are read, to keep the place in the file, and
      // then dropped.
      if (type != testing::TestPartResult::kNonFatalFailure &&
          type != testing::TestPartResult::kFatalFailure && type != testing::TestPartResult::kSkip)
        continue;
      // Reports at the file and line of the check inside the act. Even a fatal one is only
      // recorded here, and the reading goes on.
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
  } else {
    // Reached when the child died before writing. A signal is added to 128 as shells do: SIGSEGV,
    // 11 on Linux, gives 139.
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    out.awaitFailed = "the run ended without an outcome";
  }
  std::vector<uint8_t> text = ReadBytes(stdoutFile);
  out.output.assign(text.begin(), text.end());
  return out;
}

// The inverse of Outcome::Scores: with two results the size is kPupilRecordSize + 2 *
// kScoreRecordSize, and with none just the pupil record.
std::vector<uint8_t> ScoreFile(const PupilRecord& pupil, const std::vector<ScoreRecord>& results) {
  std::vector<uint8_t> bytes(kPupilRecordSize);
  EncodePupilRecord(pupil, bytes.data());
  for (const ScoreRecord& r : results) {
    uint8_t block[kScoreRecordSize];
    EncodeScoreRecord(r, block);
    bytes.insert(bytes.end(), block, block + kScoreRecordSize);
  }
  return bytes;
}

}  // namespace harness
