// Presenting: the page and the pointer composed, scaled by a whole factor and pushed to the
// window surface.
#include <algorithm>
#include <cstring>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_library.h"
#include "platform/bios/mouse.h"
#include "platform/graph/framebuffer.h"

namespace platform {

void SdlBackend::Present(bool force) {
  if (!window_ || !gfx::Active()) return;
  mousedrv::Pointer p = mousedrv::CurrentPointer();
  uint64_t key = 1469598103934665603ull;  // a hash of what the pointer looks like and where
  auto mix = [&](uint64_t v) { key = (key ^ v) * 1099511628211ull; };
  mix(p.visible), mix(uint64_t(p.x)), mix(uint64_t(p.y)), mix(uint64_t(p.hotX)),
      mix(uint64_t(p.hotY)), mix(uint64_t(p.page));
  for (uint16_t m : p.masks) mix(m);
  bool changed = full_ || force || gfx::ShownSerial() != shownSerial_ || key != pointerKey_;
  if (!changed) return;
  uint64_t now = NowMicros();
  if (!force && lastPresent_ && now - lastPresent_ < frameMicros_) {
    pending_ = true;
    return;
  }
  // When only the pointer moved, only where it was and where it is now go to the window.
  bool pointerOnly = !full_ && !force && gfx::ShownSerial() == shownSerial_;
  shownSerial_ = gfx::ShownSerial();
  pointerKey_ = key;
  pending_ = false;
  lastPresent_ = now;
  Render(pointerOnly);
}

void ComposeFrame(const uint8_t* page, int w, int h, uint32_t displayStart, int visualPage,
                  const mousedrv::Pointer& p, std::vector<uint8_t>& frame) {
  size_t total = size_t(w) * h;
  frame.assign(total, 0);
  size_t start = size_t(displayStart) * 8;
  if (page && start < total) std::memcpy(frame.data(), page + start, total - start);
  if (!p.visible || p.page != visualPage) return;
  for (int r = 0; r < 16; ++r) {
    int y = p.y - p.hotY + r;
    if (y < 0 || y >= h) continue;
    for (int c = 0; c < 16; ++c) {
      int x = p.x - p.hotX + c;
      if (x < 0 || x >= w) continue;
      uint16_t bit = uint16_t(0x8000 >> c);
      uint8_t& px = frame[size_t(y) * w + x];
      px = uint8_t(((p.masks[r] & bit) ? px : 0) ^ ((p.masks[16 + r] & bit) ? 0x0F : 0));
    }
  }
}

void ScaleFrame(const uint8_t* frame, int w, int h, const uint32_t colors[16], const Layout& l,
                int dstW, int dstH, uint8_t* dst, int pitch, std::vector<uint32_t>& row,
                int rowFrom, int rowTo) {
  int outW = std::min(l.outW, dstW - l.offX);
  int outH = std::min({l.outH, dstH - l.offY, rowTo});
  if (outW <= 0 || outH <= 0) return;
  row.resize(size_t(l.outW));
  int lastSrc = -1;
  for (int r = std::max(0, rowFrom); r < outH; ++r) {
    int sy = int(int64_t(r) * h / l.outH);
    if (sy != lastSrc) {  // a source row is scaled once, then copied to its repeats
      const uint8_t* src = frame + size_t(sy) * w;
      uint32_t* d = row.data();
      for (int x = 0; x < w; ++x) {
        uint32_t c = colors[src[x] & 15];
        for (int k = 0; k < l.scale; ++k) *d++ = c;
      }
      lastSrc = sy;
    }
    std::memcpy(dst + size_t(l.offY + r) * pitch + size_t(l.offX) * 4, row.data(),
                size_t(outW) * 4);
  }
}

void SdlBackend::Render(bool pointerOnly) {
  SDL_Surface* surf = Sdl().GetWindowSurface(window_);
  if (!surf) return;
  const int W = gfx::Width(), H = gfx::Height();
  if (W <= 0 || H <= 0) return;
  width_ = W, height_ = H;
  mousedrv::Pointer p = mousedrv::CurrentPointer();
  ComposeFrame(gfx::Page(gfx::VisualPage()), W, H, gfx::DisplayStart(), gfx::VisualPage(), p,
               frame_);
  auto colors = gfx::ShownColors();
  SDL_Surface* target = surf;
  SDL_Surface* conv = nullptr;
  if (surf->format->BytesPerPixel != 4) {
    conv = Sdl().CreateRGBSurfaceWithFormat(0, surf->w, surf->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!conv) return;
    target = conv;
    pointerOnly = false;
  }
  uint32_t map[16];
  for (int i = 0; i < 16; ++i)
    map[i] = Sdl().MapRGB(target->format, colors[i][0], colors[i][1], colors[i][2]);
  Layout l = ComputeLayout(target->w, target->h, W, H);
  shown_ = l;

  // The pointer's place before and now, in rows of the picture and rectangles of the window.
  SDL_Rect now{p.x - p.hotX, p.y - p.hotY, 16, 16};
  if (!p.visible || p.page != gfx::VisualPage()) now = {0, 0, 0, 0};
  SDL_Rect before = pointerRect_;
  pointerRect_ = now;
  SDL_Rect rects[2];
  int n = 0, rowFrom = 1 << 30, rowTo = 0;
  for (const SDL_Rect& r : {before, now}) {
    if (r.w == 0) continue;
    int y1 = int(int64_t(std::max(0, r.y - 1)) * l.outH / H);
    int y2 = int(int64_t(std::min(H, r.y + r.h + 1)) * l.outH / H) + 1;
    rowFrom = std::min(rowFrom, y1), rowTo = std::max(rowTo, y2);
    SDL_Rect w{l.offX + std::max(0, r.x) * l.scale, l.offY + y1, r.w * l.scale, y2 - y1};
    SDL_Rect all{0, 0, surf->w, surf->h};
    if (Sdl().IntersectRect(&w, &all, &rects[n])) ++n;
  }
  if (!pointerOnly) rowFrom = 0, rowTo = 1 << 30;

  if (full_ || conv) Sdl().FillRect(target, nullptr, Sdl().MapRGB(target->format, 0, 0, 0));
  full_ = false;
  if (SDL_MUSTLOCK(target)) Sdl().LockSurface(target);
  ScaleFrame(frame_.data(), W, H, map, l, target->w, target->h,
             static_cast<uint8_t*>(target->pixels), target->pitch, row_, rowFrom, rowTo);
  if (SDL_MUSTLOCK(target)) Sdl().UnlockSurface(target);
  if (conv) {
    Sdl().UpperBlit(conv, nullptr, surf, nullptr);
    Sdl().FreeSurface(conv);
  }
  if (!pointerOnly)
    Sdl().UpdateWindowSurface(window_);
  else if (n)
    Sdl().UpdateWindowSurfaceRects(window_, rects, n);
}

}  // namespace platform
