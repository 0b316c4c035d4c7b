// The window of one setform exercise: the picture and the statement on the left, "Suivant " at
// the top right, the equation editor on the right. It ends as the skip-and-verify windows do;
// its check is CheckEquationLine on the editor's line, with x bound to the solution's value.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "maths/real.h"
#include "maths/symbol_table.h"
#include "programs/setform/equation_editor.h"
#include "programs/setform/equation_record.h"
#include "shell/skip_verify.h"

class EquationView : public SkipVerifyView {
 public:
  // `record` belongs to the application and outlives the window. A solution that gives no
  // value says "erreur d'énoncé" and ends the run (cmQuit); the window is built all the same.
  EquationView(int x, int y, int w, int h, int16_t points, const EquationRecord& record,
               int16_t number);

  void Draw() override;
  void Select() override;
  void Unselect() override;
  int16_t CheckAnswer() override;

  const EquationRecord* Record;
  Real XValue;
  std::unique_ptr<SymbolTable> Symbols;  // the basic table with X
  EquationEditor* Editor;
  int16_t LineCount = 0;
  // The panel's copy of the statement (the panel trims its lines as it draws them).
  std::array<std::string, kStatementLines> Statement;
};
