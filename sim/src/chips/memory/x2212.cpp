#include "sim/chips/memory/x2212.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::array<int, 8> kAddress{1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<int, 4> kIo{9, 10, 11, 12};
constexpr int kCs = 33, kWe = 34, kRecall = 35, kStore = 36, kVcc = 30;
// The RAM a supply brings up before any RECALL: its cells settle at random; this part's
// settle at 0.
constexpr std::uint8_t kPowerUpRam = 0x00;

PartRules x2212_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"logic", 7000, 0}};
  return r;
}

}  // namespace

X2212::X2212(X2212Part part)
    : part_(std::move(part)), ram_(part_.nibbles, kPowerUpRam), eeprom_(part_.nibbles, 0x0F), rules_(x2212_rules()) {}

std::uint32_t X2212::address(const SocketLevels& l) const {
  std::uint32_t a = 0;
  for (std::size_t b = 0; b < kAddress.size(); ++b)
    if (l.high(kAddress[b])) a |= 1u << b;
  return a % part_.nibbles;
}

void X2212::finish_store(std::uint64_t now) {
  if (!store_started_ || now - *store_started_ < kStoreNs) return;
  store_started_.reset();
  if (!powered_) return;
  eeprom_ = ram_;
  ++stores_;
}

void X2212::before_read(Socket& socket, int) { latch_changed(socket, 0xFF); }

void X2212::latch_changed(Socket& socket, std::uint8_t code) {
  const std::uint64_t now = socket.now_ns();
  const bool moved = levels_moved(levels_, socket, code);
  finish_store(now);
  if (!moved && code != 0xFF) return;
  const SocketLevels& l = *levels_;
  const int vcc_mv = l.vcc_on(kVcc);
  std::uint64_t logic = pin_mask(kAddress.data(), kAddress.size()) | pin_mask(kIo.data(), kIo.size());
  for (int pin : {kCs, kWe, kRecall, kStore}) logic |= latch::pin_bit(pin);
  const std::array<int, 1> pins{l.max_mv(logic)};
  rules_.check(now, vcc_mv, pins);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  const bool powered = vcc_mv >= 4500 && vcc_mv <= 5500;
  if (!powered && powered_) {
    std::fill(ram_.begin(), ram_.end(), kPowerUpRam);  // the RAM's contents go with the supply
    store_started_.reset();  // a store cut short leaves the EEPROM as it was
  }
  powered_ = powered;
  const bool busy = store_started_.has_value();
  const bool cs = powered && !busy && !l.high(kCs), we = !l.high(kWe);
  const bool recall = powered && !busy && !l.high(kRecall), store = powered && !l.high(kStore);
  const std::uint32_t a = address(l);

  if (recall && !recalling_) {
    ram_ = eeprom_;
    ++recalls_;
  }
  recalling_ = recall;
  if (store && !storing_low_ && !busy && !recall) store_started_ = now;
  storing_low_ = store;

  if (writing_ && !(cs && we)) {
    std::uint8_t nibble = 0;
    for (std::size_t b = 0; b < kIo.size(); ++b)
      if (socket.level(kIo[b])) nibble |= std::uint8_t(1u << b);
    for (const Cell& c : part_.stuck)
      if (std::uint32_t(c.row) == a) nibble |= std::uint8_t(1u << c.bit);
    ram_[a] = nibble & 0x0F;
  }
  writing_ = cs && we;

  const std::uint64_t io = pin_mask(kIo.data(), kIo.size());
  const bool outputs = cs && !we && !recall;
  drive_data(socket, kIo, io, outputs ? std::optional<std::uint16_t>(ram_[a]) : std::nullopt);
}

std::unique_ptr<X2212> make_x2212(std::string_view description) {
  std::string text(description);
  const std::size_t plus = text.find('+');
  if (text.find(':') == std::string::npos && plus != std::string::npos) text.insert(plus, ":blank");
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(text, error);
  if (!d || (d->model != "x2212" && d->model != "x2210")) return nullptr;
  X2212Part part;
  part.nibbles = d->model == "x2210" ? 64 : 256;
  if (!d->per_socket) return std::make_unique<X2212>(part);
  if (d->sockets.size() != 1 || !d->sockets[0]) return nullptr;
  const PartDescription& p = *d->sockets[0];
  if (p.kind != "blank" || !p.flags.empty()) return nullptr;
  // A RAM bit that stays 1 is the only fault the NOVRAM has: one of its nibbles' bits.
  const auto stuck = [&part](const Cell& c) {
    if (c.row < 0 || std::uint32_t(c.row) >= part.nibbles || c.bit < 0 || c.bit > 3) return false;
    return part.stuck.push_back(c), true;
  };
  if (!apply_faults(p.faults, {{}, stuck, {}, {}, {}}, error)) return nullptr;
  return std::make_unique<X2212>(part);
}

}  // namespace sim::chips
