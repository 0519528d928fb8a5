#pragma once
// How the parts in a simulated socket are named (DEVPROG_SIM_CHIP and the tests), the
// same for every chip model:
//   MODEL              the model with its default parts
//   MODEL:S1,S2,...    one description a socket position, the first first; missing
//                      ones are empty
// A description is "-" (absent: the position is empty) or a kind followed by flags
// joined with "+". The faults every chip model understands:
//   id=HH              wrong id: the identification the part shows, hex
//   stuck=ROW.BIT      a cell that never programs
//   slow=ROW.BIT       a cell that programs only on its second pulse
//   pulse=MS           the part needs pulses of MS ms (the prescribed pulse is short for it)
//   secured | locked   the part's protection is set
// Other flags (KEY or KEY=VALUE) are the model's own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

struct Cell {
  int row = 0, bit = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct PartFaults {
  std::optional<std::uint32_t> id;
  std::vector<Cell> stuck, slow;
  std::optional<int> pulse_ms;
  bool secured = false;
};

struct PartDescription {
  std::string kind;
  PartFaults faults;
  std::vector<std::pair<std::string, std::string>> flags;  // the model's own: key, value ("" when bare)
};

struct ModelDescription {
  std::string model;
  bool per_socket = false;                                // a ":" list was given
  std::vector<std::optional<PartDescription>> sockets;    // nothing: an empty position
};

// Nothing, with `error` saying why, for text that does not follow the grammar.
std::optional<ModelDescription> parse_model_description(std::string_view text, std::string& error);

// A whole number in the radix, nothing for anything else.
std::optional<long> parse_number(std::string_view text, int radix);

std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace sim
