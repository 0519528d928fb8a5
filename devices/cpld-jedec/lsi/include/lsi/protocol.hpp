#pragma once
// The serial programming of a pLSI/ispLSI pair on the ISP engine over the pair's socket
// pins (MODE E2 bit 0, SDI E2 bit 1, SCLK E2 bit 2, SDO E2 bit 5): the identification of
// each type (the 8-bit ID of the ispLSI; the algorithm code of the pLSI in two
// attempts), the VCC, Vop and VHH steps, and the operations over a fuse map of
// characters "0"/"1", fuse n = row x row length + column. Results: 0 done, 1
// identification refused, 4 a fuse differs (failure() has its row and column).

#include <cstdint>
#include <functional>
#include <span>

#include "cpld_isp/isp_port.hpp"
#include "cpld_isp/signature.hpp"
#include "lsi/types.hpp"
#include "port/port.hpp"

namespace lsi {

inline constexpr int kOk = 0, kIdRefused = 1, kFuseError = 4;

struct LsiFailure {
  int row = 0, column = 0;
  friend bool operator==(const LsiFailure&, const LsiFailure&) = default;
};

cpld_isp::IspLines lsi_lines();

class LsiProtocol {
 public:
  LsiProtocol(port::Port& port, const LsiProgram& program, int type);
  void select(int type) { type_ = type; }
  int type() const { return type_; }
  Geometry geometry() const { return lsi::geometry(type_row(program_, type_)); }

  int progop_plsi(std::span<const std::uint8_t> work);
  int readop_plsi(std::span<std::uint8_t> work);
  int verifyop_plsi(std::span<const std::uint8_t> main);
  int blankop_plsi(std::span<std::uint8_t> work);
  int securityop_plsi();
  int eraseop_plsi();
  const LsiFailure& failure() const { return failure_; }

  // The identification's texts (row 22, column 41); not called while `quiet`.
  std::function<void(const char*)> notice;
  bool quiet = false;

  // What the last identification read.
  const cpld_isp::IspSignature& signature() const { return signature_; }
  int selector() const { return selector_; }

 private:
  enum class Use : std::uint8_t { Program, Read };
  int identify(Use use);
  int id8_check();
  int algo_check();
  bool algo_attempt(std::uint16_t vcc_limit);
  void read_signature();
  bool signature_in_tables() const;
  void vcc_step(Use use);
  void ramp(void (port::PinDriver::*set)(std::uint16_t), port::LatchLine pin, port::LatchLine enable, int start,
            int end);
  void pins_idle();
  void hold_pins_high();
  void power_down_program();
  void power_down_read();
  void say(const char* text);
  void wait_ms(int ms);
  void erase_wait();
  void program_wait();
  void verify_wait();
  // The loaded half (high: columns 0 ..; low: from the high length) out of the part.
  void read_half(bool high, const std::function<void(int column, bool bit)>& store);
  bool plsi() const { return type_ == kPlsi; }

  port::Port& port_;
  const LsiProgram& program_;
  int type_;
  cpld_isp::IspPort isp_;
  std::uint8_t signature_bytes_[10] = {};
  cpld_isp::IspSignature signature_;
  int selector_ = 0;
  LsiFailure failure_;
};

}  // namespace lsi
