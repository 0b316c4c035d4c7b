/*
 * Picks the pairs with Random and leaves the exchange to the caller's swap; nothing is swapped
 * when n is below 2.
 */
#include "shell/shuffle.h"

#include "shell/random.h"

void CyclicShuffle(int n, const SwapItems& swap) {
  for (int i = 1; i <= n - 1; ++i) swap(i, i + 1 + Random(n - i));
}

void UniformShuffle(int n, const SwapItems& swap) {
  for (int i = 1; i <= n - 1; ++i) {
    // j may equal i, which leaves the item in place.
    int j = i + Random(n - i + 1);
    if (j != i) swap(i, j);
  }
}

void UniformShuffleBackward(int n, const SwapItems& swap) {
  for (int i = n; i >= 2; --i) {
    int j = 1 + Random(i);
    if (j != i) swap(i, j);
  }
}
