#pragma once
// How the parts in a simulated socket are named (DEVPROG_SIM_CHIP and the tests), the
// same for every chip model:
//   MODEL              the model with its default parts
//   MODEL:S1,S2,...    one description a socket position, the first first; missing
//                      ones are empty
// A description is "-" (absent: the position is empty) or a kind followed by flags
// joined with "+". The shared faults (a model refuses one its part cannot have):
//   id=HH              wrong id: the identification the part shows, hex
//   stuck=ROW.BIT      a cell that never programs (ROW decimal, or hex after 0x)
//   slow=ROW.BIT       a cell that programs only on its second pulse
//   pulse=MS           the part needs pulses of MS ms (the prescribed pulse is short for it)
//   secured | locked   the part's protection is set
// Other flags (KEY or KEY=VALUE) are the model's own.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"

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

// "ROW.BIT" (ROW decimal, or hex after 0x) as a cell; nothing for anything else.
std::optional<Cell> parse_cell(std::string_view text);

// The part of a single-socket description of `model` (the text may leave "model:" out);
// nothing for another model, an empty socket or several.
std::optional<PartDescription> single_part(std::string_view description, std::string_view model);

// The one part of a single-socket model given with ":": its description, whose kind is
// "blank" or "programmed" (`programmed` says which); nullptr with `error` for anything else.
const PartDescription* blank_or_programmed(const ModelDescription& d, bool& programmed, std::string& error);

// A single-socket description as the PROM-mode parts take it: "NAME" (the catalog's
// part), "NAME:-" (an empty socket), "NAME:KIND+FLAGS" or "NAME+FLAGS" (a part of that
// kind with faults). Nothing for text that does not follow the grammar or lists more
// sockets than one.
struct SingleSocket {
  std::string model;
  bool empty = false;
  std::optional<PartDescription> part;  // nothing: the catalog's part as it is
};
std::optional<SingleSocket> single_socket(std::string_view description);

// The part `factory` makes of the description; "MODEL:-" that it does not make itself
// (one position, empty) is an empty socket when it makes MODEL: every model takes it.
std::unique_ptr<ChipModel> described_model(const ChipFactory& factory, std::string_view description,
                                           std::string& error);

// Why a description does not follow the grammar (the word and what was expected; a
// "MODEL+FLAGS" taken as "MODEL:blank+FLAGS"), empty when it does.
std::string grammar_error(std::string_view description);
// Where a part keeps each fault every model understands. A place left empty is a fault
// the part cannot have: a description that names it is refused, so that no part is made
// without a fault its description gives.
struct FaultPlaces {
  std::function<bool(std::uint32_t)> id;         // false: the identification cannot show it
  std::function<bool(const Cell&)> stuck, slow;  // false: the part has no such cell
  std::function<void(int ms)> pulse;             // the pulse the part needs
  std::function<void()> secured;
};

// The faults of a description in their places; false, with `error` naming the fault, for
// a fault without a place or one its place refuses (a place may say why in `error` first).
bool apply_faults(const PartFaults& faults, const FaultPlaces& places, std::string& error);

// The places of the usual fields: an identification of at most `most`, a list of cells,
// a pulse in ns, a flag.
template <class Field>
std::function<bool(std::uint32_t)> id_in(Field& field, std::uint32_t most) {
  return [&field, most](std::uint32_t id) {
    if (id > most) return false;
    field = Field(id);
    return true;
  };
}
std::function<bool(const Cell&)> cells_in(std::vector<Cell>& cells);
// Whether a cell is one of `rows` rows of `bits` bits.
std::function<bool(const Cell&)> cells_within(std::uint32_t rows, int bits);
// A list that takes only the cells `exists` knows; of another, `error` says "no cell ROW.BIT".
std::function<bool(const Cell&)> cells_in(std::vector<Cell>& cells, std::function<bool(const Cell&)> exists,
                                          std::string& error);
std::function<void(int)> pulse_ns_in(std::uint64_t& ns);
std::function<void(int)> pulse_ms_in(std::optional<int>& ms);
std::function<void()> flag_in(bool& flag);

// A part with the shared faults of its description: the byte its identification shows
// (nothing when it does not fit a byte), the stuck and slow cells, the pulse it needs,
// its protection.
template <class Part>
std::optional<Part> with_faults(Part part, const PartFaults& f, std::uint8_t& identification) {
  FaultPlaces at;
  at.id = id_in(identification, 0xFF);
  at.stuck = [&part](const Cell& c) { return part.stuck.emplace_back(c.row, c.bit), true; };
  at.slow = [&part](const Cell& c) { return part.slow.emplace_back(c.row, c.bit), true; };
  at.pulse = [&part](int ms) { part.program_ms = ms; };
  at.secured = flag_in(part.secured);
  std::string error;
  if (!apply_faults(f, at, error)) return std::nullopt;
  return part;
}

// The parts of N socket positions: each position's description made into a part, or
// every position given `whole` when no list was given; nothing for more positions than
// N or a description `make` refuses (nothing).
template <class Part, std::size_t N, class Make>
std::optional<std::array<std::optional<Part>, N>> socket_parts(const ModelDescription& d, const Part& whole,
                                                               Make make) {
  std::array<std::optional<Part>, N> parts;
  if (!d.per_socket) {
    parts.fill(whole);
    return parts;
  }
  if (d.sockets.size() > N) return std::nullopt;
  for (std::size_t s = 0; s < d.sockets.size(); ++s) {
    if (!d.sockets[s]) continue;
    parts[s] = make(*d.sockets[s]);
    if (!parts[s]) return std::nullopt;
  }
  return parts;
}

}  // namespace sim
