// Presenting: the page and the pointer composed, scaled by a whole factor and pushed to the
// window surface.
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_library.h"
#include "platform/bios/mouse.h"
#include "platform/graph/framebuffer.h"

namespace platform {

// Compares what would be drawn with what was last drawn and leaves the window alone when nothing
// differs. A change that comes too soon only sets pending_; shownSerial_ and pointerKey_ keep
// their old values then, so the next call still sees the change.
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
  // While lastPresent_ is 0 no draw has to be waited for. With frameMicros_ at 16667, a change
  // 10000 µs after a draw is put off, one at 16667 µs is drawn.
  if (!force && lastPresent_ && now - lastPresent_ < frameMicros_) {
    pending_ = true;
    pendingPage_ = pendingPage_ || full_ || force || gfx::ShownSerial() != shownSerial_;
    return;
  }
  // When only the pointer moved, only where it was and where it is now go to the window.
  bool pointerOnly = !full_ && !force && gfx::ShownSerial() == shownSerial_;
  shownSerial_ = gfx::ShownSerial();
  pointerKey_ = key;
  pending_ = pendingPage_ = false;
  lastPresent_ = now;
  Render(pointerOnly);
}

// Fills all w bytes of out: what the page still holds, then black, and only black for a null page.
// With 640 x 480 and displayStart 100, row 478 starts at byte 306720 of 307200, so it gets 480
// pixels and 160 black ones; row 479 starts past the end.
void PageRow(const uint8_t* page, int w, int h, uint32_t displayStart, int y, uint8_t* out) {
  const size_t total = size_t(w) * h, at = size_t(displayStart) * 8 + size_t(y) * w;
  const size_t n = page && at < total ? std::min(size_t(w), total - at) : 0;
  if (n) std::memcpy(out, page + at, n);
  std::memset(out + n, 0, size_t(w) - n);
}

void PointerRow(const mousedrv::Pointer& p, int visualPage, int w, int y, uint8_t* row) {
  // The hot spot lies on the pointer's position, so the 16 x 16 shape starts hotX and hotY before
  // it. Columns beyond the row's ends are skipped below, which lets the shape hang over an edge.
  const int r = y - (p.y - p.hotY);
  if (!p.visible || p.page != visualPage || r < 0 || r >= 16) return;
  for (int c = 0; c < 16; ++c) {
    int x = p.x - p.hotX + c;
    if (x < 0 || x >= w) continue;
    uint16_t bit = uint16_t(0x8000 >> c);
    uint8_t& px = row[x];
    // Masks 0 to 15 are the screen mask, 16 to 31 the cursor mask. Screen bit 1 with cursor bit 0
    // keeps the pixel, 0 with 0 gives black, 0 with 1 gives colour 15, and 1 with 1 inverts: 3
    // becomes 12.
    px = uint8_t(((p.masks[r] & bit) ? px : 0) ^ ((p.masks[16 + r] & bit) ? 0x0F : 0));
  }
}

void ComposeFrame(const uint8_t* page, int w, int h, uint32_t displayStart, int visualPage,
                  const mousedrv::Pointer& p, std::vector<uint8_t>& frame) {
  frame.resize(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    PageRow(page, w, h, displayStart, y, &frame[size_t(y) * w]);
    PointerRow(p, visualPage, w, y, &frame[size_t(y) * w]);
  }
}

