/*
 * Gives ProgramMain a factory that builds the application with 10.
 */
#include <memory>

#include "programs/voreduvizo/voreduvizo_app.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [] { return std::make_unique<VoreduvizoApp>(10); });
}
