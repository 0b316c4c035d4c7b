// The pupil's notepad: a column of text lines, one edited at a time. A line the pupil leaves is
// evaluated as a formula, and "= " with its value is appended when some tail of it is one; a
// line he comes back to loses that result again while he edits it. A scroll column with two
// repeating arrows and a thumb moves the rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/collections.h"
#include "foundation/command_ranges.h"
#include "ui/input_line.h"
#include "ui/list_box.h"  // cmScrollUp, cmScrollDown
#include "ui/view.h"

enum : uint16_t {
  cmThumbSync = 3000,   // the thumb follows ScratchpadEditor::TopLine
  cmThumbMoved = 3001,  // a drag of the thumb ended
};
static_assert(CommandsOf(CommandOwner::Maths, {cmThumbSync, cmThumbMoved}));

class ScratchpadEditor;

// The input line that edits one stored line. It draws no field of its own (the editor paints
// the rows) and leaves the keys that move between lines to the editor.
class ScratchpadLine : public InputLine {
 public:
  ScratchpadLine(int x, int y, int maxLen);

  void HandleEvent(InputEvent& event) override;
  void Draw() override {}
  void DrawTextFrom(int pos) override;
  void ToggleCaret() override;

  bool Visible = true;     // the edited line lies in the visible rows
  uint16_t LineIndex = 1;  // from 1
};

class ScrollThumb : public View {
 public:
  ScrollThumb(int x, int y);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  // Raised: the thumb; not raised: the column's colour, which erases it.
  void Paint(bool raised);

  bool Dragging = false;
};

class ScratchpadEditor : public View {
 public:
  // 8 * columns + 31 by 16 * rows + 4 pixels, one empty line in edit.
  ScratchpadEditor(int x, int y, int columns, int rows);

  void HandleEvent(InputEvent& event) override;
  void Draw() override;
  void Select() override;
  void Unselect() override;

  // Takes away a result that is still what the line gives.
  virtual void StripResult(std::string& line);
  // Appends "= " and the value of the longest tail that is a formula, when it fits.
  virtual void AppendResult(std::string& line);

  void ScrollBy(int n);
  // Scrolls so that the edited line is shown (as the last row when it lies below).
  void ShowCurrentLine();
  void DrawLines();
  // Stores the edited line with its result and edits the line of that row (from 1).
  void GoToLine(int row, int column);

  int LineCount() const { return Lines->Count(); }

  uint16_t TopLine = 1;
  ScrollThumb* Thumb;
  std::unique_ptr<StringList> Lines;  // never empty
  ScratchpadLine* EditLine;
  uint16_t Columns;
  uint16_t Rows;

 private:
  // Pixels the thumb can travel, never 0 (a pad of fewer than 4 rows has almost no column).
  int ThumbTravel() const;
  // Stores the edited line with the result it gives.
  void StoreEditedLine();
  // Edits stored line EditLine->LineIndex, without its result, with the caret at `column` (at
  // most its end); draws nothing.
  void EditStoredLine(int column);
};
