/*
 * Holds the backend in use for the whole process and chooses it at first use. Polls, waits and
 * sleeps enter through the Host functions, which look up the current backend and check for a
 * signal on both sides of the call. SetBackend may swap the backend at any point, so a reference
 * from CurrentBackend must not be kept across it.
 */
#include "platform/backend/backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/backend/headless/headless.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/process.h"

namespace platform {

namespace {

std::unique_ptr<Backend>& Slot() {
  static std::unique_ptr<Backend> backend;
  return backend;
}

// QUARMELO_SCRIPT names a script file that drives the whole program from outside.
void LoadScript(HeadlessBackend& h, const char* file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "quarmelo: script %s introuvable\n", file);
    std::exit(2);
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::vector<ScriptStep> steps = HeadlessBackend::ParseScript(text.str(), &error);
  if (!error.empty()) {
    std::fprintf(stderr, "quarmelo: script %s : %s\n", file, error.c_str());
    std::exit(2);
  }
  h.AddSteps(steps);
}

// An empty variable counts as unset. A script is loaded only when the headless backend is chosen:
// with QUARMELO_BACKEND=sdl it is ignored.
std::unique_ptr<Backend> Make() {
  const char* name = std::getenv("QUARMELO_BACKEND");
  const char* script = std::getenv("QUARMELO_SCRIPT");
  bool scripted = script && *script;
  // A script is for the headless backend: naming one alone chooses it.
  if ((name && std::strcmp(name, "headless") == 0) || (scripted && (!name || !*name))) {
    auto h = std::make_unique<HeadlessBackend>();
    if (scripted) LoadScript(*h, script);
    return h;
  }
  if (name && *name && std::strcmp(name, "sdl") != 0)
    std::fprintf(stderr, "quarmelo: QUARMELO_BACKEND=%s inconnu, fenêtre SDL utilisée\n", name);
  return std::make_unique<SdlBackend>();
}

}  // namespace

void Backend::Wait(uint64_t) {
  Poll(55);
}

uint32_t Backend::StartTicks() {
  static const uint32_t start = [] {
    time_t t = std::time(nullptr);
    struct tm tm;
    localtime_r(&t, &tm);
    // The product needs 64 bits: 86399 seconds times 1193182 is about 103 billion. The division
    // then gives 1573024 ticks.
    uint64_t seconds = uint64_t(tm.tm_hour) * 3600 + tm.tm_min * 60 + tm.tm_sec;
    return uint32_t(seconds * 1193182 / 65536);
  }();
  return start;
}

Backend& CurrentBackend() {
  auto& slot = Slot();
  if (!slot) slot = Make();
  return *slot;
}

std::unique_ptr<Backend> SetBackend(std::unique_ptr<Backend> backend) {
  auto& slot = Slot();
  // The old backend is moved out before the slot is filled, otherwise the assignment would destroy
  // it. The caller gets null if none existed yet.
  std::unique_ptr<Backend> old = std::move(slot);
  slot = std::move(backend);
  return old;
}

void PollHost(int waitMs) {
  // A signal that is already pending ends the program before it waits; the second check catches
  // one that came during the wait.
  process::EndIfSignalled();
  CurrentBackend().Poll(waitMs);
  process::EndIfSignalled();
}

void WaitHost(uint64_t untilMicros) {
  process::EndIfSignalled();
  CurrentBackend().Wait(untilMicros);
  process::EndIfSignalled();
}

void SleepHost(int ms) {
  process::EndIfSignalled();
  CurrentBackend().SleepMs(ms);
  process::EndIfSignalled();
}

}  // namespace platform
