// A list of one-line items in one or more columns with one item selected; the page scrolls so
// that the selection stays on it. The items come from GetItemText and Count, so a derived list
// presents any container.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/command_ranges.h"
#include "ui/view.h"

// Commands of the scroll buttons that may sit beside a list.
enum : uint16_t { cmScrollUp = 40, cmScrollDown = 41 };
static_assert(CommandsOf(CommandOwner::Widgets, {cmScrollUp, cmScrollDown}));

class ListBox : public View {
 public:
  // Adds sfClickSelect; Selected := 1, Top := 1.
  ListBox(int x, int y, int w, int h, int columns);

  // A double click on the selected item posts cmOK, on another one selects it; a left press
  // selects the item under it; Enter posts cmOK; Up, Down, Left, Right, PgUp, PgDn,
  // Ctrl-PgUp and Ctrl-PgDn move the selection; cmScrollUp / cmScrollDown move it by one.
  void HandleEvent(InputEvent& event) override;
  // Every cell of the page, column by column from Top; cells past the last item are blank.
  void Show() override;

  // Item n (from 1); an empty text outside 1 .. Count.
  virtual std::string GetItemText(int n) = 0;
  virtual int Count() = 0;

  // Redraws item n alone, when it is on the current page.
  void DrawItem(int n, bool highlighted);
  // Selects n (bounded to 1 .. Count) and moves the page so that it shows it.
  void SetSelected(int n);
  void MoveSelection(int d) { SetSelected(Selected + d); }
  // The cell (from 0) under a screen point; the item there is Top + the cell.
  int ItemAt(int x, int y);

  int Rows() const { return Height / 12; }
  // Characters of one column (columns are one character apart).
  int ColumnChars() const { return (Width / 8 - Columns + 1) / Columns; }
  int PageSize() const { return Rows() * Columns; }

  int16_t Selected = 1;  // 0 in an empty file list
  int16_t Top = 1;
  int16_t Columns;
  uint8_t NormalBack, NormalText, SelectedBack, SelectedText;
};
