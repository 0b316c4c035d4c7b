// The text of the current story, below the graph, on a white panel.
#pragma once

#include <string>
#include <vector>

#include "ui/view.h"

// Pixels from the top of a text line of that stroked font and size to its baseline.
int BaselineBelowTop(int font, int size);

class StoryTextView : public View {
 public:
  StoryTextView(int x, int y, int w, int h, std::vector<std::string> lines);
  void Draw() override;

  std::vector<std::string> Lines;  // at most 13, code page 437
};
