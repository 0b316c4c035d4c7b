// The frame of the 3D view: sky, floor, the cells far to near, the pupil's own cell, compass.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/graph/graph.h"
#include "programs/keymaze/corridor_view.h"
#include "programs/keymaze/key_icon.h"
#include "programs/keymaze/wall_geometry.h"
#include "ui/draw.h"

namespace {

// Indexed by facing, in the same order as kForward: the name in the middle is the way faced, with
// its left and right neighbours on either side.
const char* const kCompass[4] = {
    ".Ouest . . . . . .Nord . . . . . . .Est.", ".Nord. . . . . . . Est . . . . . . .Sud.",
    ".Est . . . . . . . Sud . . . . . .Ouest.", ".Sud . . . . . . .Ouest. . . . . . Nord."};

// 'c' is the key that opens the exit in DoAction; 'f' to 'j' are the others.
bool IsKey(char c) {
  return c == 'c' || (c >= 'f' && c <= 'j');
}

// FillPoly also outlines in the current colour, hence SetColor before it. The dark outline is
// drawn again at the end because the light lines may run over it.
void Face(const std::array<PointType, 5>& face, const std::array<Segment, 2>& lines, int colour) {
  SetFillStyle(SolidFill, colour);
  SetColor(ShadeTable[0]);
  FillPoly(5, face.data());
  SetColor(ShadeTable[15]);
  for (const Segment& s : lines) Line(s.X1, s.Y1, s.X2, s.Y2);
  SetColor(ShadeTable[0]);
  DrawPoly(5, face.data());
}

// The outline takes whatever colour is current, so callers set it beforehand.
void Filled(std::initializer_list<PointType> points, int colour) {
  SetFillStyle(SolidFill, colour);
  FillPoly(int(points.size()), points.begin());
}

}  // namespace

const char* CompassText(int facing) {
  return kCompass[facing & 3];
}

