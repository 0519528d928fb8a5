#include "atv/types.hpp"

#include <array>

#include "device/row_rules.hpp"

namespace atv {

namespace {

constexpr std::array<Atv2500TypeRow, 3> kAtmel2500{{
    {.name = "ATV 2500H/L/LV/LVL", .columns = 172, .lines = 416, .architecture = 96, .extra = 0},
    {.name = "ATV 2500B/BL/BQ/BQL", .columns = 172, .lines = 416, .architecture = 96, .extra = 96},
    {.name = nullptr, .columns = 0, .lines = 0, .architecture = 0, .extra = 0},
}};
constexpr std::array<Atv2500TypeRow, 2> kPhilips2500{{
    {.name = "PLV2500", .columns = 172, .lines = 416, .architecture = 96, .extra = 0},
    {.name = nullptr, .columns = 0, .lines = 0, .architecture = 0, .extra = 0},
}};
constexpr device::MakerEntry<Atv2500TypeRow> kMakers2500[] = {{.name = "ATMEL", .types = kAtmel2500}, {.name = "PHILIPS", .types = kPhilips2500}};

constexpr std::array<Atv5000TypeRow, 4> kAtmel5000{{{.name = "ATV 5000/L", .layout = Atv5000Layout::Block},
                                                    {.name = "ATV 5100/L", .layout = Atv5000Layout::Block},
                                                    {.name = "ATH 3000/L", .layout = Atv5000Layout::Fixed},
                                                    {.name = nullptr}}};
constexpr std::array<Atv5000TypeRow, 2> kPhilips5000{{{.name = "PLV5000", .layout = Atv5000Layout::Block}, {.name = nullptr}}};
constexpr device::MakerEntry<Atv5000TypeRow> kMakers5000[] = {{.name = "ATMEL", .types = kAtmel5000}, {.name = "PHILIPS", .types = kPhilips5000}};

bool is_2500b(int maker, int type) { return maker == 0 && type == 1; }

}  // namespace

device::TypeTables<Atv2500TypeRow> atv2500_tables() { return device::TypeTables<Atv2500TypeRow>::counted(kMakers2500, 2); }

const Atv2500TypeRow& atv2500_row(int maker, int type) {
  if (maker == 1 && type == 0) return kPhilips2500[0];
  if (maker == 0 && (type == 0 || type == 1)) return kAtmel2500[std::size_t(type)];
  return kAtmel2500[0];
}

Atv2500Geometry atv2500_geometry(int maker, int type) {
  const Atv2500TypeRow& r = atv2500_row(maker, type);
  return {r.columns, r.lines, r.architecture, r.extra};
}

Atv2500Pulse atv2500_pulse(int maker, int type) {
  return is_2500b(maker, type) ? Atv2500Pulse{true, 170} : Atv2500Pulse{false, 205};
}

device::TypeTables<Atv5000TypeRow> atv5000_tables() { return device::TypeTables<Atv5000TypeRow>::counted(kMakers5000, 2); }

const char* atv5000_name(int maker, int type) {
  if (maker == 1 && type == 0) return kPhilips5000[0].name;
  if (maker == 0 && type >= 0 && type < 3) return kAtmel5000[std::size_t(type)].name;
  return kAtmel5000[0].name;
}

bool fixed_layout(int maker, int type) {
  const Atv5000TypeRow* row = atv5000_tables().row(maker, type);
  return row && row->layout == Atv5000Layout::Fixed;
}

std::vector<std::string> atv5000_row_faults(const device::TypeTables<Atv5000TypeRow>& tables) {
  using Row = Atv5000TypeRow;
  static constexpr device::RowRule<Row> kRules[] = {
      {"layout neither the block nor the fixed one",
       [](const Row& r) { return r.layout == Atv5000Layout::Block || r.layout == Atv5000Layout::Fixed; }},
  };
  return device::rule_faults<Row>(tables, kRules);
}

}  // namespace atv
