#include <memory>

#include "maths/parser.h"
#include "maths/safe_math.h"
#include "programs/aire/aire_app.h"
#include "shell/program_main.h"
#include "shell/random.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [] {
    // The scratchpad's formulas: a clean parse state, and HASARD drawing from the run's own
    // generator, seeded with the rest of the run.
    ResetParseError();
    SetRandomSource(RandomReal);
    return std::make_unique<AireApp>(10);
  });
}
