// The panel at the top right: the figure of the problem, the program's banner and the button
// " Valider ".
#pragma once

#include <string>

#include "programs/demo/proof_problems.h"
#include "ui/view.h"

class TextButton;

class SolutionPanel : public View {
 public:
  // The figure comes from `dataDir` when the problem names one that can be read, else it is
  // the program's own DemoFond.PCX.
  SolutionPanel(int x, int y, int w, int h, const ProblemRecord& problem,
                const std::string& dataDir);

  void Draw() override;

  std::string FigurePath;
  TextButton* ValidateButton = nullptr;
};
