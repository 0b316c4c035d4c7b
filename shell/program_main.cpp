#include "shell/program_main.h"

#include "foundation/xms_stream.h"
#include "platform/process.h"
#include "shell/command_line.h"

int ProgramMain(int argc, char** argv, const ApplicationFactory& make) {
  SetCommandLine(argc, argv);
  ResetXmsDriver();
  return RunProgramBody(make);
}

int RunProgramBody(const ApplicationFactory& make) {
  std::unique_ptr<Application> app = make();
  if (!app) return 0;
  if (app->Valid()) app->Execute();
  if (!app->Valid()) process::WriteLnOut(app->ErrorText());
  app.reset();
  return 0;
}
