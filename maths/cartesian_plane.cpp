/*
 * Maps a window of real coordinates onto the pixels of a view and draws axes, dots, lines and
 * crosses through that mapping. SetWindow fixes the bounds and scales that WorldToPixel and
 * PixelToWorld apply in opposite directions. Draw fills the background, then adds the layers
 * chosen in Flags, spaced by TickStep, which stays as it is when the window changes. Movement with
 * the right button held becomes a cmTrackCoordinates command, which CoordinateTip answers by
 * asking the plane for its text and showing itself again over a newly saved piece of screen.
 */
#include "maths/cartesian_plane.h"

#include <algorithm>
#include <cmath>

#include "maths/format_real.h"
#include "maths/safe_math.h"
#include "platform/graph/graph.h"
#include "ui/draw.h"

namespace {

// log10 of a tick step: steps are 1, 2 or 5 times a power of ten, and ln / ln 10 may miss the
// whole number of an exact power by an ulp, which would shift the decimals by one.
double StepLog10(double step) {
  double d = std::log(step) / std::log(10.0);
  double near = std::round(d);
  // The quotient for 1000 can come out as 2.9999999999999996, whose floor is 2; snapping makes it
  // 3.
  return std::fabs(d - near) < 1e-9 ? near : d;
}

// The loops over ticks and dots count pixels, not steps: a step too small to move a value far
// from the origin must not hold them forever.
int MaxTicks(int pixels) {
  // Ticks at least a pixel apart reach the edge before this limit: 100 pixels allow 102 rounds.
  return std::max(pixels, 0) + 2;
}

}  // namespace

int16_t ClampToPixel(double t) {
  // 2.5 gives 3 and -2.5 gives -3. A NaN fails both comparisons and ends as -32766.
  if (std::fabs(t) < 32764) return int16_t(t < 0 ? -std::floor(-t + 0.5) : std::floor(t + 0.5));
  return t > 0 ? 32766 : -32766;
}

CartesianPlane::CartesianPlane(int x, int y, int w, int h, uint8_t penColour, uint8_t backColour)
    : View(x, y, w, h), BackColour(backColour), PenColour(penColour), AxesColour(penColour) {
  uint16_t xasp = 1, yasp = 1;
  GetAspectRatio(xasp, yasp);
  // The order counts from here on: SetCentredScale reads Aspect, and WorldToPixel needs the scales
  // it sets.
  Aspect = yasp ? double(xasp) / double(yasp) : 1.0;
  SetCentredScale(20);
  WorldToPixel(0, 0, PenX, PenY);
}

void CartesianPlane::SetWindow(Real xmin, Real xmax, Real ymin, Real ymax) {
  // An empty side would divide by zero below, so the former window stays.
  if (xmin == xmax || ymin == ymax) return;
  XMin = xmin;
  XMax = xmax;
  YMin = ymin;
  YMax = ymax;
  // Scales are pixels per unit: 200 pixels over -5 to 5 give 20.
  XScale = Width / (xmax.Value() - xmin.Value());
  YScale = Height / (ymax.Value() - ymin.Value());
}

void CartesianPlane::SetOriginAndScale(Real x0, Real y0, Real unit) {
  double u = unit.Value();
  // This makes YScale equal to unit times Aspect, so a unit looks equally long both ways: unit 20
  // with Aspect 0.5 gives 10 pixels upwards.
  SetWindow(x0, x0.Value() + Width / u, y0, y0.Value() + Height / (u * Aspect.Value()));
}

void CartesianPlane::SetCentredScale(Real unit) {
  double a = Width / (2 * unit.Value());
  double b = Height / (2 * unit.Value() * Aspect.Value());
  SetWindow(-a, a, -b, b);
}

void CartesianPlane::PixelToWorld(int px, int py, Real& x, Real& y) const {
  x = px / XScale.Value() + XMin.Value();
  // Pixel rows grow downwards while y grows upwards, so rows are counted from YMax.
  y = YMax.Value() - py / YScale.Value();
}

void CartesianPlane::ScreenToWorld(int sx, int sy, Real& x, Real& y) const {
  int ox, oy;
  ScreenOrigin(ox, oy);
  PixelToWorld(sx - ox, sy - oy, x, y);
}

void CartesianPlane::WorldToPixel(Real x, Real y, int16_t& px, int16_t& py) const {
  Real t = SafeMul(SafeSub(x, XMin), XScale);
  // Each axis is checked on its own, so the side is taken from the coordinate that overflowed.
  if (MathErrorOccurred())
    px = x > Real(0) ? 32766 : -32766;
  else
    px = ClampToPixel(t.Value());
  t = SafeMul(SafeSub(YMax, y), YScale);
  if (MathErrorOccurred())
    py = y > Real(0) ? -32766 : 32766;
  else
    py = ClampToPixel(t.Value());
}

