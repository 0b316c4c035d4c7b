// A round toggle of which one per group is pressed. The group is every radio button among
// the same owner's children; once one is pressed, one always stays pressed.
#pragma once

#include <string>

#include "foundation/command_ranges.h"
#include "ui/button.h"

enum : uint16_t { cmRadioPressed = 14 };
static_assert(CommandsOf(CommandOwner::Widgets, {cmRadioPressed}));

class RadioButton : public Button {
 public:
  // (x, y) is the centre of the circle; the caption stands to its right.
  RadioButton(int x, int y, const std::string& caption);
  // The small one: the circle alone, 12 x 12.
  RadioButton(int x, int y);

  void Show() override;
  void GetData(void* record) override;  // 1 byte: 1 when pressed
  uint16_t DataSize() override { return 1; }
  // Presses it, posts cmRadioPressed and releases its pressed partners.
  void Press() override;
  // Released only while another radio button of the group is pressed.
  void Release() override;

  std::string Tag = "RadioButton";
  std::string Caption;

 private:
  bool PartnerPressed() const;
};
