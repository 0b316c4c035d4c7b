/*
 * Opens the SDL2 shared library at run time and fills one table of function pointers by name.
 * LoadSdl answers with that table or with the reason it could not be filled, and Sdl() then gives
 * the same table to code that calls SDL.
 */
#include "platform/backend/sdl/sdl_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

SdlLibrary library;
const char* failure = nullptr;  // why the one attempt failed

bool Open() {
  void* h = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    failure = "libSDL2-2.0.so.0 introuvable";
    return false;
  }
#define QUARMELO_SDL_LOOKUP(name)                                                  \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(h, "SDL_" #name)); \
  if (!library.name) {                                                             \
    failure = "SDL_" #name " absent de libSDL2";                                   \
    return false;                                                                  \
  }
  QUARMELO_SDL_FUNCTIONS(QUARMELO_SDL_LOOKUP)
#undef QUARMELO_SDL_LOOKUP
  return true;
}

}  // namespace

const SdlLibrary* LoadSdl(const char** why) {
  // Open runs on the first call only: a failure is not retried, and later callers get the same
  // reason.
  static const bool loaded = Open();
  if (!loaded && why) *why = failure;
  return loaded ? &library : nullptr;
}

const SdlLibrary& Sdl() {
  return library;
}

}  // namespace platform