void CartesianPlane::MoveOrLineTo(Real x, Real y, bool draw) {
  // Other drawing may have moved the graphics position, so the stroke starts again from the stored
  // pen.
  MoveTo(PenX, PenY);
  WorldToPixel(x, y, PenX, PenY);
  if (draw) {
    SetColor(PenColour);
    LineTo(PenX, PenY);
  } else {
    MoveTo(PenX, PenY);
  }
}

Real CartesianPlane::ComputeTickStep() const {
  double q = (XMax.Value() - XMin.Value()) / 10;
  // Written as a negation so that a NaN also falls back to 1.
  if (!(q > 0) || !std::isfinite(q)) return 1;
  double e = std::floor(StepLog10(q));
  double step = std::pow(10.0, e);
  double scale = XScale.Value();
  // The factors build on each other to give 2, 5 and 10 times the power. At 20 pixels a unit over
  // 10 units, step 1 spans 20 pixels and becomes 2, which spans 40 and stays.
  if (step * scale < 40) step *= 2;
  if (step * scale < 40) step *= 2.5;
  if (step * scale < 40) step *= 2;
  return step;
}

void CartesianPlane::EnsureTickStep() {
  if (!(TickStep > Real(0))) TickStep = ComputeTickStep();
}

int CartesianPlane::LabelDecimals(double step) {
  if (!(step > 0)) return 0;
  double d = StepLog10(step);
  // A step of 0.5 has logarithm -0.3 and needs 1 decimal; 0.05 needs 2.
  return d >= 0 ? 0 : int(std::ceil(-d));
}

int CartesianPlane::TipDecimals(double step) {
  if (!(step > 0)) return 1;
  double d = StepLog10(step / 10);
  if (d < 0) return int(std::ceil(-d));
  // Steps of 10 and 20 still get one decimal, a step of 50 none.
  return d <= 0.5 ? 1 : 0;
}

double CartesianPlane::CrossX() const {
  // Keeps the axis in view when 0 lies outside: a window from 5 to 10 gives 5, one from -10 to -5
  // gives -10.
  return XMin < Real(0) && Real(0) < XMax ? 0.0 : XMin.Value();
}

double CartesianPlane::CrossY() const {
  return YMin < Real(0) && Real(0) < YMax ? 0.0 : YMin.Value();
}

void CartesianPlane::PaintAxes(uint8_t colour) {
  const double step = TickStep.Value();
  if (!(step > 0)) return;
  const int decimals = std::min(LabelDecimals(step), 10);
  const double ax0 = CrossX(), ay0 = CrossY();
  BeginPaint();
  SetColor(colour);
  int16_t px, py, qx, qy;
  WorldToPixel(XMin, ay0, px, py);
  WorldToPixel(XMax, ay0, qx, qy);
  Line(px, py, qx, qy);
  Line(qx, qy, qx - 2, qy + 2);
  Line(qx, qy, qx - 2, qy - 2);
  WorldToPixel(ax0, YMin, px, py);
  WorldToPixel(ax0, YMax, qx, qy);
  Line(px, py, qx, qy);
  Line(qx, qy, qx - 2, qy + 2);
  Line(qx, qy, qx + 2, qy + 2);
  SetTextStyle(SmallFont, HorizDir, 4);
  auto label = [&](double v) {
    // The plus sign is added after the cut, so a positive label can have 11 characters.
    std::string text = FormatFixed(v, uint8_t(decimals)).substr(0, 10);
    return v > 0 ? "+" + text : text;
  };
  // Right then left of the crossing point, then up and down.
  for (int dir : {1, -1}) {
    for (int k = 1; k <= MaxTicks(Width); ++k) {
      // Multiplying by k avoids the rounding error that repeated adding would build up. Counting
      // from 1 leaves the crossing point without tick or label.
      double v = ax0 + dir * k * step;
      // A tick on the bound itself is left out: a window from -5 to 5 with step 2 gets 2 and 4 on
      // each side.
      if (dir > 0 ? !(v < XMax.Value()) : !(v > XMin.Value())) break;
      WorldToPixel(v, ay0, px, py);
      Line(px, py - 2, px, py + 2);
      OutTextXY(px - 4, py - 12, label(v));
    }
  }
  for (int dir : {1, -1}) {
    for (int k = 1; k <= MaxTicks(Height); ++k) {
      double v = ay0 + dir * k * step;
      if (dir > 0 ? !(v < YMax.Value()) : !(v > YMin.Value())) break;
      WorldToPixel(ax0, v, px, py);
      Line(px + 2, py, px - 2, py);
      OutTextXY(px, py - 4, label(v));
    }
  }
  EndPaint();
}

