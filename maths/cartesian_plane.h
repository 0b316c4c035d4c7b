// A view that maps a rectangle of the real plane onto its pixels: background, axes with signed
// tick labels, grid dots, pen strokes, lines given by their equation, labelled crosses, and a
// tip that shows the pointer's plane coordinates while the right button is held. The drawing
// exercises derive their boards from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/command_ranges.h"
#include "maths/real.h"
#include "ui/view.h"

enum : uint16_t {
  cmToggleGrid = 80,
  cmToggleAxes = 81,
  cmRedrawPlane = 82,
  cmTrackCoordinates = 83,  // made by the plane itself for its coordinate tip
};
static_assert(CommandsOf(CommandOwner::Maths,
                         {cmToggleGrid, cmToggleAxes, cmRedrawPlane, cmTrackCoordinates}));

// CartesianPlane::Flags.
enum : uint16_t { pfAxes = 1, pfGridDots = 2, pfCoordinateTip = 4 };

// The nearest whole number (halves away from zero) when |t| < 32764, else +-32766: far points
// land on a pixel far outside the view.
int16_t ClampToPixel(double t);

class CartesianPlane : public View {
 public:
  // The window centred on the origin with 20 pixels a unit, the pen on the origin's pixel.
  CartesianPlane(int x, int y, int w, int h, uint8_t penColour, uint8_t backColour);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // The whole Draw again (a derived board's too).
  virtual void Redraw();

  // Ignores an empty width or height.
  void SetWindow(Real xmin, Real xmax, Real ymin, Real ymax);
  // (x0, y0) at the bottom-left corner, `unit` pixels a unit across.
  void SetOriginAndScale(Real x0, Real y0, Real unit);
  void SetCentredScale(Real unit);
  void SetPenColor(uint8_t colour) { PenColour = colour; }

  // View pixels to plane coordinates, and a screen point to plane coordinates.
  void PixelToWorld(int px, int py, Real& x, Real& y) const;
  void ScreenToWorld(int sx, int sy, Real& x, Real& y) const;
  // Plane to view pixels; never fails (overflows give +-32766).
  void WorldToPixel(Real x, Real y, int16_t& px, int16_t& py) const;
  // The pen moves to the pixel of (x, y), drawing from its old place when `draw`. Draws in the
  // current viewport: callers bracket it with BeginPaint / EndPaint.
  void MoveOrLineTo(Real x, Real y, bool draw);

  // The first of 1, 2, 5 and 10 times a power of ten that spans at least 40 pixels; 1 for a
  // window without width.
  Real ComputeTickStep() const;
  void DrawAxes();
  void DrawGridDots();
  // "(x;y)" of a screen point, with one more decimal than the axis labels.
  std::string FormatPointAt(int sx, int sy);
  void DrawCross(Real x, Real y, const std::string& label);
  // The line a x + b y + c = 0 across the window; nothing for a = b = 0.
  void DrawLineEquation(Real a, Real b, Real c);

  // The decimals of the axis labels for a tick step, and of the coordinate tip.
  static int LabelDecimals(double step);
  static int TipDecimals(double step);

  uint8_t BackColour;
  uint8_t PenColour;
  uint8_t AxesColour;
  uint16_t Flags = 0;
  Real XMin, XMax, YMin, YMax;
  int16_t PenX = 0, PenY = 0;
  Real XScale, YScale;
  Real TickStep = 0;  // not above 0: computed when first needed, then kept
  Real Aspect = 1;

 private:
  void EnsureTickStep();
  // The axes' crossing point: 0 when inside the window, else the lower bound.
  double CrossX() const;
  double CrossY() const;
  // Axes and ticks in one colour (the background colour erases them).
  void PaintAxes(uint8_t colour);
  void PaintGridDots(uint8_t colour);
};

// The small tip that follows the pointer with the plane coordinates under it, and puts back the
// screen it covered.
class CoordinateTip : public View {
 public:
  CoordinateTip(int x, int y, int w, int h, const std::string& text);
  ~CoordinateTip() override;

  void HandleEvent(InputEvent& event) override;
  void Show() override;

  void SaveUnder();
  void RestoreUnder();

  std::string Text;                 // at most 80 characters
  std::vector<uint8_t> SavedImage;  // empty when nothing is saved
  int SavedX = 0, SavedY = 0;       // where the saved block came from (screen)
};
