// The real window: SDL2's window surface (no renderer, so no GPU driver gets loaded), our own
// whole-factor nearest-neighbour scaling, the pointer drawn on top, the speaker on the sound card.
#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_keys.h"
#include "platform/bios/mouse.h"

namespace platform {

// Where the picture sits in a window: scaled by a whole factor, letterboxed, 4:3 (so the
// 350-line mode is stretched to 480 * scale rows).
struct Layout {
  int scale, offX, offY, outW, outH;
  bool operator==(const Layout&) const = default;
};
Layout ComputeLayout(int winW, int winH, int logW, int logH);
// A window position as a logical pixel, clamped to the picture.
void WindowToLogical(const Layout& l, int logW, int logH, int wx, int wy, int& x, int& y);

// The picture as the monitor shows it: the page from the display start on (bytes of 8 pixels;
// what lies past the page is black), then the pointer on top when it is shown on that page:
// each pixel under it becomes (pixel AND screen mask) XOR cursor mask, in all four planes.
void ComposeFrame(const uint8_t* page, int w, int h, uint32_t displayStart, int visualPage,
                  const mousedrv::Pointer& p, std::vector<uint8_t>& frame);
// One row of that: the page's row y from the display start on, then the pointer over a row.
void PageRow(const uint8_t* page, int w, int h, uint32_t displayStart, int y, uint8_t* out);
void PointerRow(const mousedrv::Pointer& p, int visualPage, int w, int y, uint8_t* row);
// Scales a composed frame into 32-bit pixels at dst (pitch in bytes), nearest neighbour; only
// the output rows from rowFrom to rowTo - 1 of the picture, and only what shows its columns
// colFrom to colTo - 1, when given.
void ScaleFrame(const uint8_t* frame, int w, int h, const uint32_t colors[16], const Layout& l,
                int dstW, int dstH, uint8_t* dst, int pitch, std::vector<uint32_t>& row,
                int rowFrom = 0, int rowTo = 1 << 30, int colFrom = 0, int colTo = 1 << 30);

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  const char* Name() const override { return "sdl"; }
  bool OpenDisplay(int width, int height) override;
  void CloseDisplay() override;
  void Poll(int waitMs) override;
  void Wait(uint64_t untilMicros) override;
  uint64_t NowMicros() override;
  void SleepMs(int ms) override;
  void Tone(unsigned hz) override;

 private:
  void Handle(const SDL_Event& e);
  // Handles the events SDL queued, after reading the host's when pump; true when any came.
  bool TakeEvents(bool pump);
  void Present(bool force);
  void Render(bool pointerOnly);
  void CloseAudioWhenSilent();
  static void AudioCallback(void* self, Uint8* stream, int len);
  static constexpr uint64_t kAudioLinger = 500000;  // µs of silence before the device closes

  std::chrono::steady_clock::time_point start_;
  bool loaded_ = false;  // SDL was loaded (it is loaded at the first window or tone)
  SDL_Window* window_ = nullptr;
  int xfd_ = -1;              // the X connection's socket, when the window is on X11
  void* xDisplay_ = nullptr;  // its Display
  int (*xPending_)(void* display) = nullptr;  // and Xlib's XPending
  int width_ = 640, height_ = 480;
  bool full_ = true;          // the whole window must be redrawn (letterbox included)
  bool pending_ = false;      // something changed but the last present was too recent
  bool pendingPage_ = false;  // and that was more than the pointer
  uint64_t shownSerial_ = ~0ull;
  uint64_t lastPresent_ = 0;
  uint64_t lastPump_ = 0;  // when the host's events were last read
  uint64_t frameMicros_ = 16667;
  uint64_t pointerKey_ = 0;
  SDL_Rect pointerRect_{0, 0, 0, 0};  // where the pointer was last drawn, logical pixels
  Layout shown_{0, 0, 0, 0, 0};       // where the picture was last drawn (scale 0: not yet)
  uint64_t closeAt_ = 0;
  KeyTranslator keys_;
  // What the window shows: the page as last pushed, and with the pointer on it.
  std::vector<uint8_t> base_, frame_;
  std::array<uint32_t, 16> shownMap_{};  // the colours it was pushed in
  struct Span {
    int from, to;  // columns of a row to push again; none when from >= to
  };
  std::vector<Span> spans_;
  std::vector<uint8_t> rowBytes_;
  std::vector<uint32_t> row_;
  std::vector<SDL_Rect> rects_;
  static constexpr size_t kMostRects = 16;

  bool soundOff_ = false;
  bool audioFailed_ = false;
  SDL_AudioDeviceID audio_ = 0;
  int audioRate_ = 44100;
  std::atomic<unsigned> hz_{0};
  double phase_ = 0;
  uint64_t silentSince_ = 0;
};

}  // namespace platform
