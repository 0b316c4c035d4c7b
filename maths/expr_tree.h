// Expression trees of the formula evaluator. Every operator and function of a tree is one
// protected operation, so evaluating never stops the program: after the first math error every
// operator node yields 0 and the caller collects the code with MathErrorOccurred.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "maths/real.h"

using RealFunction = Real (*)(Real);
using RealOperation = Real (*)(Real, Real);

class ExprNode {
 public:
  // A node with `arity` children (at most 2), each none until set.
  explicit ExprNode(uint8_t arity);
  virtual ~ExprNode() = default;  // destroys the children that are set
  ExprNode(const ExprNode&) = delete;
  ExprNode& operator=(const ExprNode&) = delete;

  virtual Real Evaluate() const = 0;
  // A deep copy; none when memory is short.
  virtual std::unique_ptr<ExprNode> Clone() const = 0;

  // Child i (1 to Arity), or none.
  ExprNode* Child(int i) const;

  uint8_t Arity;
  // Children 1 and 2 are Children[0] and [1]; no node of the engine has more than two.
  std::array<std::unique_ptr<ExprNode>, 2> Children;

 protected:
  // Clones of the children into `copy`; false when one could not be made.
  bool CloneChildrenInto(ExprNode& copy) const;
};

// Destroys the node's child i when it is set and puts `child` in its place; an index outside
// 1 to Arity destroys `child` and changes nothing.
void SetChild(ExprNode& node, int i, std::unique_ptr<ExprNode> child);

class ConstantNode : public ExprNode {
 public:
  explicit ConstantNode(Real value) : ExprNode(0), Value(value) {}
  Real Evaluate() const override { return Value; }
  std::unique_ptr<ExprNode> Clone() const override;
  Real Value;
};

// Reads the variable at each evaluation: the tree must not outlive the table it was parsed with.
class VariableNode : public ExprNode {
 public:
  explicit VariableNode(const Real* value_ref) : ExprNode(0), ValueRef(value_ref) {}
  Real Evaluate() const override { return *ValueRef; }
  std::unique_ptr<ExprNode> Clone() const override;
  const Real* ValueRef;
};

class UnaryNode : public ExprNode {
 public:
  explicit UnaryNode(RealFunction function) : ExprNode(1), Function(function) {}
  Real Evaluate() const override;
  std::unique_ptr<ExprNode> Clone() const override;
  RealFunction Function;
};

class BinaryNode : public ExprNode {
 public:
  explicit BinaryNode(RealOperation operation) : ExprNode(2), Operation(operation) {}
  Real Evaluate() const override;
  std::unique_ptr<ExprNode> Clone() const override;
  RealOperation Operation;
};
