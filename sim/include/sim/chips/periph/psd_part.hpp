#pragma once
// What the simulated PSD parts share: the faults their descriptions give (the grammar
// of sim/part_description.hpp: NAME, NAME:- for an empty socket, NAME:blank+FLAGS), the
// EPROM cells that read unprogrammed at a margin level, and their breaches handed to
// the socket's log.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

// An EPROM cell (address, bit) that reads unprogrammed at the part's margin level.
struct PsdMarginal {
  std::uint32_t address;
  int bit;
};

// What a PSD description says of its part.
struct PsdFaults {
  bool empty = false;  // the empty socket: no part
  std::uint8_t id = 0;
  bool secured = false;
  std::vector<Cell> stuck;
  std::vector<PsdMarginal> marginal;
};

// Which PSD a description names: its model name ("psd3xx"), its name in messages
// ("PSD3xx"), whether it takes the secured fault, its ID byte unless given and its
// EPROM's size (a marginal cell lies within it).
struct PsdModel {
  const char* model;
  const char* name;
  bool takes_secured;
  std::uint8_t default_id;
  std::uint32_t eprom_bytes;
};

// The faults of a description (an empty one: a blank part); nothing, with `error`
// saying why, for one the part cannot take.
std::optional<PsdFaults> psd_faults(const PsdModel& model, std::string_view description, std::string& error);

// Whether every stuck cell lies in an EPROM of `cells` bytes; false, with `error` naming
// the first that does not, otherwise.
bool stuck_inside(const std::vector<Cell>& stuck, std::uint32_t cells, std::string& error);

// The rules the PSD parts share: VCC from vcc_min_mv to 6.5 V, 7.0 V at most; the two
// Vop pins at most 13.5 V each, a programming level from 11.5 V on, 1 ms after the
// supply is up and gone clear_ns before it falls; every other pin at most 7.0 V. Pin
// indices: the mode Vop 0, the control Vop 1, the others 2.
PartRules psd_rules(int vcc_min_mv, const char* mode_vop, const char* ctrl_vop, std::uint64_t clear_ns);

// The EPROM byte at `address` as it reads at a margin level.
std::uint8_t at_margin(std::uint8_t byte, std::uint32_t address, const std::vector<PsdMarginal>& marginal);

// The highest level on any socket pin but the three a part's rules name of their own.
int highest_other_level(const Socket& socket, int supply_pin, int vop_pin, int ctrl_pin);

// The breaches from `forwarded` on into the socket's log, as they are.
void record_breaches(Socket& socket, const RulesChecker& rules, std::size_t& forwarded);

}  // namespace sim::chips
