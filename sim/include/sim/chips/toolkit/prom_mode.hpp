#pragma once
// What the microcontrollers that behave like a byte-wide EPROM in their PROM mode share
// on their adaptors: the address and data the netlist's pins carry, a program pulse as
// the part measures it against its rules and windows, the EPROM faults of a
// description, a part looked up in its catalog by chip-model name, the adaptor with an
// empty socket, and the breaches recorded under the part's name.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

// The pins read as a number, pins[b] bit b, each high as the programmer drives it.
std::uint32_t pins_value(const SocketLevels& levels, const std::vector<int>& pins);

// What a pulse must keep to count: no longer than longest_ns (the part's rules, at Vpp
// within the window all along), at least the cells' width, VCC within its window.
struct PromPulseWindow {
  const EpromPart& cells;
  std::uint64_t longest_ns;
  int vcc_min_mv, vcc_max_mv;
};

// A program pulse under way: the address and data it started with, the levels it saw.
class PromPulse {
 public:
  struct Ended {
    std::uint32_t address;
    std::uint8_t data;
    std::uint64_t width_ns;
    bool counted;
  };
  bool on() const { return pulse_.has_value(); }
  void start(std::uint64_t now, std::uint32_t address, std::uint8_t data, int vpp_mv, int vcc_mv) {
    pulse_ = Pulse{now, address, data, vpp_mv, vpp_mv, vcc_mv, vcc_mv};
  }
  void level(int vpp_mv, int vcc_mv);
  // The pulse ends at now, judged by the rules (pin vpp_pin) and the window.
  Ended end(std::uint64_t now, RulesChecker& rules, int vpp_pin, const PromPulseWindow& window);

 private:
  struct Pulse {
    std::uint64_t start_ns;
    std::uint32_t address;
    std::uint8_t data;
    int vpp_min_mv, vpp_max_mv, vcc_min_mv, vcc_max_mv;
  };
  std::optional<Pulse> pulse_;
};

// The description's own flag when it is an EPROM flag (pulses=K, notblank=HHHH): true
// when taken, false when its value does not fit; nothing for another flag.
std::optional<bool> take_eprom_flag(const std::string& key, const std::string& value, EpromPart& cells);

// The breaches from `forwarded` on into the socket's log, each as part `name`'s.
void record_breaches_as(Socket& socket, const RulesChecker& rules, std::size_t& forwarded, const std::string& name);

// The part of a description (NAME, NAME:-, NAME:blank+FLAGS) from the catalog, the
// description's faults given by with_flags (nothing: refused); `empty` set for an empty
// socket.
template <class Model, class Part, class WithFlags>
std::unique_ptr<Model> catalog_part(std::string_view description, const std::vector<Part>& catalog,
                                    WithFlags with_flags, bool& empty) {
  empty = false;
  const std::optional<SingleSocket> d = single_socket(description);
  if (!d) return nullptr;
  const auto part = std::find_if(catalog.begin(), catalog.end(), [&](const Part& p) { return p.name == d->model; });
  if (part == catalog.end()) return nullptr;
  empty = d->empty;
  if (empty) return nullptr;
  if (!d->part) return std::make_unique<Model>(*part);
  std::optional<Part> faulty = with_flags(*part, *d->part);
  if (!faulty) return nullptr;
  return std::make_unique<Model>(std::move(*faulty));
}

// The same, nothing for an empty socket too.
template <class Model, class Part, class WithFlags>
std::unique_ptr<Model> catalog_part(std::string_view description, const std::vector<Part>& catalog,
                                    WithFlags with_flags) {
  bool empty = false;
  return catalog_part<Model>(description, catalog, with_flags, empty);
}

// The chip model of a description: the part, the adaptor with an empty socket, or nothing.
template <class Model, class Part, class WithFlags>
std::unique_ptr<ChipModel> catalog_model(std::string_view description, const std::vector<Part>& catalog,
                                         WithFlags with_flags) {
  bool empty = false;
  std::unique_ptr<Model> part = catalog_part<Model>(description, catalog, with_flags, empty);
  if (empty) return std::make_unique<EmptySocket>();
  return part;
}

// The chip-model names of a catalog, in its order.
template <class Part>
std::vector<std::string> catalog_names(const std::vector<Part>& catalog) {
  std::vector<std::string> names;
  for (const Part& p : catalog) names.push_back(p.name);
  return names;
}

}  // namespace sim::chips
