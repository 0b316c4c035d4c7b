/*
 * Gives the shell a factory for the application, set to ten exercises.
 */
#include <memory>

#include "programs/portes/portes_app.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [] { return std::make_unique<PortesApp>(10); });
}
