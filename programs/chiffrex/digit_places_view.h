// One card of chiffrex: a number with two decimals and five questions on its digits, five
// answer fields and a "Verification" button. The card stays drawn after it is destroyed, so
// the finished cards show behind the current one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/exercise_view.h"
#include "ui/decimal_field.h"

enum : uint16_t {
  cmStepChecked = 68,  // the five answers are right (Info: the card); see cmListCodes
  cmVerify = 69,       // "Verification"
};
static_assert(CommandsOf(CommandOwner::Program, {cmStepChecked, cmVerify}));

// An answer field: digits and the two decimal separators only.
class AmountField : public DecimalField {
 public:
  AmountField(int x, int y) : DecimalField(x, y, 10) {}
};

class DigitPlacesView : public ExerciseView {
 public:
  // Card `number` (from 1): chooses its number and place names, works out the answers,
  // inserts the fields and the button and selects the first field.
  DigitPlacesView(int x, int y, int w, int h, int16_t number = 1);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;

  // The answers to NumberText and Places (after the problem was chosen or set by hand).
  void ComputeExpected();
  AmountField* Field(int i) const;  // 1 to 5
  int FocusedField() const;         // 1 to 5, 0 when none

  std::string NumberText;  // "1234.56", " 307.05", "   0.40"
  std::array<std::string, 5> Places;
  std::array<int32_t, 5> Expected{};  // the fifth in hundredths
};

// Draws the number and the five place names of the card.
void MakeDigitPlacesProblem(DigitPlacesView& view);
// The place name's character position in NumberText, 0 for an unknown name.
int PlaceDigitPosition(const std::string& placeName);
// The digit at that place of a number text; a blank reads as 0.
int PlaceDigit(const std::string& numberText, const std::string& placeName);
// Answer 5 as hundredths: the separators removed, zeros added up to two decimals.
std::string NormalizeAmount(std::string text);
// 0 when the five answers are right, else the number of the first wrong one.
int CheckDigitPlacesAnswers(DigitPlacesView& view);
