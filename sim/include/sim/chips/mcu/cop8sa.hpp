#pragma once
// A COP8SA one-time-programmable MCU in its serial programming mode on the cop8sa-mcu
// adaptor.
//
// Supply on socket pin 36 (4.0-6.5 V, 7.0 V absolute; programming takes 5.5 V or more).
// The programming level (11.5-13.5 V, 14.0 V absolute) on pins 5 and 28 together, while
// pin 26 is high, enters the programming mode; while pin 26 stays high the serial
// interface is held reset (address 0). With pin 26 low the part takes frames on its clock,
// pin 16: a rising edge starts a frame, then nine clocks (low, then high); the rising
// edges of clocks 1-8 take bit 0-7 of the command on pin 18 and of the data on pin 17,
// least significant first; after the falling edge of clock k+2 the part shows bit k of
// its reply on pin 24 (it pulls the pin low for a 0). The falling edge after clock 9 ends
// the frame, and the part acts on it:
//  - pin 33 low (program memory): the frame selects the byte at the address counter,
//    which then advances; the byte becomes the reply of the next frame;
//  - pin 33 high (option area): the command selects UES byte 0-7 (00h-07h), the device
//    code (1Eh), the architecture code (1Fh) or ECON (20h), which becomes the reply of the
//    next frame: replies run one frame late.
// A pulse on pin 35 (40 us to 2 ms at the programming level) programs the frame's data
// into the byte it selected (cells read 0 blank; a pulse sets the 1 bits); after the pulse
// pin 24 tells whether the byte now holds the data (high) or not yet (low), until the next
// frame starts. ECON bit 5 is the security bit: once set, program memory reads FFh and
// takes no more pulses.
// Architecture code: bits 0-4 the memory size (04h 1K, 08h 2K, 00h 4K), bit 5 set on the
// parts with 64 bytes of RAM. Device code 20h (1K) or 21h (4K).
//
// DEVPROG_SIM_CHIP names: cop8saa716 (1K), cop8sac740, cop8sac744v, cop8sac744vej (4K),
// with the shared faults stuck=ADDRESS.BIT (a program-memory bit that never programs),
// id=HH (the device code), secured, and the model's own size=1K|2K|4K (the memory the
// part really has), pulses=K (every byte needs K pulses, 1-100) and
// security=refused|unreported|silent (the security bit never programs; it programs but
// ECON reports it clear and the memory still reads; it programs, ECON reports it clear
// and the memory reads as a secured part's).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class Cop8Security : std::uint8_t { Normal, Refused, Unreported, Silent };

struct Cop8saKind {
  std::uint32_t bytes = 0x1000;
  std::uint8_t device = 0x21;
  std::uint8_t architecture = 0x00;
};

class Cop8saChip final : public ChipModel {
 public:
  // One frame as the part took it: the mode, the bits it shifted in, the reply it shifted out.
  struct Frame {
    bool option_area;
    std::uint8_t command, data, reply;
    friend bool operator==(const Frame&, const Frame&) = default;
  };

  Cop8saChip(Cop8saKind kind, EpromPart memory, EpromPart options, Cop8Security security, bool secured);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint8_t byte(std::uint32_t address) const { return std::uint8_t(memory_.read(address)); }
  std::uint8_t econ() const { return std::uint8_t(options_.read(0)); }
  std::uint8_t ues(int k) const { return std::uint8_t(options_.read(std::uint32_t(1 + k))); }
  const std::vector<Frame>& frames() const { return frames_; }
  void clear_frames() { frames_.clear(); }
  // Program pulses that kept the rules, on any byte.
  int pulses() const { return memory_.pulses() + options_.pulses(); }
  bool in_programming_mode() const { return in_mode_; }

 private:
  enum class Target : std::uint8_t { None, Memory, Option };
  void reset_interface(Socket& socket);
  void clock_edge(Socket& socket, bool high);
  void end_frame();
  void pulse_edge(Socket& socket, bool high, std::uint64_t now);
  std::uint8_t reply_of(std::uint8_t command) const;
  bool secured() const { return (options_.read(0) & 0x20) != 0 && security_ != Cop8Security::Unreported; }
  bool target_holds_data() const;
  void forward_breaches(Socket& socket);

  Cop8saKind kind_;
  EpromCells memory_;
  EpromCells options_;  // ECON, then UES 0-7
  Cop8Security security_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  bool in_mode_ = false;
  bool clock_ = false, pulse_pin_ = false;
  int clocks_ = -1;  // -1: between frames; else the clocks of the frame so far
  std::uint8_t command_ = 0, data_ = 0, out_ = 0, shown_ = 0;
  std::uint32_t counter_ = 0;
  Target target_ = Target::None;
  std::uint32_t target_address_ = 0;
  std::uint8_t target_data_ = 0;
  std::uint64_t pulse_start_ = 0;
  int pulse_min_mv_ = 0, pulse_max_mv_ = 0;
  std::vector<Frame> frames_;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<Cop8saChip> make_cop8sa_chip(std::string_view description);

}  // namespace sim::chips
