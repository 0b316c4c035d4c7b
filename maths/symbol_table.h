// The names a formula may use: constants, variables and the French function names, in 26 lists
// chosen by the first letter of the folded name. Names are code page 437 text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "maths/expr_tree.h"
#include "maths/real.h"

enum SymbolKind : uint8_t {
  skConstant = 1,
  skVariable = 2,
  skFunction = 3,
  skExpression = 5,  // a stored tree, owned by its entry
};

constexpr size_t kSymbolNameLen = 20;

// What an entry holds: Value for constants and variables, Function for functions, Tree for
// stored expressions.
struct SymbolData {
  Real Value;
  RealFunction Function = nullptr;
  std::unique_ptr<ExprNode> Tree;
};

struct SymbolEntry {
  std::string Name;  // folded, at most 20 characters
  std::unique_ptr<SymbolEntry> Next;
  SymbolKind Kind = skConstant;
  SymbolData Data;
};

class SymbolTable {
 public:
  SymbolTable() = default;
  // Frees the entries letter by letter, in list order, stored trees with them.
  ~SymbolTable();
  SymbolTable(const SymbolTable&) = delete;
  SymbolTable& operator=(const SymbolTable&) = delete;

  // One list per letter 'A' to 'Z', in insertion order.
  std::array<std::unique_ptr<SymbolEntry>, 26> Buckets;
};

// Folds one character for reading formulas: lower-case letters to capitals, and the accented
// small letters of French to their plain capital ('é' to 'E', 'ç' to 'C'); 'â', 'ä' and the
// accented capitals stay as they are.
char NormalizeChar(char c);

// Cuts the name to 20 characters and folds it; stores a new entry at the end of its letter list.
// False, with nothing stored, when the first character is not a letter, there is no table, or
// memory is short. Duplicates are stored behind the first and never found.
bool InsertSymbol(std::string_view name, SymbolKind kind, SymbolData data, SymbolTable* table);
void AddConstantSymbol(std::string_view name, Real value, SymbolTable* table);
void AddFunctionSymbol(std::string_view name, RealFunction function, SymbolTable* table);
// The first entry with exactly this name (cut to 20, not folded: pass folded names), or none.
SymbolEntry* FindSymbol(std::string_view name, SymbolTable* table);
// Folds the name; the entry found becomes a variable with the value, in place, whatever it was;
// else a new variable is inserted.
void SetVariable(std::string_view name, Real value, SymbolTable* table);

// PI and the basic French functions (FRAC, ENT, ABS, HASARD, ARRONDI, RAC, CAR, SIN, COS, TAN,
// ARCSIN, ARCCOS, ARCTAN); none when memory is short.
std::unique_ptr<SymbolTable> NewBasicSymbolTable();
// The basic table plus ARGSH, ARGCH, ARGTH, EXP, LN, LOG, SH, CH, TH.
std::unique_ptr<SymbolTable> NewStandardSymbolTable();
