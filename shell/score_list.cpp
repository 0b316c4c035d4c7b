/*
 * Reads a pupil's results into memory once and shows them as pages of ten text lines. The dialog's
 * buttons carry cmNext and cmPrevious; the list answers them by moving Top and drawing itself
 * again, and LineText works out from Top which result stands on a line.
 */
#include "shell/score_list.h"

#include "foundation/events.h"
#include "platform/graph/graph.h"
#include "ui/button.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

namespace {

// This limit also keeps Top, an int16_t, in range.
constexpr uint32_t kMostResults = 2970;

// Pads or cuts, so the columns that follow start at a fixed place.
std::string Fit(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// A number wider than its column is kept whole.
std::string Right(int value, size_t width) {
  std::string s = std::to_string(value);
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

}  // namespace

ScoreListView::ScoreListView(const std::string& code) : View(8, 24, 320, 120) {
  ReadPupilRecord(code, Pupil);
  // The list holds as many results as the largest item array of 22-byte records would.
  if (!ReadAllScoreRecords(code, Pupil, Records, kMostResults)) ErrorCode = 2;
}

std::string ScoreListView::LineText(int line) const {
  if (line == 0) return Fit(Pupil.LastName + " " + Pupil.FirstName, 40);
  if (line == 1) return Fit(Pupil.SchoolClass, 40);
  int n = Top + line - 2;
  std::string text = Right(n, 2);
  if (n >= 1 && n <= int(Records.size())) {
    const ScoreRecord& r = Records[size_t(n - 1)];
    text = Fit(text + " " + r.ProgramName, 12);
    text = Fit(text + r.ExerciseName, 21);
    text += " " + Right(r.Tries, 2) + "   " + Right(r.Score, 3) + "%";
  }
  return Fit(text, 40);
}

void ScoreListView::Show() {
  View::Show();
  BeginPaint();
  for (int line = 0; line < 10; ++line)
    DrawLabel(LineText(line), 0, 12 * line, ShadeTable[0], ShadeTable[14]);
  EndPaint();
}

void ScoreListView::HandleEvent(InputEvent& event) {
  View::HandleEvent(event);
  if (event.What != evCommand || !(State & sfSelected)) return;
  // Top takes the values 1, 9, 17 and so on, and stops at 1.
  if (event.Command == cmPrevious && Top > 8) {
    Top = int16_t(Top - 8);
    Show();
  } else if (event.Command == cmNext && int(Records.size()) >= Top + 8) {
    // Moves on only if the next page has a result: 8 results stay on one page, a ninth opens the
    // page at Top = 9.
    Top = int16_t(Top + 8);
    Show();
  }
}

ScoreDialog::ScoreDialog(const std::string& code)
    : Window((GetMaxX() - 336) / 2, (GetMaxY() - 184) / 2, 336, 176, "SCORES") {
  List = new ScoreListView(code);
  Insert(List);
  Insert(new TextButton(45, 147, cmNext, " SUIV ", kb::PgDn));
  Insert(new TextButton(148, 147, cmOK, "  OK  ", kb::Enter));
  Insert(new TextButton(251, 147, cmPrevious, " PREC ", kb::PgUp));
  // The list ignores the paging commands unless it is selected.
  List->Select();
}
