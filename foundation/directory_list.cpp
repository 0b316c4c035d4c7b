/*
 * Lists one folder in two searches, first its subfolders whatever the mask, then the files that
 * match the mask, and sorts the result. Each entry found is copied into a DirEntry on the heap
 * that the list owns through its pointer slots and FreeItem destroys. Dir and FileMask drive both
 * searches: the constructor derives them from a path, and ChangeDir replaces Dir but keeps the
 * mask.
 */
#include "foundation/directory_list.h"

#include <new>

#include "foundation/heap.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"

namespace {

bool EndsWithSeparator(const std::string& s) {
  return !s.empty() && s.back() == '/';
}

}  // namespace

DirectoryList::DirectoryList(const std::string& path) : PointerArray(50, 50) {
  std::string full = dos::FullPath(path);
  if (!EndsWithSeparator(full) && dos::DirExists(full)) full += '/';
  // Without a separator, find_last_of gives npos and cut + 1 wraps to 0, so Dir is empty and the
  // whole text is the mask.
  const size_t cut = full.find_last_of('/');
  Dir = full.substr(0, cut + 1);
  const std::string file = full.substr(cut + 1);
  const size_t dot = file.find_last_of('.');
  std::string name = dot == std::string::npos ? file : file.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : file.substr(dot);
  // Missing halves become wildcards: a folder alone gives "*.*", ".air" gives "*.air", and "notes"
  // that is no folder gives "notes.*".
  if (name.empty()) name = "*";
  if (ext.empty()) ext = ".*";
  FileMask = name + ext;
  ReadListing();
}

DirectoryList::~DirectoryList() {
  Clear();
}

const DirEntry* DirectoryList::Entry(int index) const {
  return static_cast<const DirEntry*>(Pointer(index));
}

void DirectoryList::FreeItem(void*& item) {
  if (item != nullptr) {
    // The entry was built by placement new in a raw block, so its destructor is called by hand to
    // release Name before the block goes back.
    static_cast<DirEntry*>(item)->~DirEntry();
    FreeMemSafe(item, sizeof(DirEntry));
  }
  item = nullptr;
}

void DirectoryList::Add(const DirEntry& entry) {
  if (Status != 0) return;
  void* block = AllocMem(sizeof(DirEntry));
  if (block == nullptr) {
    Status = 1;
    return;
  }
  void* p = new (block) DirEntry(entry);
  const uint16_t before = Count();
  Append(&p);
  // Append refused the pointer, so the entry is destroyed here or nobody would free it.
  if (Count() == before) FreeItem(p);
}

void DirectoryList::Read() {
  ReadListing();
}

void DirectoryList::ReadListing() {
  if (Count() > 0) Clear();
  {
    dos::SearchRec rec;
    uint16_t err = dos::FindFirst(Dir + "*.*", dos::faDirectory, rec);
    while (err == dos::kOk && Status == 0) {
      // The attribute is tested again because a DOS search for folders also returns ordinary
      // files.
      if ((rec.Attr & dos::faDirectory) && rec.Name != ".")
        Add(DirEntry{rec.Attr, rec.Time, rec.Size, rec.Name});
      err = dos::FindNext(rec);
    }
  }
  {
    dos::SearchRec rec;
    uint16_t err = dos::FindFirst(Dir + FileMask, dos::faAnyFile, rec);
    while (err == dos::kOk && Status == 0) {
      // The any-file search can return folders as well; they are left out here, having been taken
      // by the first search.
      if (!(rec.Attr & dos::faDirectory)) Add(DirEntry{rec.Attr, rec.Time, rec.Size, rec.Name});
      err = dos::FindNext(rec);
    }
  }
  Sort(true);
}

void DirectoryList::ChangeDir(const std::string& path) {
  std::string full = dos::FullPath(path);
  // "/data/" is tested as "/data" and stored with its separator again; "/" becomes empty and is
  // stored as "/".
  if (EndsWithSeparator(full)) full.pop_back();
  // The root (nothing left once its separator is dropped) always exists.
  if (!full.empty() && !dos::DirExists(full)) {
    Status = 7;
    return;
  }
  Dir = full + "/";
  Read();
}

std::string DirectoryList::ErrorText() const {
  if (Status == 7) return "Répertoire non valide."_cp;
  return ItemArray::ErrorText();
}

// Volume labels come first, then folders, then files. Two equal names give 1, which the ascending
// Sort takes as "not before".
int16_t DirectoryList::Compare(int i, int j) const {
  const DirEntry* a = Entry(i);
  const DirEntry* b = Entry(j);
  if (a == nullptr || b == nullptr) return 1;
  const bool la = a->Attr & dos::faVolumeID, lb = b->Attr & dos::faVolumeID;
  if (la || lb) return la ? -1 : 1;
  const bool da = a->Attr & dos::faDirectory, db = b->Attr & dos::faDirectory;
  if (da != db) return da ? -1 : 1;
  // Byte order of the names: capitals before small letters, accented letters last.
  const std::string& x = a->Name;
  const std::string& y = b->Name;
  const size_t n = x.size() < y.size() ? x.size() : y.size();
  // Compared as uint8_t because a signed char would put accented letters, above 127, before "A".
  for (size_t k = 0; k < n; ++k)
    if (x[k] != y[k]) return uint8_t(x[k]) < uint8_t(y[k]) ? -1 : 1;
  return x.size() < y.size() ? -1 : 1;
}
