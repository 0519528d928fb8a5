#pragma once
// The PZ column protocol on the shift-chain engine: the socket lines of each device
// class, power-up and power-down, the three modes, and the operations that shift each
// of the 41 columns of a device half in or out under its Gray-coded column address.

#include <cstdint>
#include <optional>
#include <vector>

#include "cpld_shift/shift_chain.hpp"
#include "port/port.hpp"
#include "pz/types.hpp"

namespace pz {

inline constexpr int kOk = 0, kBlankError = 2, kProgramError = 4, kVerifyError = 5, kNotSecured = 10,
                     kVerified = 14;

// The socket pins of a class (PIN_HI / PIN_LOW lines); nothing for another class.
struct PzLines {
  port::LatchLine enable, vop, data_in, mode, data_out, clock, strobe, vcc;
};
std::optional<PzLines> pz_lines(int device_class);

// Where the last blank check or verify failed: the logic block, the column, the cell.
struct PzFailure {
  int block = 0, column = 0, cell = 0;
  friend bool operator==(const PzFailure&, const PzFailure&) = default;
};

class PzProtocol {
 public:
  PzProtocol(port::Port& port, int type);
  void select(int type);
  const PzTypeRow& row() const { return type_row(type_); }

  // Each powers the part up, sets its mode, works and powers it down.
  int progop(const DeviceImage& image);
  int readop(DeviceImage& image);
  int verifyop(const DeviceImage& image);  // 14 when every cell matched
  int blankop();
  int eraseop();
  int securityop_pz();
  int secure_check_pz();  // 0 secured, else 10
  const PzFailure& failure() const { return failure_; }

  // The routines, for the tests of the wiring.
  void vcc_up_pz();
  void vop_up_pz();
  void power_down_pz();
  void pz_address(std::uint8_t address);

 private:
  enum class Mode : std::uint8_t { Read, Program, Erase };
  void mode(Mode m);
  void pz_wait(int t);
  void pz_strobe(int t);
  void pz_clock();
  void pz_shift_out();
  void pz_shift_in();
  void pin(port::LatchLine PzLines::*line, bool high);
  void program_column(std::uint8_t address);
  int positions() const { return row().blocks / 2 * row().cells; }
  // Read mode: every column of both halves read into the shift image; `check` sees each
  // and may stop the walk with a result code.
  int read_columns(const std::function<int(int half, int column)>& check);
  int compare(int half, int column, const std::function<bool(int block, int cell)>& expected, int code);
  void power_up(Mode m);

  port::Port& port_;
  int type_;
  std::optional<PzLines> lines_;
  cpld_shift::ShiftChain chain_;
  std::vector<bool> shift_image_;  // position i x W4 + c: cell c of the half's i-th block
  PzFailure failure_;
};

}  // namespace pz
