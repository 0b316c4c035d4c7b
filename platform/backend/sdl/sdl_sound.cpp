// The speaker as a square wave on the sound card, opened only while tones play.
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_library.h"

namespace platform {

void SdlBackend::AudioCallback(void* self, Uint8* stream, int len) {
  auto* b = static_cast<SdlBackend*>(self);
  auto* out = reinterpret_cast<int16_t*>(stream);
  int n = len / 2;
  unsigned hz = b->hz_.load();
  double step = double(hz) / b->audioRate_;
  for (int i = 0; i < n; ++i) {
    if (!hz) {
      out[i] = 0;
      continue;
    }
    b->phase_ += step;
    if (b->phase_ >= 1) b->phase_ -= 1;
    out[i] = b->phase_ < 0.5 ? 2500 : -2500;
  }
}

void SdlBackend::Tone(unsigned hz) {
  if (soundOff_ || audioFailed_) return;
  hz_.store(hz);
  if (!hz) {
    silentSince_ = NowMicros();
    return;
  }
  if (audio_) return;
  // Opened only while tones play: SDL's audio thread wakes the processor even when paused.
  loaded_ = loaded_ || LoadSdl();
  if (!loaded_ || Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
    audioFailed_ = true;
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = AudioCallback;
  want.userdata = this;
  audio_ = Sdl().OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!audio_) {
    audioFailed_ = true;  // no sound card: silence, never an error
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audioRate_ = have.freq;
  Sdl().PauseAudioDevice(audio_, 0);
}

void SdlBackend::CloseAudioWhenSilent() {
  if (!audio_ || hz_.load() || NowMicros() - silentSince_ < kAudioLinger) return;
  Sdl().CloseAudioDevice(audio_);
  audio_ = 0;
  Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
