/*
 * Starts dodovur through ProgramMain, noting memory before the application is built and reporting
 * it after the run.
 */
#include <memory>

#include "foundation/heap.h"
#include "programs/dodovur/dodovur_app.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  const int code = ProgramMain(argc, argv, [] {
    NoteStartMemory();
    return std::make_unique<DodovurApp>();
  });
  ReportMemory();
  return code;
}
