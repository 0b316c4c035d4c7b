// The sorted listing of one folder for the file picker: the subfolders, then the files that match
// a mask. Names and paths are those of the host (native case, "/" separators, whole lengths).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/collections.h"

struct DirEntry {
  uint8_t Attr = 0;   // dos::faDirectory, dos::faVolumeID...
  uint32_t Time = 0;  // DOS packed date << 16 | time
  uint64_t Size = 0;
  std::string Name;
};

class DirectoryList : public PointerArray {
 public:
  // path: a folder, or a folder and a mask ("/data/*.air"); it is read at once, in this class's
  // own way: overrides of Read, Compare or FreeItem are not reached from the constructor.
  explicit DirectoryList(const std::string& path);
  ~DirectoryList() override;

  virtual void Read();
  // Lists another folder; one that does not exist sets Status 7 and keeps the listing as it was.
  void ChangeDir(const std::string& path);
  std::string GetDir() const { return Dir; }
  std::string GetMask() const { return FileMask; }
  const DirEntry* Entry(int index) const;  // nullptr outside 1..Count()

  std::string ErrorText() const override;
  int16_t Compare(int i, int j) const override;
  void FreeItem(void*& item) override;

  std::string FileMask;
  std::string Dir;  // always ending with "/"

 private:
  void Add(const DirEntry& entry);
  void ReadListing();
};
