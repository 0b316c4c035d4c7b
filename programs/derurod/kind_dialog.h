// The " Choix " dialog in which the pupil picks the transformation of the run when the command
// line named none.
#pragma once

#include <cstdint>

#include "ui/window.h"

class DerurodrmChoiceDialog : public Window {
 public:
  DerurodrmChoiceDialog();

  void Show() override;
  // OK without a choice is refused with a message; the dialog stays.
  void HandleEvent(InputEvent& event) override;
};

// The kind chosen in the dialog (1 to 5), 0 when it was closed without OK.
int16_t AskDerurodrmKind();
