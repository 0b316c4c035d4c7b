/*
 * Builds an expression tree in one left-to-right pass: Sum calls Term, Term calls Power, Power
 * calls Factor, and a bracket or a function argument leads back to Sum. The deeper call binds
 * tighter, which gives the operators their precedence. Failure travels in parse_error, shared by
 * the whole module: once it is set, the loops stop and the levels hand back null. ParseExpression
 * refuses to start while a code is set, whereas EvaluateExpression clears it first.
 */
#include "maths/parser.h"

#include <new>

#include "maths/safe_math.h"
#include "platform/cp437.h"

namespace {

uint8_t parse_error = 0;

constexpr size_t kMaxText = 255;
constexpr size_t kTokenLen = 80;
constexpr char kSquare = static_cast<char>(253);  // '²' in code page 437

// Keeps the first code, so failures met while the calls unwind do not hide the cause.
void Fail(uint8_t code) {
  if (parse_error == 0) parse_error = code;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

using Node = std::unique_ptr<ExprNode>;

// pos_ only moves forward: a method leaves it on the first character it did not consume, for its
// caller to examine. Nodes are held by unique_ptr, so a subtree dropped on an error frees itself.
class Parser {
 public:
  Parser(std::string text, SymbolTable* table) : text_(std::move(text)), table_(table) {}

  // The growing left operand becomes child 1 of each new node, so 5-2-1 is (5-2)-1 = 2. A ')' ends
  // the loop and is left for Factor or Call to consume.
  Node Sum() {
    SkipBlanks();
    Node left = Term();
    SkipBlanks();
    while ((At() == '+' || At() == '-') && parse_error == 0) {
      RealOperation op = At() == '+' ? SafeAdd : SafeSub;
      ++pos_;
      Node right = Term();
      if (right) left = Binary(op, std::move(left), std::move(right));
      SkipBlanks();
    }
    return Result(std::move(left));
  }

 private:
  // The zero past the end matches no operator, letter or digit, so the scanning loops need no
  // bounds check.
  char At() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void SkipBlanks() {
    while (At() == ' ') ++pos_;
  }

  Node Result(Node node) const { return parse_error == 0 ? std::move(node) : nullptr; }

  Node Binary(RealOperation op, Node a, Node b) {
    Node n(new (std::nothrow) BinaryNode(op));
    if (!n) {
      Fail(peNoMemory);
      return nullptr;
    }
    SetChild(*n, 1, std::move(a));
    SetChild(*n, 2, std::move(b));
    return n;
  }

  Node Unary(RealFunction fn, Node a) {
    Node n(new (std::nothrow) UnaryNode(fn));
    if (!n) {
      Fail(peNoMemory);
      return nullptr;
    }
    SetChild(*n, 1, std::move(a));
    return n;
  }

  template <class T, class Arg>
  Node Leaf(Arg arg) {
    Node n(new (std::nothrow) T(arg));
    if (!n) Fail(peNoMemory);
    return n;
  }

  // An operator character that carries on the term; an implicit '*' occupies no position.
  bool TermOperator(char& op) {
    char c = At();
    if (c == '*' || c == '/') {
      op = c;
      ++pos_;
      return true;
    }
    if (c == ')' || c == '+' || c == '-' || c == '\0') return false;
    // In 2X the X stays unread and Power takes it as the right operand. A character that cannot
    // begin a factor also comes this way and fails in Factor with peUnknownWord.
    op = '*';
    return true;
  }

  // An implicit product ranks with * and /, from left to right: with X = 4, 1/2X is (1/2)*4 = 2.
  Node Term() {
    Node left = Power();
    SkipBlanks();
    char op = 0;
    while (parse_error == 0 && TermOperator(op)) {
      Node right = Power();
      if (right) left = Binary(op == '*' ? SafeMul : SafeDiv, std::move(left), std::move(right));
      SkipBlanks();
    }
    return Result(std::move(left));
  }

  // 2^3^2 is (2^3)^2 = 64, and a minus may follow ^ directly since Factor reads the exponent.
  Node Power() {
    Node left = Factor();
    SkipBlanks();
    while (At() == '^' && parse_error == 0) {
      ++pos_;
      SkipBlanks();
      Node right = Factor();
      if (right) left = Binary(SafePower, std::move(left), std::move(right));
      SkipBlanks();
    }
    return Result(std::move(left));
  }

  Node Factor() {
    SkipBlanks();
    char c = At();
    Node node;
    if (c == '\0') {
      Fail(peExpressionExpected);
    } else if (c == '-') {
      ++pos_;
      // The sign covers a whole power: -2^2 is -(2^2).
      Node child = Power();
      if (child) node = Unary(SafeNeg, std::move(child));
    } else if (c == '(') {
      ++pos_;
      node = Sum();
      SkipBlanks();
      if (At() == ')') {
        ++pos_;
      } else {
        node.reset();
        parse_error = peBrackets;  // replaces an error met inside the brackets
      }
    } else if (IsDigit(c)) {
      node = Number();
    } else if (IsLetter(c)) {
      node = Name();
    } else {
      Fail(peUnknownWord);
    }
    if (parse_error == 0) {
      SkipBlanks();
      // The sign squares only the factor just read: in -2² the 2 takes it before the minus
      // applies, giving -4.
      if (At() == kSquare) {
        ++pos_;
        node = Unary(SafeSqr, std::move(node));
      }
    }
    return Result(std::move(node));
  }

  Node Number() {
    size_t start = pos_;
    while (IsDigit(At())) ++pos_;
    if (At() == '.') {
      ++pos_;
      while (IsDigit(At())) ++pos_;
    }
    // An E touching the digits is taken as an exponent: 2E3 is 2000, while a bare 2E fails with
    // peBadNumber.
    if (At() == 'E') {
      ++pos_;
      if (At() == '+' || At() == '-') ++pos_;
      while (IsDigit(At())) ++pos_;
    }
    std::string_view token(text_.data() + start, pos_ - start);
    Real value;
    if (token.size() > kTokenLen || !Real::Parse(token, value)) {
      Fail(peBadNumber);
      return nullptr;
    }
    return Leaf<ConstantNode>(value);
  }

  Node Name() {
    if (!table_) {
      Fail(peUnknownWord);
      return nullptr;
    }
    size_t start = pos_;
    while (IsLetter(At()) || IsDigit(At())) ++pos_;
    std::string_view name(text_.data() + start, pos_ - start);
    // Digits belong to the name, so X2 is one name and not X times 2. The whole word is consumed,
    // but only its first kSymbolNameLen characters are looked up.
    SymbolEntry* entry = FindSymbol(name.substr(0, kSymbolNameLen), table_);
    if (!entry) {
      Fail(peUnknownWord);
      return nullptr;
    }
    switch (entry->Kind) {
      case skConstant:
        return Leaf<ConstantNode>(entry->Data.Value);
      case skVariable:
        return Leaf<VariableNode>(&entry->Data.Value);
      case skExpression: {
        if (!entry->Data.Tree) break;
        // The clone gives this tree nodes of its own; the stored tree stays with the table.
        Node copy = entry->Data.Tree->Clone();
        if (!copy) Fail(peNoMemory);
        return copy;
      }
      case skFunction:
        return Call(entry->Data.Function);
    }
    Fail(peUnknownWord);
    return nullptr;
  }

  Node Call(RealFunction fn) {
    SkipBlanks();
    if (At() != '(') {
      Fail(peBrackets);
      return nullptr;
    }
    ++pos_;
    Node arg = Sum();
    if (!arg) return nullptr;  // the error inside the argument is kept
    SkipBlanks();
    if (At() != ')') {
      Fail(peBrackets);
      return nullptr;
    }
    ++pos_;
    return Unary(fn, std::move(arg));
  }

  std::string text_;
  size_t pos_ = 0;
  SymbolTable* table_;
};

}  // namespace

uint8_t ParseError() {
  return parse_error;
}

void ResetParseError() {
  parse_error = 0;
}

std::string GetParseErrorText() {
  std::string text;
  switch (parse_error) {
    case peSyntax:
      text = "Erreur de syntaxe."_cp;
      break;
    case peUnknownSymbol:
      text = "Symbole inconnu."_cp;
      break;
    case peDuplicate:
      text = "Identificateur déjà utilisé."_cp;
      break;
    case peExpressionExpected:
      text = "Expression attendue."_cp;
      break;
    case peNoMemory:
      text = "Mémoire insuffisante."_cp;
      break;
    case peBrackets:
      text = "Erreur de parenthèses."_cp;
      break;
    case peUnknownWord:
      text = "Mot inconnu."_cp;
      break;
    case peBadNumber:
      text = "Nombre mal écrit."_cp;
      break;
    default:
      break;
  }
  parse_error = 0;
  return text;
}

std::unique_ptr<ExprNode> ParseExpression(std::string_view text, SymbolTable* table) {
  if (parse_error != 0) return nullptr;
  std::string folded(text.substr(0, kMaxText));
  for (char& c : folded) c = NormalizeChar(c);
  Parser parser(std::move(folded), table);
  Node tree = parser.Sum();
  return parse_error == 0 ? std::move(tree) : nullptr;
}

Real EvaluateExpression(std::string_view text, bool& failed) {
  parse_error = 0;
  std::unique_ptr<SymbolTable> table = NewStandardSymbolTable();
  std::unique_ptr<ExprNode> tree = ParseExpression(text, table.get());
  if (parse_error != 0) {
    failed = true;
    return Real();
  }
  // A zero code guarantees a tree here, since each path that yields none sets a code.
  Real value = tree->Evaluate();
  failed = MathErrorOccurred();
  return value;
}
