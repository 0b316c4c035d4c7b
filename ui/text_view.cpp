/*
 * Shows the lines of a text from a movable position, TopLine and LeftCol, and searches, prints and
 * saves that same text. Drawing, searching, printing and saving all read it through the virtual
 * GetLine and LineCount, so overriding those two feeds them all. Scroll and FindNext only move the
 * position; the event handler calls Show afterwards to repaint. The search runs as posted
 * commands: cmAskSearch fills SearchText and posts cmFindNext, which posts cmAskSearch when there
 * is no text to look for.
 */
#include "ui/text_view.h"

#include <algorithm>

#include "foundation/collections.h"
#include "foundation/events.h"
#include "foundation/helpers.h"
#include "platform/bios/ports.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/key_codes.h"

namespace {

// Only a to z are folded: an accented small letter matches itself alone.
std::string Capitals(std::string s) {
  UpperCaseStr(s);
  return s;
}

}  // namespace

TextView::TextView(int x, int y, int w, int h) : View(x, y, w, h) {}

TextView::~TextView() = default;

std::string TextView::GetLine(int32_t n) {
  if (Lines == nullptr || n < 1 || n > LineCount()) return "";
  return Lines->GetString(int(n));
}

int32_t TextView::LineCount() {
  return Lines == nullptr ? 0 : int32_t(Lines->Count());
}

std::string TextView::ErrorText() {
  // Code 9 lies outside the codes 1 to 6 that View::ErrorText can word, so the list supplies the
  // text itself.
  if (ErrorCode == 9 && Lines != nullptr) return Lines->ErrorText();
  return View::ErrorText();
}

void TextView::Show() {
  View::Show();
  // Whole columns only: 100 pixels give 12 characters. The max keeps a negative width from
  // becoming a huge size_t.
  const size_t width = size_t(std::max(0, Width / 8));
  BeginPaint();
  for (int r = 1; r <= Rows(); ++r) {
    std::string line = GetLine(TopLine + r - 1);
    // LeftCol counts from 1: at 5 the first four characters are dropped, and a line of three
    // becomes empty. The size test is needed because substr throws when its start lies past the
    // end.
    if (LeftCol > 1) line = size_t(LeftCol) <= line.size() ? line.substr(size_t(LeftCol) - 1) : "";
    line.resize(width, ' ');
    DrawLabel(line, 0, (r - 1) * 12, ShadeTable[0], ShadeTable[14]);
  }
  EndPaint();
}

void TextView::Scroll(int dx, int dy) {
  LeftCol = int16_t(std::clamp(LeftCol + dx, 1, 255));
  // Summed in 64 bits so that a large step cannot overflow before it is clamped.
  int64_t top = int64_t(TopLine) + dy;
  if (top < 1) top = 1;
  // The upper limit is applied last, which makes an empty text end at 0. It is the last line, not
  // the last full page, so the text can scroll until a single line shows.
  if (top > LineCount()) top = LineCount();
  TopLine = int32_t(top);
}

bool TextView::FindNext() {
  const std::string wanted = Capitals(SearchText);
  // Starting below TopLine lets a repeated search move on from the previous hit. It does not wrap
  // round to the top.
  for (int32_t n = TopLine + 1; n <= LineCount(); ++n) {
    if (Capitals(GetLine(n)).find(wanted) != std::string::npos) {
      TopLine = n;
      return true;
    }
  }
  return false;
}

void TextView::Print() {
  if (!CheckPrinter()) return;
  // A failed write ends the job at once, without the form feed.
  for (int32_t n = 1; n <= LineCount(); ++n)
    if (!bios::PrinterWrite("   " + GetLine(n) + "\r\n")) return;
  bios::PrinterWrite("\x0c\r\n");
}

void TextView::SaveToFile(const std::string& fileName) {
  std::string name = fileName;
  if (name.empty()) {
    InputBox(name, "Nom du fichier:", "Sauvegarde");
    if (name.empty()) return;
  }
  dos::Handle h = 0;
  if (dos::Create(name, h) != dos::kOk) {
    MessageBox("\rCréation du fichier impossible.\r"_cp);
    return;
  }
  for (int32_t n = 1; n <= LineCount(); ++n) {
    const std::string line = GetLine(n) + "\r\n";
    uint32_t written = 0;
    // DOS can report success yet write fewer bytes, as on a full disk, so the count is checked
    // too. Leaving by break still reaches the Close below.
    if (dos::Write(h, line.data(), uint32_t(line.size()), written) != dos::kOk ||
        written != line.size()) {
      MessageBox("\rProblème d'écriture dans le fichier.\r"_cp);
      break;
    }
  }
  if (dos::Close(h) != dos::kOk) MessageBox("\rProblème à la fermeture du fichier.\r"_cp);
}

void TextView::HandleEvent(InputEvent& event) {
  // The children get the event first; one they have consumed comes back with What 0 and matches
  // neither test below.
  View::HandleEvent(event);
  if (!InFocusChain()) return;
  if (event.What == evKeyDown) {
    const int page = Rows();
    switch (event.KeyCode) {
      case kb::Home:
        LeftCol = 1;
        break;
      case kb::Up:
        Scroll(0, -VStep);
        break;
      case kb::Down:
        Scroll(0, VStep);
        break;
      case kb::Left:
        Scroll(-HStep, 0);
        break;
      case kb::Right:
        Scroll(HStep, 0);
        break;
      case kb::PgUp:
        Scroll(0, -page);
        break;
      case kb::PgDn:
        Scroll(0, page);
        break;
      case kb::CtrlPgUp:
        TopLine = 1;
        break;
      case kb::CtrlPgDn:
        TopLine = std::max<int32_t>(LineCount() - page + 1, 1);
        break;
      default:
        // Leaves What set, so an owner can still act on a key that is not used here.
        return;
    }
    event.What = 0;
    Show();
    return;
  }
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmScrollUp:
      Scroll(0, -VStep);
      Show();
      break;
    case cmScrollDown:
      Scroll(0, VStep);
      Show();
      break;
    case cmAskSearch:
      InputBox(SearchText, "Texte à trouver :"_cp, " Chercher ");
      if (!SearchText.empty()) PostCommand(cmFindNext, this);
      break;
    case cmFindNext:
      if (SearchText.empty())
        PostCommand(cmAskSearch, this);
      else if (FindNext())
        Show();
      else
        MessageBox(" Recherche terminée. "_cp);
      break;
    case cmPrintText:
      Print();
      break;
    case cmSaveText:
      SaveToFile("");
      break;
    default:
      return;
  }
  event.What = 0;
}
