// The "SCORES" dialog: the pupil's identity and every result of his score file, eight a page.
#pragma once

#include <string>
#include <vector>

#include "shell/score_file.h"
#include "ui/view.h"
#include "ui/window.h"

class ScoreListView : public View {
 public:
  // ErrorCode 2 (not valid) when the score file cannot be opened.
  explicit ScoreListView(const std::string& code);
  // " SUIV " (cmNext) and " PREC " (cmPrevious) page by 8 while the view is selected; the
  // commands are left in place.
  void HandleEvent(InputEvent& event) override;
  void Show() override;
  // Line n of the page (0 and 1 the pupil, then results Top .. Top + 7), 40 characters.
  std::string LineText(int line) const;

  std::vector<ScoreRecord> Records;  // file order
  PupilRecord Pupil;
  int16_t Top = 1;
};

class ScoreDialog : public Window {
 public:
  explicit ScoreDialog(const std::string& code);
  ScoreListView* List;
};
