/*
 * Keeps one program-wide edition number, 1 until a valid SetEdition changes it.
 */
#include "ui/edition.h"

namespace {
int edition = 1;
}

void SetEdition(int e) {
  if (e == 1 || e == 2) edition = e;
}

int Edition() {
  return edition;
}