void ScaleFrame(const uint8_t* frame, int w, int h, const uint32_t colors[16], const Layout& l,
                int dstW, int dstH, uint8_t* dst, int pitch, std::vector<uint32_t>& row,
                int rowFrom, int rowTo, int colFrom, int colTo) {
  int outW = std::min(l.outW, dstW - l.offX);
  int outH = std::min({l.outH, dstH - l.offY, rowTo});
  int c0 = std::max(0, colFrom), c1 = std::min(w, colTo);
  int x0 = c0 * l.scale, x1 = std::min(outW, c1 * l.scale);
  if (outW <= 0 || outH <= 0 || x1 <= x0) return;
  // Sized for the unclipped picture, because the loop below writes whole scaled columns even where
  // the window cuts them off; only x0 to x1 - 1 is copied out.
  row.resize(size_t(l.outW));
  int lastSrc = -1;
  for (int r = std::max(0, rowFrom); r < outH; ++r) {
    // Columns grow by the whole factor, but rows follow the ratio of heights: with 350 rows shown
    // on 480, output rows 0, 1, 2 and 3 take source rows 0, 0, 1 and 2.
    int sy = int(int64_t(r) * h / l.outH);
    if (sy != lastSrc) {  // a source row is scaled once, then copied to its repeats
      const uint8_t* src = frame + size_t(sy) * w;
      uint32_t* d = row.data() + x0;
      for (int x = c0; x < c1; ++x) {
        uint32_t c = colors[src[x] & 15];
        for (int k = 0; k < l.scale; ++k) *d++ = c;
      }
      lastSrc = sy;
    }
    std::memcpy(dst + size_t(l.offY + r) * pitch + size_t(l.offX + x0) * 4, row.data() + x0,
                size_t(x1 - x0) * 4);
  }
}

