#pragma once
// The pLSI and ispLSI CPLDs on their adaptors: the five-wire serial programming port.
//
// The port is a state machine clocked on the rising edge of SCLK. MODE high at the edge
// moves between states: with SDI low to the ID state (which loads the 8-bit
// identification into its shift register, bit 0 at SDO), with SDI high one state on:
// ID -> shift -> execute -> shift. MODE low at the edge works in the state: the ID state
// shifts the identification out, the shift state shifts SDI into the 5-bit command
// register (the first bit ends as bit 0), the execute state runs the command.
//
// In the execute state: command 1 shifts SDI into the row register (the k-th bit of the
// last `rows` selects row k, any number of rows at once), command 2 shifts the data
// register (SDI in, its first stage at SDO). The other commands start at the first MODE
// low clock: the loads (10/18 high half, 11/19 low half of the selected rows, ANDed;
// 17 the PES/UES register) fill the data register at once; the timed ones act when the
// MODE high clock leaves the state, if the time between was a pulse of their rule:
// 3 bulk erase (the ispLSI takes 16 as well), 7/8 program the data register's 0 bits into the
// half of the selected rows, 9 the security cell (every load then gives 0 until an
// erase), 15 the UES (the ispLSI rewrites it, the pLSI only clears bits: its 16 erases
// the UES first).
//
// A pLSI whose programming signature says program select 00h erases and programs only
// with Vop and VHH at the levels its VIEP code gives (Vop 5.0 V + 0.5 V a code, VHH from
// its table), within 0.3 V each; its pulses are those of its erase and program codes.
// The others take the fixed pulses (erase 100-800 ms, program 40-200 ms) at VCC alone.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/shift_chain.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

// Where an adaptor brings the port, Vop, VHH and the supply.
struct IspWiring {
  int sclk, sdi, mode, sdo, vop, vhh, vcc;
};
// The 40-pin adaptor of the whole range, and the adaptor of the 1016/1024/1032 pairs.
inline constexpr IspWiring kIspRangeWiring{7, 8, 9, 21, 11, 12, 34};
inline constexpr IspWiring kIspPairWiring{19, 18, 17, 22, 24, 23, 26};

// The PES fields as the part holds them.
struct IspSignatureCodes {
  std::uint8_t program_select = 0, algorithm = 5, device_id = 0, manufacturer = 0xA1;
  std::uint8_t verify = 1, erase = 3, program = 3, viep = 16, viev = 0;
};

struct IspPart {
  std::string model;
  int high = 80, low = 80, rows = 96, signature_bits = 80;
  bool high_voltage = true;  // a pLSI
  std::uint8_t identification = 0x01;
  int format = 0;            // 0 and 1: byte fields; 2: the packed 32-bit form
  IspSignatureCodes codes;
  bool programmed = false;   // every fuse at 0
  bool secured = false;
  bool ues_fails = false;    // a UES program leaves the register as it was
  std::vector<Cell> stuck;   // (row, column): never programs
};

// The part of a model name ("plsi1016", "isplsi1032e", ...), blank, with its PES.
std::optional<IspPart> isp_part(std::string_view model);
// The signature register's bits of the PES fields in the part's format.
std::vector<bool> isp_signature_bits(const IspPart& part);

PartRules isp_rules(const IspPart& part, const IspWiring& wiring);

class IspChip final : public ChipModel {
 public:
  IspChip(IspPart part, IspWiring wiring);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const IspPart& part() const { return part_; }
  bool powered() const { return powered_; }
  bool fuse(int row, int column) const;
  void set_fuse(int row, int column, bool value);
  bool secured() const { return secured_; }
  const std::vector<bool>& signature() const { return signature_; }
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }
  int ues_pulses() const { return ues_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  std::uint64_t clocks() const { return clocks_; }

 private:
  enum class State : std::uint8_t { Id, Shift, Execute };
  void clock(Socket& socket, std::uint64_t now, bool mode, bool sdi);
  void start(std::uint64_t now);
  void finish(Socket& socket, std::uint64_t now);
  bool high_voltage_ok(Socket& socket, std::uint64_t now, std::uint64_t width);
  void load_half(int first, int count);
  void program_half(int first, int count);
  std::vector<int> selected_rows() const;
  bool needs_high_voltage() const { return part_.high_voltage && part_.codes.program_select == 0x00; }
  void forward(Socket& socket);

  IspPart part_;
  IspWiring wiring_;
  RulesChecker rules_;
  std::vector<bool> fuses_, stuck_;  // row x (high + low) + column
  std::vector<bool> signature_;
  ShiftRegister data_, row_register_;
  State state_ = State::Id;
  std::uint8_t id_shift_ = 0, command_ = 0;
  bool running_ = false, sclk_ = false, powered_ = false, secured_ = false;
  std::uint64_t started_ns_ = 0;
  int program_pulses_ = 0, erase_pulses_ = 0, ues_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0, clocks_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: a model name (a blank part), or "MODEL:blank+FLAGS" /
// "MODEL:programmed+FLAGS" with id=HH (the identification byte), stuck=ROW.COLUMN,
// secured, and the model's own: select=HH, algo=N, devid=HH, mfr=HH, verify=N, erase=N,
// program=N, viep=N, viev=N (the PES fields) and uesfail.
std::unique_ptr<IspChip> make_isp(std::string_view description, const IspWiring& wiring, std::string& error);

}  // namespace sim::chips
