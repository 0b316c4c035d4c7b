/*
 * Loads a data file's lines and turns a failed load into a French message for the pupil's screen.
 * The caller tells success by the pointer, and error is left empty then.
 */
#include "shell/data_lines.h"

#include "platform/cp437.h"

std::string ShownFileName(const std::string& fileName) {
  // Without a separator, npos + 1 wraps to 0 and the whole name is kept.
  std::string shown = fileName.substr(fileName.find_last_of("/\\:") + 1);
  const size_t kMaxShown = 56;
  // A name of 60 characters keeps its last 53, which with the dots makes 56.
  if (shown.size() > kMaxShown) shown = "..." + shown.substr(shown.size() - (kMaxShown - 3));
  return shown;
}

std::unique_ptr<StringList> ReadDataLines(const std::string& fileName, std::string& error,
                                          uint16_t most) {
  std::string shown = ShownFileName(fileName);
  std::unique_ptr<StringList> list = StringList::LoadLines(fileName, most);
  error.clear();
  // The particular causes are tested before the general one so that each keeps its own message.
  if (list->Status == 3) {
    error = "Impossible d'ouvrir le fichier\r"_cp + shown + "."_cp;
    return nullptr;
  }
  if (list->Status == 8) {
    error = "Le fichier "_cp + shown + "\rest trop volumineux."_cp;
    return nullptr;
  }
  if (!list->OK()) {
    error = "Le fichier "_cp + shown + "\rn'a pas pu être lu."_cp;
    return nullptr;
  }
  return list;
}
