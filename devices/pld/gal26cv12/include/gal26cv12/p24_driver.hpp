#pragma once
// The PALCE24V10 driver (AMD type 2): a 3-bit mode field, a shift clock, serial data
// (which also takes Vop for the ID read), a pulse line and Vop on pin 11. Rows take 80
// bits, the last product term first, after a 6-bit address sent most significant bit
// first; a read gives eight 10-bit output words, word i showing term 8j + i of each
// group j on output j.

#include "gal26cv12/driver.hpp"

namespace gal26cv12 {

inline constexpr int kP24UesRow = 48, kP24PtdRow = 49, kP24SecurityRow = 59, kP24ArchRow = 60;
inline constexpr int kP24Id = 0x380;

class P24Driver final : public Driver {
 public:
  using Driver::Driver;

  // 1 (refused, powered down) or 3, the part powered with Vop on pin 11.
  int idcheck();
  int progop() override;
  int readop() override;
  int secureop() override;
  int eraseop() override;

  int id = 0;  // of the last check

 private:
  void mode(int m);
  void clock();
  void shift_bit(bool one);
  void shift(const std::vector<bool>& bits);
  void address(int row);
  void pulse(int ms);
  void vop11_on();
  void vop11_off();
  void power_off();
  int read_word();
  // Address mode and row, data mode: the first step of every row.
  void open_row(int row);
  // The row's bits shifted, program mode and one pulse.
  void program_row(int row, const std::vector<bool>& bits);
  // Eight words after the select pattern (or zeros for an architecture row) in read mode.
  std::array<int, 8> read_row(int row, bool arch);
  void vop_after_check();
};

}  // namespace gal26cv12
