// The two shuffle rules of the programs, on items numbered 1 to n, drawing with Random.
#pragma once

#include <functional>
#include <utility>
#include <vector>

using SwapItems = std::function<void(int i, int j)>;  // 1-based

// For i = 1 .. n - 1: j := i + 1 + Random(n - i); swap i and j. Every item leaves its place
// and the order is one cycle.
void CyclicShuffle(int n, const SwapItems& swap);
// Every order equally likely. Forward: for i = 1 .. n - 1, j := i + Random(n - i + 1).
void UniformShuffle(int n, const SwapItems& swap);
// Backward: for i = n down to 2, j := 1 + Random(i).
void UniformShuffleBackward(int n, const SwapItems& swap);

template <class T>
void CyclicShuffle(std::vector<T>& items) {
  CyclicShuffle(int(items.size()), [&](int i, int j) { std::swap(items[i - 1], items[j - 1]); });
}
template <class T>
void UniformShuffle(std::vector<T>& items) {
  UniformShuffle(int(items.size()), [&](int i, int j) { std::swap(items[i - 1], items[j - 1]); });
}
template <class T>
void UniformShuffleBackward(std::vector<T>& items) {
  UniformShuffleBackward(int(items.size()),
                         [&](int i, int j) { std::swap(items[i - 1], items[j - 1]); });
}
