/*
 * Puts up to four parts on one adaptor with common programming lines and mostly common outputs.
 * Options for a part become a table of rows, product-term groups and erase pulses, which the
 * WalkingPalce base works from. When the socket levels move, the gang builds a set of lines for
 * each fitted part, updates it, and merges the answers into pins to drive or release. The factory
 * turns a text description into such a gang.
 */
#include "sim/chips/pld/palce22v10.hpp"

#include <algorithm>
#include <string>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

// The product terms of each output macrocell, and the end.
constexpr std::array<int, kP22Outputs + 1> kGroupStart{0, 10, 21, 34, 49, 66, 83, 98, 111, 122, 132};
// Macrocell m's S0/S1 cell: its product term in rows 60 and 61, and the clock of a read
// that shows it on output m.
constexpr std::array<int, kP22Outputs> kArchTerm{5, 21, 29, 45, 61, 77, 85, 109, 117, 125};
constexpr std::array<int, kP22Outputs> kArchColumn{5, 6, 8, 11, 12, 11, 2, 11, 6, 3};

// A row mask has 64 bits, so row must be 0 to 63.
constexpr std::uint64_t row_bit(int row) { return std::uint64_t(1) << row; }

// Builds the table for the base class. The product-term row exists only if the part asks for it.
// Erase is split in two: aux A covers the S0 and S1 rows, aux B the array, product-term and
// security rows, so clearing the whole part takes both pulses.
WalkingPalcePart walking_part(const Palce22v10Part& p) {
  const std::uint64_t array = palce_row_span(0, kP22ArrayRows - 1);
  const std::uint64_t pt = p.product_term_row ? row_bit(kP22PtRow) : 0;
  const std::uint64_t s_rows = row_bit(kP22S0Row) | row_bit(kP22S1Row);
  return walking_part_of(p,
                         {kP22RowCells,
                          array | pt | row_bit(kP22SecurityRow) | s_rows,
                          kP22ArrayRows,
                          {kGroupStart.begin(), kGroupStart.end()},
                          s_rows,
                          {kArchTerm.begin(), kArchTerm.end()},
                          {kArchColumn.begin(), kArchColumn.end()},
                          false},
                         {{"erase (aux A)", p.erase_a_ms, s_rows, false},
                          {"erase (aux B)", p.erase_b_ms, array | row_bit(kP22PtRow) | row_bit(kP22SecurityRow), true}});
}

}  // namespace

// Kind HQ keeps the defaults of the struct; the other kinds override what differs. Of these, Z
// alone switches on the product-term row.
Palce22v10Part palce22v10_part(Palce22v10Kind kind) {
  Palce22v10Part p;
  switch (kind) {
    case Palce22v10Kind::HQ: break;
    case Palce22v10Kind::Z:
      p.id_code = 8, p.enable_max_mv = 9800, p.vhh_mv = 9050, p.erase_a_ms = 50, p.product_term_row = true;
      break;
    case Palce22v10Kind::H4:
    case Palce22v10Kind::Q4:
    case Palce22v10Kind::HQ5:
      p.id_code = kind == Palce22v10Kind::H4 ? 2 : kind == Palce22v10Kind::Q4 ? 3 : 12;
      p.enable_max_mv = 9500, p.vhh_mv = 8750, p.erase_a_ms = 50;
      break;
  }
  return p;
}

// The base is initialised before part_, so walking_part still reads part before it is moved from.
Palce22v10Chip::Palce22v10Chip(Palce22v10Part part) : WalkingPalce(walking_part(part)), part_(std::move(part)) {}

Palce22v10Gang::Palce22v10Gang(Palce22v10Wiring wiring, const std::array<std::optional<Palce22v10Part>, 4>& parts)
    : GangAdaptor(parts), wiring_(wiring) {
  const int shared[] = {wiring_.sclk, wiring_.sdata, wiring_.mode_address, wiring_.mode_data,
                        wiring_.stb,  wiring_.aux_a, wiring_.aux_b};
  // The shared outputs count as logic pins, so a voltage that is too high on them is seen as well.
  shared_logic_ = pin_mask(shared, std::size(shared)) | pin_mask(wiring_.shared_out.data(), wiring_.shared_out.size());
}

