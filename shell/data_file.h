// The data file named on the command line, and the names made from it.
#pragma once

#include <string>

// The data file among parameters 1 .. count - 1 (the last parameter is the pupil code's place):
// each one that does not begin with "/", or that begins with "/" and names an existing file as
// it stands or with `extension` (an absolute path, "/home/prof/cm2" for cm2.air), replaces the
// previous; "" when none.
std::string DataFileParameter(const std::string& extension = "");

struct FileNameParts {
  std::string Dir;  // with its trailing separator, or ""
  std::string Base;
  std::string Ext;  // with its dot, or ""
};
// Splits at the last "/", "\" or ":" and at the last "." after it.
FileNameParts SplitFileName(const std::string& name);
// A name without directory gets programDir in front, one without extension gets `extension`
// (".air").
std::string CompleteFileName(const std::string& name, const std::string& programDir,
                             const std::string& extension);
// The exercise name of a data file: its base name cut to 8 characters, a to z in capitals
// (cm2.air and CM2.AIR are both the set CM2).
std::string ExerciseNameOf(const std::string& name);
