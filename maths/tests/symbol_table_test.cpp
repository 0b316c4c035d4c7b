/*
 * Checks the symbol table and the expression tree, which meet where a tree node reads a variable
 * straight out of a table entry. Names are folded to capitals when stored but not when looked up,
 * and lists hang from the first letter in insertion order. Each test builds its own table or tree.
 * The math error state is shared, so the tree tests call MathErrorOccurred before evaluating: with
 * an error pending, nodes would yield 0 instead of their result.
 */
#include "maths/symbol_table.h"

#include <gtest/gtest.h>

#include <string>

#include "maths/safe_math.h"
#include "platform/cp437.h"

namespace {

TEST(NormalizeChar, FoldsFrenchLetters) {
  struct Case {
    const char* in;
    char out;
  } cases[] = {
      {"a", 'A'}, {"à", 'A'}, {"e", 'E'}, {"é", 'E'},    {"è", 'E'}, {"ê", 'E'},
      {"ë", 'E'}, {"i", 'I'}, {"î", 'I'}, {"ï", 'I'},    {"o", 'O'}, {"ô", 'O'},
      {"ö", 'O'}, {"u", 'U'}, {"ù", 'U'}, {"û", 'U'},    {"ü", 'U'}, {"ç", 'C'},
      {"z", 'Z'}, {"Z", 'Z'}, {"7", '7'}, {"²", '\xFD'}, {" ", ' '},
  };
  for (const auto& c : cases) {
    // The literals are UTF-8, where 'é' takes two bytes, while NormalizeChar works on one code
    // page 437 byte. The size check makes sure in[0] is the whole character.
    std::string in = cp437::FromUtf8(c.in);
    ASSERT_EQ(in.size(), 1u) << c.in;
    EXPECT_EQ(NormalizeChar(in[0]), c.out) << c.in;
  }
  // 'â', 'ä' and the accented capitals stay as they are.
  for (const char* same : {"â", "ä", "É", "Ç"}) {
    std::string in = cp437::FromUtf8(same);
    EXPECT_EQ(NormalizeChar(in[0]), in[0]) << same;
  }
}

TEST(SymbolTable, InsertFoldsFindDoesNot) {
  SymbolTable table;
  AddConstantSymbol("pi", 3, &table);
  EXPECT_EQ(FindSymbol("pi", &table), nullptr);
  ASSERT_NE(FindSymbol("PI", &table), nullptr);
  EXPECT_EQ(FindSymbol("PI", &table)->Name, "PI");
  // A prefix of a stored name and a longer name both miss: only the whole name matches.
  EXPECT_EQ(FindSymbol("P", &table), nullptr);
  EXPECT_EQ(FindSymbol("PIE", &table), nullptr);
  // Accented names are stored folded.
  AddConstantSymbol("été"_cp, 1, &table);
  EXPECT_NE(FindSymbol("ETE", &table), nullptr);
}

TEST(SymbolTable, RefusesNamesNotStartingWithALetter) {
  SymbolTable table;
  EXPECT_FALSE(InsertSymbol("2X", skVariable, {}, &table));
  EXPECT_FALSE(InsertSymbol("", skVariable, {}, &table));
  EXPECT_FALSE(InsertSymbol("_A", skVariable, {}, &table));
  // 'â' is not folded to 'A', so it does not count as a letter here, unlike 'à'.
  EXPECT_FALSE(InsertSymbol("â"_cp, skVariable, {}, &table));
  EXPECT_FALSE(InsertSymbol("A", skVariable, {}, nullptr));
  EXPECT_EQ(FindSymbol("2X", &table), nullptr);
  EXPECT_EQ(FindSymbol("", &table), nullptr);
  EXPECT_EQ(FindSymbol("A", nullptr), nullptr);
  // A refused insertion must leave nothing behind, so all the letter lists are still empty.
  for (const auto& b : table.Buckets) EXPECT_EQ(b, nullptr);
}

TEST(SymbolTable, NamesAreCutToTwentyCharacters) {
  SymbolTable table;
  AddConstantSymbol("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 5, &table);
  SymbolEntry* e = FindSymbol("ABCDEFGHIJKLMNOPQRST", &table);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Name.size(), 20u);
  // The name asked for is cut as well: these 22 characters shrink to the 20 that end in 'T' and
  // reach the same entry.
  EXPECT_EQ(FindSymbol("ABCDEFGHIJKLMNOPQRSTXX", &table), e);
}

TEST(SymbolTable, DuplicatesAreStoredBehindAndNeverFound) {
  SymbolTable table;
  AddConstantSymbol("K", 1, &table);
  AddConstantSymbol("KM", 3, &table);
  AddConstantSymbol("K", 2, &table);
  // The search stops at the first match, so the later K with value 2 stays hidden behind the first
  // one.
  EXPECT_EQ(FindSymbol("K", &table)->Data.Value, 1);
  // Insertion order within the letter list.
  const SymbolEntry* e = table.Buckets['K' - 'A'].get();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Name, "K");
  ASSERT_NE(e->Next, nullptr);
  EXPECT_EQ(e->Next->Name, "KM");
  ASSERT_NE(e->Next->Next, nullptr);
  EXPECT_EQ(e->Next->Next->Data.Value, 2);
}

