/*
 * Hands ProgramMain a factory that does the start-ups, then builds the application.
 */
#include <memory>

#include "programs/keymaze/keymaze_app.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [] {
    KeymazeStartUp();
    return std::make_unique<KeymazeApp>();
  });
}
