// The pay slip ("BULLETIN DE PAIE") the pupil fills in: employer, job, his name, the gross
// salary, the deductions with their rates and eight amount fields, and "Verification". The
// calculator's GO pastes its value into the field that has the focus.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"
#include "programs/wageslip/pay_amounts.h"
#include "ui/view.h"

class PayAmountField;

enum : uint16_t { cmCheckPaySlip = 612 };  // "Verification"
static_assert(CommandsOf(CommandOwner::Program, {cmCheckPaySlip}));

class PaySlipView : public View {
 public:
  // `salary` as the slip shows it (normalised), `job` as typed.
  PaySlipView(int x, int y, int w, int h, const std::string& salary, const std::string& job);

  void HandleEvent(InputEvent& event) override;
  void Show() override;  // the picture and the fields, then the slip's texts and lines
  void Draw() override;  // the paper
  void Select() override;
  void Unselect() override;

  // FieldIndex := the first wrong field, 8 when none; true when all eight are right.
  bool CheckPayAmounts();
  PayAmountField* Field(int i) const;  // 1 to 8
  PayAmountField* FocusedField() const;

  int16_t FieldIndex = 0;
  std::string SalaryText, JobText;
  PayAmounts Expected{};  // hundredths, in field order
};

// GO: `text` into the slip's focused field (cut to its length), the focus on the next field,
// the calculator cleared and given the focus back, so the pupil goes on calculating.
void PasteCalculatorValue(const std::string& text, PaySlipView& view, View* calculator);
// The run's score after a check whose first wrong field is k (1 to 8): 0, 16, 28 ... 88.
int16_t ScoreOfWrongField(int k);
