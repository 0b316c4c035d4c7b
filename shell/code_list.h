// The "Codes" window of the "CODE" dialog: the pupil codes of the score files here, one column.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/collections.h"
#include "ui/list_box.h"
#include "ui/window.h"

// The codes of the score files of the current directory (limit 10, delta 10), sorted with the
// string list's comparison.
std::unique_ptr<StringList> CodeCollection();

class CodeListBox : public ListBox {
 public:
  CodeListBox(int x, int y, int w, int h, std::unique_ptr<StringList> items);
  std::string GetItemText(int n) override;
  int Count() override;
  // The selected code, a length-prefixed string of at most 8 characters.
  void GetData(void* record) override;
  uint16_t DataSize() override { return 9; }

  std::unique_ptr<StringList> Items;  // owned
};

// "Codes": 72 pixels wide, 6 rows (10 with more than 6 codes). Edition 2 makes it 92 wide with
// two repeating scroll buttons.
class CodeListWindow : public Window {
 public:
  CodeListWindow(int x, int y);
  void Draw() override;
  void HandleEvent(InputEvent& event) override;
  CodeListBox* List;

 private:
  CodeListWindow(int x, int y, std::unique_ptr<StringList> codes);
};
