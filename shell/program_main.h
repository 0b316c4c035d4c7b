// The main body every program shares: build the application, run it when valid, else write its
// error text to standard output; destroy it; exit code 0.
#pragma once

#include <functional>
#include <memory>

#include "ui/application.h"

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// What main does: takes the command line, runs the module start-ups, then RunProgramBody.
int ProgramMain(int argc, char** argv, const ApplicationFactory& make);
// The body alone (the program harness calls it with its own parameters).
int RunProgramBody(const ApplicationFactory& make);
