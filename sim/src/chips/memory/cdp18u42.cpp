#include "sim/chips/memory/cdp18u42.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::array<int, 8> kData{1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<int, 8> kAddress{9, 10, 11, 12, 13, 14, 15, 16};
constexpr int kSelect = 26, kProgram = 25, kVdd = 32;
constexpr std::array<int, 2> kVpp{30, 31};
constexpr std::uint64_t kMs = 1'000'000;

// 10 ms pulses at 20 V +- 0.5 V; the pins take at most 22 V.
EpromPart blank_part() {
  EpromPart p;
  p.cells = 256;
  p.pulse_ns = 10 * kMs;
  p.vpp_min_mv = 19500;
  p.vpp_max_mv = 20500;
  p.vpp_abs_max_mv = 22000;
  p.erased_zero = true;
  return p;
}

std::uint64_t mask_of(const int* pins, std::size_t n) { return pin_mask(pins, n); }

std::uint32_t bits_on(const SocketLevels& l, const std::array<int, 8>& pins) {
  std::uint32_t v = 0;
  for (std::size_t b = 0; b < pins.size(); ++b)
    if (l.high(pins[b])) v |= 1u << b;
  return v;
}

}  // namespace

void Cdp18u42::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  const int vdd_mv = l.vcc_on(kVdd);
  const int vpp_mv = l.max_mv(mask_of(kVpp.data(), kVpp.size()));
  std::uint64_t logic = mask_of(kData.data(), kData.size()) | mask_of(kAddress.data(), kAddress.size()) |
                        latch::pin_bit(kSelect) | latch::pin_bit(kProgram);
  part_.check(now, vdd_mv, vpp_mv, l.max_mv(logic));

  const bool powered = vdd_mv >= kEpromVccMinMv && vdd_mv <= kEpromVccMaxMv;
  const bool selected = powered && !l.high(kSelect);
  const bool at_vpp = vpp_mv >= kEpromProgrammingMv;
  const bool programming = selected && !l.high(kProgram) && at_vpp;
  const std::uint32_t address = bits_on(l, kAddress);
  if (programming && !was_programming_ && address < pulses_at_.size()) ++pulses_at_[address];
  was_programming_ = programming;
  part_.program(now, programming, address, std::uint16_t(bits_on(l, kData)), vpp_mv);
  part_.forward_breaches(socket, 0);

  const bool outputs = selected && l.high(kProgram) && !at_vpp;
  drive_data(socket, kData, mask_of(kData.data(), kData.size()),
             outputs ? std::optional<std::uint16_t>(part_.cells.read(address)) : std::nullopt);
}

std::unique_ptr<Cdp18u42> make_cdp18u42(std::string_view description) {
  std::string text(description);
  const std::size_t plus = text.find('+');
  if (text.find(':') == std::string::npos && plus != std::string::npos) text.insert(plus, ":blank");
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(text, error);
  if (!d || d->model != "cdp18u42") return nullptr;
  EpromPart part = blank_part();
  if (!d->per_socket) return std::make_unique<Cdp18u42>(part);
  if (d->sockets.size() != 1 || !d->sockets[0]) return nullptr;
  const PartDescription& p = *d->sockets[0];
  if (p.kind != "blank" || !apply_faults(p.faults, eprom_fault_places(part), error)) return nullptr;
  for (const auto& [key, value] : p.flags) {
    const std::optional<long> a = parse_number(value, 16);
    if (key != "notblank" || !a || *a < 0 || *a >= long(part.cells)) return nullptr;
    part.not_blank.push_back(std::uint32_t(*a));
  }
  return std::make_unique<Cdp18u42>(part);
}

}  // namespace sim::chips
