// What the parts of the harness share: the pupil's steps, the windows on the screen now, and the
// bytes of files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "tests/program_harness.h"

class View;

namespace harness {

struct Pupil::Step {
  enum Kind { Steps, AwaitDialog, AwaitText, AwaitNewText, Then } kind;
  std::vector<platform::ScriptStep> script;
  std::string text;  // the title or text awaited (UTF-8)
  Act act;
};

namespace detail {

std::string Utf8(const std::string& cp);

// Every window and picture message in the view tree under `v`, depth first.
void CollectWindows(View* v, std::vector<View*>& out);
// A window or picture message as the outcome tells it.
Dialog Describe(View* v);
// The windows open now.
std::vector<Dialog> OpenNow();

std::vector<uint8_t> ReadBytes(const std::filesystem::path& p);

}  // namespace detail
}  // namespace harness
