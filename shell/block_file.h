// The text data files made of blocks, regtrois's ".pcr" and setform's ".mis": a block starts at
// a line whose first character is "#" (its header, which names the block's picture) and runs to
// the next such line; lines before the first header are ignored, and the last header of the
// file starts no block, it only closes the one before it. A run plays `count` blocks drawn at
// random; each program cuts a block into its record with its own layout (BlockCursor).
#pragma once

#include <functional>
#include <string>
#include <vector>

struct BlockFile {
  std::vector<std::string> Lines;  // the file's lines, code page 437, each cut to 255
  std::vector<int> Headers;        // 0-based index in Lines of each block's header, file order
  std::string Error;  // a French message (code page 437) naming the file; empty when it serves
};

// The lines of a text file (CR LF or LF, Ctrl-Z ends the file, lines cut to 255, the name in
// any case); false, with a French message naming the file in `error`, when it cannot be read
// or is far too large for a data file.
bool ReadTextLines(const std::string& fileName, std::vector<std::string>& lines,
                   std::string& error);
// Reads the file's lines once (CR LF or LF, Ctrl-Z ends the file, the name in any case). A
// file that cannot be read, or holds fewer than `count` blocks, gives Error.
BlockFile ReadBlockFile(const std::string& fileName, int count);
// The same on lines already read: the from-memory entry. `shownName` is the file's name as
// the message shows it (ShownFileName).
BlockFile ParseBlockFile(std::vector<std::string> lines, int count, const std::string& shownName);

// The blocks of a run: the forward UniformShuffle of the blocks (numbered 1 to Headers.size()),
// then the first `count`. The numbers are 1-based indexes into Headers.
std::vector<int> DrawBlocks(const BlockFile& file, int count);

// The picture a header names: its spaces removed, "#" alone gives `defaultPicture`; otherwise
// what follows "#" with ".pcx" appended ("# marche " gives "marche.pcx", "#x.pcx" gives
// "x.pcx.pcx"). Only the base name is kept: the pictures lie beside the program, and a header
// never reaches elsewhere ("#..\..\x" and "#a/x" give "x.pcx").
std::string BlockPicture(const std::string& header, const std::string& defaultPicture);

// Reads the lines after one block's header in file order. A block with a missing line takes
// the following lines of the file in its place (the next header can become one of its lines):
// only the end of the file stops Next.
class BlockCursor {
 public:
  using Skip = std::function<bool(const std::string&)>;

  // Block `block` (1-based, as DrawBlocks numbers them); `skip` says which lines are passed
  // over wherever a line is expected (regtrois's comments), none when empty.
  BlockCursor(const BlockFile& file, int block, Skip skip = {});

  const std::string& Header() const;
  // The next line not skipped, "" at the end of the file.
  std::string Next();
  // The next line not skipped while it belongs to the block (it does not begin with "#"):
  // false at the next header or the end of the file, which are left unread.
  bool NextInBlock(std::string& line);
  // The 1-based number in the file of the line Next or NextInBlock gave last (0 at the end).
  int LineNumber() const { return last_; }

 private:
  void Pass();

  const BlockFile& file_;
  Skip skip_;
  size_t at_;
  int header_;
  int last_ = 0;
};

// The header lines of a file: those whose first character is "#".
inline bool IsBlockHeader(const std::string& line) {
  return !line.empty() && line[0] == '#';
}
