// The small window that asks the pupil for the monthly gross salary and the job of his pay
// slip. Its data record is the salary (7 characters) then the job (15), each a length byte
// and its characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/window.h"

class SalaryDialog : public Window {
 public:
  SalaryDialog(int x, int y, int w, int h);

  void Draw() override;
};

// The salary and the job one after the other, as the dialog reads and writes them.
struct SalaryRecord {
  std::array<uint8_t, 8> Salary{};  // length byte, 7 characters
  std::array<uint8_t, 21> Job{};    // length byte, 20 characters (the dialog lets 15 be typed)

  void Set(const std::string& salary, const std::string& job);
  std::string SalaryText() const;
  std::string JobText() const;
};