void SdlBackend::Render(bool pointerOnly) {
  // Asked for at each draw, since SDL drops the old surface when the window is resized.
  SDL_Surface* surf = Sdl().GetWindowSurface(window_);
  if (!surf) return;
  const int W = gfx::Width(), H = gfx::Height();
  if (W <= 0 || H <= 0) return;
  width_ = W, height_ = H;
  const mousedrv::Pointer p = mousedrv::CurrentPointer();
  const int visual = gfx::VisualPage();
  const uint8_t* page = gfx::Page(visual);
  const uint32_t start = gfx::DisplayStart();
  SDL_Surface* target = surf;
  SDL_Surface* conv = nullptr;
  // ScaleFrame writes 4-byte pixels, so a surface of another depth is drawn through a temporary
  // one. That one starts without the previous picture, which is why conv forces a whole redraw.
  if (surf->format->BytesPerPixel != 4) {
    conv = Sdl().CreateRGBSurfaceWithFormat(0, surf->w, surf->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!conv) return;
    target = conv;
  }
  auto colors = gfx::ShownColors();
  std::array<uint32_t, 16> map;
  for (int i = 0; i < 16; ++i)
    map[i] = Sdl().MapRGB(target->format, colors[i][0], colors[i][1], colors[i][2]);
  const Layout l = ComputeLayout(target->w, target->h, W, H);
  const size_t total = size_t(W) * H;
  // Everything again after a resize or an exposure, a new mode or new colours; else only the
  // rows that differ from what the window shows, and those under the pointer, before and now.
  const bool all = full_ || conv || base_.size() != total || map != shownMap_ || !(l == shown_);
  // Cleared only after the early returns above, so a whole redraw that could not start is still
  // due at the next Present.
  full_ = false;
  shown_ = l;
  shownMap_ = map;
  // From W to 0 is an empty span, and mark widens it by minimum and maximum: columns 10 to 20 and
  // then 300 to 316 on one row become 10 to 316.
  spans_.assign(size_t(H), Span{W, 0});
  auto mark = [&](int y, int x0, int x1) {
    if (y < 0 || y >= H) return;
    Span& s = spans_[size_t(y)];
    s.from = std::min(s.from, std::max(0, x0)), s.to = std::max(s.to, std::min(W, x1));
  };
  if (all) {
    base_.resize(total);
    frame_.resize(total);
    for (int y = 0; y < H; ++y) PageRow(page, W, H, start, y, &base_[size_t(y) * W]), mark(y, 0, W);
  } else if (!pointerOnly) {
    rowBytes_.resize(size_t(W));
    for (int y = 0; y < H; ++y) {
      uint8_t* shown = &base_[size_t(y) * W];
      PageRow(page, W, H, start, y, rowBytes_.data());
      if (std::memcmp(shown, rowBytes_.data(), size_t(W)) == 0) continue;
      // The rows are known to differ, so both scans stop inside the row. If only columns 8 and 15
      // differ, a is 8 and b is 16.
      int a = 0, b = W;
      while (shown[a] == rowBytes_[size_t(a)]) ++a;
      while (shown[b - 1] == rowBytes_[size_t(b - 1)]) --b;
      std::memcpy(shown, rowBytes_.data(), size_t(W));
      mark(y, a, b);
    }
  }
  SDL_Rect now{p.x - p.hotX, p.y - p.hotY, 16, 16};
  if (!p.visible || p.page != visual) now = {0, 0, 0, 0};
  // The old place is marked too, so that the page from base_, which never holds the pointer,
  // covers the pointer drawn there. A hidden pointer has width 0 and marks nothing.
  for (const SDL_Rect& r : {pointerRect_, now})
    for (int y = r.y; r.w && y < r.y + r.h; ++y) mark(y, r.x, r.x + r.w);
  pointerRect_ = now;

  // Each run of marked rows is composed again (the page, then the pointer), scaled and pushed.
  if (all) Sdl().FillRect(target, nullptr, Sdl().MapRGB(target->format, 0, 0, 0));
  if (SDL_MUSTLOCK(target)) Sdl().LockSurface(target);
  rects_.clear();
  for (int y = 0; y < H;) {
    if (spans_[size_t(y)].from >= spans_[size_t(y)].to) {
      ++y;
      continue;
    }
    // Neighbouring marked rows share one rectangle as wide as their widest reach. A row may thus
    // be pushed beyond its own span, so each is composed over its full width.
    int y0 = y, from = W, to = 0;
    for (; y < H && spans_[size_t(y)].from < spans_[size_t(y)].to; ++y) {
      from = std::min(from, spans_[size_t(y)].from), to = std::max(to, spans_[size_t(y)].to);
      uint8_t* row = &frame_[size_t(y) * W];
      std::memcpy(row, &base_[size_t(y) * W], size_t(W));
      PointerRow(p, visual, W, y, row);
    }
    // The output rows that show source rows y0 to y - 1.
    int r0 = int((int64_t(y0) * l.outH + H - 1) / H), r1 = int((int64_t(y) * l.outH + H - 1) / H);
    // The bounds are rounded up because ScaleFrame rounds the source row down. With 350 rows on
    // 480, source row 1 gives r0 = 2 and r1 = 3, just the output row that shows it.
    ScaleFrame(frame_.data(), W, H, map.data(), l, target->w, target->h,
               static_cast<uint8_t*>(target->pixels), target->pitch, row_, r0, r1, from, to);
    SDL_Rect w{l.offX + from * l.scale, l.offY + r0, (to - from) * l.scale, r1 - r0};
    SDL_Rect clip{0, 0, surf->w, surf->h}, out;
    // In a window smaller than the picture, the part outside is cut off, and a rectangle wholly
    // outside is not pushed.
    if (Sdl().IntersectRect(&w, &clip, &out)) rects_.push_back(out);
  }
  // Unlocked before the blit, as SDL does not blit locked surfaces.
  if (SDL_MUSTLOCK(target)) Sdl().UnlockSurface(target);
  if (conv) {
    Sdl().UpperBlit(conv, nullptr, surf, nullptr);
    Sdl().FreeSurface(conv);
  }
  if (all) {
    Sdl().UpdateWindowSurface(window_);
  } else if (!rects_.empty()) {
    // Many scattered changes go as the one rectangle around them.
    if (rects_.size() > kMostRects) {
      SDL_Rect u = rects_[0];
      for (const SDL_Rect& r : rects_) Sdl().UnionRect(&u, &r, &u);
      rects_.assign(1, u);
    }
    Sdl().UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
  }
}

}  // namespace platform
