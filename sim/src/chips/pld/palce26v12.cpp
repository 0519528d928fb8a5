/*
 * Describes a twelve-output part in two variants to the WalkingPalce base and connects it to a
 * single socket. A variant picks its own architecture tables, voltages and ID code, while rows and
 * product-term groups are common to both. The socket class converts pin levels to the base's
 * lines, and the factory builds the socket from a text description.
 */
#include "sim/chips/pld/palce26v12.hpp"

#include <algorithm>
#include <string>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

// Output m owns the terms from entry m up to the one before entry m + 1: output 0 has 0 to 9,
// output 11 has 140 to 149. The extra last entry, 150, is the end.
constexpr std::array<int, kP26Outputs + 1> kGroupStart{0, 10, 19, 30, 43, 58, 75, 92, 107, 120, 131, 140, 150};
// Macrocell m's S cell: its product term, and the clock of a read that shows it.
constexpr std::array<int, kP26Outputs> kArchTermH{6, 14, 22, 30, 54, 70, 78, 94, 110, 126, 134, 142};
// Term and column tables belong together by variant; mixing an H table with an H4 one would look
// for an S cell at the wrong clock.
constexpr std::array<int, kP26Outputs> kArchColumnH{6, 4, 3, 0, 11, 12, 3, 2, 3, 6, 3, 2};
constexpr std::array<int, kP26Outputs> kArchTermH4{10, 22, 35, 48, 61, 74, 87, 100, 113, 126, 138, 149};
constexpr std::array<int, kP26Outputs> kArchColumnH4{9, 0, 3, 5, 5, 16, 12, 8, 6, 6, 7, 9};

// The single erase pulse uses this whole set, so it clears the security and S rows together with
// the array.
constexpr std::uint64_t kRows = palce_row_span(0, kP26ArrayRows - 1) | palce_row_span(kP26SecurityRow, kP26S3Row);

// The chosen tables are copied into the result, so the base doesn't depend on the references here.
WalkingPalcePart walking_part(const Palce26v12Part& p) {
  const auto& arch_term = p.h4 ? kArchTermH4 : kArchTermH;
  const auto& arch_column = p.h4 ? kArchColumnH4 : kArchColumnH;
  return walking_part_of(p,
                         {kP26Cells,
                          kRows,
                          kP26ArrayRows,
                          {kGroupStart.begin(), kGroupStart.end()},
                          palce_row_span(kP26S0Row, kP26S3Row),
                          {arch_term.begin(), arch_term.end()},
                          {arch_column.begin(), arch_column.end()},
                          true},
                         {{"erase", p.erase_ms, kRows, true}}, p.supply_min_mv);
}

}  // namespace

// The struct's defaults describe the H variant; H4 changes the ID code, the lowest supply and the
// two programming voltages.
Palce26v12Part palce26v12_part(bool h4) {
  Palce26v12Part p;
  if (h4) p.h4 = true, p.id_code = 8, p.supply_min_mv = 4500, p.enable_max_mv = 9800, p.vhh_mv = 9040;
  return p;
}

Palce26v12Chip::Palce26v12Chip(const Palce26v12Part& part) : WalkingPalce(walking_part(part)) {}

Palce26v12Socket::Palce26v12Socket(const std::optional<Palce26v12Part>& part, Palce26v12Wiring wiring)
    : PalceSocket(part, wiring.outputs), wiring_(wiring) {}

WalkingPalceLines Palce26v12Socket::lines(const SocketLevels& v, std::uint64_t outputs) const {
  WalkingPalceLines l;
  l.vcc_mv = v.vcc_on(wiring_.vcc);
  // There is one enable pin, so the higher and the lower enable level are the same.
  l.enable_mv = l.enable_low_mv = v.max_mv(latch::pin_bit(wiring_.enable));
  l.vhh_mv = v.max_mv(latch::pin_bit(wiring_.vhh));
  const int logic[] = {wiring_.sclk, wiring_.sdata, wiring_.mode_address, wiring_.mode_data,
                       wiring_.stb,  wiring_.select, wiring_.erase_enable};
  // The output pins are included, so a voltage that is too high on them counts against the logic
  // limit.
  l.logic_mv = v.max_mv(pin_mask(logic, std::size(logic)) | outputs);
  l.selected = v.high(wiring_.select);
  l.sclk = v.high(wiring_.sclk);
  l.sdata = v.high(wiring_.sdata);
  l.mode_address = v.high(wiring_.mode_address);
  l.mode_data = v.high(wiring_.mode_data);
  l.stb = v.high(wiring_.stb);
  // The part lists one erase pulse, so just the first erase line is connected.
  l.erase[0] = v.high(wiring_.erase_enable);
  return l;
}

// Maps the pin name in a breach to its socket pin; a name not listed gives 0.
int Palce26v12Socket::socket_pin(const std::string& pin) const {
  return pin == "enable" ? wiring_.enable : pin == "vhh" ? wiring_.vhh : pin == "VCC" ? wiring_.vcc : 0;
}

namespace {

// Accepts exactly h or h4, without flags; anything else counts as an invalid description.
std::optional<Palce26v12Part> socket_part(const PartDescription& d) {
  if ((d.kind != "h" && d.kind != "h4") || !d.flags.empty()) return std::nullopt;
  return with_walking_faults(palce26v12_part(d.kind == "h4"), d.faults);
}

}  // namespace

// A description that doesn't parse, names another model or holds an invalid part gives nullptr,
// without the error text.
std::unique_ptr<ChipModel> make_palce26v12_chip(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != "palce26v12") return nullptr;
  const auto parts = socket_parts<Palce26v12Part, 1>(*d, palce26v12_part(false), socket_part);
  if (!parts) return nullptr;
  return std::make_unique<Palce26v12Socket>((*parts)[0]);
}

}  // namespace sim::chips
