/*
 * Keeps the constants, functions and variables of formulas in linked lists, one for each first
 * letter. Names are cut and folded when stored; SetVariable also folds before it searches, while
 * FindSymbol compares the name as given. Insertion appends and the search starts at the front, so
 * the oldest entry of a name wins. The standard table is the basic one with more functions added.
 */
#include "maths/symbol_table.h"

#include <new>

#include "maths/safe_math.h"

SymbolTable::~SymbolTable() {
  // Unlinked one by one so that a long list never recurses through its Next pointers.
  for (auto& head : Buckets) {
    while (head) head = std::move(head->Next);
  }
}

char NormalizeChar(char c) {
  // The cast matters where char is signed: byte 130 would be negative there and match no case.
  switch (static_cast<unsigned char>(c)) {
    case 133:
      return 'A';  // à
    case 130:
    case 138:
    case 136:
    case 137:
      return 'E';  // é è ê ë
    case 140:
    case 139:
      return 'I';  // î ï
    case 147:
    case 148:
      return 'O';  // ô ö
    case 151:
    case 150:
    case 129:
      return 'U';  // ù û ü
    case 135:
      return 'C';  // ç
    default:
      return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
}

namespace {

// Expects a folded name: "PI" gives 15, while "pi", a digit or an empty name gives -1, which
// callers treat as no list.
int Bucket(std::string_view name) {
  if (name.empty() || name[0] < 'A' || name[0] > 'Z') return -1;
  return name[0] - 'A';
}

std::string Folded(std::string_view name) {
  std::string out(name.substr(0, kSymbolNameLen));
  for (char& c : out) c = NormalizeChar(c);
  return out;
}

}  // namespace

bool InsertSymbol(std::string_view name, SymbolKind kind, SymbolData data, SymbolTable* table) {
  if (!table) return false;
  std::string folded = Folded(name);
  int b = Bucket(folded);
  if (b < 0) return false;
  std::unique_ptr<SymbolEntry> entry(new (std::nothrow) SymbolEntry);
  if (!entry) return false;
  entry->Name = std::move(folded);
  entry->Kind = kind;
  entry->Data = std::move(data);
  // slot points at the link itself, first the list head and then each Next, so an empty list and a
  // filled one are extended by the same assignment.
  std::unique_ptr<SymbolEntry>* slot = &table->Buckets[b];
  while (*slot) slot = &(*slot)->Next;
  *slot = std::move(entry);
  return true;
}

void AddConstantSymbol(std::string_view name, Real value, SymbolTable* table) {
  SymbolData data;
  data.Value = value;
  InsertSymbol(name, skConstant, std::move(data), table);
}

void AddFunctionSymbol(std::string_view name, RealFunction function, SymbolTable* table) {
  SymbolData data;
  data.Function = function;
  InsertSymbol(name, skFunction, std::move(data), table);
}

SymbolEntry* FindSymbol(std::string_view name, SymbolTable* table) {
  if (!table) return nullptr;
  // Stored names were cut to this length, so a longer name could not match without the same cut.
  name = name.substr(0, kSymbolNameLen);
  int b = Bucket(name);
  if (b < 0) return nullptr;
  for (SymbolEntry* e = table->Buckets[b].get(); e; e = e->Next.get()) {
    if (e->Name == name) return e;
  }
  return nullptr;
}

// Reuses the entry found, so SetVariable("pi", 3) turns the constant PI into a variable at its old
// place. A second entry would stay hidden behind the first. The old function and tree are cleared
// so that nothing of the former kind remains.
void SetVariable(std::string_view name, Real value, SymbolTable* table) {
  std::string folded = Folded(name);
  if (SymbolEntry* e = FindSymbol(folded, table)) {
    e->Kind = skVariable;
    e->Data.Value = value;
    e->Data.Function = nullptr;
    e->Data.Tree.reset();
    return;
  }
  SymbolData data;
  data.Value = value;
  InsertSymbol(folded, skVariable, std::move(data), table);
}

namespace {

void AddBasic(SymbolTable* t) {
  AddConstantSymbol("PI", RealPi(), t);
  AddFunctionSymbol("FRAC", SafeFrac, t);
  AddFunctionSymbol("ENT", SafeEnt, t);
  AddFunctionSymbol("ABS", SafeAbs, t);
  AddFunctionSymbol("HASARD", SafeRandom, t);
  AddFunctionSymbol("ARRONDI", SafeRound, t);
  AddFunctionSymbol("RAC", SafeSqrt, t);
  AddFunctionSymbol("CAR", SafeSqr, t);
  AddFunctionSymbol("SIN", SafeSin, t);
  AddFunctionSymbol("COS", SafeCos, t);
  AddFunctionSymbol("TAN", SafeTan, t);
  AddFunctionSymbol("ARCSIN", SafeArcSin, t);
  AddFunctionSymbol("ARCCOS", SafeArcCos, t);
  AddFunctionSymbol("ARCTAN", SafeArcTan, t);
}

}  // namespace

std::unique_ptr<SymbolTable> NewBasicSymbolTable() {
  std::unique_ptr<SymbolTable> t(new (std::nothrow) SymbolTable);
  if (t) AddBasic(t.get());
  return t;
}

std::unique_ptr<SymbolTable> NewStandardSymbolTable() {
  std::unique_ptr<SymbolTable> t = NewBasicSymbolTable();
  // Without a basic table there is nothing to extend, and the null pointer goes back to the
  // caller.
  if (!t) return t;
  AddFunctionSymbol("ARGSH", SafeArgSh, t.get());
  AddFunctionSymbol("ARGCH", SafeArgCh, t.get());
  AddFunctionSymbol("ARGTH", SafeArgTh, t.get());
  AddFunctionSymbol("EXP", SafeExp, t.get());
  AddFunctionSymbol("LN", SafeLn, t.get());
  AddFunctionSymbol("LOG", SafeLog, t.get());
  AddFunctionSymbol("SH", SafeSh, t.get());
  AddFunctionSymbol("CH", SafeCh, t.get());
  AddFunctionSymbol("TH", SafeTh, t.get());
  return t;
}
