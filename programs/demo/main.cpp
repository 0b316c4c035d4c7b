/*
 * Starts demo through ProgramMain, setting edition 2 before the DemoApp is built.
 */
#include <memory>

#include "programs/demo/demo_app.h"
#include "shell/program_main.h"
#include "ui/edition.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [] {
    SetEdition(2);
    return std::make_unique<DemoApp>();
  });
}
