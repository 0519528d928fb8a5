/*
 * Shared parts of the PSD models: turning a text description into faults, checking stuck cells,
 * building the supply and pin rules, and small helpers for reads and rule reports. A model's
 * factory calls psd_faults first and stuck_inside once the cell count is known; the other helpers
 * serve the running model.
 */
#include "sim/chips/periph/psd_part.hpp"

#include <algorithm>

namespace sim::chips {
namespace {

// Parses decimal ADDRESS.BIT, so "1234.5" gives {1234, 5}. A missing part, a second dot, a
// negative number or a bit above 7 gives nullopt.
std::optional<std::pair<std::uint32_t, int>> address_bit(std::string_view text) {
  const std::vector<std::string_view> at = split(text, '.');
  if (at.size() != 2) return std::nullopt;
  auto a = parse_number(at[0], 10), b = parse_number(at[1], 10);
  if (!a || !b || *a < 0 || *b < 0 || *b > 7) return std::nullopt;
  return std::pair{std::uint32_t(*a), int(*b)};
}

}  // namespace

// Returns nullopt with error set for a bad description. An empty text, or a model name without
// socket contents, yields the default part with its default ID, and a socket described as holding
// nothing sets f.empty.
std::optional<PsdFaults> psd_faults(const PsdModel& m, std::string_view description, std::string& error) {
  error.clear();
  PsdFaults f;
  f.id = m.default_id;
  if (description.empty()) return f;
  std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return std::nullopt;
  if (d->model != m.model) {
    error = "no such PSD model: " + d->model;
    return std::nullopt;
  }
  if (!d->per_socket) return f;
  if (d->sockets.size() != 1) {
    error = std::string("one ") + m.name + " in the adaptor";
    return std::nullopt;
  }
  if (!d->sockets.front()) {
    f.empty = true;
    return f;
  }
  const PartDescription& part = *d->sockets.front();
  const auto described = [&error, &m] {
    error = std::string("a ") + m.name + " is described as blank+FLAGS (id, stuck" +
            (m.takes_secured ? ", secured" : "") + ", marginal)";
    return std::nullopt;
  };
  if (part.kind != "blank") return described();
  FaultPlaces at{id_in(f.id, 0xFF), cells_in(f.stuck), {}, {}, {}};
  // Without this place the secured fault has nowhere to go for models that do not take it.
  if (m.takes_secured) at.secured = flag_in(f.secured);
  if (!apply_faults(part.faults, at, error)) return described();
  // The flags left to this loop must be marginal=ADDRESS.BIT, with the address inside
  // m.eprom_bytes. The key may be repeated, each one adding a bit.
  for (const auto& [key, value] : part.flags) {
    auto at = key == "marginal" ? address_bit(value) : std::nullopt;
    if (!at || at->first >= m.eprom_bytes) {
      error = "not a fault of this part: " + key + (value.empty() ? "" : "=" + value);
      return std::nullopt;
    }
    f.marginal.push_back({at->first, at->second});
  }
  return f;
}

bool stuck_inside(const std::vector<Cell>& stuck, std::uint32_t cells, std::string& error) {
  for (const Cell& c : stuck) {
    // The cast turns a negative row into a very large number, so the same comparison rejects it.
    if (std::uint32_t(c.row) < cells && c.bit <= 7) continue;
    error = "stuck=" + std::to_string(c.row) + "." + std::to_string(c.bit) + ": no such cell; " +
            (cells ? "EPROM 0-" + std::to_string(cells - 1) + ", bits 0-7" : "no EPROM");
    return false;
  }
  return true;
}

PartRules psd_rules(int vcc_min_mv, const char* mode_vop, const char* ctrl_vop, std::uint64_t clear_ns) {
  constexpr int kSupplyMaxMv = 6500, kAbsMaxMv = 7000, kVopMaxMv = 13500, kVopProgrammingMv = 11500;
  PartRules r;
  r.supply = SupplyRule{"VCC", vcc_min_mv, kSupplyMaxMv, kAbsMaxMv};
  // The models pass their levels to the checker in this order, so reordering the entries would
  // judge a Vop pin by the wrong limits.
  r.pins = {PinRule{mode_vop, kVopMaxMv, kVopProgrammingMv}, PinRule{ctrl_vop, kVopMaxMv, kVopProgrammingMv},
            PinRule{"pins", kAbsMaxMv, 0}};
  r.order = PowerOrder{1'000'000, clear_ns};
  return r;
}

// A marginal bit can only turn a 0 into a 1: 0x5A with bit 2 marginal reads 0x5E, while bit 1 is
// already set and changes nothing.
std::uint8_t at_margin(std::uint8_t byte, std::uint32_t address, const std::vector<PsdMarginal>& marginal) {
  for (const PsdMarginal& m : marginal)
    if (m.address == address) byte |= std::uint8_t(1u << m.bit);
  return byte;
}

int highest_other_level(const Socket& socket, int supply_pin, int vop_pin, int ctrl_pin) {
  int others = 0;
  for (int pin = 1; pin <= latch::kPins; ++pin)
    if (pin != vop_pin && pin != ctrl_pin && pin != supply_pin) others = std::max(others, socket.level_mv(pin));
  return others;
}

// The caller keeps the counter between calls, so each breach is recorded once, however often
// levels change.
void record_breaches(Socket& socket, const RulesChecker& rules, std::size_t& forwarded) {
  for (; forwarded < rules.breaches().size(); ++forwarded) socket.record(rules.breaches()[forwarded]);
}

}  // namespace sim::chips
