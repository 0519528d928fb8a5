#include "sim/chips/memory/nm95.hpp"

#include <string>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

PartRules nm95_rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  // The mode pin and DI take the high voltage that selects a mode; SK and DO logic levels.
  r.pins = {{"MODE", 14000, Nm95::kHighVoltageMv}, {"DI", 14000, Nm95::kHighVoltageMv}, {"SK/DO", 7000, 0}};
  r.order = {1'000'000, 0};
  return r;
}

bool on(std::uint64_t pins, int pin) { return pins >> (pin - 1) & 1; }

}  // namespace

Nm95::Nm95(Nm95Part part) : part_(std::move(part)), rules_(nm95_rules()) {}

void Nm95::power_lost() {
  mode_ = Mode::Idle;
  entry_ = Entry::None;
  burst_ = 0;
  busy_until_ = 0;
}

// The order of the high voltage on DI and the mode pin that selects a mode.
void Nm95::entry_edges(bool di_hv, bool mode_hv, std::uint64_t now) {
  const bool di_rose = di_hv && !di_hv_, di_fell = !di_hv && di_hv_;
  const bool mode_rose = mode_hv && !mode_hv_, mode_fell = !mode_hv && mode_hv_;
  if (burst_ < kBurstClocks) {
    entry_ = Entry::None;
    return;
  }
  if (di_rose) entry_ = mode_hv ? Entry::None : Entry::DiHigh;
  if (mode_rose) entry_ = entry_ == Entry::DiHigh && di_hv ? Entry::BothHigh : (di_hv ? Entry::None : Entry::ReadHigh);
  if (di_fell) entry_ = entry_ == Entry::BothHigh && mode_hv ? Entry::ModeHigh : Entry::None;
  if (!mode_fell) return;
  if (entry_ == Entry::ModeHigh) {
    mode_ = Mode::Program;
    disabled_ = write_disabled();
    address_ = 0;
    ++entries_;
  } else if (entry_ == Entry::ReadHigh) {
    mode_ = Mode::Read;
    ++entries_;
  }
  entry_ = Entry::None;
  (void)now;
}

// One byte a high level on the mode pin, its bits at the rising SK edges.
void Nm95::program_edges(bool di, bool mode_hv, bool sk_rise, std::uint64_t now) {
  if (mode_hv && !mode_hv_) bits_ = 0, shift_ = 0;
  if (mode_hv && sk_rise && bits_ < 8) {
    shift_ = std::uint8_t(shift_ << 1 | (di ? 1 : 0));
    ++bits_;
  }
  if (mode_hv || !mode_hv_ || bits_ != 8) return;
  bits_ = 0;
  if (address_ >= kNm95Bytes) return;
  const std::uint32_t a = address_++;
  if (disabled_ || now < busy_until_) {
    ++refused_;
    return;
  }
  std::uint8_t v = shift_;
  for (const Cell& c : part_.stuck)
    if (std::uint32_t(c.row) == a) v = std::uint8_t(v & ~(1u << c.bit));
  part_.bytes[a] = v;
  busy_until_ = now + kWriteNs;
  ++writes_;
}

std::optional<bool> Nm95::read_bit() const {
  const int k = edges_ - part_.pins.lead_edges;
  if (k < 0 || k >= int(8 * kNm95Bytes)) return std::nullopt;
  return (part_.bytes[std::size_t(k / 8)] >> (7 - k % 8) & 1) != 0;
}

void Nm95::latch_changed(Socket& socket, std::uint8_t) {
  const Nm95Pins& p = part_.pins;
  const std::uint64_t now = socket.now_ns();
  const int vcc_mv = on(socket.vcc_pins(), p.vcc) ? socket.vcc_mv() : 0;
  const std::array<int, 3> levels{socket.level_mv(p.mode), socket.level_mv(p.di),
                                  std::max(socket.level_mv(p.sk), socket.level_mv(p.dout))};
  rules_.check(now, vcc_mv, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  const bool powered = vcc_mv >= 4500 && vcc_mv <= 5500;
  if (!powered) power_lost();
  powered_ = powered;
  const bool sk = socket.programmer_high(p.sk);
  const bool di_hv = on(socket.vop_pins(), p.di) && socket.vop_mv() >= kHighVoltageMv;
  const bool mode_hv = on(socket.vop_pins(), p.mode) && socket.vop_mv() >= kHighVoltageMv;
  const bool di = levels[1] >= 2000;
  const bool mode_high = levels[0] >= 2000;
  const bool sk_rise = sk && !sk_;

  if (powered) {
    if (mode_ == Mode::Idle) {
      if (sk_rise && mode_high && di && !mode_hv && !di_hv && burst_ < kBurstClocks) ++burst_;
      entry_edges(di_hv, mode_hv, now);
    } else if (mode_ == Mode::Program) {
      program_edges(di, mode_hv, sk_rise, now);
    } else {
      if (mode_hv && !mode_hv_) edges_ = 0;
      if (mode_hv && sk_rise) ++edges_;
      if (!mode_hv) edges_ = 0;
    }
  }
  sk_ = sk, di_hv_ = di_hv, mode_hv_ = mode_hv;

  const std::optional<bool> bit = powered && mode_ == Mode::Read && mode_hv ? read_bit() : std::nullopt;
  if (bit && !*bit)
    socket.drive_pin(p.dout, false);
  else
    socket.release(latch::pin_bit(p.dout));
}

std::unique_ptr<Nm95> make_nm95(std::string_view description) {
  std::string text(description);
  const std::size_t plus = text.find('+');
  if (text.find(':') == std::string::npos && plus != std::string::npos) text.insert(plus, ":blank");
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(text, error);
  if (!d || (d->model != "nm95hs01" && d->model != "nm95hs02")) return nullptr;
  Nm95Part part;
  if (!d->per_socket) return std::make_unique<Nm95>(part);
  if (d->sockets.size() != 1 || !d->sockets[0]) return nullptr;
  const PartDescription& desc = *d->sockets[0];
  // Stuck bits of its bytes are the part's only shared fault.
  if (desc.kind != "blank" ||
      !apply_faults(desc.faults, {{}, cells_in(part.stuck, cells_within(kNm95Bytes, 8), error), {}, {}, {}}, error))
    return nullptr;
  for (const auto& [key, value] : desc.flags) {
    if (key == "disabled" && value.empty())
      part.bytes[0] = 0x01;
    else if (key == "pins" && (value == "8" || value == "14"))
      part.pins = value == "8" ? kNm95Pins8 : kNm95Pins14;
    else
      return nullptr;
  }
  return std::make_unique<Nm95>(part);
}

}  // namespace sim::chips