void CartesianPlane::PaintGridDots(uint8_t colour) {
  const double step = TickStep.Value();
  if (!(step > 0)) return;
  const double gx0 = CrossX(), gy0 = CrossY();
  BeginPaint();
  auto column = [&](double x) {
    int16_t px, py;
    for (int dir : {1, -1}) {
      // Only the positive direction starts at 0, so the dot on the axis is painted once; the
      // columns below do the same.
      for (int j = dir > 0 ? 0 : 1; j <= MaxTicks(Height); ++j) {
        double y = gy0 + dir * j * step;
        if (dir > 0 ? !(y < YMax.Value()) : !(y > YMin.Value())) break;
        WorldToPixel(x, y, px, py);
        PutPixel(px, py, colour);
      }
    }
  };
  for (int dir : {1, -1}) {
    for (int i = dir > 0 ? 0 : 1; i <= MaxTicks(Width); ++i) {
      double x = gx0 + dir * i * step;
      if (dir > 0 ? !(x < XMax.Value()) : !(x > XMin.Value())) break;
      column(x);
    }
  }
  EndPaint();
}

void CartesianPlane::DrawAxes() {
  // Paints nothing while TickStep is not above 0; Draw and HandleEvent compute it beforehand.
  PaintAxes(AxesColour);
}

void CartesianPlane::DrawGridDots() {
  PaintGridDots(AxesColour);
}

void CartesianPlane::Draw() {
  BeginPaint();
  SetFillStyle(SolidFill, BackColour);
  Bar(0, 0, Width - 1, Height - 1);
  // Closed here because PaintAxes and PaintGridDots open their own painting bracket.
  EndPaint();
  if (Flags & pfAxes) {
    EnsureTickStep();
    DrawAxes();
  }
  if (Flags & pfGridDots) {
    EnsureTickStep();
    DrawGridDots();
  }
}

void CartesianPlane::Redraw() {
  Draw();
}

std::string CartesianPlane::FormatPointAt(int sx, int sy) {
  // The tip may be asked for while axes and grid are both off, when nothing has computed the step
  // yet.
  EnsureTickStep();
  Real x, y;
  ScreenToWorld(sx, sy, x, y);
  const uint8_t decimals = uint8_t(std::min(TipDecimals(TickStep.Value()), 10));
  return "(" + FormatFixed(x, decimals).substr(0, 40) + ";" +
         FormatFixed(y, decimals).substr(0, 40) + ")";
}

void CartesianPlane::DrawCross(Real x, Real y, const std::string& label) {
  // Two pixels turned into plane units, so the arms keep their size at any scale. The pen is left
  // at the top of the cross.
  const double dx = 2 / XScale.Value(), dy = 2 / YScale.Value();
  MoveOrLineTo(x.Value() - dx, y, false);
  MoveOrLineTo(x.Value() + dx, y, true);
  MoveOrLineTo(x, y.Value() - dy, false);
  MoveOrLineTo(x, y.Value() + dy, true);
  if (!label.empty()) {
    int16_t px, py;
    WorldToPixel(x, y, px, py);
    OutTextXY(px + 2, py + 2, label.substr(0, 8));
  }
}

void CartesianPlane::DrawLineEquation(Real ra, Real rb, Real rc) {
  const double a = ra.Value(), b = rb.Value(), c = rc.Value();
  double x1, y1, x2, y2;
  if (a == 0 && b == 0) return;  // no line: every point or none satisfies it
  if (b == 0) {
    x1 = x2 = -c / a;
    y1 = YMin.Value();
    y2 = YMax.Value();
  } else if (a == 0) {
    x1 = XMin.Value();
    x2 = XMax.Value();
    y1 = y2 = -c / b;
  } else {
    // The window's own slope where the right bound is 0 and the ratio of bounds means nothing.
    const double r = XMax.Value() != 0
                         ? YMax.Value() / XMax.Value()
                         : (YMax.Value() - YMin.Value()) / (XMax.Value() - XMin.Value());
    // A line flatter than the window's ratio is cut at the left and right bounds, a steeper one at
    // the bottom and top. In a window of -5 to 5 both ways, x - 2y = 0 has s = 0.5 and runs from
    // (-5, -2.5) to (5, 2.5). Cutting a steep line at the sides could put its ends so far off that
    // ClampToPixel would bend it.
    const double s = std::fabs(a / b);
    if (s <= r) {
      x1 = XMin.Value();
      x2 = XMax.Value();
      y1 = (-x1 * a - c) / b;
      y2 = (-x2 * a - c) / b;
    } else {
      y1 = YMin.Value();
      y2 = YMax.Value();
      x1 = (-y1 * b - c) / a;
      x2 = (-y2 * b - c) / a;
    }
  }
  MoveOrLineTo(x1, y1, false);
  MoveOrLineTo(x2, y2, true);
}

