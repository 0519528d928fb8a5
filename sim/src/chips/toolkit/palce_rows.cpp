#include "sim/chips/toolkit/palce_rows.hpp"

#include "sim/chips/toolkit/gang_parts.hpp"

namespace sim::chips {

PalceRows::PalceRows(int cells, std::uint64_t rows, std::vector<std::pair<int, int>> stuck,
                     std::vector<std::pair<int, int>> slow)
    : cells_(cells), rows_(rows), stuck_(std::move(stuck)), slow_(std::move(slow)),
      cells_of_(kPalceRowAddresses), pulsed_(kPalceRowAddresses) {
  for (int r = 0; r < kPalceRowAddresses; ++r)
    if (has(r)) {
      cells_of_[std::size_t(r)].assign(std::size_t(cells), true);
      pulsed_[std::size_t(r)].assign(std::size_t(cells), false);
    }
}

bool PalceRows::cell(int row, int c) const {
  return has(row) && c >= 0 && c < cells_ && cells_of_[std::size_t(row)][std::size_t(c)];
}

void PalceRows::program(int row, const TermRegister& data) {
  if (!has(row)) return;
  program_cells(cells_of_[std::size_t(row)], pulsed_[std::size_t(row)], data, row, stuck_, slow_);
}

void PalceRows::erase(std::uint64_t rows) {
  for (int r = 0; r < kPalceRowAddresses; ++r) {
    if (!(rows >> r & 1) || !has(r)) continue;
    std::fill(cells_of_[std::size_t(r)].begin(), cells_of_[std::size_t(r)].end(), true);
    std::fill(pulsed_[std::size_t(r)].begin(), pulsed_[std::size_t(r)].end(), false);
  }
}

bool PalceRows::programmed(int row) const {
  if (!has(row)) return false;
  const std::vector<bool>& cells = cells_of_[std::size_t(row)];
  return std::find(cells.begin(), cells.end(), false) != cells.end();
}

PartRules palce_rules(int vcc_min_mv, const char* mode_pin, int mode_max_mv, const char* pulse_pin, int pulse_mv) {
  constexpr int kPulseOverMv = 800, kLogicMaxMv = 7000, kProgrammingMv = 7000;
  PartRules r;
  r.supply = {"VCC", vcc_min_mv, 5500, 7000};
  r.pins = {{mode_pin, mode_max_mv, kProgrammingMv},
            {pulse_pin, pulse_mv + kPulseOverMv, kProgrammingMv},
            {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 10'000'000};
  return r;
}

}  // namespace sim::chips
