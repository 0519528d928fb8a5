#include "eprom_gang/bus32.hpp"

namespace eprom_gang {
namespace {

using port::LatchLine;
using port::ttl_pin;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr LatchLine kNoLine{port::latch::kTtl, 0};

const std::vector<LatchLine> kChipEnables{ttl_pin(26), ttl_pin(1), ttl_pin(2), ttl_pin(3)};

std::vector<LatchLine> pins(std::initializer_list<int> numbers) {
  std::vector<LatchLine> lines;
  for (int n : numbers) lines.push_back(n > 0 ? ttl_pin(n) : kNoLine);
  return lines;
}

// A0-A7 on pins 16 down to 9, A8-A13 on 31, 30, 27, 29, 8, 32, then the pins given.
std::vector<LatchLine> address_lines(std::initializer_list<int> upper) {
  std::vector<LatchLine> lines = pins({16, 15, 14, 13, 12, 11, 10, 9, 31, 30, 27, 29, 8, 32});
  for (int n : upper) lines.push_back(n > 0 ? ttl_pin(n) : kNoLine);
  return lines;
}

}  // namespace

std::optional<Bus32Plan> bus32_plan(int pintype, int ptype) {
  if (pintype < 0 || pintype > 2 || ptype < 0 || ptype > 3 || (pintype == 2 && ptype > 1)) return std::nullopt;
  Bus32Plan p;
  p.data = {pins({17, 18, 19, 21, 22, 23, 24, 25, 20}), {kE2, kE3}};
  p.oe = ttl_pin(pintype == 1 ? 6 : 28);
  std::vector<LatchLine> strobe = kChipEnables;
  const LineMove chip_enables{kChipEnables, {kE3, kE0}};
  if (pintype == 0) {
    p.address = {address_lines({33, 7, 6, 34, ptype >= 2 ? 35 : 0, ptype == 3 ? 5 : 0}), {kE0, kE1, kE3, kE4}};
  } else if (pintype == 1) {
    p.address = {address_lines({33, 7, 28}), {kE0, kE1, kE3, kE4}};
  } else {
    // A14-A16 go out on D0-D2 and are latched by pin 33; D3-D7 and socket 1's chip
    // enable are taken low with them.
    std::vector<LatchLine> lines = address_lines({17, 18, 19});
    for (int n : {21, 22, 23, 24, 25, 26}) lines.push_back(ttl_pin(n));
    p.address = {lines, {kE0, kE1, kE3, kE2}};
    p.page_latch = true;
  }
  if ((pintype == 0 && ptype <= 1) || pintype == 1) {
    p.pgm_act = p.pgm_unact = {{pins({35}), {kE4}}};
  } else if (pintype == 2 && ptype == 1) {
    std::vector<LatchLine> all = kChipEnables;
    all.push_back(ttl_pin(33));
    p.pgm_act = {{all, {kE3, kE0, kE4}}};
    p.pgm_unact = {{pins({33}), {kE4}}, chip_enables};
  } else {
    p.pgm_act = p.pgm_unact = {chip_enables};
  }
  return p;
}

std::uint8_t Bus32::gather(std::uint8_t l, std::uint8_t h) {
  return std::uint8_t((l & 0x07) | ((l & 0xF0) >> 1) | (h & 0x01 ? 0x80 : 0));
}

void Bus32::ADRSET(std::uint32_t address) {
  // Pin class 2 carries A0-A16 on the bus; the further lines are taken low.
  const std::size_t bits = pintype_ == 2 ? 17 : plan_.address.lines.size();
  lines_.put(plan_.address, address & ((std::uint32_t(1) << bits) - 1));
  if (plan_.page_latch) lines_.pulse(ttl_pin(33), false);
}

void Bus32::DATASET(std::uint8_t v) { lines_.put(plan_.data, v); }

void Bus32::PULLHI() {
  lines_.stage(port::ttl_line(2, 0xFF), true);
  lines_.stage(ttl_pin(25), true);
  io_.write_latch(kE2);
  io_.write_latch(kE3);
}

std::uint8_t Bus32::read_data() {
  const std::uint8_t h = io_.read_index(kE3);
  const std::uint8_t l = io_.read_index(kE2);
  return gather(l, h);
}

std::uint8_t Bus32::READDAT() {
  if (pintype_ == 2) PULLHI();
  return read_data();
}

std::uint8_t Bus32::PGMREAD(int s) {
  const bool paged = pintype_ == 2;
  if (paged) PULLHI();
  if (s == 0) {
    lines_.stage(ttl_pin(26), false);
    if (paged) lines_.stage(ttl_pin(28), false);
    io_.write_latch(kE3);
  } else {
    if (paged) {
      lines_.stage(ttl_pin(28), false);
      io_.write_latch(kE3);
    }
    lines_.lower(ttl_pin(s));
  }
  const std::uint8_t v = read_data();
  for (const LatchLine& ce : kChipEnables) lines_.stage(ce, true);
  io_.write_latch(kE3);
  io_.write_latch(kE0);
  if (paged) {
    lines_.stage(ttl_pin(26), true);
    lines_.raise(ttl_pin(28));
  }
  return v;
}

void Bus32::move(const LineMoves& moves, bool high) {
  for (const LineMove& m : moves) {
    for (const LatchLine& l : m.lines) lines_.stage(l, high);
    for (std::uint8_t code : m.writes) io_.write_latch(code);
  }
}

}  // namespace eprom_gang