TEST(SymbolTable, SetVariableUpdatesInPlace) {
  auto table = NewBasicSymbolTable();
  ASSERT_NE(table, nullptr);
  SetVariable("x", 1, table.get());
  SymbolEntry* x = FindSymbol("X", table.get());
  ASSERT_NE(x, nullptr);
  // The node keeps the address of the value inside the entry. Setting the variable again must
  // therefore write into that same entry; replacing it would leave the node pointing at freed
  // memory.
  VariableNode node(&x->Data.Value);
  SetVariable("X", 7, table.get());
  EXPECT_EQ(FindSymbol("X", table.get()), x);
  // No second X was appended behind the first.
  EXPECT_EQ(x->Next, nullptr);
  EXPECT_EQ(node.Evaluate(), 7);
  // A function entry becomes a variable.
  SetVariable("sin", 4, table.get());
  SymbolEntry* sin = FindSymbol("SIN", table.get());
  // The kind has to change along with the value, since the entry held a function pointer before
  // and now holds a number.
  EXPECT_EQ(sin->Kind, skVariable);
  EXPECT_EQ(sin->Data.Value, 4);
}

TEST(SymbolTable, PredefinedTables) {
  const char* basic[] = {"FRAC", "ENT", "ABS", "HASARD", "ARRONDI", "RAC",   "CAR",
                         "SIN",  "COS", "TAN", "ARCSIN", "ARCCOS",  "ARCTAN"};
  const char* standard[] = {"ARGSH", "ARGCH", "ARGTH", "EXP", "LN", "LOG", "SH", "CH", "TH"};
  auto b = NewBasicSymbolTable();
  auto s = NewStandardSymbolTable();
  ASSERT_TRUE(b && s);
  // The standard table contains the basic names too, so both tables go through the same checks.
  for (auto* t : {b.get(), s.get()}) {
    SymbolEntry* pi = FindSymbol("PI", t);
    ASSERT_NE(pi, nullptr);
    EXPECT_EQ(pi->Kind, skConstant);
    EXPECT_EQ(pi->Data.Value, RealPi());
    for (const char* name : basic) {
      SymbolEntry* e = FindSymbol(name, t);
      ASSERT_NE(e, nullptr) << name;
      EXPECT_EQ(e->Kind, skFunction) << name;
    }
  }
  for (const char* name : standard) {
    EXPECT_EQ(FindSymbol(name, b.get()), nullptr) << name;
    ASSERT_NE(FindSymbol(name, s.get()), nullptr) << name;
  }
  // Calling through the stored pointers shows that names are tied to the right functions: the
  // square root of 16 is 4 and the logarithm of 1 is 0.
  EXPECT_EQ(FindSymbol("RAC", s.get())->Data.Function(16), 4);
  EXPECT_EQ(FindSymbol("LN", s.get())->Data.Function(1), 0);
}