// Right is simply the forward step of the next facing: facing 1 (east) gives forward (0, 1) and
// right (1, 0). The mask keeps any facing within the table.
void CorridorView::Steps(int facing, int& fr, int& fc, int& rr, int& rc) {
  static const int kForward[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  fr = kForward[facing & 3][0];
  fc = kForward[facing & 3][1];
  rr = kForward[(facing + 1) & 3][0];
  rc = kForward[(facing + 1) & 3][1];
}

// Paints from back to front: sky, floor, cells, the contents of the pupil's cell, then compass,
// key in hand and border. It draws on the page already active, so RedrawFlipped must select that
// page first.
void CorridorView::Draw3D() {
  BeginPaint();
  int ox, oy;
  ScreenOrigin(ox, oy);
  // The viewport takes screen coordinates, hence ScreenOrigin. Everything after it counts from the
  // picture's corner, and shapes wider than 324 are clipped.
  SetViewPort(ox + 20, oy + 20, ox + 344, oy + 296, true);
  // Sky and band colours change places with the page, so the stripes alternate at each flip.
  const int sky = ActivePage == 0 ? ShadeTable[15] : ShadeTable[13];
  const int bands = ActivePage == 0 ? ShadeTable[13] : ShadeTable[15];
  SetColor(ShadeTable[0]);
  Filled({{0, 0}, {344, 0}, {344, 135}, {0, 135}}, sky);
  SetFillStyle(SolidFill, bands);
  // Bands start every 35 pixels and get 5 thinner each time: 0 to 25, 35 to 55, 70 to 85. The last
  // two begin at 140 and 175, below the horizon, and are covered by the floor and the strip above
  // it.
  for (int i = 0; i < 6; ++i) Bar(0, 35 * i, 344, 35 * i + 25 - 5 * i);
  SetFillStyle(SolidFill, ShadeTable[4]);
  Bar(1, 141, 323, 296);
  SetFillStyle(SolidFill, ShadeTable[8]);
  Bar(1, 135, 323, 141);
  SetColor(ShadeTable[0]);
  Line(1, 135, 323, 135);
  DrawCells();
  DrawOwnCell();
  SetColor(ShadeTable[3]);
  OutTextXY(2, 267, CompassText(Facing));
  if (CarriedKey != ' ') DrawIconImage(5, 5, SmallKeyIcon);
  SetColor(ShadeTable[0]);
  Rectangle(0, 0, 324, 276);
  EndPaint();
}

// Painter's order: nearer cells must be drawn after farther ones, because nothing else hides what
// lies behind a wall. Without the wall geometry nothing is drawn.
void CorridorView::DrawCells() {
  if (!WallGeometry) return;
  int fr, fc, rr, rc;
  Steps(Facing, fr, fc, rr, rc);
  const int n = Size;
  int far = 0;  // the farthest row ahead that stays on the map
  // At most 8 rows ahead, stopping at index 1 going north or west and at n + 1 going south or
  // east. With a Size of 8 and Row 5, north gives 5 - 1 = 4 and south 9 - 5 = 4.
  switch (Facing & 3) {
    case 0:
      far = Row - std::max(Row - 8, 1);
      break;
    case 1:
      far = std::min(Col + 8, n + 1) - Col;
      break;
    case 2:
      far = std::min(Row + 8, n + 1) - Row;
      break;
    default:
      far = Col - std::max(Col - 8, 1);
      break;
  }
  const bool leftFirst = (Facing & 3) < 2;  // north and east: the left side first
  for (int k = std::min(far, 8); k >= 0; --k) {
    // The geometry counts depth the other way round: d is 0 for the farthest row and 8 for the
    // pupil's own.
    const int d = 8 - k, w = SliceWidth(d);
    const int r0 = Row + k * fr, c0 = Col + k * fc;
    auto cell = [&](int l) {
      const int r = r0 + l * rr, c = c0 + l * rc;
      // The side toward the border's first row or column stops above it; the other side
      // reaches the last inner one (n + 1).
      const int across = (Facing & 1) ? r : c, step = (Facing & 1) ? rr : rc;
      // The sign of l * step tells which way along the map this side runs. Facing north, l = -2
      // goes toward lower columns and stops at column 1; facing south, the same l goes toward
      // higher ones and may reach n + 1.
      if (l * step < 0 ? across <= 1 : across > n + 1) return;
      if (CellAt(r, c) != kWall) DrawCell(d, l, r, c, fr, fc, rr, rc);
    };
    // Both orders sweep from the outside to the middle and end with l = 0, so the cells straight
    // ahead cover their neighbours.
    if (leftFirst) {
      for (int l = -w; l <= -1; ++l) cell(l);
      for (int l = w; l >= 0; --l) cell(l);
    } else {
      for (int l = w; l >= 1; --l) cell(l);
      for (int l = -w; l <= 0; ++l) cell(l);
    }
  }
}

// Draws an open cell's floor, then a face for each neighbour ahead, left and right that is a wall.
// The colour comes from the cell itself, not from the wall: the walls around 's' take colour 9, so
// the exit can be recognised from afar.
void CorridorView::DrawCell(int d, int l, int row, int col, int fr, int fc, int rr, int rc) {
  const WallRecord& w = WallAt(d, l);
  const char ch = CellAt(row, col);
  const int colour = (ch == 'c' || (ch >= 'f' && ch <= 'o')) ? ShadeTable[5]
                     : ch == 's'                             ? ShadeTable[9]
                                                             : ShadeTable[8];
  SetColor(ShadeTable[0]);
  DrawPoly(5, w.Floor.data());
  if (CellAt(row + fr, col + fc) == kWall) Face(w.FrontFace, w.FrontLines, colour);
  if (CellAt(row - rr, col - rc) == kWall) Face(w.LeftFace, w.LeftLines, colour);
  if (CellAt(row + rr, col + rc) == kWall) Face(w.RightFace, w.RightLines, colour);
}

// Contents are drawn once and then hidden by their flag, until Turn finds the pupil facing the
// recorded way again. Drawing a text frees the door's flag and the reverse, and a plain cell frees
// both, so the next find shows at once.
void CorridorView::DrawOwnCell() {
  const char ch = CellAt(Row, Col);
  if (IsKey(ch) || (ch >= 'k' && ch <= 'n')) {
    if (!ContentVisible) return;
    if (IsKey(ch)) DrawIconImage(158, 134, KeyIcon);
    DrawLetterText(ch);
  } else if (ch == 's') {
    if (!ExitVisible) return;
    if (ExitOpen)
      DrawOpenDoor();
    else
      DrawClosedDoor();
  } else {
    ExitVisible = true;
    ContentVisible = true;
  }
}

void CorridorView::DrawLetterText(char letter) {
  // Setting bit 0x20 folds capitals to small letters, so 'C' and 'c' both give index 2. Only
  // letters may be passed, as the index is not checked.
  const std::string& text = Texts[size_t((letter | 0x20) - 'a')];
  int y = 118;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    // Characters are 8 pixels wide and 162 is the middle of the picture: 10 characters start at
    // 122.
    const int x = 162 - 4 * int(line.size());
    SetColor(ShadeTable[15]);
    OutTextXY(x - 1, y - 1, line);
    OutTextXY(x + 1, y + 1, line);
    SetColor(ShadeTable[0]);
    OutTextXY(x, y, line);
    y += 10;
    at = end + 1;
  }
  // Remembers the facing for Turn and hides the text in the other directions.
  ContentFacing = Facing;
  ExitVisible = true;
  ContentVisible = false;
}

void CorridorView::DrawClosedDoor() {
  SetColor(ShadeTable[0]);
  Filled({{112, 261}, {112, 108}, {212, 108}, {212, 261}}, ShadeTable[9]);
  // DrawPoly does not close the figure: four points draw the two sides and the top only.
  const PointType open[4] = {{112, 261}, {112, 108}, {212, 108}, {212, 261}};
  DrawPoly(4, open);
  Filled({{187, 178}, {192, 173}, {197, 178}, {192, 183}, {187, 178}}, ShadeTable[13]);
  ExitFacing = Facing;
  ContentVisible = true;
  ExitVisible = false;
}

// Shows the opening first, then the leaf swung toward the pupil over it. Clearing ExitOpen makes
// this a single showing: a later drawing of the cell gives the closed door. ExitFacing keeps its
// earlier value.
void CorridorView::DrawOpenDoor() {
  SetColor(ShadeTable[0]);
  Filled({{112, 261}, {112, 108}, {212, 108}, {212, 261}}, ShadeTable[1]);
  Filled({{112, 261}, {112, 108}, {202, 88}, {202, 275}, {112, 261}}, ShadeTable[9]);
  Filled({{185, 178}, {187, 173}, {190, 178}, {187, 183}, {185, 178}}, ShadeTable[13]);
  ExitVisible = false;
  ExitOpen = false;
}
