/*
 * Items live in one heap block of fixed-size slots, and when it is full Grow moves them to a block
 * Delta slots larger. Append and Insert return nothing: a failure shows in Status, after which
 * both refuse to work, so callers test OK() or compare Count() before and after. PointerArray
 * stores pointers in those slots and passes them to the virtual FreeItem before they are dropped,
 * which is how StringList releases its strings. Sort sees the contents solely through the virtual
 * Compare, which takes positions rather than values. LoadLines feeds a text file through AddString
 * into a new list.
 */
#include "foundation/collections.h"

#include <cstdio>
#include <cstring>

#include "foundation/heap.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"

namespace {

constexpr size_t kLargestBlock = 65518;

}  // namespace

ItemArray::ItemArray(uint16_t limit, uint16_t delta, uint16_t itemSize)
    : ItemArray(limit, delta, itemSize, itemSize) {}

// unitSize serves the item limit alone, while memory is reckoned with itemSize. With 8-byte
// pointers counted as 4, 16379 items are allowed and really take 131032 bytes, hence the size_t
// products.
ItemArray::ItemArray(uint16_t limit, uint16_t delta, uint16_t itemSize, uint16_t unitSize)
    : ItemSize(itemSize),
      Delta(delta),
      MaxItems(uint16_t(kLargestBlock / (unitSize ? unitSize : 1))) {
  if (limit == 0 || itemSize == 0) return;  // nothing to hold yet: the first Append grows
  if (limit > MaxItems) {                   // more than the largest block could ever hold
    Status = 1;
    return;
  }
  Items = static_cast<uint8_t*>(AllocMem(size_t(limit) * itemSize));
  if (Items == nullptr)
    Status = 1;
  else
    Limit = limit;
}

// Limit must match the block's real size at all times, because the size is handed back with the
// block. A failed allocation leaves Limit at 0.
ItemArray::~ItemArray() {
  FreeMemSafe(Items, size_t(Limit) * ItemSize);
}

std::string ItemArray::ErrorText() const {
  switch (Status) {
    case 1:
      return "Mémoire insuffisante pour cette opération."_cp;
    case 2:
      return "Trop d'éléments dans le tableau."_cp;
    default:
      return std::string();
  }
}

const void* ItemArray::At(int index) const {
  if (index < 1 || index > ItemCount) return nullptr;
  return Slot(index);
}

void ItemArray::GetItem(void* item, int index) const {
  if (index < 1 || index > ItemCount) return;
  std::memcpy(item, Slot(index), ItemSize);
}

// Copies bytes and releases nothing, so for owned pointers Replace has to free the old item first.
void ItemArray::PutItem(const void* item, int index) {
  if (index < 1 || index > ItemCount) return;
  std::memcpy(Slot(index), item, ItemSize);
}

// item must not point into this array's own block: Grow frees that block before the copy is made.
void ItemArray::Append(const void* item) {
  if (Status != 0) return;
  if (ItemCount == Limit) Grow();
  if (Status != 0 || ItemCount == Limit) return;
  ++ItemCount;
  std::memcpy(Slot(ItemCount), item, ItemSize);
}

void ItemArray::Insert(const void* item, int index) {
  if (index == ItemCount + 1) {
    Append(item);
    return;
  }
  if (index < 1 || index > ItemCount || Status != 0) return;
  if (ItemCount == Limit) Grow();
  if (Status != 0 || ItemCount == Limit) return;
  // Opens a gap by moving the tail up one slot. With 5 items and index 2, 5 - 2 + 1 = 4 items go
  // from slots 2..5 to 3..6; the test above made sure that slot 6 exists.
  std::memmove(Slot(index + 1), Slot(index), size_t(ItemCount - index + 1) * ItemSize);
  std::memcpy(Slot(index), item, ItemSize);
  ++ItemCount;
}

void ItemArray::Delete(int index) {
  if (index < 1 || index > ItemCount) return;
  std::memmove(Slot(index), Slot(index + 1), size_t(ItemCount - index) * ItemSize);
  // The vacated last slot is zeroed so that no second copy of a moved pointer stays behind.
  std::memset(Slot(ItemCount), 0, ItemSize);
  --ItemCount;
}

// The block, Limit and Status are kept: a cleared array reuses its memory, but an earlier error
// still stands.
void ItemArray::Clear() {
  if (Items != nullptr) std::memset(Items, 0, size_t(Limit) * ItemSize);
  ItemCount = 0;
}

