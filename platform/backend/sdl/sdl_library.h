// SDL, loaded at the first window or tone rather than linked: a headless run never maps it,
// nor the sound servers, Wayland and codecs it brings in. The window backend calls SDL only
// through this table; SDL's headers give the types and constants.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

// clang-format off
#define QUARMELO_SDL_FUNCTIONS(X)                                                                  \
  X(GetError) X(SetHint) X(InitSubSystem) X(QuitSubSystem) X(WasInit) X(Quit)                      \
  X(GetCurrentVideoDriver) X(GetDisplayUsableBounds) X(GetCurrentDisplayMode) X(CreateWindow)      \
  X(DestroyWindow) X(GetWindowWMInfo) X(GetWindowSize) X(SetWindowMinimumSize) X(ShowCursor)       \
  X(StartTextInput) X(StopTextInput) X(GetGlobalMouseState) X(Delay) X(PumpEvents)                 \
  X(PeepEvents) X(WaitEventTimeout) X(GetWindowSurface) X(UpdateWindowSurface)                     \
  X(UpdateWindowSurfaceRects) X(CreateRGBSurfaceWithFormat) X(FreeSurface) X(LockSurface)          \
  X(UnlockSurface) X(UpperBlit) X(FillRect) X(MapRGB) X(IntersectRect) X(UnionRect)                \
  X(OpenAudioDevice) X(PauseAudioDevice) X(CloseAudioDevice)
// clang-format on

struct SdlLibrary {
#define QUARMELO_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
  QUARMELO_SDL_FUNCTIONS(QUARMELO_SDL_MEMBER)
#undef QUARMELO_SDL_MEMBER
};

// Loads SDL once; nullptr when it is not installed (or lacks a function we call), with the
// reason in *why.
const SdlLibrary* LoadSdl(const char** why = nullptr);
// The loaded library: only after LoadSdl succeeded.
const SdlLibrary& Sdl();

}  // namespace platform
