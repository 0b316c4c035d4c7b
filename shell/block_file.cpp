/*
 * Loads text files made of "#" blocks, draws the blocks of a run and reads their lines one by one.
 * Parsing keeps the lines whole and records only where the headers stand, so a block is a number
 * into `Headers`, drawn at random and then given to a cursor. Errors travel as text in the result,
 * and `Error` must be looked at before blocks are drawn.
 */
#include "shell/block_file.h"

#include <memory>
#include <utility>

#include "foundation/collections.h"
#include "platform/cp437.h"
#include "shell/data_lines.h"
#include "shell/shuffle.h"

bool ReadTextLines(const std::string& fileName, std::vector<std::string>& lines,
                   std::string& error) {
  lines.clear();
  std::unique_ptr<StringList> list = StringList::LoadLines(fileName);
  if (!list->OK()) {
    // Too many lines, or a file far beyond any set, is refused unread; else it cannot be read.
    const bool tooLarge = list->Status == 2 || list->Status == 8;
    error = (tooLarge ? "Fichier de données non valide.\rFichier trop volumineux.\r"_cp
                      : "Fichier de données inaccessible.\r"_cp) +
            ShownFileName(fileName);
    return false;
  }
  lines.reserve(size_t(list->Count()));
  for (int i = 1; i <= list->Count(); ++i) lines.push_back(list->GetString(i));
  return true;
}

BlockFile ReadBlockFile(const std::string& fileName, int count) {
  BlockFile file;
  std::vector<std::string> lines;
  // A failed read leaves its message in `file.Error`, with no lines and no headers.
  if (!ReadTextLines(fileName, lines, file.Error)) return file;
  return ParseBlockFile(std::move(lines), count, ShownFileName(fileName));
}

BlockFile ParseBlockFile(std::vector<std::string> lines, int count, const std::string& shownName) {
  BlockFile file;
  file.Lines = std::move(lines);
  for (std::string& line : file.Lines)
    if (line.size() > 255) line.resize(255);
  for (size_t i = 0; i < file.Lines.size(); ++i)
    if (IsBlockHeader(file.Lines[i])) file.Headers.push_back(int(i));
  // "#a", "#b" and a final "#" make two blocks, and a file with a single header makes none.
  if (!file.Headers.empty()) file.Headers.pop_back();  // the closing header
  if (int(file.Headers.size()) < count)
    file.Error = "Fichier de données non valide.\rIl faut au moins "_cp + std::to_string(count) +
                 " exercices.\r"_cp + shownName;
  return file;
}

std::vector<int> DrawBlocks(const BlockFile& file, int count) {
  std::vector<int> order;
  for (int i = 1; i <= int(file.Headers.size()); ++i) order.push_back(i);
  UniformShuffle(order);
  // With fewer blocks than asked for, all of them are returned.
  if (int(order.size()) > count) order.resize(size_t(count));
  return order;
}

std::string BlockPicture(const std::string& header, const std::string& defaultPicture) {
  std::string name;
  for (char c : header)
    if (c != ' ') name += c;
  if (name == "#") return defaultPicture;
  name.erase(0, 1);
  // The last separator of any kind is the cut, a drive's colon included: "#c:x" gives "x.pcx".
  const size_t cut = name.find_last_of("/\\:");
  if (cut != std::string::npos) name.erase(0, cut + 1);
  return name + ".pcx";
}

BlockCursor::BlockCursor(const BlockFile& file, int block, Skip skip)
    : file_(file), skip_(std::move(skip)) {
  header_ = block >= 1 && block <= int(file.Headers.size()) ? file.Headers[size_t(block - 1)] : -1;
  // A block number out of range starts at the end of the file: Next then gives "" and Header an
  // empty string.
  at_ = header_ < 0 ? file.Lines.size() : size_t(header_ + 1);
}

const std::string& BlockCursor::Header() const {
  // Header returns a reference, so the empty string needs a lifetime longer than the call.
  static const std::string none;
  return header_ < 0 ? none : file_.Lines[size_t(header_)];
}

void BlockCursor::Pass() {
  while (at_ < file_.Lines.size() && skip_ && skip_(file_.Lines[at_])) ++at_;
}

std::string BlockCursor::Next() {
  Pass();
  if (at_ >= file_.Lines.size()) {
    last_ = 0;
    return {};
  }
  last_ = int(at_ + 1);
  return file_.Lines[at_++];
}

bool BlockCursor::NextInBlock(std::string& line) {
  Pass();
  // The header is only looked at, not consumed, and `line` keeps its former value.
  if (at_ >= file_.Lines.size() || IsBlockHeader(file_.Lines[at_])) return false;
  line = Next();
  return true;
}
