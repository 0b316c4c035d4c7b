#include <memory>

#include "programs/vuzivore/vuzivore_app.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [] { return std::make_unique<VuzivoreApp>(50); });
}