void CartesianPlane::HandleEvent(InputEvent& event) {
  // Rewritten before the base handler runs, so that the event goes on as the command CoordinateTip
  // expects.
  if ((Flags & pfCoordinateTip) && (event.What == evMouseMove || event.What == evMouseDrag) &&
      event.Right && Contains(event.X, event.Y)) {
    event.What = evCommand;
    event.Command = cmTrackCoordinates;
    event.Info = this;
  }
  View::HandleEvent(event);
  switch (event.What) {
    case evCommand:
      if (event.Command == cmToggleAxes || event.Command == cmToggleGrid) {
        const uint16_t bit = event.Command == cmToggleAxes ? pfAxes : pfGridDots;
        // Erasing repeats the same strokes in the background colour, so it needs the step and
        // window they were drawn with.
        EnsureTickStep();
        if (Flags & bit) {
          Flags &= ~bit;
          bit == pfAxes ? PaintAxes(BackColour) : PaintGridDots(BackColour);
        } else {
          Flags |= bit;
          bit == pfAxes ? DrawAxes() : DrawGridDots();
        }
        event.What = 0;
      } else if (event.Command == cmRedrawPlane) {
        Redraw();
        event.What = 0;
      }
      break;
    case evRightDown:
      if ((Flags & pfCoordinateTip) && Contains(event.X, event.Y)) {
        std::string text = FormatPointAt(event.X, event.Y);
        int ox, oy;
        ScreenOrigin(ox, oy);
        auto* tip =
            new CoordinateTip(MouseLastX - ox, MouseLastY - oy - 12, TextWidth(text), 12, text);
        // Show places the tip within its Owner, so insertion comes first.
        Insert(tip);
        tip->Show();
        event.What = 0;
      }
      break;
    case evRightUp:
      if ((Flags & pfCoordinateTip) && First) {
        delete First;
        event.What = 0;
      }
      break;
  }
}

CoordinateTip::CoordinateTip(int x, int y, int w, int h, const std::string& text)
    : View(x, y, w, h), Text(text.substr(0, 80)) {
  // No state bit is set until Show has saved the screen beneath and adds sfVisible.
  State = 0;
}

CoordinateTip::~CoordinateTip() {
  RestoreUnder();
}

void CoordinateTip::SaveUnder() {
  int ox, oy;
  ScreenOrigin(ox, oy);
  // The saved position is in screen coordinates, so the viewport must be the whole screen, here
  // and when restoring.
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  uint32_t size = ImageSize(ox, oy, ox + Width - 1, oy + Height - 1);
  SavedImage.assign(size, 0);
  GetImage(ox, oy, ox + Width - 1, oy + Height - 1, SavedImage.data());
  SavedX = ox;
  SavedY = oy;
}

void CoordinateTip::RestoreUnder() {
  if (SavedImage.empty()) return;
  HideMouseIn(SavedX, SavedY, SavedX + Width, SavedY + Height);
  SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
  PutImage(SavedX, SavedY, SavedImage.data(), CopyPut);
  EndHideMouseIn();
  // Emptying the image keeps a second call, such as the destructor's, from putting old pixels
  // back.
  SavedImage.clear();
}

void CoordinateTip::Show() {
  // The old place is restored before size and position change; otherwise the new saved image could
  // contain the old tip.
  RestoreUnder();
  // Four pixels of margin on each side of the text.
  Width = int16_t(TextWidth(Text) + 8);
  if (Owner) {
    int ox, oy;
    Owner->ScreenOrigin(ox, oy);
    int x = MouseLastX - ox, y = MouseLastY - oy - 12;
    // The inner max keeps the upper limit from falling below 0, which clamp does not allow: a tip
    // of 120 in an owner of 100 gets X = 0.
    X = int16_t(std::clamp(x, 0, std::max(0, Owner->Width - Width)));
    Y = int16_t(std::clamp(y, 0, std::max(0, Owner->Height - Height)));
  }
  // The pointer is hidden during the save, or its image would be put back later as part of the
  // screen.
  HideMouseIn(0, 0, GetMaxX(), GetMaxY());
  SaveUnder();
  EndHideMouseIn();
  State |= sfVisible;
  BeginPaint();
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(ShadeTable[0]);
  OutTextXY(4, 2, Text);
  EndPaint();
}

void CoordinateTip::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What == evCommand && event.Command == cmTrackCoordinates && Owner) {
    if (auto* plane = dynamic_cast<CartesianPlane*>(Owner)) {
      Text = plane->FormatPointAt(MouseLastX, MouseLastY).substr(0, 80);
      // Showing again also moves the tip to the pointer and fits its width to the new text.
      Show();
    }
  }
}
