#include "sim/chips/toolkit/prom_mode.hpp"

#include "sim/socket.hpp"

namespace sim::chips {

std::uint32_t pins_value(const SocketLevels& l, const std::vector<int>& pins) {
  std::uint32_t v = 0;
  for (std::size_t b = 0; b < pins.size(); ++b)
    if (l.high(pins[b])) v |= 1u << b;
  return v;
}

void PromPulse::level(int vpp_mv, int vcc_mv) {
  pulse_->vpp_min_mv = std::min(pulse_->vpp_min_mv, vpp_mv);
  pulse_->vpp_max_mv = std::max(pulse_->vpp_max_mv, vpp_mv);
  pulse_->vcc_min_mv = std::min(pulse_->vcc_min_mv, vcc_mv);
  pulse_->vcc_max_mv = std::max(pulse_->vcc_max_mv, vcc_mv);
}

PromPulse::Ended PromPulse::end(std::uint64_t now, RulesChecker& rules, int vpp_pin, const PromPulseWindow& w) {
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now - p.start_ns;
  const PulseRule rule{"program", 0, w.longest_ns, w.cells.vpp_min_mv, w.cells.vpp_max_mv};
  const bool kept = rules.pulse(now, rule, vpp_pin, width, p.vpp_min_mv, p.vpp_max_mv);
  const bool counted =
      kept && width >= w.cells.pulse_ns && p.vcc_min_mv >= w.vcc_min_mv && p.vcc_max_mv <= w.vcc_max_mv;
  return {p.address, p.data, width, counted};
}

std::optional<bool> take_eprom_flag(const std::string& key, const std::string& value, EpromPart& cells) {
  if (key == "pulses") {
    const auto k = parse_number(value, 10);
    if (!k || *k < 1 || *k > 100) return false;
    cells.pulses_per_cell = int(*k);
    return true;
  }
  if (key == "notblank") {
    const auto a = parse_number(value, 16);
    if (!a || *a < 0 || std::uint64_t(*a) >= cells.cells) return false;
    cells.not_blank.push_back(std::uint32_t(*a));
    return true;
  }
  return std::nullopt;
}

void record_breaches_as(Socket& socket, const RulesChecker& rules, std::size_t& forwarded, const std::string& name) {
  for (; forwarded < rules.breaches().size(); ++forwarded) {
    Breach b = rules.breaches()[forwarded];
    b.part = name;
    socket.record(std::move(b));
  }
}

}  // namespace sim::chips
