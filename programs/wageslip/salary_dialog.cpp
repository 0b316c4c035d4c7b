/*
 * Asks for salary and job in a small window and packs the two texts into the byte record that
 * carries them. SalaryRecord turns strings into length-prefixed fields and back through Put and
 * Get, and its layout has to follow the order in which SalaryDialog inserts its two inputs.
 */
#include "programs/wageslip/salary_dialog.h"

#include <algorithm>
#include <cstring>

#include "platform/graph/graph.h"
#include "programs/wageslip/pay_amount_field.h"
#include "ui/button.h"
#include "ui/input_line.h"
#include "ui/key_codes.h"

static_assert(sizeof(SalaryRecord) == 29, "the salary and the job lie one after the other");

namespace {

// Cuts the text to N - 1 characters and zeroes the rest, so nothing of a longer earlier text
// remains: "123456789" in Salary becomes length 7 and "1234567".
template <size_t N>
void Put(std::array<uint8_t, N>& field, const std::string& text) {
  field.fill(0);
  const size_t n = std::min(text.size(), N - 1);
  field[0] = uint8_t(n);
  std::memcpy(field.data() + 1, text.data(), n);
}

// The length byte is capped at N - 1, so a value of 12 in Salary still reads 7 characters and
// stays inside the array.
template <size_t N>
std::string Get(const std::array<uint8_t, N>& field) {
  return std::string(reinterpret_cast<const char*>(field.data() + 1),
                     std::min<size_t>(field[0], N - 1));
}

}  // namespace

void SalaryRecord::Set(const std::string& salary, const std::string& job) {
  Put(Salary, salary);
  Put(Job, job);
}

std::string SalaryRecord::SalaryText() const {
  return Get(Salary);
}

std::string SalaryRecord::JobText() const {
  return Get(Job);
}

SalaryDialog::SalaryDialog(int x, int y, int w, int h) : Window(x, y, w, h, "") {
  auto* salary = new PayAmountField(8, 16, 7);
  Insert(salary);
  Insert(new InputLine(8, 52, 15));
  Insert(new TextButton(90, 16, cmOK, "ok", kb::Enter));
  salary->Select();
}

void SalaryDialog::Draw() {
  Window::Draw();
  BeginPaint();
  SetFillStyle(SolidFill, 9);
  // Covers all that Window::Draw painted, so the frame and labels must follow.
  Bar(0, 0, Width - 1, Height - 1);
  SetColor(0);
  Rectangle(0, 0, Width - 1, Height - 1);
  SetColor(15);
  OutTextXY(12, 5, "Votre Salaire!");
  OutTextXY(12, 41, "Votre Emploi!");
  EndPaint();
}