void ItemArray::Grow() {
  // Summed in 32 bits, since two 16-bit values could wrap round and pass the limit test.
  const uint32_t wanted = uint32_t(Limit) + Delta;
  // A delta of 0 could never make room: that array is full for good.
  if (wanted > MaxItems || Delta == 0) {
    Status = 2;
    return;
  }
  // The new block is obtained before the old one is given up, so a failure leaves the present
  // items intact.
  auto* block = static_cast<uint8_t*>(AllocMem(size_t(wanted) * ItemSize));
  if (block == nullptr) {
    Status = 1;
    return;
  }
  if (Items != nullptr) std::memcpy(block, Items, size_t(Limit) * ItemSize);
  FreeMemSafe(Items, size_t(Limit) * ItemSize);
  Items = block;
  Limit = uint16_t(wanted);
}

// Calling every pair equal does not preserve the order under Sort: A B C comes out as B A C,
// because the middle item is moved to the front as pivot.
int16_t ItemArray::Compare(int, int) const {
  return 0;
}

// Equal items may change their relative order. When the spare record cannot be allocated the array
// stays unsorted and Status is not touched.
void ItemArray::Sort(bool ascending) {
  if (ItemCount < 2) return;
  auto* spare = static_cast<uint8_t*>(AllocMem(ItemSize));
  if (spare == nullptr) return;
  auto swap = [&](int a, int b) {
    if (a == b) return;
    std::memcpy(spare, Slot(a), ItemSize);
    std::memcpy(Slot(a), Slot(b), ItemSize);
    std::memcpy(Slot(b), spare, ItemSize);
  };
  auto before = [&](int i, int pivot) {
    const int16_t c = Compare(i, pivot);
    return ascending ? c < 0 : c > 0;
  };
  // Quicksort on explicit bounds; the smaller side first keeps the stack of pending ranges short.
  struct Range {
    int lo, hi;
  };
  // The side worked on next is at most half of its range, so even 65535 items leave no more than
  // 16 ranges waiting.
  Range stack[64];
  int top = 0;
  stack[top++] = {1, ItemCount};
  while (top > 0) {
    Range r = stack[--top];
    while (r.lo < r.hi) {
      // The middle item becomes the pivot, so sorted input still splits evenly. It is parked in
      // slot lo, where Compare can reach it by index during the whole pass.
      swap((r.lo + r.hi) / 2, r.lo);
      int last = r.lo;
      // Slots lo+1..last hold items that go before the pivot, last+1..i-1 those that do not. For 7
      // 2 5 1 9 the pivot 5 goes first (5 2 7 1 9), the pass gives 5 2 1 7 9 with last = 3, and
      // the final swap gives 1 2 5 7 9.
      for (int i = r.lo + 1; i <= r.hi; ++i)
        if (before(i, r.lo)) swap(++last, i);
      swap(r.lo, last);
      Range left{r.lo, last - 1}, right{last + 1, r.hi};
      if (left.hi - left.lo < right.hi - right.lo) std::swap(left, right);
      stack[top++] = left;  // the larger side waits
      r = right;
    }
  }
  FreeMemSafe(spare, ItemSize);
}

// Pointer items are counted as the 4 bytes they took, so the limits stay those of the files'
// first home (16,379 items at most).
PointerArray::PointerArray(uint16_t limit, uint16_t delta)
    : ItemArray(limit, delta, uint16_t(sizeof(void*)), 4) {}

// After a descendant has cleared itself the count is 0 here, so nothing is freed twice.
PointerArray::~PointerArray() {
  PointerArray::Clear();
}

void PointerArray::FreeItem(void*& item) {
  item = nullptr;
}

void* PointerArray::Pointer(int index) const {
  const void* slot = At(index);
  if (slot == nullptr) return nullptr;
  void* p;
  std::memcpy(&p, slot, sizeof p);
  return p;
}

// FreeItem gets a local copy, so the slots keep stale pointers until ItemArray::Clear zeroes them.
void PointerArray::Clear() {
  for (int i = 1; i <= ItemCount; ++i) {
    void* p = Pointer(i);
    FreeItem(p);
  }
  ItemArray::Clear();
}

void PointerArray::Delete(int index) {
  if (index < 1 || index > ItemCount) return;
  void* p = Pointer(index);
  FreeItem(p);
  ItemArray::Delete(index);
}

// item must not be the pointer already held there, which is freed first. With an index out of
// range item is not taken and still belongs to the caller.
void PointerArray::Replace(void* item, int index) {
  if (index < 1 || index > ItemCount) return;
  void* p = Pointer(index);
  FreeItem(p);
  PutItem(&item, index);
}

StringList::StringList(uint16_t limit, uint16_t delta) : PointerArray(limit, delta) {}

StringList::~StringList() {
  Clear();
}

void StringList::FreeItem(void*& item) {
  DisposeString(static_cast<uint8_t*>(item));
  item = nullptr;
}

