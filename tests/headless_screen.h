// A VGA screen on the headless backend for as long as the object lives: what benchmarks and
// tests that only draw need.
#pragma once

#include "platform/backend/headless/headless.h"
#include "platform/graph/graph.h"

struct HeadlessScreen {
  HeadlessScreen() {
    platform::UseHeadless();
    int driver = VGA, mode = VGAHi;
    InitGraph(driver, mode, "");
  }
  ~HeadlessScreen() { CloseGraph(); }
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;
};
