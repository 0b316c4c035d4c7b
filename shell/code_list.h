// The "Codes" window of the "CODE" dialog: the pupil codes of the score files here, one column.
#pragma once

#include <string>
#include <vector>

#include "ui/list_box.h"
#include "ui/window.h"

// The codes of the score files of the current directory, sorted (the list's items).
std::vector<std::string> CodeCollection();

class CodeListBox : public ListBox {
 public:
  CodeListBox(int x, int y, int w, int h, std::vector<std::string> items);
  std::string GetItemText(int n) override;
  int Count() override;
  // The selected code, a length-prefixed string of at most 8 characters.
  void GetData(void* record) override;
  uint16_t DataSize() override { return 9; }

  std::vector<std::string> Items;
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
  CodeListWindow(int x, int y, std::vector<std::string> codes);
};
