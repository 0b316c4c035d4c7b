// The 16-colour graphics library the whole suite draws through: the classic BGI operations over
// an in-memory framebuffer (one byte a pixel, colour index 0-15, two pages).
// Coordinates are relative to the current viewport, which always clips.
#pragma once

#include <cstdint>
#include <string>

// Drivers and modes.
enum : int { Detect = 0, EGA = 3, VGA = 9 };
enum : int { EGAHi = 1, VGAHi = 2 };
// GraphResult codes.
enum : int { grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grError = -11 };

enum : int {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGray,
  DarkGray,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White
};

// Fonts: 0 is the 8 x 8 bitmap font; the others are stroked.
enum : int {
  DefaultFont = 0,
  TriplexFont = 1,
  SmallFont = 2,
  SansSerifFont = 3,
  GothicFont = 4,
  ScriptFont = 5,
  SimplexFont = 6,
  TriplexScrFont = 7,
  ComplexFont = 8,
  EuropeanFont = 9,
  BoldFont = 10
};
enum : int { HorizDir = 0, VertDir = 1 };
enum : int { LeftText = 0, CenterText = 1, RightText = 2 };
enum : int { BottomText = 0, TopText = 2 };  // vertical; CenterText = 1 serves both

enum : int { SolidLn = 0, DottedLn = 1, CenterLn = 2, DashedLn = 3, UserBitLn = 4 };
enum : int { NormWidth = 1, ThickWidth = 3 };

enum : int {
  EmptyFill,
  SolidFill,
  LineFill,
  LtSlashFill,
  SlashFill,
  BkSlashFill,
  LtBkSlashFill,
  HatchFill,
  XHatchFill,
  InterleaveFill,
  WideDotFill,
  CloseDotFill,
  UserFill
};

enum : int { CopyPut = 0, NormalPut = 0, XORPut = 1, OrPut = 2, AndPut = 3, NotPut = 4 };

struct PointType {
  int16_t X, Y;
};
struct ViewPortType {
  int X1, Y1, X2, Y2;
  bool Clip;
};
struct LineSettingsType {
  int LineStyle;
  uint16_t Pattern;
  int Thickness;
};
struct FillSettingsType {
  int Pattern;
  int Color;
};
struct TextSettingsType {
  int Font, Direction, CharSize, Horiz, Vert;
};

// Start and end. Driver Detect finds VGA and writes VGA back. The path is accepted and ignored:
// the library needs no driver or font file. A display that cannot open gives grNotDetected.
void InitGraph(int& driver, int& mode, const std::string& path);
void CloseGraph();
int GraphResult();  // the last result, then reset to grOk
int GetGraphMode();
int GetMaxX();
int GetMaxY();
// y radius = x radius * xasp / yasp: 10000 / 10000 in VGA, 7292 / 10000 in EGA (350 rows shown
// at 4:3), so circles are round in the window.
void GetAspectRatio(uint16_t& xasp, uint16_t& yasp);

void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void GetViewSettings(ViewPortType& vp);
void ClearViewPort();
void ClearDevice();

void SetColor(int color);
int GetColor();
void SetBkColor(int color);  // palette entry 0, as the hardware does
void SetFillStyle(int pattern, int color);
void SetFillPattern(const uint8_t pattern[8], int color);
void GetFillSettings(FillSettingsType& fs);
void SetLineStyle(int style, uint16_t pattern, int thickness);
void GetLineSettings(LineSettingsType& ls);
void SetWriteMode(int mode);  // CopyPut or XORPut; XOR applies to lines, rectangles, polylines

void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
int GetX();
int GetY();
void LineTo(int x, int y);
void LineRel(int dx, int dy);
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
void DrawPoly(int count, const PointType* points);
void FillPoly(int count, const PointType* points);
void Circle(int x, int y, int radius);
void Arc(int x, int y, int startAngle, int endAngle, int radius);
void PieSlice(int x, int y, int startAngle, int endAngle, int radius);
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void FillEllipse(int x, int y, int xRadius, int yRadius);
void FloodFill(int x, int y, int border);
void PutPixel(int x, int y, int color);
int GetPixel(int x, int y);

// Text is code page 437 bytes.
void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horiz, int vert);
void GetTextSettings(TextSettingsType& ts);
void OutTextXY(int x, int y, const std::string& text);
void OutText(const std::string& text);  // advances the current point for left-justified text
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// Image blocks: 16-bit width - 1, 16-bit height - 1, then for each row four plane rows of
// (width - 1) / 8 + 1 bytes (leftmost pixel in the most significant bit), then 2 bytes.
// ImageSize gives the true size (no 64 KB cap).
// kImagePlaneOrder[k] is the colour bit (0 blue, 1 green, 2 red, 3 intensity) held by the k-th
// plane row of each pixel row; image collection files follow the same order.
constexpr int kImagePlaneOrder[4] = {0, 1, 2, 3};
uint32_t ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* block);
void PutImage(int x, int y, const void* block, int mode);

void SetActivePage(int page);
void SetVisualPage(int page);
int GetActivePage();
int GetVisualPage();

// Palette: 16 registers, each an EGA colour 0-63; in VGA mode a register selects one of the
// 256 entries of the colour table, whose entries hold 6-bit red, green and blue.
void SetPalette(int index, int color);
int GetPaletteRegister(int index);
void SetRGBPalette(int entry, int red, int green, int blue);
void GetRGBPalette(int entry, int& red, int& green, int& blue);
