/*
 * Turns the lines on the board into a stored exercise through a chain of modal dialogs.
 * EditExerciseDrawing sets the full drawing aside, lets the teacher rebuild its first lines on the
 * board, then puts it back with the chosen StartCount. It next asks for the picture, grid and
 * dotted rule, and SaveDrawing writes the result. The dialogs answer through EndState, which
 * ExecView returns, or through a byte record of the radio buttons.
 */
#include "programs/vuzarera/drawing_editor.h"

#include <memory>

#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "programs/vuzarera/drawing_file.h"
#include "shell/score_file.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/file_dialog.h"
#include "ui/key_codes.h"
#include "ui/radio_button.h"

static_assert(CommandsOf(CommandOwner::Program, {cmAddStartLine, cmRemoveStartLine}));

TwoChoiceDialog::TwoChoiceDialog(const std::string& text1, const std::string& text2)
    : Window((GetMaxX() - 204) / 2, (GetMaxY() - 176) / 2, 204, 176, " Choix "),
      Text1(text1),
      Text2(text2) {
  Insert(new RadioButton(10, 32));
  Insert(new RadioButton(10, 48));
  Insert(new TextButton(65, 144, cmOK, "   OK   ", kb::Enter));
}

void TwoChoiceDialog::Show() {
  View::Show();
  BeginPaint();
  SetColor(0);
  OutTextXY(20, 32, Text1);
  OutTextXY(20, 48, Text2);
  EndPaint();
}

void TwoChoiceDialog::HandleEvent(InputEvent& event) {
  Window::HandleEvent(event);
  // Only an OK is checked, so the dialog can still be cancelled with nothing pressed. Putting
  // EndState back to 0 keeps the dialog open after the message.
  if (EndState != 1) return;
  uint8_t record[2] = {0, 0};
  GetData(record);
  if (!record[0] && !record[1]) {
    MessageBox("Il faut remplir une rubriques !");
    EndState = 0;
  }
}

int AskChoice(const std::string& text1, const std::string& text2) {
  // The record is both the initial state and the answer: the first button starts pressed, and
  // bytes left unchanged give 1.
  uint8_t record[2] = {1, 0};
  ExecView(new TwoChoiceDialog(text1, text2), record);
  if (record[1]) return 2;
  return record[0] ? 1 : 0;
}

namespace {
constexpr int kStartDialogWidth = 224;  // 8 x the text's length + 24
}

StartDrawingDialog::StartDrawingDialog()
    : Window(TheApplication->Width - kStartDialogWidth - 10, 10, kStartDialogWidth, 96,
             "Sauvegarde: vuzarera"),
      Text("Choisi le dessin du début"_cp) {
  // Four buttons of 26 pixels leave 224 - 104 = 120, shared among five gaps of 24. The buttons
  // therefore start at 24, 74, 124 and 174, and the last gap ends at the window's edge.
  const int g = (kStartDialogWidth - 104) / 5;
  Insert(new TextButton(g, 64, cmAddStartLine, ">>", '+'));
  Insert(new TextButton(2 * g + 26, 64, cmOK, "OK", kb::Enter));
  Insert(new TextButton(3 * g + 52, 64, cmCancel, std::string(" ") + char(127), kb::Esc));
  Insert(new TextButton(4 * g + 78, 64, cmRemoveStartLine, "<<", '-'));
}

void StartDrawingDialog::Show() {
  View::Show();
  BeginPaint();
  SetColor(0);
  OutTextXY(12, 32, Text);
  EndPaint();
}

void StartDrawingDialog::HandleEvent(InputEvent& event) {
  Window::HandleEvent(event);
  // OK and cancel are left to the base class; only the two arrow commands are turned into end
  // states here, and clearing What marks them as handled.
  if (event.What != evCommand) return;
  if (event.Command == cmAddStartLine)
    EndState = 3;
  else if (event.Command == cmRemoveStartLine)
    EndState = 4;
  else
    return;
  event.What = 0;
}

