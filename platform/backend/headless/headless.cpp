/*
 * Drives a program without a window, from a list of scripted steps and a clock that moves only
 * when it is read, polled, slept on or advanced by hand. ParseScript turns text into steps and
 * AddSteps queues them. Poll then counts a changed page and hands over input through the keyboard
 * and mouse services. Once the steps are spent, empty polls add up as idle time until the guard
 * sends Alt-X and at last ends the process.
 */
#include "platform/backend/headless/headless.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/bios/keyboard.h"
#include "platform/bios/keys.h"
#include "platform/bios/mouse.h"
#include "platform/cp437.h"
#include "platform/graph/framebuffer.h"
#include "platform/process.h"

namespace platform {

namespace {

constexpr uint64_t kTickMicros = 54925;  // 65536 / 1193182 s
// Virtual time an idle program may spend after its script before the guard steps in.
constexpr uint64_t kGuardMicros = 2000000;
constexpr int kGuardAltX = 3;
constexpr uint16_t kAltX = 0x2D00;

}  // namespace

struct HeadlessBackend::State {
  uint64_t now = 0;
  bool display = true;
  // Starts at a value the page serial is not expected to have, so the first page shown counts as a
  // present.
  uint64_t shownSerial = ~0ull;
  int presents = 0;
  std::vector<ToneRecord> tones;
  unsigned hz = 0;
  std::vector<ScriptStep> steps;
  size_t next = 0;
  size_t textPos = 0;    // characters of the current Text step already typed
  bool waiting = false;  // the current Wait step has its end time
  uint64_t waitEnd = 0;
  bool guard = true;
  uint64_t idle = 0;  // virtual time of empty polls since the script was spent
  int altXSent = 0;
};

HeadlessBackend::HeadlessBackend() : s_(std::make_unique<State>()) {}
// Defined here because destroying the unique_ptr needs the complete State, which the header only
// declares.
HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::OpenDisplay(int, int) {
  return s_->display;
}
void HeadlessBackend::CloseDisplay() {}
void HeadlessBackend::SetDisplayAvailable(bool on) {
  s_->display = on;
}

uint64_t HeadlessBackend::NowMicros() {
  // Each reading moves the clock a hair, so that a loop watching the clock alone still ends.
  s_->now += 10;
  return s_->now;
}

void HeadlessBackend::AdvanceMicros(uint64_t us) {
  s_->now += us;
}

uint32_t HeadlessBackend::StartTicks() {
  // Nine hours are 32400 seconds, which gives 589891 ticks.
  return uint32_t(9ull * 3600 * 1193182 / 65536);
}

void HeadlessBackend::Tone(unsigned hz) {
  // Only changes are recorded, so asking again for the same frequency adds no entry.
  if (hz == s_->hz) return;
  s_->hz = hz;
  s_->tones.push_back({s_->now, hz});
}

const std::vector<HeadlessBackend::ToneRecord>& HeadlessBackend::Tones() const {
  return s_->tones;
}
int HeadlessBackend::Presents() const {
  return s_->presents;
}

void HeadlessBackend::AddSteps(const std::vector<ScriptStep>& steps) {
  s_->steps.insert(s_->steps.end(), steps.begin(), steps.end());
  // New steps give the program a fresh idle allowance and a full set of Alt-X attempts.
  s_->idle = 0;
  s_->altXSent = 0;
}

bool HeadlessBackend::ScriptDone() const {
  // True once the last step is delivered, even if the program has not read its key yet. A final
  // Wait counts as pending until a poll finds its time over.
  return s_->next >= s_->steps.size();
}
void HeadlessBackend::SetGuard(bool on) {
  s_->guard = on;
}

void HeadlessBackend::SleepMs(int ms) {
  if (ms > 0) s_->now += uint64_t(ms) * 1000;
  Poll(-1);
}

// Poll(-1) presents only (a sleep); otherwise one script step is delivered, or the poll is
// empty and the clock moves on as if the program had waited.
void HeadlessBackend::Poll(int waitMs) {
  State& s = *s_;
  // Several changes between two polls count as one present, since only the latest serial is
  // compared.
  if (gfx::Active() && gfx::ShownSerial() != s.shownSerial) {
    s.shownSerial = gfx::ShownSerial();
    ++s.presents;
  }
  if (waitMs < 0) return;
  // A finished Wait goes straight on to the next step in the same poll. Other steps end the poll,
  // so the program can react before the next one.
  while (s.next < s.steps.size()) {
    const ScriptStep& st = s.steps[s.next];
    if (st.kind == ScriptStep::Wait) {
      if (!s.waiting) {
        s.waiting = true;
        // The end is fixed when a poll first reaches the step, not when the script is loaded: 18
        // ticks last 988650 µs from that moment.
        s.waitEnd = s.now + uint64_t(st.ticks) * kTickMicros;
      }
      // Leaves the loop without input, so the code below moves the clock toward the end of the
      // wait.
      if (s.now < s.waitEnd) break;
      s.waiting = false;
      ++s.next;
      continue;
    }
    switch (st.kind) {
      case ScriptStep::Key:
        bios::PushKey(st.key);
        break;
      case ScriptStep::Text:
        if (s.textPos < st.text.size()) {
          unsigned char c = st.text[s.textPos++];
          bios::PushKey(bios::WordFromCode(c));
          // The step stays current while characters remain. "AB" takes two polls: the first sends
          // A and returns here, the second sends B and moves on.
          if (s.textPos < st.text.size()) return;
        }
        s.textPos = 0;
        break;
      case ScriptStep::Move:
        mousedrv::HostMove(st.x, st.y);
        break;
      case ScriptStep::Press:
      case ScriptStep::Release:
        // The pointer moves first, so the button event happens at the scripted position.
        mousedrv::HostMove(st.x, st.y);
        mousedrv::HostButton(st.button, st.kind == ScriptStep::Press);
        break;
      case ScriptStep::Dump:
        // A failed dump is reported and the script goes on.
        if (!DumpPng(st.text))
          std::fprintf(stderr, "quarmelo: dump %s impossible\n", st.text.c_str());
        break;
      case ScriptStep::Close:
        bios::PushKey(kAltX);
        break;
      case ScriptStep::Wait:
        break;
    }
    ++s.next;
    return;
  }
  // The extra millisecond keeps time moving even for Poll(0). Poll(55) advances 56000 µs.
  uint64_t step = 1000 + uint64_t(waitMs) * 1000;
  // Stops exactly at the end of a scripted wait: with 10000 µs left, Poll(55) advances 10000 and
  // the next step is not late.
  if (s.waiting && s.now < s.waitEnd && s.waitEnd - s.now < step) step = s.waitEnd - s.now;
  s.now += step;
  if (!s.guard || s.next < s.steps.size()) return;
  s.idle += step;
  // The limit grows with each attempt: Alt-X goes out at 2, 4 and 6 seconds of idle time, and the
  // process stops at 8.
  if (s.idle < kGuardMicros * uint64_t(s.altXSent + 1)) return;
  if (s.altXSent < kGuardAltX) {
    ++s.altXSent;
    bios::PushKey(kAltX);
    return;
  }
  std::fflush(stdout);
  std::fprintf(stderr,
               "quarmelo: le script est terminé et le programme attend encore une entrée "
               "(Alt-X envoyé %d fois sans effet) : arrêt.\n",
               kGuardAltX);
  // _Exit below runs no exit handlers or destructors and need not flush the streams, so the exit
  // procedures and both flushes are done by hand.
  process::RunExitProcs();
  std::fflush(stderr);
  std::_Exit(3);
}

namespace {

bool ParseInt(const std::string& t, int& v) {
  if (t.empty()) return false;
  char* end = nullptr;
  long n = std::strtol(t.c_str(), &end, 10);
  // The whole word must be a number: "12x" stops at the x and is refused. Empty text is refused
  // earlier, because strtol would leave end at the terminator and pass this check.
  if (*end) return false;
  v = int(n);
  return true;
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which bytes above 127 can be when char is signed.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "text" takes the rest of the line, or a quoted string with \" and \\ escapes.
bool ParseText(const std::string& rest, std::string& out) {
  if (rest.empty() || rest[0] != '"') {
    out = rest;
    return !out.empty();
  }
  out.clear();
  for (size_t i = 1; i < rest.size(); ++i) {
    char c = rest[i];
    if (c == '\\' && i + 1 < rest.size()) {
      // The character after a backslash is taken as it is, so \" gives a quote and \n gives a
      // plain n.
      out += rest[++i];
    } else if (c == '"') {
      // Only blanks may follow the closing quote.
      return rest.find_first_not_of(" \t", i + 1) == std::string::npos;
    } else {
      out += c;
    }
  }
  // The line ended before the closing quote.
  return false;
}

}  // namespace

// The first bad line discards the steps already read. An empty script also returns no steps, so
// callers must look at error to tell the two apart.
std::vector<ScriptStep> HeadlessBackend::ParseScript(const std::string& text, std::string* error) {
  std::vector<ScriptStep> steps;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "ligne " + std::to_string(number) + " : " + why;
    return std::vector<ScriptStep>{};
  };
  if (error) error->clear();
  while (std::getline(in, line)) {
    ++number;
    // Files with CR LF line ends leave a '\r' that would otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') continue;
    line = line.substr(b);
    size_t e = line.find_first_of(" \t");
    std::string cmd = Lower(line.substr(0, e));
    // Blanks after a step are no argument: "close " is close, "key " a key missing.
    size_t r = e == std::string::npos ? e : line.find_first_not_of(" \t", e);
    std::string rest = r == std::string::npos ? "" : line.substr(r);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
    std::istringstream args(rest);
    std::vector<std::string> a;
    for (std::string t; args >> t;) a.push_back(t);
    ScriptStep st;
    st.kind = ScriptStep::Key;
    if (cmd == "key") {
      // A key word of 0 means the name is unknown.
      if (a.size() != 1 || !(st.key = bios::WordFromName(a[0])))
        return fail("touche inconnue : " + rest);
      steps.push_back(st);
    } else if (cmd == "text") {
      std::string t;
      if (!ParseText(rest, t)) return fail("texte attendu");
      st.kind = ScriptStep::Text;
      st.text = cp437::FromUtf8(t);
      steps.push_back(st);
    } else if (cmd == "move" || cmd == "press" || cmd == "release" || cmd == "click") {
      if (a.size() < 2 || a.size() > 3 || !ParseInt(a[0], st.x) || !ParseInt(a[1], st.y))
        return fail("position attendue : " + cmd + " X Y [left|right]");
      if (a.size() == 3) {
        std::string which = Lower(a[2]);
        if (cmd == "move" || (which != "left" && which != "right"))
          return fail("bouton inconnu : " + a[2]);
        st.button = which == "right" ? 1 : 0;
      }
      if (cmd == "move") {
        st.kind = ScriptStep::Move;
        steps.push_back(st);
      } else if (cmd == "click") {
        // A click becomes two steps, so at least one poll separates press from release and the
        // program can see the button down.
        st.kind = ScriptStep::Press;
        steps.push_back(st);
        st.kind = ScriptStep::Release;
        steps.push_back(st);
      } else {
        st.kind = cmd == "press" ? ScriptStep::Press : ScriptStep::Release;
        steps.push_back(st);
      }
    } else if (cmd == "wait") {
      int n = 0;
      if (a.size() != 1 || !ParseInt(a[0], n) || n < 0) return fail("nombre de tops attendu");
      st.kind = ScriptStep::Wait;
      st.ticks = uint32_t(n);
      steps.push_back(st);
    } else if (cmd == "dump") {
      if (rest.empty()) return fail("nom de fichier PNG attendu");
      st.kind = ScriptStep::Dump;
      // The rest of the line is kept whole, so the file name may contain spaces.
      st.text = rest;
      steps.push_back(st);
    } else if (cmd == "close") {
      if (!a.empty()) return fail("close ne prend rien");
      st.kind = ScriptStep::Close;
      steps.push_back(st);
    } else {
      return fail("commande inconnue : " + cmd);
    }
  }
  return steps;
}

HeadlessBackend& UseHeadless() {
  // A headless backend already in use is kept with its clock, steps and tones. Another one is
  // replaced and destroyed, as the returned pointer is dropped.
  if (auto* h = dynamic_cast<HeadlessBackend*>(&CurrentBackend())) return *h;
  SetBackend(std::make_unique<HeadlessBackend>());
  return static_cast<HeadlessBackend&>(CurrentBackend());
}

}  // namespace platform
