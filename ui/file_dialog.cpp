/*
 * Lets the user pick a file by walking through folders in a modal list. ChooseFile runs a
 * FileDialog, whose FileList turns a DirectoryList into numbered rows, with an extra ".." row in
 * front when the listing lacks one. Enter, or a double click on the selected row, comes back as
 * cmOK: on a folder the list reloads and the dialog stays open, on a file the command goes on to
 * the window and GetData hands out the full path. EntryAt resolves the row numbers, so the text
 * shown and the path returned agree.
 */
#include "ui/file_dialog.h"

#include <memory>

#include "foundation/directory_list.h"
#include "foundation/events.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/graph/graph.h"
#include "ui/dialogs.h"
#include "ui/key_codes.h"

namespace {

// Seven characters at most: bytes below ten million, then kilobytes, then megabytes.
std::string SizeText(uint64_t size) {
  std::string text;
  if (size < 10'000'000)
    text = std::to_string(size);
  else if (size / 1024 < 1'000'000)
    text = std::to_string(size / 1024) + "K";
  else
    text = std::to_string(size / (1024 * 1024)) + "M";
  // A longer text gets no padding; without the test the unsigned 7 - size would wrap. 10,000,000
  // bytes become 9765K after two spaces.
  return std::string(text.size() < 7 ? 7 - text.size() : 0, ' ') + text;
}

// A name wider than its 12 characters is shortened on screen; the full name is still opened.
std::string NameText(const std::string& name) {
  std::string text = name.size() > 12 ? name.substr(0, 11) + "~" : name;
  // The 13th character is the gap before the size, whose 7 characters complete a 20-character
  // column.
  text.resize(13, ' ');
  return text;
}

bool EndsWithSeparator(const std::string& s) {
  return !s.empty() && (s.back() == '\\' || s.back() == '/');
}

}  // namespace

FileList::FileList(int columns, int rows, const std::string& mask)
    : ListBox(0, 0, 168 * columns - 8, 12 * rows, columns) {
  Entries = std::make_unique<DirectoryList>(mask);
  if (!Entries->OK()) ErrorCode = 8;
  if (EntryCount() == 0) Selected = 0;
}

bool FileList::ParentMissing() const {
  if (Entries == nullptr || Entries->GetDir() == "/") return false;
  for (int i = 1; i <= Entries->Count(); ++i) {
    const DirEntry* e = Entries->Entry(i);
    if (!(e->Attr & dos::faDirectory)) break;  // folders come first
    if (e->Name == "..") return false;
  }
  return true;
}

const DirEntry* FileList::EntryAt(int n) const {
  static const DirEntry parent{dos::faDirectory, 0, 0, ".."};
  // With the extra row, row 1 is the static parent and row 2 is entry 1 of the listing.
  const int extra = ParentMissing() ? 1 : 0;
  if (n == 1 && extra == 1) return &parent;
  return Entries == nullptr ? nullptr : Entries->Entry(n - extra);
}

int FileList::EntryCount() const {
  return Entries == nullptr ? 0 : int(Entries->Count()) + (ParentMissing() ? 1 : 0);
}

int FileList::Count() {
  return EntryCount();
}

std::string FileList::GetItemText(int n) {
  const DirEntry* e = EntryAt(n);
  if (e == nullptr) return "";
  return NameText(e->Name) + ((e->Attr & dos::faDirectory) ? "< REP >" : SizeText(e->Size));
}

std::string FileList::GetFullPath() {
  const DirEntry* e = EntryAt(Selected);
  if (e == nullptr) return "";
  return Entries->GetDir() + e->Name;
}

std::string FileList::ErrorText() {
  if (ErrorCode == 8 && Entries != nullptr) return Entries->ErrorText();
  return ListBox::ErrorText();
}

void FileList::Restart() {
  Selected = Count() == 0 ? 0 : 1;
  Top = 1;
  Show();
}

void FileList::ChangeDirectory() {
  std::string s;
  InputBox(s, "Nom du répertoire"_cp, "Nouveau Lecteur");
  if (s.empty()) return;
  // A drive letter means nothing here: "A" and "A:" are ordinary names.
  if (s.size() > 1 && EndsWithSeparator(s)) s.pop_back();
  uint8_t attr = 0;
  if (dos::GetAttr(s, attr) != dos::kOk || !(attr & dos::faDirectory)) {
    MessageBox(" Répertoire non valide ! "_cp);
    return;
  }
  if (!EndsWithSeparator(s)) s += "/";
  // The new listing is built aside and replaces the old one only when it is OK, so a failed change
  // leaves the list as it was.
  auto list = std::make_unique<DirectoryList>(s + Entries->GetMask());
  if (!list->OK()) {
    MessageBox(list->ErrorText());
    return;
  }
  Entries = std::move(list);
  Restart();
}

void FileList::HandleEvent(InputEvent& event) {
  if (event.What == evKeyDown && event.KeyCode == kb::AltL && InFocusChain()) {
    // The key is rewritten as the command, so both ways in share the branch below.
    event.What = evCommand;
    event.Command = cmChangeDir;
    event.Info = nullptr;
  }
  if (event.What == evCommand && InFocusChain()) {
    if (event.Command == cmChangeDir) {
      if (Entries != nullptr) ChangeDirectory();
      event.What = 0;
      return;
    }
    const DirEntry* e = EntryAt(Selected);
    if (event.Command == cmOK && e != nullptr && (e->Attr & dos::faDirectory)) {
      // The path is complete before the call, and e is not used after it, because a reload may
      // replace the entry it points to.
      Entries->ChangeDir(Entries->GetDir() + e->Name);
      if (Entries->OK()) {
        Restart();
      } else {
        // The listing is lost (its status stays): the dialog ends with nothing chosen.
        ErrorCode = 8;
        Selected = 0;
        PostCommand(cmCancel, this);
      }
      event.What = 0;
      return;
    }
  }
  ListBox::HandleEvent(event);
}

FileDialog::FileDialog(const std::string& mask) : Window(0, 0, 0, 0, "FICHIERS") {
  List = new FileList(2, 10, mask);
  // The size follows the list: two columns give 328 + 8 pixels across, ten rows 120 + 22 down.
  Width = int16_t(List->Width + 8);
  Height = int16_t(List->Height + 22);
  X = int16_t((GetMaxX() - List->Width - 8) / 2);
  Y = int16_t((GetMaxY() - List->Height - 22) / 2);
  List->X = 4;
  List->Y = 18;
  Insert(List);
  List->Select();
}

void FileDialog::DrawFrame() {
  Window::DrawFrame();
  // At 168 the line runs inside the 8-pixel gap between the columns, which spans 164 to 171.
  Line(Width / 2, 18, Width / 2, Height - 1);
}

void FileDialog::GetData(void* record) {
  *static_cast<std::string*>(record) = List->GetFullPath();
}

std::string ChooseFile(const std::string& mask) {
  auto* dialog = new FileDialog(mask);
  // ExecView would drop an invalid dialog without a word: the pupil is told why instead.
  if (!dialog->Valid()) {
    // The text is fetched before the delete, since it comes from the dialog.
    const std::string text = dialog->ErrorText();
    delete dialog;
    MessageBox(text);
    return "";
  }
  std::string chosen;
  ExecView(dialog, &chosen);
  return chosen;
}
