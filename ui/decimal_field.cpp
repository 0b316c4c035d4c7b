/*
 * Judges each key alone, without looking at the text already entered.
 */
#include "ui/decimal_field.h"

bool DecimalField::ValidChar(uint16_t& key) {
  return (key >= '0' && key <= '9') || key == ',' || key == '.';
}