void StringList::AddString(const std::string& s) {
  if (Status != 0) return;
  uint8_t* p = NewString(s);
  if (p == nullptr) {
    Status = 1;
    return;
  }
  // The count is the sign that the pointer was taken, and with it the ownership.
  const uint16_t before = ItemCount;
  Append(&p);
  if (ItemCount == before) DisposeString(p);  // not taken: the list would never free it
}

void StringList::InsertString(const std::string& s, int index) {
  if (Status != 0 || index < 1 || index > ItemCount + 1) return;
  uint8_t* p = NewString(s);
  if (p == nullptr) {
    Status = 1;
    return;
  }
  const uint16_t before = ItemCount;
  Insert(&p, index);
  if (ItemCount == before) DisposeString(p);
}

// Needs no free slot, so it works on a full list too. The new string is made before the old one is
// freed: without memory the old text stays.
void StringList::ReplaceString(int index, const std::string& s) {
  if (index < 1 || index > ItemCount) return;
  uint8_t* p = NewString(s);
  if (p == nullptr) {
    Status = 1;
    return;
  }
  Replace(p, index);
}

std::string StringList::GetString(int index) const {
  return HeapStringText(static_cast<const uint8_t*>(Pointer(index)));
}

// Byte 0 is the length and the text follows. The common part is compared as unsigned bytes, then
// the shorter string goes first: "AB" before "ABC".
int16_t StringList::Compare(int i, int j) const {
  const auto* a = static_cast<const uint8_t*>(Pointer(i));
  const auto* b = static_cast<const uint8_t*>(Pointer(j));
  if (a == nullptr || b == nullptr) return 0;
  const int n = a[0] < b[0] ? a[0] : b[0];
  const int c = std::memcmp(a + 1, b + 1, size_t(n));
  if (c != 0) return c < 0 ? -1 : 1;
  if (a[0] == b[0]) return 0;
  return a[0] < b[0] ? -1 : 1;
}

std::string StringList::ErrorText() const {
  switch (Status) {
    case 3:
      return "Ouverture du fichier impossible."_cp;
    case 4:
      return "Erreur en lecture du fichier."_cp;
    case 5:
      return "Erreur en écriture du fichier."_cp;
    case 6:
      return "Erreur à la fermeture du fichier."_cp;
    case 8:
      return "Fichier trop volumineux."_cp;
    default:
      return ItemArray::ErrorText();
  }
}

// A failed seek counts as too large. The limit works out at 16379 * 257 = 4209403 bytes.
bool TextFileSizeFits(uint16_t handle) {
  uint64_t end = 0, start = 0;
  const bool fits = dos::Seek(handle, 0, dos::kFromEnd, end) == dos::kOk && end <= kMaxTextFileSize;
  dos::Seek(handle, 0, dos::kFromStart, start);
  return fits;
}

std::unique_ptr<StringList> StringList::LoadLines(const std::string& fileName, uint16_t most) {
  auto list = std::make_unique<StringList>(100, 100);
  if (!list->OK()) return list;
  dos::Handle h = 0;
  if (dos::Open(fileName, dos::kRead, h) != dos::kOk) {
    list->Status = 3;
    return list;
  }
  if (!TextFileSizeFits(h)) {
    list->Status = 8;
    dos::Close(h);
    return list;
  }
  // Text-file lines: CR LF, a lone LF or a lone CR ends a line; Ctrl-Z ends the file; a last
  // line without an end is a line too.
  std::string line;
  // These outlive each buffer: pending marks a line begun but not ended, cr a CR just seen, so a
  // CR LF pair split between two reads still ends one line.
  bool pending = false, cr = false, end = false;
  auto add = [&] {
    list->AddString(line);
    line.clear();
    pending = false;
  };
  char buf[4096];
  end = most == 0;
  while (!end && list->OK()) {
    uint32_t got = 0;
    if (dos::Read(h, buf, sizeof buf, got) != dos::kOk) {
      list->Status = 4;
      break;
    }
    if (got == 0) break;
    for (uint32_t i = 0; i < got && !end && list->OK(); ++i) {
      const char c = buf[i];
      if (cr) {
        cr = false;
        // This LF belongs to the CR before it; without the skip each CR LF would add an empty
        // line.
        if (c == '\n') continue;
      }
      if (c == '\r' || c == '\n') {
        add();
        cr = c == '\r';
        end = list->Count() >= most;
      } else if (c == 0x1A) {
        end = true;
      } else {
        if (line.size() < 255) line += c;  // the rest of a longer line is skipped
        pending = true;
      }
    }
  }
  // Adds the last line when the file or a Ctrl-Z ended it. After a stop at `most` nothing is
  // pending, and after a read error the partial line is dropped while the whole lines stay.
  if (pending && list->OK()) add();
  dos::Close(h);
  return list;
}