Palce22v10Lines Palce22v10Gang::lines(const SocketLevels& v, int s) const {
  Palce22v10Lines l;
  l.vcc_mv = v.vcc_on(wiring_.vcc);
  const int a = v.max_mv(latch::pin_bit(wiring_.enable[0])), b = v.max_mv(latch::pin_bit(wiring_.enable[1]));
  // Both enable pins are kept, as the higher and the lower level, so the base can tell one raised
  // pin from two.
  l.enable_mv = std::max(a, b);
  l.enable_low_mv = std::min(a, b);
  l.vhh_mv = v.max_mv(latch::pin_bit(wiring_.vhh));
  const int select = wiring_.select[std::size_t(s)];
  // Besides the shared pins, a part sees just its own select and last output; the level of another
  // part's select isn't charged to it.
  l.logic_mv = v.max_mv(shared_logic_ | latch::pin_bit(select) | latch::pin_bit(wiring_.last_out[std::size_t(s)]));
  l.selected = v.high(select);
  l.sclk = v.high(wiring_.sclk);
  l.sdata = v.high(wiring_.sdata);
  l.mode_address = v.high(wiring_.mode_address);
  l.mode_data = v.high(wiring_.mode_data);
  l.stb = v.high(wiring_.stb);
  l.erase = {v.high(wiring_.aux_a), v.high(wiring_.aux_b)};
  return l;
}

// Updates each fitted part, selected or not, because the shared lines reach them all. Nine outputs
// are merged across the parts; the tenth has a pin per part.
void Palce22v10Gang::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  // Outputs 0-8 are shared: a pin reads low when any part that drives it drives it low.
  std::optional<std::uint16_t> shared;
  std::uint64_t outputs = 0, driven = 0, levels = 0;
  for (int s = 0; s < 4; ++s) {
    const std::uint64_t last = latch::pin_bit(wiring_.last_out[std::size_t(s)]);
    // Added before the check for an empty position, so the last output of a position without a
    // part is released.
    outputs |= last;
    Palce22v10Chip* chip = this->chip(s);
    if (!chip) continue;
    const std::optional<std::uint16_t> out = chip->update(lines(*levels_, s), socket.now_ns());
    if (out) {
      // Starts from nine ones, which also drops bit 9, the part's own output. Answers of 0x3FE and
      // 0x1FD give 0x1FC on the shared pins, with the first part's last output high and the
      // second's low.
      shared = shared.value_or(0x1FF) & *out;
      driven |= last;
      if (*out >> 9 & 1) levels |= last;
    }
    // Gives the socket pin for the name in a breach. The two enable pins share one name and are
    // reported at the second; an unlisted name gives 0.
    forward(socket, s, [this](const std::string& pin) {
      return pin == "enable" ? wiring_.enable[1] : pin == "vhh" ? wiring_.vhh : pin == "VCC" ? wiring_.vcc : 0;
    });
  }
  for (int m = 0; m < 9; ++m) {
    const std::uint64_t bit = latch::pin_bit(wiring_.shared_out[std::size_t(m)]);
    outputs |= bit;
    // With no part answering, the shared pins stay out of driven and are released below.
    if (!shared) continue;
    driven |= bit;
    if (*shared >> m & 1) levels |= bit;
  }
  socket.release(outputs & ~driven);
  socket.drive(driven, levels);
}

namespace {

// The kind must match exactly, and any flag makes the description invalid.
std::optional<Palce22v10Part> socket_part(const PartDescription& d) {
  static constexpr std::array<std::pair<std::string_view, Palce22v10Kind>, 5> kKinds{
      {{"hq", Palce22v10Kind::HQ}, {"z", Palce22v10Kind::Z}, {"h4", Palce22v10Kind::H4},
       {"q4", Palce22v10Kind::Q4}, {"hq5", Palce22v10Kind::HQ5}}};
  const auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == d.kind; });
  if (kind == kKinds.end() || !d.flags.empty()) return std::nullopt;
  return with_walking_faults(palce22v10_part(kind->second), d.faults);
}

}  // namespace

// Returns nullptr for another model or a bad description; the parser's error text isn't passed on.
std::unique_ptr<Palce22v10Gang> make_palce22v10_gang(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != "palce22v10") return nullptr;
  const auto parts = socket_parts<Palce22v10Part, 4>(*d, palce22v10_part(Palce22v10Kind::HQ), socket_part);
  return parts ? std::make_unique<Palce22v10Gang>(Palce22v10Wiring{}, *parts) : nullptr;
}

std::unique_ptr<ChipModel> make_palce22v10_chip(std::string_view name) { return make_palce22v10_gang(name); }

}  // namespace sim::chips
