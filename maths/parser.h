// The formula parser: a line typed by the pupil (code page 437, any case, accents, implicit
// products such as 2X or 2(3+1), left-grouping ^, the sign ²) becomes an expression tree by
// recursive descent. Errors are a code (ParseError), never a stop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "maths/expr_tree.h"
#include "maths/real.h"
#include "maths/symbol_table.h"

enum : uint8_t {
  peSyntax = 1,              // never raised
  peUnknownSymbol = 2,       // never raised
  peDuplicate = 3,           // never raised
  peExpressionExpected = 4,  // the text ends where a factor is expected
  peNoMemory = 5,            // a node could not be allocated
  peBrackets = 6,            // a missing ')', or a function name without '('
  peUnknownWord = 7,         // a factor cannot begin here, or the name is not in the table
  peBadNumber = 8,           // a number that does not convert
};

// The code of the error met (normally the first one); 0 when none.
uint8_t ParseError();
void ResetParseError();
// The text of ParseError ("Erreur de parenthèses." ...), empty for 0; then ParseError := 0.
std::string GetParseErrorText();

// Folds the text (its first 255 characters) and parses one sum with the table (which may be
// none: then no name is known). None when ParseError is not 0 afterwards, and none at once when
// a code was already set: callers reset it first. The table must outlive the tree.
std::unique_ptr<ExprNode> ParseExpression(std::string_view text, SymbolTable* table);

// Parses with a fresh standard table and evaluates: 0 and failed on a parse error (ParseError
// keeps its code), else the value, with failed when a math error was collected.
Real EvaluateExpression(std::string_view text, bool& failed);
