// The answer area of a regtrois exercise: a 2 x 2 table of cells in which the pupil types the
// three quantities he knows. As soon as three cells hold text and the fourth is empty and not
// being edited, the fourth shows the cross-product formula that gives it (numerator over a bar
// over denominator); emptying a typed cell brings the formula's field back. Under each cell a
// "?" shows, while it is held, the value the exercise gives for that cell.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "programs/regtrois/proportion_record.h"
#include "ui/big_input_line.h"
#include "ui/color_button.h"
#include "ui/sprite.h"
#include "ui/view.h"

class CellField : public BigInputLine {
 public:
  // 16 * maxLen + 8 wide, 24 high.
  CellField(int x, int y, int maxLen, int16_t cellIndex);

  int16_t CellIndex;
};

// "?" under a cell: held down, it shows the cell's hint; released over it, it posts its command.
class HintButton : public ColorButton {
 public:
  HintButton(int x, int y, uint16_t command, const std::string& caption, uint16_t hotkey,
             uint8_t faceColour, int16_t cellIndex);

  void Press() override;
  void Release() override;

  int16_t CellIndex;
};

// Where cell k (1 to 4) lies in the table: its field and formula, and its "?" button.
struct CellPlace {
  int FieldX, FieldY, ButtonX, ButtonY;
};
extern const std::array<CellPlace, 4> kCellPlaces;

// The formula that gives cell k from the texts of the others: the product of the two cells
// across from each other, over the one beside it.
void CrossProductFormula(int k, const std::array<std::string, 4>& cells, std::string& numerator,
                         std::string& denominator);

class ProportionTable : public View {
 public:
  ProportionTable(int x, int y, int w, int h);

  // A key other than Tab may change what the cells hold: the table then follows it.
  void HandleEvent(InputEvent& event) override;
  // The red frame, the dotted background and the dotted cross; keeps the screen under each
  // cell to erase fields and formulas later.
  void Draw() override;

  CellField* FindCellField(int k) const;
  // CellTexts: each cell's field text, or "NIL" for the cell without a field.
  void CollectCells();
  // The formula in each cell without a field, from the three others.
  void DrawFormula();
  void CellsChanged();
  void ShowHint(const HintButton& button);
  void HideHint(const HintButton& button);

  std::array<std::unique_ptr<SpriteImage>, 4> CellImages;
  std::string Numerator, Denominator;  // of the formula drawn last
  std::unique_ptr<SpriteImage> HintImage;
  std::array<std::string, 4> CellTexts;
  // The exercise whose cells the hints show (the window's record); none shows nothing.
  const ProportionRecord* Record = nullptr;

  static constexpr int kFieldLength = 8;
};
