#include "sim/chips/toolkit/word_bus_part.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

std::uint32_t field(std::uint64_t levels, const std::vector<int>& pins) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < pins.size(); ++i)
    if (pins[i] > 0) value |= std::uint32_t(levels >> (pins[i] - 1) & 1) << i;
  return value;
}

}  // namespace

std::uint64_t pin_mask(const std::vector<int>& pins) {
  std::uint64_t mask = 0;
  for (int p : pins)
    if (p > 0) mask |= latch::pin_bit(p);
  return mask;
}

BusState decode(const Socket& socket, const WordBusPins& pins) {
  const std::uint64_t levels = socket.levels();
  return {field(levels, pins.address), field(levels, pins.data), field(levels, pins.command)};
}

void drive_data(Socket& socket, const WordBusPins& pins, std::uint32_t word) {
  std::uint64_t levels = 0;
  for (std::size_t i = 0; i < pins.data.size(); ++i)
    if (pins.data[i] != 0 && (word >> i & 1)) levels |= latch::pin_bit(pins.data[i]);
  socket.drive(pin_mask(pins.data), levels);
}

void release_data(Socket& socket, const WordBusPins& pins) { socket.release(pin_mask(pins.data)); }

int highest_mv(const Socket& socket, const std::vector<int>& pins) {
  return socket.max_mv(pin_mask(pins));
}

CellStore::CellStore(CellGeometry geometry) : geometry_(geometry), programmed_(geometry.words, 0) {}

bool CellStore::programmed(std::uint32_t address, int bit) const { return programmed_[address] >> bit & 1; }

std::uint32_t CellStore::read(std::uint32_t address) const {
  if (address >= geometry_.words) return 0;
  const std::uint32_t all = geometry_.width >= 32 ? 0xFFFFFFFFu : (1u << geometry_.width) - 1;
  const std::uint32_t cells = geometry_.erased_one ? ~programmed_[address] & all : programmed_[address];
  const auto f = fixed_.find(address);
  if (f == fixed_.end()) return cells;
  return (cells & ~f->second.mask) | (f->second.value & f->second.mask);
}

void CellStore::pulse(std::uint32_t address, std::uint32_t data) {
  if (address >= geometry_.words) return;
  ++pulses_;
  for (int b = 0; b < geometry_.width; ++b) {
    const bool to_program = geometry_.erased_one ? !(data >> b & 1) : (data >> b & 1);
    if (!to_program || programmed(address, b)) continue;
    const Cell cell{int(address), b};
    const auto n = need_.find(key(cell));
    if (n != need_.end()) {
      if (n->second == 0 || ++had_[key(cell)] < n->second) continue;
    }
    programmed_[address] |= 1u << b;
  }
}

void CellStore::erase(const std::function<bool(std::uint32_t)>& which) {
  for (std::uint32_t a = 0; a < geometry_.words; ++a)
    if (which(a)) programmed_[a] = 0;
  for (auto it = had_.begin(); it != had_.end();)
    it = which(std::uint32_t(it->first >> 8)) ? had_.erase(it) : std::next(it);
}

bool CellStore::any_programmed(const std::vector<Cell>& cells) const {
  return std::any_of(cells.begin(), cells.end(), [this](Cell c) {
    return c.row >= 0 && std::uint32_t(c.row) < geometry_.words && programmed(std::uint32_t(c.row), c.bit);
  });
}

void CellStore::program_cell(Cell c) {
  if (c.row >= 0 && std::uint32_t(c.row) < geometry_.words) programmed_[std::size_t(c.row)] |= 1u << c.bit;
}

}  // namespace sim::chips
