/*
 * Evaluates and copies expression trees in which each node owns its children. Evaluation goes
 * depth first, handing the children's results to the node's function pointer unless a math error
 * is pending.
 */
#include "maths/expr_tree.h"

#include <new>

#include "maths/safe_math.h"

ExprNode::ExprNode(uint8_t arity) : Arity(arity > 2 ? 2 : arity) {}

ExprNode* ExprNode::Child(int i) const {
  if (i < 1 || i > Arity) return nullptr;
  return Children[i - 1].get();
}

bool ExprNode::CloneChildrenInto(ExprNode& copy) const {
  for (int i = 0; i < Arity; ++i) {
    // A child that was never set stays unset in the copy and is no failure.
    if (!Children[i]) continue;
    copy.Children[i] = Children[i]->Clone();
    if (!copy.Children[i]) return false;
  }
  return true;
}

void SetChild(ExprNode& node, int i, std::unique_ptr<ExprNode> child) {
  if (i < 1 || i > node.Arity) return;
  node.Children[i - 1] = std::move(child);
}

namespace {

Real EvalChild(const ExprNode* node) {
  // A missing operand counts as a default Real.
  return node ? node->Evaluate() : Real();
}

}  // namespace

std::unique_ptr<ExprNode> ConstantNode::Clone() const {
  return std::unique_ptr<ExprNode>(new (std::nothrow) ConstantNode(Value));
}

std::unique_ptr<ExprNode> VariableNode::Clone() const {
  // The copy reads the same variable, not a snapshot of its value.
  return std::unique_ptr<ExprNode>(new (std::nothrow) VariableNode(ValueRef));
}

Real UnaryNode::Evaluate() const {
  Real a = EvalChild(Child(1));
  if (PendingMathError() != 0) return Real();
  return Function(a);
}

std::unique_ptr<ExprNode> UnaryNode::Clone() const {
  std::unique_ptr<ExprNode> copy(new (std::nothrow) UnaryNode(Function));
  // Dropping the copy also destroys the children already cloned into it.
  if (copy && !CloneChildrenInto(*copy)) copy.reset();
  return copy;
}

Real BinaryNode::Evaluate() const {
  Real a = EvalChild(Child(1));
  // An error on the left skips the right operand altogether.
  if (PendingMathError() != 0) return Real();
  Real b = EvalChild(Child(2));
  if (PendingMathError() != 0) return Real();
  return Operation(a, b);
}

std::unique_ptr<ExprNode> BinaryNode::Clone() const {
  std::unique_ptr<ExprNode> copy(new (std::nothrow) BinaryNode(Operation));
  if (copy && !CloneChildrenInto(*copy)) copy.reset();
  return copy;
}
