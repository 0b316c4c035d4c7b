// Growable arrays with a sticky error status: ItemArray of fixed-size records, PointerArray of
// owned pointers, StringList of owned heap strings of at most 255 characters (and LoadLines, the
// reader of text files).
// Indexes are 1-based; an index outside 1..Count() is ignored by every accessor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class ItemArray {
 public:
  ItemArray(uint16_t limit, uint16_t delta, uint16_t itemSize);
  virtual ~ItemArray();
  ItemArray(const ItemArray&) = delete;
  ItemArray& operator=(const ItemArray&) = delete;

  bool OK() const { return Status == 0; }
  uint16_t Count() const { return ItemCount; }
  virtual std::string ErrorText() const;
  void GetItem(void* item, int index) const;
  virtual void PutItem(const void* item, int index);
  void Append(const void* item);
  void Insert(const void* item, int index);
  virtual void Delete(int index);
  virtual void Clear();
  void Grow();
  virtual int16_t Compare(int i, int j) const;
  void Sort(bool ascending);
  // The bytes of position index, or nullptr outside 1..Count().
  const void* At(int index) const;

  // 0 all well, 1 no memory, 2 too many items (3-6 and 8 StringList, 7 DirectoryList). Never
  // reset.
  uint16_t Status = 0;
  uint8_t* Items = nullptr;
  uint16_t ItemSize;
  uint16_t Limit = 0;
  uint16_t Delta;

 protected:
  // The most items one array may hold: one block of at most 65518 bytes of unitSize items.
  ItemArray(uint16_t limit, uint16_t delta, uint16_t itemSize, uint16_t unitSize);
  uint8_t* Slot(int index) const { return Items + size_t(index - 1) * ItemSize; }
  uint16_t ItemCount = 0;
  uint16_t MaxItems;
};

// Items are pointers that the array owns; a descendant frees them in FreeItem. Since a base
// destructor cannot reach a descendant's FreeItem, each descendant clears itself when destroyed.
class PointerArray : public ItemArray {
 public:
  PointerArray(uint16_t limit, uint16_t delta);
  ~PointerArray() override;
  virtual void FreeItem(void*& item);
  void Clear() override;
  void Delete(int index) override;
  void Replace(void* item, int index);
  void* Pointer(int index) const;  // nullptr outside 1..Count()
};

// The largest text file a reader takes: as many whole lines of 255 characters, with their line
// ends, as one list holds. A larger file is far beyond any data or help file: it is refused by
// its size before a byte is read, so that a wrong file never holds the screen still.
constexpr uint32_t kMaxTextFileSize = 16379u * 257u;
// The open file is no larger than kMaxTextFileSize (a size too large to tell is larger); it is
// read from its start afterwards.
bool TextFileSizeFits(uint16_t handle);

class StringList : public PointerArray {
 public:
  StringList(uint16_t limit, uint16_t delta);
  ~StringList() override;
  // Reads a text file, one item a line (empty lines included, lines cut to 255), up to its
  // end or its first `most` lines, whichever comes first: a reader that needs a few lines reads
  // no more. Never nullptr: a failure is in Status (3 the file cannot be opened, 4 a read error,
  // 2 more lines than a list holds, 8 a file larger than kMaxTextFileSize, refused unread).
  static std::unique_ptr<StringList> LoadLines(const std::string& fileName,
                                               uint16_t most = UINT16_MAX);

  void AddString(const std::string& s);
  void InsertString(const std::string& s, int index);
  void ReplaceString(int index, const std::string& s);
  std::string GetString(int index) const;
  void FreeItem(void*& item) override;
  int16_t Compare(int i, int j) const override;
  std::string ErrorText() const override;
};
