#include <memory>

#include "foundation/speaker.h"
#include "programs/ziviva/ziviva_app.h"
#include "shell/program_main.h"

int main(int argc, char** argv) {
  return ProgramMain(argc, argv, [] {
    SpeakerSoundInit();  // the shake's rumble is timed in milliseconds
    return std::make_unique<ZivivaApp>();
  });
}