namespace {

// Appends at the end of an existing file, or writes a new one; false when it cannot.
bool SaveDrawing(const std::string& fileName, const ExerciseDrawing& drawing) {
  dos::Handle file = 0;
  if (dos::FileExists(fileName)) {
    if (dos::Open(fileName, dos::kReadWrite, file) != 0) return false;
    uint64_t end = 0;
    // Writing must start at the end, or the new drawing would overwrite those already in the file.
    if (dos::Seek(file, 0, dos::kFromEnd, end) != 0) {
      dos::Close(file);
      return false;
    }
  } else if (dos::Create(fileName, file) != 0) {
    return false;
  }
  const bool written = WriteDrawing(file, drawing);
  // Close comes first in the condition so that the handle is released even after a failed write;
  // swapping the operands would skip it.
  return dos::Close(file) == 0 && written;
}

}  // namespace

void EditExerciseDrawing(DrawingBoard& board) {
  // The board gets an empty drawing at once, because Draw dereferences Lines.
  std::unique_ptr<ExerciseDrawing> full = std::move(board.Lines);
  board.Lines = std::make_unique<ExerciseDrawing>(10, 10, full->Grid, full->Dotted);
  // Starting at 4 forces a full redraw on the first pass, which wipes the complete drawing off the
  // screen.
  uint8_t choice = 4;
  do {
    // Removing a line needs a repaint to make it disappear; an added one is simply drawn over the
    // board.
    if (choice == 4) board.Draw();
    board.BeginPaint();
    board.DrawDrawing(*board.Lines);
    board.EndPaint();
    choice = ExecView(new StartDrawingDialog(), nullptr);
    ExerciseDrawing& shown = *board.Lines;
    if (choice == 3 && shown.Count() < full->Count())
      shown.AddLine(*full->Line(shown.Count() + 1));
    else if (choice == 4 && shown.Count() > 0)
      shown.Delete(shown.Count());
  } while (choice != 1 && choice != 2);
  full->StartCount = choice == 1 ? int16_t(board.Lines->Count()) : int16_t(-1);
  // The full drawing returns to the board before the questions below, so leaving early at any of
  // them does not lose it.
  board.Lines = std::move(full);
  board.BeginPaint();
  board.DrawDrawing(*board.Lines);
  board.EndPaint();
  ExerciseDrawing& d = *board.Lines;

  std::string picture = ChooseFile(ProgramDir + "*.pcx");
  // With no separator, npos + 1 wraps to 0 and the whole name is kept. A choice of "dir/house.pcx"
  // is reduced to "house.pcx", since only the base name is stored.
  picture = picture.substr(picture.find_last_of("/\\:") + 1);
  d.PictureName = picture.substr(0, picture.rfind('.')) + ".pcx";
  d.Grid = AskChoice("Quadrillage", std::string("Points en ") + char(30)) == 1 ? 1 : 0;
  d.Dotted =
      AskChoice(cp437::FromUtf8("Pointillé"), cp437::FromUtf8("Pas de pointillé")) == 1 ? 1 : 0;

  std::string name;
  if (ConfirmBox("Voulez vous créer un nouveau fichier? "_cp, "Question")) {
    InputBoxLen(name, "Entre le nom du fichier que tu veux créer"_cp, "SAUVEGARDE", 8);
    // A plain name only: the file goes beside the program, never elsewhere.
    if (!name.empty() && !ValidPupilCode(name)) {
      MessageBox("Nom de fichier non valide !");
      return;
    }
  }
  std::string fileName;
  if (!name.empty()) {
    fileName = ProgramDir + name + ".imm";
  } else {
    // Declining a new file and leaving its name empty both lead here, where the drawing is added
    // to the chosen file. Giving the name of a file that already exists appends too, as
    // SaveDrawing looks for it first.
    fileName = ChooseFile(ProgramDir + "*.imm");
    if (fileName.empty()) return;
  }
  if (!SaveDrawing(fileName, d)) MessageBox("Sauvegarde impossible.");
}
