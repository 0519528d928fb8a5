#pragma once
// What the electrically erasable PEEL parts of the four-socket adaptors share: cells
// addressed by row code, column and data bit, erased to 1, each part's byte at a row and
// column holding the bits that carry a cell there; and the adaptor frame whose parts
// share the data pins, each driving its byte's cell bits (a 0 cell pulls its pin low).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

inline constexpr int kPeelColumnCodes = 64;

// The byte a part drives and which of its bits carry a cell.
struct PeelOutput {
  std::uint8_t levels = 0, mask = 0;
};

template <int RowCodes>
class PeelCells {
 public:
  PeelCells() { erase(); }

  std::uint8_t byte(int row, int column) const { return cells_[std::size_t(row)][std::size_t(column)]; }
  // Every cell 1 and no slow cell pulsed.
  void erase() {
    for (auto& row : cells_) row.fill(0xFF);
    for (auto& row : pulsed_) row.fill(0);
  }
  // A programming pulse that counted at (row, column): each bit of `programs` that the
  // byte's `mask` carries goes to 0, but a stuck cell never and a slow one only at its
  // second pulse; faults name a cell as (row code x 8 + data bit, column).
  void program(int row, int column, std::uint8_t mask, std::uint8_t programs,
               const std::vector<std::pair<int, int>>& stuck, const std::vector<std::pair<int, int>>& slow) {
    std::uint8_t& byte = cells_[std::size_t(row)][std::size_t(column)];
    std::uint8_t& pulsed = pulsed_[std::size_t(row)][std::size_t(column)];
    for (int b = 0; b < 8; ++b) {
      const std::uint8_t bit = std::uint8_t(1 << b);
      if (!(mask & bit) || !(programs & bit) || listed_cell(stuck, row * 8 + b, column)) continue;
      if (listed_cell(slow, row * 8 + b, column) && !(pulsed & bit)) pulsed |= bit;
      else byte &= std::uint8_t(~bit);
    }
  }

 private:
  std::array<std::array<std::uint8_t, kPeelColumnCodes>, RowCodes> cells_{};
  std::array<std::array<std::uint8_t, kPeelColumnCodes>, RowCodes> pulsed_{};  // slow cells pulsed once
};

// What a PEEL part does with a pulse.
enum class PeelPulse : std::uint8_t { Program, Erase, Security };

// What a PEEL part keeps in its programming mode: its cells, its security (a secured
// part reads every cell as 1), its rules and the pulse under way.
template <int RowCodes>
class PeelModeState {
 public:
  virtual ~PeelModeState() = default;

  bool secured() const { return secured_; }
  // The cell (true: 1) at row code, column and data bit; a bit without a cell reads 1.
  bool cell(int row, int column, int bit) const {
    if (!(cell_mask(row, column) >> bit & 1)) return true;
    return cells_.byte(row, column) >> bit & 1;
  }
  // The bits of (row, column) that carry a cell.
  virtual std::uint8_t cell_mask(int row, int column) const = 0;
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int pulses() const { return pulse_.pulses(); }
  std::uint64_t pulse_ns() const { return pulse_.pulse_ns(); }

 protected:
  PeelModeState(bool secured, PartRules rules) : secured_(secured), rules_(std::move(rules)) {}
  // What a read of (row, column) drives.
  PeelOutput shown(int row, int column) const {
    const std::uint8_t mask = cell_mask(row, column);
    const std::uint8_t byte = secured_ ? 0xFF : cells_.byte(row, column);
    return PeelOutput{std::uint8_t(byte & mask), mask};
  }

  PeelCells<RowCodes> cells_;
  bool secured_;
  RulesChecker rules_;
  PulseWatch<PeelPulse> pulse_;
};

// A four-socket PEEL adaptor whose parts share the eight data pins (bit 0 first): a pin
// reads low when any part that drives it drives it low; the pins no part drives are
// released. What reaches each part, and the socket pin of each of its rules' pins, are
// the adaptor's.
template <class Chip, class Lines>
class PeelGang : public GangAdaptor<Chip> {
 public:
  template <class Part>
  PeelGang(const std::array<std::optional<Part>, 4>& parts, const std::array<int, 8>& data)
      : GangAdaptor<Chip>(parts), data_(data) {}

  void latch_changed(Socket& socket, std::uint8_t) override {
    std::uint8_t mask = 0, low = 0;
    for (int s = 0; s < 4; ++s) {
      Chip* chip = this->chip(s);
      if (!chip) continue;
      if (const std::optional<PeelOutput> out = chip->update(lines(socket, s), socket.now_ns())) {
        mask |= out->mask;
        low |= std::uint8_t(out->mask & ~out->levels);
      }
      this->forward(socket, s, [this, s](const std::string& pin) { return socket_pin(pin, s); });
    }
    std::uint64_t all = 0, pins = 0, levels = 0;
    for (int b = 0; b < 8; ++b) {
      const std::uint64_t bit = latch::pin_bit(data_[std::size_t(b)]);
      all |= bit;
      if (mask >> b & 1) pins |= bit;
      if ((mask >> b & 1) && !(low >> b & 1)) levels |= bit;
    }
    socket.release(all);
    if (pins) socket.drive(pins, levels);
  }

 protected:
  virtual Lines lines(const Socket& socket, int s) const = 0;
  // The socket pin of socket s's part's rule pin; 0: none to name.
  virtual int socket_pin(const std::string& pin, int s) const = 0;

 private:
  std::array<int, 8> data_;
};

// The highest level on any of the pins.
template <class Pins>
int highest_level(const Socket& socket, const Pins& pins) {
  int mv = 0;
  for (int pin : pins) mv = std::max(mv, socket.level_mv(pin));
  return mv;
}

// The pins read as a number, pins[b] bit b: each high as its level reads, or as the
// programmer drives it (the parts' own outputs are not inputs).
enum class PinsSeen : std::uint8_t { Level, Programmer };
template <std::size_t N>
int pins_word(const Socket& socket, const std::array<int, N>& pins, PinsSeen seen = PinsSeen::Level) {
  int word = 0;
  for (std::size_t b = 0; b < N; ++b)
    if (seen == PinsSeen::Level ? socket.level(pins[b]) : socket.programmer_high(pins[b])) word |= 1 << b;
  return word;
}

}  // namespace sim::chips
