// The file picker: a list box over a directory listing (folders first, then the files of a
// mask), the "FICHIERS" window that holds it in two columns, and ChooseFile that runs it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/command_ranges.h"
#include "ui/list_box.h"
#include "ui/window.h"

class DirectoryList;
struct DirEntry;

// Alt-L in a file list: another folder or drive.
enum : uint16_t { cmChangeDir = 50 };
static_assert(CommandsOf(CommandOwner::Widgets, {cmChangeDir}));

class FileList : public ListBox {
 public:
  // 168 * columns - 8 pixels wide (20 characters a column), 12 * rows high; the mask keeps
  // its whole length, so long folders work. A listing that is not OK: ErrorCode 8; an empty
  // one: Selected 0.
  FileList(int columns, int rows, const std::string& mask);

  // Alt-L asks for a folder ("Nouveau Lecteur"); cmOK on a folder enters it and is consumed;
  // cmOK on a file is left to the window.
  void HandleEvent(InputEvent& event) override;
  // ErrorCode 8: the text of the listing.
  std::string ErrorText() override;
  // The name padded to 13, then "< REP >" or the size right-aligned in 7 characters.
  std::string GetItemText(int n) override;
  int Count() override;

  // The listed folder (with its trailing separator) and the selected name; "" when none.
  std::string GetFullPath();

  std::unique_ptr<DirectoryList> Entries;  // none when it could not be made

 private:
  // Count without the virtual call, for the constructor.
  int EntryCount() const;
  // A folder that cannot be read lists nothing, not even "..": the way up is offered anyway,
  // everywhere but at the root, so a pupil is never stranded.
  bool ParentMissing() const;
  const DirEntry* EntryAt(int n) const;  // nullptr outside 1 .. Count
  void ChangeDirectory();
  void Restart();
};

// "FICHIERS", 336 x 142, centred, with a 2 x 10 file list at (4, 18). Its data record is a
// std::string, which receives the full name of the chosen entry on an OK end.
class FileDialog : public Window {
 public:
  explicit FileDialog(const std::string& mask);
  // The window's frame and a line between the two columns.
  void DrawFrame() override;
  void SetData(const void*) override {}
  void GetData(void* record) override;

  FileList* List;
};

// Runs a file dialog on the mask with ExecView; the full name of the chosen file, or "" when the
// pupil gave up. A listing that could not be made is said in a message box, and "" returned.
// The dialog's loop consumes the pending event: callers post again.
std::string ChooseFile(const std::string& mask);
