// The main body every program shares: build the application, run it when valid, else write its
// error text to standard output; destroy it; exit code 0, or 1 when no screen could start.
#pragma once

#include <functional>
#include <memory>

#include "ui/application.h"

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// What main does: takes the command line, then RunProgramBody. A program's own start-ups
// (edition 2, ForceEga) go into its factory, which runs before the application is built.
int ProgramMain(int argc, char** argv, const ApplicationFactory& make);
// The body alone (the program harness calls it with its own parameters): the module start-ups
// every program shares (the extended-memory driver, the formula engine and its random source),
// then the application.
int RunProgramBody(const ApplicationFactory& make);
