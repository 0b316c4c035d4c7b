#include "shell/program_main.h"

#include "foundation/xms_stream.h"
#include "maths/parser.h"
#include "maths/safe_math.h"
#include "platform/process.h"
#include "shell/command_line.h"
#include "shell/random.h"

int ProgramMain(int argc, char** argv, const ApplicationFactory& make) {
  SetCommandLine(argc, argv);
  return RunProgramBody(make);
}

int RunProgramBody(const ApplicationFactory& make) {
  ResetXmsDriver();
  // The formula engine: a clean parse state, and HASARD drawing from the run's own generator,
  // seeded with the rest of the run.
  ResetParseError();
  SetRandomSource(RandomReal);
  std::unique_ptr<Application> app = make();
  if (!app) return 0;
  if (app->Valid()) app->Execute();
  if (!app->Valid()) process::WriteLnOut(app->ErrorText());
  // A program that found no screen to run on fails, so that a script or a launcher that
  // started it sees it (the application's ErrorCode when its graphics cannot start).
  constexpr int16_t kNoScreen = 10;
  const int code = app->ErrorCode == kNoScreen ? 1 : 0;
  app.reset();
  return code;
}
