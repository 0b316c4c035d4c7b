// The window of one regtrois exercise: the picture and the statement on the left, the progress
// letters, the proportion table and the instructions on the right, "Vérification " and
// "Suivant " at the bottom. It ends as the skip-and-verify windows do; its check evaluates the
// table's cross-product formula against the exercise's solution.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "maths/real.h"
#include "programs/regtrois/proportion_record.h"
#include "programs/regtrois/proportion_table.h"
#include "shell/skip_verify.h"

class ProportionView : public SkipVerifyView {
 public:
  // `record` belongs to the application and outlives the window.
  ProportionView(int x, int y, int w, int h, int16_t points, const ProportionRecord& record,
                 int16_t number);

  void Draw() override;
  // "Mauvaise saisie" (1 point) for a formula that does not evaluate, 2 points for a value
  // 0.1 or more away from the solution's; 0 and the formula with its value when right.
  int16_t CheckAnswer() override;

  const ProportionRecord* Record;
  ProportionTable* Table;
  // The panel's copy of the statement (the panel trims its lines as it draws them).
  std::array<std::string, kStatementLines> Statement;
};

// The comparison of the table's formula numerator / (denominator) with a solution, both
// stripped: Unreadable when the formula does not evaluate (no formula yet, a decimal comma, a
// zero denominator), Far when its value is 0.1 or more away from the solution's.
struct CrossProductCheck {
  enum Verdict { Right, Unreadable, Far } Result = Unreadable;
  Real Given;           // the formula's value
  std::string Formula;  // as stripped, for the message
};
CrossProductCheck CheckCrossProduct(const std::string& solution, const std::string& numerator,
                                    const std::string& denominator);

// The instructions beside the table, as the pupils read them.
extern const char* const kInstructions[7];
