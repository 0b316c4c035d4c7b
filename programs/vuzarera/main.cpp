/*
 * Starts the program by handing ProgramMain a factory for the application.
 */
#include <memory>

#include "programs/vuzarera/vuzarera_app.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [] { return std::make_unique<VuzareraApp>(5); });
}
