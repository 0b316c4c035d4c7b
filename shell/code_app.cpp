/*
 * Finds out which pupil is at work before the exercises start. A code comes from the command line
 * or from the code dialog; an unknown one can be registered through a form, and a refused one
 * leads back to the question. The steps are chained by posted commands and share `PupilCode`,
 * which is emptied whenever a code is given up. The dialogs exchange their fields with the
 * application through byte records in which a length comes before the characters.
 */
#include "shell/code_app.h"

#include <cstring>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "shell/code_list.h"
#include "shell/command_line.h"
#include "shell/commands.h"
#include "shell/score_list.h"
#include "ui/button.h"
#include "ui/dialogs.h"
#include "ui/draw.h"
#include "ui/input_line.h"
#include "ui/key_codes.h"

namespace {

// The bytes 3, 'Z', 'O', 'E' give "ZOE". The length byte is capped at the capacity, so a larger
// value cannot make the copy run past the field.
std::string RecordText(const uint8_t* record, size_t capacity) {
  return std::string(reinterpret_cast<const char*>(record + 1),
                     std::min<size_t>(record[0], capacity));
}

void DrawLabelText(View& view, int x, int y, const std::string& text) {
  view.BeginPaint();
  SetColor(ShadeTable[1]);
  OutTextXY(x, y, text);
  view.EndPaint();
}

}  // namespace

CodeApp::CodeApp(int driver) : Application(driver) {
  for (int i = 1; i <= ParamCount() && PupilCode.empty(); ++i) {
    std::string p = ParamStr(i).substr(0, 80);
    // A parameter that is not a plain name is never a code: it could name a file elsewhere.
    if (PlainCodeText(p) && ScoreFileExists(p)) {
      PupilCode = p.substr(0, kPupilCodeLen);
      // Posted and not called, so that it is handled by HandleEvent once the object is
      // constructed. Filling `PupilCode` also ends the loop: the first parameter that fits wins.
      PostCommand(cmCodeGiven, this);
    }
  }
  if (PupilCode.empty()) PostCommand(cmAskCode, this);
}

void CodeApp::HandleEvent(InputEvent& event) {
  Application::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmScores:
      ExecView(new ScoreDialog(PupilCode), nullptr);
      break;
    case cmAskCode:
      AskCode();
      break;
    case cmCodeGiven:
      CodeEntered();
      break;
    default:
      return;
  }
  event.What = 0;
}

void CodeApp::AskCode() {
  uint8_t record[kPupilCodeLen + 1] = {};
  uint8_t end = ExecView(new CodeDialog(), record);
  std::string code = RecordText(record, kPupilCodeLen);
  // OK on an empty line counts as giving up, like any other way out of the dialog, and ends the
  // program.
  if (end == 1 && !code.empty()) {
    PupilCode = code;
    CodeEntered();
  } else {
    PupilCode.clear();
    PostCommand(cmQuit, this);
  }
}

// On return `PupilCode` either has its score file or is empty, in which case a command to ask
// again or to quit has been posted.
void CodeApp::CheckCode() {
  if (ScoreFileExists(PupilCode)) return;
  // A code that can name no score file is refused now, not after the pupil filled the form.
  if (!ValidPupilCode(PupilCode)) {
    RefuseCode();
    return;
  }
  // Saying no suggests a mistyped code, so the question comes back; cancelling the form below
  // quits instead.
  if (!ConfirmBox("Code " + PupilCode + " inconnu! Inscrire ?", "INSCRIPTION")) {
    PupilCode.clear();
    PostCommand(cmAskCode, this);
    return;
  }
  uint8_t record[kPupilRecordSize] = {};
  if (ExecView(new RegistrationDialog(), record) != 1) {
    PupilCode.clear();
    PostCommand(cmQuit, this);
    return;
  }
  // A registration can still fail for a valid code, and is then refused like an invalid one.
  if (RegisterScoreFile(PupilCode, DecodePupilRecord(record))) return;
  RefuseCode();
}

void CodeApp::RefuseCode() {
  // The message needs the code, so it is shown before `PupilCode` is cleared.
  MessageBox("Code " + PupilCode + " non valide! Désolé."_cp);
  PupilCode.clear();
  PostCommand(cmAskCode, this);
}

// The top is worked out from 176, the height of the registration form, and not from this window's
// 96, so both windows open at the same height on the screen.
CodeDialog::CodeDialog() : Window((GetMaxX() - 240) / 2, (GetMaxY() - 176) / 2, 240, 96, "CODE") {
  Line = new InputLine(148, 32, kPupilCodeLen);
  Insert(Line);
  Insert(new TextButton(30, 64, cmOK, "   OK   ", kb::Enter));
  Insert(new TextButton(134, 64, cmListCodes, " Lister ", kb::AltL));
  Line->Select();
}

void CodeDialog::Show() {
  Window::Show();
  // The label is painted and is not an inserted view, so it has to be drawn again at each Show.
  DrawLabelText(*this, 12, 37, "Entre ton code : ");
}

void CodeDialog::HandleEvent(InputEvent& event) {
  Window::HandleEvent(event);
  if (event.What != evCommand || event.Command != cmListCodes) return;
  auto* list = new CodeListWindow(500, 50);
  if (list->List->Count() >= 1) {
    uint8_t record[kPupilCodeLen + 1] = {};
    if (ExecView(list, record) == 1) {
      // The chosen code only fills the line; the dialog stays open and the pupil still has to
      // confirm with OK.
      SetData(record);
      Show();
    }
  } else {
    // This list was not given to ExecView, so it is deleted here.
    delete list;
    MessageBox("Pas de codes déjà enregistrés."_cp);
  }
  event.What = 0;
}

RegistrationDialog::RegistrationDialog()
    : Window((GetMaxX() - 188) / 2, (GetMaxY() - 176) / 2, 188, 176, "INSCRIPTION") {
  auto* first = new InputLine(8, 48, 20);
  Insert(first);
  Insert(new InputLine(8, 80, 20));
  Insert(new InputLine(8, 112, 10));
  Insert(new TextButton(16, 144, cmOK, "   OK   ", kb::Enter));
  Insert(new TextButton(98, 144, cmCancel, " Annule ", kb::Esc));
  first->Select();
}

void RegistrationDialog::Show() {
  Window::Show();
  BeginPaint();
  SetColor(ShadeTable[1]);
  OutTextXY(12, 37, "Nom");
  OutTextXY(12, 69, "Prénom"_cp);
  OutTextXY(12, 101, "Classe");
  EndPaint();
}

void RegistrationDialog::HandleEvent(InputEvent& event) {
  Window::HandleEvent(event);
  // Looked at after the base class has handled the event, which is when OK has set it. Cancelling
  // gives another value and skips the check, so an incomplete form can be left.
  if (EndState != 1) return;
  uint8_t record[kPupilRecordSize] = {};
  GetData(record);
  PupilRecord pupil = DecodePupilRecord(record);
  if (pupil.LastName.empty() || pupil.FirstName.empty() || pupil.SchoolClass.empty()) {
    MessageBox("Il faut remplir les 3 rubriques !");
    // Back to 0, the form stays open with what was already typed.
    EndState = 0;
  }
}
