/*
 * Shows a problem's figure above a banner and a validation button. The constructor settles
 * FigurePath, falling back on the program's own picture when the first has no readable size, and
 * Draw reads the size again to centre the choice.
 */
#include "programs/demo/solution_panel.h"

#include <algorithm>

#include "foundation/events.h"
#include "programs/demo/proof_board.h"
#include "programs/demo/proof_file.h"
#include "ui/button.h"
#include "ui/key_codes.h"
#include "ui/pcx.h"

namespace {

// A picture of ProgramDir or of the data folder, with its size from its header.
bool PictureSize(const std::string& path, int& w, int& h) {
  // Corners are inclusive, so 0 to 316 is 317 wide; the starting values describe a picture of size
  // 0.
  int16_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  if (path.empty() || !ReadPcxWindow(path, x1, y1, x2, y2)) return false;
  w = x2 - x1 + 1;
  h = y2 - y1 + 1;
  return w > 0 && h > 0;
}

}  // namespace

SolutionPanel::SolutionPanel(int x, int y, int w, int h, const ProblemRecord& problem,
                             const std::string& dataDir)
    : View(x, y, w, h) {
  State |= sfClickSelect;
  if (problem.HasPicture) FigurePath = ProblemPicturePath(dataDir, problem.PictureName);
  int pw = 0, ph = 0;
  if (!PictureSize(FigurePath, pw, ph)) FigurePath = ProgramDir + "DemoFond.PCX";
  ValidateButton = new TextButton(4, h - 20, cmValidate, " Valider ", kb::Enter);
  ValidateButton->FaceColour = 2;
  ValidateButton->TextColour = 9;
  Insert(ValidateButton);
}

void SolutionPanel::Draw() {
  View::Draw();
  BeginPaint();
  int ox = 0, oy = 0;
  ScreenOrigin(ox, oy);
  LoadPcx(ProgramDir + "DemoLogo.PCX", int16_t(ox + 120), int16_t(oy + Height - 19), 168, 16, 0,
          false, false);
  int w = 0, h = 0;
  if (PictureSize(FigurePath, w, h)) {
    // The figure is limited to an area of 317 by 160 and centred in it: one of 200 by 100 starts
    // at (58, 32) of the panel.
    w = std::min(w, 317);
    h = std::min(h, 160);
    LoadPcx(FigurePath, int16_t(ox + (317 - w) / 2), int16_t(oy + 2 + (160 - h) / 2), int16_t(w),
            int16_t(h), 0, false, false);
  }
  EndPaint();
}