// The table owns stored trees; destroying a table with many entries in one list is flat.
TEST(SymbolTable, OwnsStoredTrees) {
  auto table = std::make_unique<SymbolTable>();
  SymbolData data;
  data.Tree = std::make_unique<ConstantNode>(5);
  // A tree has a single owner, so the data must be moved in; the table frees it from then on.
  EXPECT_TRUE(InsertSymbol("F", skExpression, std::move(data), table.get()));
  // A long list, linked by hand (appending walks the list): freeing it must not recurse.
  auto& head = table->Buckets['Q' - 'A'];
  for (int i = 0; i < 300000; ++i) {
    auto e = std::make_unique<SymbolEntry>();
    e->Name = "Q";
    // The old head must move into Next before the new entry takes its place, or the rest of the
    // list would be freed.
    e->Next = std::move(head);
    head = std::move(e);
  }
  table.reset();  // the sanitizers catch a leak or a deep recursion here
}

TEST(ExprTree, EvaluateAndClone) {
  MathErrorOccurred();
  // (3 - 1) * RAC(x)
  Real x = 16;
  auto sub = std::make_unique<BinaryNode>(SafeSub);
  // Children are numbered from 1, not 0.
  SetChild(*sub, 1, std::make_unique<ConstantNode>(3));
  SetChild(*sub, 2, std::make_unique<ConstantNode>(1));
  auto root = std::make_unique<BinaryNode>(SafeMul);
  SetChild(*root, 1, std::move(sub));
  auto sqrt = std::make_unique<UnaryNode>(SafeSqrt);
  SetChild(*sqrt, 1, std::make_unique<VariableNode>(&x));
  SetChild(*root, 2, std::move(sqrt));
  EXPECT_EQ(root->Arity, 2);
  // (3 - 1) * RAC(16) = 2 * 4 = 8.
  EXPECT_EQ(root->Evaluate(), 8);

  auto copy = root->Clone();
  ASSERT_NE(copy, nullptr);
  x = 25;  // the copy reads the same variable
  // RAC(25) is 5, so the product is now 10.
  EXPECT_EQ(copy->Evaluate(), 10);
  root.reset();
  // The original is gone, so this works only if the copy owns nodes of its own.
  EXPECT_EQ(copy->Evaluate(), 10);

  // Replacing a child destroys the old one; an index out of range changes nothing.
  SetChild(*copy, 1, std::make_unique<ConstantNode>(1));
  SetChild(*copy, 3, std::make_unique<ConstantNode>(100));
  SetChild(*copy, 0, std::make_unique<ConstantNode>(100));
  // 1 * RAC(25) = 5: child 1 was replaced, and the values for children 3 and 0 were dropped.
  EXPECT_EQ(copy->Evaluate(), 5);
  EXPECT_EQ(copy->Child(3), nullptr);
}

TEST(ExprTree, FirstMathErrorStopsTheRest) {
  MathErrorOccurred();
  int calls = 0;
  // The operation is a lambda without captures, so it reaches the local count through a static
  // pointer, valid only while this test runs.
  static int* counter;
  counter = &calls;
  RealOperation counting = [](Real a, Real b) {
    ++*counter;
    return SafeAdd(a, b);
  };
  // (1/0) + 5, then + 1 : the later nodes yield 0 and never call their operation.
  auto div = std::make_unique<BinaryNode>(SafeDiv);
  SetChild(*div, 1, std::make_unique<ConstantNode>(1));
  SetChild(*div, 2, std::make_unique<ConstantNode>(0));
  auto add = std::make_unique<BinaryNode>(counting);
  SetChild(*add, 1, std::move(div));
  SetChild(*add, 2, std::make_unique<ConstantNode>(5));
  auto top = std::make_unique<UnaryNode>(SafeSqr);
  SetChild(*top, 1, std::move(add));
  // The division fails first, so the addition is skipped and the square on top yields 0 as well.
  EXPECT_EQ(top->Evaluate(), 0);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(MathErrorOccurred());
  // The error code can still be read after MathErrorOccurred has reported it.
  EXPECT_EQ(LastMathError(), kMathDivisionByZero);
}

}  // namespace
