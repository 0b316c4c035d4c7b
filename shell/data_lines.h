// The lines of a teacher's data file, and how a message names the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/collections.h"

// The file's name as a message box shows it: its base name, and a long one keeps its end (the
// extension tells the set) behind "...".
std::string ShownFileName(const std::string& fileName);
// The file's lines (StringList::LoadLines, its first `most`); nullptr when it cannot serve,
// with `error` the French message naming the file: it cannot be opened, is far too large for
// any set, or cannot be read to its end.
std::unique_ptr<StringList> ReadDataLines(const std::string& fileName, std::string& error,
                                          uint16_t most = UINT16_MAX);
