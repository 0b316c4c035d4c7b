// The pupil's acts: each becomes steps of the headless script, or an await or an act of the
// test, played in order by the run (run.cpp).
#include <cstdio>

#include "platform/bios/keys.h"
#include "platform/cp437.h"
#include "tests/harness/internal.h"

namespace harness {

namespace {

// The steps of one call stay together as one entry: the run hands them to the backend at once,
// with no await or act between them.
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

// The empty braces zero the fields a mouse event doesn't use; button is 1 for right and 0 for
// left.
platform::ScriptStep MouseStep(platform::ScriptStep::Kind kind, int x, int y, bool right) {
  platform::ScriptStep st{};
  st.kind = kind;
  st.x = x;
  st.y = y;
  st.button = right ? 1 : 0;
  return st;
}

}  // namespace

Pupil& Pupil::KeyWord(uint16_t word) {
  steps.push_back(MakeSteps({KeyStep(word)}));
  return *this;
}

// A word of 0 counts as not found, and then a one-byte name is taken as a character code: "a"
// becomes code 97. An accented letter is two bytes in UTF-8 and doesn't take this way.
Pupil& Pupil::Key(const std::string& name) {
  uint16_t word = bios::WordFromName(name);
  if (!word && name.size() == 1) word = bios::WordFromCode(uint8_t(name[0]));
  return KeyWord(word);
}

Pupil& Pupil::Type(const std::string& utf8) {
  platform::ScriptStep st{};
  st.kind = platform::ScriptStep::Text;
  st.text = cp437::FromUtf8(utf8);
  steps.push_back(MakeSteps({st}));
  return *this;
}

// Moves before pressing, so the pointer is already at the spot when the button goes down.
Pupil& Pupil::Click(int x, int y, bool right) {
  steps.push_back(MakeSteps({MouseStep(platform::ScriptStep::Move, x, y, right),
                             MouseStep(platform::ScriptStep::Press, x, y, right),
                             MouseStep(platform::ScriptStep::Release, x, y, right)}));
  return *this;
}

// Leaves the button down until a Release is queued; a Release at another point makes a drag.
Pupil& Pupil::Press(int x, int y, bool right) {
  steps.push_back(MakeSteps({MouseStep(platform::ScriptStep::Move, x, y, right),
                             MouseStep(platform::ScriptStep::Press, x, y, right)}));
  return *this;
}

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

// A parse error is only printed; the steps that ParseScript returned are queued all the same.
Pupil& Pupil::Script(const std::string& lines) {
  std::string error;
  auto parsed = platform::HeadlessBackend::ParseScript(lines, &error);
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

// Unlike AwaitText, ignores what was drawn before the last act was taken, so it can wait for a
// text that has been on the screen before.
Pupil& Pupil::AwaitNewText(const std::string& utf8) {
  steps.push_back(MakeAwait(Step::AwaitNewText, utf8));
  return *this;
}

// The act runs in the run's process, so variables it captures by reference change there and not in
// the test.
Pupil& Pupil::Then(Act act) {
  auto s = std::make_shared<Step>();
  s->kind = Step::Then;
  s->act = std::move(act);
  steps.push_back(s);
  return *this;
}

}  // namespace harness
