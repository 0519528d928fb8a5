#pragma once
// What the electrically erasable PALCE parts share in their programming mode: the cell
// rows behind a 6-bit row address, the serial data register a row is written from, the
// shape of their electrical rules, the state they keep, and the one-socket adaptor.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr int kPalceRowAddresses = 64;

// The serial register of a row's terms: a clock shifts it one term on, the new bit
// entering at term 0.
class TermRegister {
 public:
  explicit TermRegister(int terms) : bits_(std::size_t(terms), 0) {}
  void shift_in(bool bit) {
    std::copy_backward(bits_.begin(), bits_.end() - 1, bits_.end());
    bits_[0] = bit;
  }
  bool operator[](std::size_t t) const { return bits_[t] != 0; }

 private:
  std::vector<std::uint8_t> bits_;
};

// The rows a part has (bit r of `rows`: row address r), each of `cells` cells, erased
// (1) until a program pulse writes the register's zero bits into one; a stuck cell
// never programs and a slow one only at its second pulse.
class PalceRows {
 public:
  PalceRows(int cells, std::uint64_t rows, std::vector<std::pair<int, int>> stuck,
            std::vector<std::pair<int, int>> slow);

  bool has(int row) const { return row >= 0 && row < kPalceRowAddresses && (rows_ >> row & 1); }
  bool cell(int row, int c) const;  // erased: true; outside the part: false
  void program(int row, const TermRegister& data);
  // The rows of the mask that the part has back to erased.
  void erase(std::uint64_t rows);
  // Some cell of the row programmed.
  bool programmed(int row) const;

 private:
  int cells_;
  std::uint64_t rows_;
  std::vector<std::pair<int, int>> stuck_, slow_;
  std::vector<std::vector<bool>> cells_of_, pulsed_;  // by row address; pulsed: slow cells had their first pulse
};

// The row mask of rows first to last.
constexpr std::uint64_t palce_row_span(int first, int last) {
  std::uint64_t m = 0;
  for (int r = first; r <= last; ++r) m |= std::uint64_t(1) << r;
  return m;
}

// The rules the PALCE parts share: VCC from vcc_min_mv to 5.5 V (7.0 V at most); the
// mode pin up to its own maximum and the pulse pin 0.8 V over its pulse level, each a
// programming level from 7.0 V on, 10 ms after the supply is up and gone 10 ms before it
// falls; every other pin at most 7.0 V. Pin indices: mode 0, pulse 1, logic 2.
PartRules palce_rules(int vcc_min_mv, const char* mode_pin, int mode_max_mv, const char* pulse_pin, int pulse_mv);
inline constexpr int kPalceModePin = 0, kPalcePulsePin = 1;

// What a PALCE part keeps in its programming mode: its rows and data register, its
// security, its rules with one pin held under a lower limit until it has shown its ID,
// and the pulse under way (Kind: what the pulse does).
template <class Kind>
class PalceModeState {
 public:
  bool secured() const { return secured_; }
  bool cell(int row, int c) const { return rows_.cell(row, c); }  // erased: true
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int pulses() const { return pulse_.pulses(); }
  std::uint64_t pulse_ns() const { return pulse_.pulse_ns(); }

 protected:
  PalceModeState(int terms, std::uint64_t rows, bool secured, const std::vector<std::pair<int, int>>& stuck,
                 const std::vector<std::pair<int, int>>& slow, PartRules rules, IdentityLimit identity)
      : rows_(terms, rows, stuck, slow), data_(terms), secured_(secured), rules_(std::move(rules)),
        identity_(identity) {
    identity_.arm(rules_);
  }
  // Out of the programming mode: a pulse under way ends unfinished; nothing driven.
  std::nullopt_t leave_mode() {
    edit_ = false;
    pulse_.reset();
    return std::nullopt;
  }

  PalceRows rows_;
  TermRegister data_;
  bool secured_;
  bool edit_ = false;  // in the programming mode since the last update
  RulesChecker rules_;
  IdentityLimit identity_;
  PulseWatch<Kind> pulse_;
};

// The one-socket adaptor of a PALCE part whose outputs come back on `outputs` (output 0
// first): they drive what the part drives and are released while it drives nothing or
// the socket is empty. What reaches the part, and the socket pin of each of its rules'
// pins, are the adaptor's.
template <class Chip, class Lines, std::size_t Outputs>
class PalceSocket : public GangAdaptor<Chip> {
 public:
  template <class Part>
  PalceSocket(const std::optional<Part>& part, const std::array<int, Outputs>& outputs)
      : GangAdaptor<Chip>(std::array<std::optional<Part>, 4>{part}), outputs_(outputs) {}

  void latch_changed(Socket& socket, std::uint8_t) override {
    const std::uint64_t outputs = pin_mask(outputs_.data(), outputs_.size());
    Chip* chip = this->chip(0);
    if (!chip) {
      socket.release(outputs);
      return;
    }
    drive_data(socket, outputs_, outputs, chip->update(lines(SocketLevels(socket), outputs), socket.now_ns()));
    this->forward(socket, 0, [this](const std::string& pin) { return socket_pin(pin); });
  }

 protected:
  // The part's lines; output_pins: the pins of its outputs, logic pins too.
  virtual Lines lines(const SocketLevels& levels, std::uint64_t output_pins) const = 0;
  // The socket pin of a rule's pin; 0: none to name.
  virtual int socket_pin(const std::string& pin) const = 0;

 private:
  std::array<int, Outputs> outputs_;
};

}  // namespace sim::chips
