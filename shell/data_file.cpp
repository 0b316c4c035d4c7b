/*
 * Finds the data file among the parameters and takes file names apart to complete them or to make
 * an exercise name. SplitFileName is the common base: the other functions rely on its empty Dir
 * and Ext to know what a name lacks.
 */
#include "shell/data_file.h"

#include "platform/dos/dos.h"
#include "shell/command_line.h"

std::string DataFileParameter(const std::string& extension) {
  std::string name;
  // The strict "<" leaves the last parameter out: "cm2 ANNE" gives cm2, while "cm2" alone gives
  // "".
  for (int i = 1; i < ParamCount(); ++i) {
    const std::string p = ParamStr(i);
    if (p.empty()) continue;
    // "/" also starts the options ("/VGA"): an absolute name counts once its file is there,
    // with or without the extension that completion will add.
    const bool file = dos::FileExists(p) || (!extension.empty() && SplitFileName(p).Ext.empty() &&
                                             dos::FileExists(p + extension));
    if (p[0] != '/' || file) name = p;
  }
  return name;
}

FileNameParts SplitFileName(const std::string& name) {
  FileNameParts parts;
  size_t cut = name.find_last_of("/\\:");
  size_t start = cut == std::string::npos ? 0 : cut + 1;
  parts.Dir = name.substr(0, start);
  std::string rest = name.substr(start);
  // The dot is sought after the directory is cut off, so one in a directory name does not count.
  // "a.b/cm2" has no extension, and "cm2.old.air" splits into "cm2.old" and ".air".
  size_t dot = rest.find_last_of('.');
  if (dot == std::string::npos) {
    parts.Base = rest;
  } else {
    parts.Base = rest.substr(0, dot);
    parts.Ext = rest.substr(dot);
  }
  return parts;
}

std::string CompleteFileName(const std::string& name, const std::string& programDir,
                             const std::string& extension) {
  FileNameParts parts = SplitFileName(name);
  std::string full = name;
  if (parts.Dir.empty()) full = programDir + full;
  if (parts.Ext.empty()) full += extension;
  return full;
}

std::string ExerciseNameOf(const std::string& name) {
  std::string base = SplitFileName(name).Base.substr(0, 8);
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return base;
}
