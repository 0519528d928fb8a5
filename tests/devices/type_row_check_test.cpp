// The type-table checks on planted tables: a row whose index falls outside the table it
// indexes, a type without a name and a name listed twice are each reported by name.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "atf1500/types.hpp"
#include "atv/types.hpp"
#include "bd3/module.hpp"
#include "c75x/device.hpp"
#include "cdp18u42/module.hpp"
#include "cy7c27x/module.hpp"
#include "device/row_rules.hpp"
#include "device/type_tables.hpp"
#include "dram_simm/module_types.hpp"
#include "eeprom_gang/types.hpp"
#include "emulator/module.hpp"
#include "eps464/types.hpp"
#include "eprom_gang_family/eprom16.hpp"
#include "eprom_gang_family/feedstat.hpp"
#include "eprom_gang_family/gang27.hpp"
#include "flash/types.hpp"
#include "hc705b5/module.hpp"
#include "fuse_prom/types.hpp"
#include "hc705c/module.hpp"
#include "hc705l/module.hpp"
#include "hc705sr3/module.hpp"
#include "hc711g5/module.hpp"
#include "hd63701/module.hpp"
#include "hd647180/module.hpp"
#include "hmcs400/module.hpp"
#include "max5000/image.hpp"
#include "mc68705/module.hpp"
#include "mcs48/types.hpp"
#include "mcs51/types.hpp"
#include "mcs96/types.hpp"
#include "mcu552/types.hpp"
#include "memory_card/types.hpp"
#include "nm95/module.hpp"
#include "pic12c5xx/types.hpp"
#include "pls105/module.hpp"
#include "psd/psd3_types.hpp"
#include "psd/psd4_types.hpp"
#include "pz/types.hpp"
#include "scatter/h8.hpp"
#include "scatter/tms320e.hpp"
#include "tmp47p/module.hpp"
#include "tms370_family/variables_initial.hpp"
#include "tmp47p20x/module.hpp"
#include "upd71p301/module.hpp"
#include "upd75p/types.hpp"
#include "upd78p/module.hpp"
#include "x2212/module.hpp"
#include "z86e40/module.hpp"

namespace {

using eprom_gang_family::Gang27Row;
using eprom_gang_family::Gang27Speed;

TEST(TypeRowCheck, Gang27RowWithIndexOutsideItsTable) {
  const Gang27Row rows[] = {
      {.name = "GOOD", .size = 0x8000, .vpp = 4, .speed = Gang27Speed::Quick, .pins = 28, .sizeclass = 4},
      {.name = "BADVPP", .size = 0x8000, .vpp = 7, .speed = Gang27Speed::Quick, .pins = 28, .sizeclass = 4},
      {.name = "BADCLASS", .size = 0x8000, .vpp = 4, .speed = Gang27Speed::Quick, .pins = 28, .sizeclass = 9},
      {},
  };
  const device::MakerEntry<Gang27Row> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  const eprom_gang_family::Feedstat27 setup(makers);
  EXPECT_EQ(setup.row_faults(), (std::vector<std::string>{
                                    "maker 0 (PLANTED) type 1 (BADVPP): vpp 7 outside the 7 entries",
                                    "maker 0 (PLANTED) type 2 (BADCLASS): size class 9 outside the 9 entries",
                                }));
}

TEST(TypeRowCheck, Eprom32RowWithPinArrangementOutsideItsTable) {
  eprom_gang_family::Eprom32Tables tables = eprom_gang_family::eprom32_tables();
  using eprom_gang_family::Eprom32Class, eprom_gang_family::Eprom32Pins, eprom_gang_family::Eprom32Speed;
  const eprom_gang_family::Eprom32Row rows[] = {
      {.name = "27C010", .size = 0x20000, .vpp = 2, .pintype = Eprom32Pins::ByteWide, .ptype = Eprom32Class::Mbit1,
       .speed = Eprom32Speed::Quick},
      {.name = "27C020", .size = 0x40000, .vpp = 2, .pintype = Eprom32Pins(tables.mfg_tab.size()),
       .ptype = Eprom32Class::Mbit2, .speed = Eprom32Speed::Quick},
      {},
  };
  const device::MakerEntry<eprom_gang_family::Eprom32Row> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  tables.makers = makers;
  const eprom_gang_family::Feedstat setup(tables);
  const std::vector<std::string> faults = setup.row_faults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "maker 0 (PLANTED) type 1 (27C020): pin arrangement " + std::to_string(tables.mfg_tab.size()) +
                           " outside the " + std::to_string(tables.mfg_tab.size()) + " entries");
}

// One planted table per family: a sound row first, then one row per code or index out of
// its table; each bad row is named with its field, its value and the table's entries.
struct PlantedCase {
  const char* family;
  std::function<std::vector<std::string>()> faults;
  std::vector<std::string> expected;
};

std::vector<std::string> eprom16_faults() {
  using eprom_gang_family::Eprom16Class, eprom_gang_family::Eprom16Row, eprom_gang_family::Eprom16Speed;
  static const Eprom16Row rows[] = {
      {.name = "GOOD", .size = 0x10000, .vpp = 2, .ptype = Eprom16Class::Pgm64K, .speed = Eprom16Speed::Quick},
      {.name = "BADVPP", .size = 0x10000, .vpp = 5, .ptype = Eprom16Class::Pgm64K, .speed = Eprom16Speed::Quick},
      {.name = "BADSPEED", .size = 0x10000, .vpp = 2, .ptype = Eprom16Class::Pgm64K, .speed = Eprom16Speed(12)},
      {.name = "BADCLASS", .size = 0x10000, .vpp = 2, .ptype = Eprom16Class(3), .speed = Eprom16Speed::Quick},
      {.name = "BADSIZE", .size = 0x20000, .vpp = 2, .ptype = Eprom16Class::Pgm64K, .speed = Eprom16Speed::Quick},
      {},
  };
  static const device::MakerEntry<Eprom16Row> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  return eprom_gang_family::Feedstat16(makers).row_faults();
}

// The rows of one maker: a sound row (its name GOOD), then each spoiled by one change.
template <class Row>
std::vector<Row> planted(Row good, std::initializer_list<std::pair<const char*, void (*)(Row&)>> spoiled) {
  good.name = "GOOD";
  std::vector<Row> rows{good};
  for (const auto& [name, spoil] : spoiled) {
    Row r = good;
    r.name = name;
    spoil(r);
    rows.push_back(r);
  }
  rows.push_back(Row{});
  return rows;
}

std::vector<std::string> fuse_prom_faults() {
  using fuse_prom::PromType;
  static const std::vector<PromType> rows = planted<PromType>(
      fuse_prom::hs82_types()[1], {{"BADSIZE", [](PromType& t) { t.size = 3000; }},
                                   {"BADADDRESS", [](PromType& t) { t.address[2] = {}; }},
                                   {"BADDATA", [](PromType& t) { t.data[7].mask = 0x03; }},
                                   {"BADSELECT", [](PromType& t) { t.select[0].pattern = 0; }},
                                   {"BADSUPPLY", [](PromType& t) { t.supply_bit = 0x28; }}});
  static const device::MakerEntry<PromType> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  return fuse_prom::row_faults(device::TypeTables<PromType>::terminated(makers));
}

std::vector<std::string> card_faults() {
  using memory_card::CardKind, memory_card::CardRow;
  constexpr CardRow kGood{.name = nullptr, .size_index = 4, .voltages = 0x01, .kind = CardKind::Flash,
                          .sub_kind = memory_card::CardSubKind::Plain,
                          .pulse_index = 0, .attribute = 0x82, .block_size = 0, .block_count = 0, .sector_index = 0};
  static const std::vector<CardRow> rows =
      planted<CardRow>(kGood, {{"BADSIZE", [](CardRow& r) { r.size_index = 18; }},
                               {"BADVPP", [](CardRow& r) { r.voltages = 0x06; }},
                               {"BADVCP", [](CardRow& r) { r.voltages = 0x51; }},
                               {"BADKIND", [](CardRow& r) { r.kind = CardKind(9); }},
                               {"BADPULSE", [](CardRow& r) { r.pulse_index = 9; }},
                               {"BADATTR", [](CardRow& r) { r.attribute = 0x8A; }},
                               {"BADSECTOR", [](CardRow& r) { r.sector_index = 3; }},
                               {"BADSUBKIND", [](CardRow& r) { r.sub_kind = memory_card::CardSubKind(3); }}});
  static const device::MakerEntry<CardRow> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  return memory_card::row_faults(device::TypeTables<CardRow>::terminated(makers));
}

// The faults of planted rows a family checks one at a time, each after its row's name.
template <class Row>
std::vector<std::string> each_row_faults(const std::vector<Row>& rows, std::vector<std::string> (*faults_of)(const Row&)) {
  std::vector<std::string> faults;
  for (const Row& r : rows)
    if (!r.name.empty())
      for (const std::string& f : faults_of(r)) faults.push_back(std::string(r.name) + ": " + f);
  return faults;
}

std::vector<std::string> psd3_faults() {
  using psd::Psd3TypeRow;
  return each_row_faults<Psd3TypeRow>(
      planted<Psd3TypeRow>(psd::psd3_types()[2],
                           {{"BADCLASS", [](Psd3TypeRow& t) { t.dev_class = psd::Psd3Class(6); }},
                            {"BADMASKS", [](Psd3TypeRow& t) { t.acr_mask_set = 8; }},
                            {"BADORDER", [](Psd3TypeRow& t) { t.pad_start = t.eprom_end; }},
                            {"BADIMAGE", [](Psd3TypeRow& t) { t.port_end = psd::kPsd3ImageEnd + 1; }},
                            {"BADACR", [](Psd3TypeRow& t) { t.acr_end = t.acr_start + 4; }},
                            {"BADPORT", [](Psd3TypeRow& t) { t.dev_class = psd::Psd3Class::Psd301; }}}),
      psd::psd3_row_faults);
}

std::vector<std::string> psd4_faults() {
  using psd::Psd4TypeRow;
  return each_row_faults<Psd4TypeRow>(
      planted<Psd4TypeRow>(psd::psd4_types()[0], {{"BADEND", [](Psd4TypeRow& t) { t.eprom_end = 0x17FFF; }}}),
      psd::psd4_row_faults);
}

std::vector<std::string> eeprom_gang_faults() {
  using eeprom_gang::AdrKind, eeprom_gang::EraseKind, eeprom_gang::SdpKind, eeprom_gang::TypeRow,
      eeprom_gang::VppPin, eeprom_gang::WeKind;
  struct Named {
    const char* name;
    TypeRow row;
  };
  const std::vector<Named> rows = planted<Named>(
      {.name = nullptr,
       .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA14Pin7,
               .we_kind = WeKind::Pin33, .page_size = 64, .sdp_kind = SdpKind::At5555,
               .erase_kind = EraseKind::HighVoltageChip}},
      {{"BADSIZE", [](Named& n) { n.row.size_index = 14; }},
       {"BADVPP", [](Named& n) { n.row.vpp_index = 7; }},
       {"BADPULSE", [](Named& n) { n.row.pulse_delay = 22; }},
       {"BADCYCLE", [](Named& n) { n.row.cycle_delay = -1; }},
       {"BADADDRESS", [](Named& n) { n.row.adr_kind = AdrKind(15); }},
       {"BADVPPPIN", [](Named& n) { n.row.vpp_pin = VppPin(5); }},
       {"BADWE", [](Named& n) { n.row.we_kind = WeKind(10); }},
       {"UNUSEDWE", [](Named& n) { n.row.we_kind = WeKind(8); }},
       {"BADSDP", [](Named& n) { n.row.sdp_kind = SdpKind(3); }},
       {"BADERASE", [](Named& n) { n.row.erase_kind = EraseKind(-2); }},
       {"BADPINS", [](Named& n) { n.row.pins = 40; }}});
  std::vector<std::string> faults;
  for (const Named& n : rows)
    if (n.name)
      for (const std::string& f : eeprom_gang::row_faults(n.row)) faults.push_back(std::string(n.name) + ": " + f);
  return faults;
}

std::vector<std::string> flash_faults() {
  using flash::FlashTypeEntry;
  return each_row_faults<FlashTypeEntry>(
      planted<FlashTypeEntry>(flash::makers()[0].types[0],
                              {{"BADVPP", [](FlashTypeEntry& r) { r.vpp_index = 1; }},
                               {"BADWIDTH", [](FlashTypeEntry& r) { r.width = 4; }},
                               {"BADSIZE", [](FlashTypeEntry& r) { r.size = 0x40001; }},
                               {"BADTABLE", [](FlashTypeEntry& r) { r.table = 36; }},
                               {"BYTEWIDE", [](FlashTypeEntry& r) { r.width = 1; }},
                               {"SMALLTABLE", [](FlashTypeEntry& r) { r.size = 0x80000; }},
                               {"BIGTABLE", [](FlashTypeEntry& r) { r.table = 3; }}}),
      flash::row_faults);
}

// Table 1 for its own type, spoiled one block row at a time.
std::vector<std::string> flash_block_faults() {
  using flash::BlockTable;
  const flash::FlashTypeEntry& row = flash::makers()[0].types[0];
  const std::pair<const char*, void (*)(BlockTable&)> spoiled[] = {
      {"GOOD", [](BlockTable&) {}},
      {"NOTATZERO", [](BlockTable& t) { t.rows[0].start = 0x100; }},
      {"OVERLAP", [](BlockTable& t) { t.rows[2].start = 0x2800; }},
      {"SECTOR", [](BlockTable& t) { t.rows[3].sectors = 2, t.rows[3].second = 0x10000; }},
  };
  std::vector<std::string> faults;
  for (const auto& [name, spoil] : spoiled) {
    BlockTable table = *flash::block_table(row.table);
    spoil(table);
    for (const std::string& f : flash::block_faults(row, table)) faults.push_back(std::string(name) + ": " + f);
  }
  return faults;
}

std::vector<std::string> cy7c27x_faults() {
  using cy7c27x::TypeRow;
  static const std::vector<TypeRow> rows = planted<TypeRow>(
      cy7c27x::types()[0], {{"ODDSIZE", [](TypeRow& t) { t.size = 32767; }},
                            {"BIGSIZE", [](TypeRow& t) { t.size = 0x20002; }},
                            {"BADBLANK", [](TypeRow& t) { t.blank_bit = "2"; }},
                            {"NOADAPTOR", [](TypeRow& t) { t.adaptor = ""; }}});
  static const device::MakerEntry<TypeRow> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  return cy7c27x::row_faults(device::TypeTables<TypeRow>::terminated(makers));
}

std::vector<std::string> nm95_faults() {
  using nm95::TypeRow;
  static const std::vector<TypeRow> rows = planted<TypeRow>(
      *nm95::tables().row(0, 0), {{"BADVCC", [](TypeRow& t) { t.vcc_index = 0; }},
                                  {"BADPACKAGE", [](TypeRow& t) { t.package = nm95::Package::None; }},
                                  {"BADSIZE", [](TypeRow& t) { t.size = 1025; }},
                                  {"BADBITS", [](TypeRow& t) { t.bits = 9; }}});
  static const device::MakerEntry<TypeRow> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  return nm95::row_faults(device::TypeTables<TypeRow>::terminated(makers));
}

std::vector<std::string> emulator_faults() {
  using emulator::SizeRow;
  static const std::vector<SizeRow> rows =
      planted<SizeRow>(*emulator::tables().row(0, 0), {{"BADSIZE", [](SizeRow& t) { t.size = 3000; }}});
  static const device::MakerEntry<SizeRow> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  return emulator::row_faults(device::TypeTables<SizeRow>::terminated(makers));
}

// DRAM rows carry their geometry in their names: each spoiled row keeps its name true
// but for the one fault it plants.
std::vector<std::string> dram_simm_faults() {
  using dram_simm::ModuleTypeEntry;
  static const ModuleTypeEntry rows[] = {
      {.name = "1MB  x 32 (1024x1024x32)", .pins = 72, .rows = 1024, .cols = 1024, .width = 32, .banks = 1},
      {.name = "256K x 8  (512x512)", .pins = 40, .rows = 512, .cols = 512, .width = 8, .banks = 1},
      {.name = "256K x 16 (512x512)", .pins = 30, .rows = 512, .cols = 512, .width = 16, .banks = 1},
      {.name = "512K x 8  (512x512x2)", .pins = 30, .rows = 512, .cols = 512, .width = 8, .banks = 2},
      {.name = "0K x 8 (0x512)", .pins = 30, .rows = 0, .cols = 512, .width = 8, .banks = 1},
      {.name = "32K x 32 (1x32768x32)", .pins = 72, .rows = 1, .cols = 32768, .width = 32, .banks = 1},
      {.name = "4MB  x 32 (1024x1024x32)", .pins = 72, .rows = 1024, .cols = 1024, .width = 32, .banks = 1},
      {},
  };
  static const device::MakerEntry<ModuleTypeEntry> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  const auto tables = device::TypeTables<ModuleTypeEntry>::terminated(makers);
  return device::placed_faults(tables, [&](int m, int t) { return dram_simm::row_faults(*tables.row(m, t)); });
}

std::vector<std::string> max5000_faults() {
  using max5000::DeviceTypeEntry;
  return each_row_faults<DeviceTypeEntry>(
      planted<DeviceTypeEntry>(max5000::type_table(max5000::Maker::Altera)[4],
                               {{"BADCLASS", [](DeviceTypeEntry& t) { t.devclass = 9; }},
                                {"BADBLOCKS", [](DeviceTypeEntry& t) { t.blocks = max5000::BlockTable(6); }},
                                {"BADIDS", [](DeviceTypeEntry& t) { t.ids = max5000::IdTable(8); }},
                                {"BADPLACES", [](DeviceTypeEntry& t) { t.id_places = max5000::IdPlaces(5); }},
                                {"NARROW", [](DeviceTypeEntry& t) { t.devclass = 3; }},
                                {"NOADAPTOR", [](DeviceTypeEntry& t) { t.adaptor = ""; }}}),
      [](const DeviceTypeEntry& t) { return max5000::type_faults(t); });
}

std::vector<std::string> eps464_faults() {
  using eps464::TypeRecord;
  return each_row_faults<TypeRecord>(
      planted<TypeRecord>(eps464::eps464_type(),
                          {{"BADEND", [](TypeRecord& t) { t.image_end = 13208; }},
                           {"BIG", [](TypeRecord& t) {
                              t.blocks.push_back({.first_column = 0, .first_row = 0, .columns = 200, .rows = 256, .mask = 0xFF, .flags = 0});
                              t.image_end = 64427;
                            }},
                           {"BADPLACES", [](TypeRecord& t) { t.id_places.pop_back(); }},
                           {"NOIDS", [](TypeRecord& t) { t.ids.clear(); }},
                           {"NOADAPTOR", [](TypeRecord& t) { t.adaptor = ""; }}}),
      [](const TypeRecord& t) { return eps464::type_faults(t); });
}

std::vector<std::string> atv5000_faults() {
  using atv::Atv5000TypeRow;
  static const std::vector<Atv5000TypeRow> rows = planted<Atv5000TypeRow>(
      *atv::atv5000_tables().row(0, 2), {{"BADLAYOUT", [](Atv5000TypeRow& t) { t.layout = atv::Atv5000Layout(2); }}});
  static const device::MakerEntry<Atv5000TypeRow> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  return atv::atv5000_row_faults(device::TypeTables<Atv5000TypeRow>::terminated(makers));
}

// The rows of an EPROM-style MCU family's tables replaced by planted ones, checked by its
// type set-up.
std::vector<std::string> mcu_faults(mcu_eprom_family::McuTables tables, const std::vector<mcu_eprom_family::McuRow>& rows) {
  const device::MakerEntry<mcu_eprom_family::McuRow> makers[] = {{"PLANTED", rows}};
  tables.makers = makers;
  tables.maker_count = 1;
  return mcu_eprom_family::McuSetup(tables).row_faults();
}

using mcu_eprom_family::McuRow;

std::vector<std::string> x2212_faults() {
  return mcu_faults(x2212::tables(),
                    planted<McuRow>(*mcu_eprom_family::McuSetup(x2212::tables()).row(0, 0),
                                    {{"BADSIZE", [](McuRow& r) { r.size = 128; }}}));
}

std::vector<std::string> cdp18u42_faults() {
  return mcu_faults(cdp18u42::tables(),
                    planted<McuRow>(*mcu_eprom_family::McuSetup(cdp18u42::tables()).row(0, 0),
                                    {{"BADSIZE", [](McuRow& r) { r.size = 512; }}, {"NOADAPTOR", [](McuRow& r) { r.adaptor = ""; }}}));
}

std::vector<std::string> mcs96_faults() {
  return mcu_faults(mcs96::tables(),
                    planted<McuRow>(*mcs96::select(0)->row, {{"ODDSIZE", [](McuRow& r) { r.size = 0x2001; }},
                                                              {"BIGSIZE", [](McuRow& r) { r.size = 0xE002; }},
                                                              {"BADPULSES", [](McuRow& r) { r.pulse_limit = 10; }},
                                                              {"NOADAPTOR", [](McuRow& r) { r.adaptor = nullptr; }}}));
}

std::vector<std::string> upd75p_faults() {
  return mcu_faults(upd75p::tables(),
                    planted<McuRow>(*upd75p::select(0)->row, {{"NOSIZE", [](McuRow& r) { r.size = 0; }},
                                                               {"BIGSIZE", [](McuRow& r) { r.size = 0x10001; }},
                                                               {"NOADAPTOR", [](McuRow& r) { r.adaptor = ""; }}}));
}

TEST(TypeRowCheck, EveryFamilysRowOutsideItsTables) {
  const PlantedCase cases[] = {
      {"eprom16",
       eprom16_faults,
       {"maker 0 (PLANTED) type 1 (BADVPP): vpp 5 outside the 5 entries",
        "maker 0 (PLANTED) type 2 (BADSPEED): speed 12 outside the 12 entries",
        "maker 0 (PLANTED) type 3 (BADCLASS): size class 3 outside the 3 entries",
        "maker 0 (PLANTED) type 4 (BADSIZE): 131072 words, not the 65536 of its size class"}},
      {"memory card",
       card_faults,
       {"maker 0 (PLANTED) type 1 (BADSIZE): size 18 outside the 18 entries",
        "maker 0 (PLANTED) type 2 (BADVPP): vpp 6 outside the 6 entries",
        "maker 0 (PLANTED) type 3 (BADVCP): vcp 5 outside the 5 entries",
        "maker 0 (PLANTED) type 4 (BADKIND): kind 9 outside the 9 entries",
        "maker 0 (PLANTED) type 5 (BADPULSE): pulse 9 outside the 9 entries",
        "maker 0 (PLANTED) type 6 (BADATTR): attribute size 10 outside the 10 entries",
        "maker 0 (PLANTED) type 7 (BADSECTOR): sector 3 outside the 3 entries",
        "maker 0 (PLANTED) type 8 (BADSUBKIND): sub-kind no routine has"}},
      {"fuse prom",
       fuse_prom_faults,
       {"maker 0 (PLANTED) type 1 (BADSIZE): size 3000 not a power of two the 13 address lines reach",
        "maker 0 (PLANTED) type 2 (BADADDRESS): A2 not on one latch bit",
        "maker 0 (PLANTED) type 3 (BADDATA): D7 not on one latch bit",
        "maker 0 (PLANTED) type 4 (BADSELECT): output 0 without a select",
        "maker 0 (PLANTED) type 5 (BADSUPPLY): supply bit 40 not one bit"}},
      {"psd3xx",
       psd3_faults,
       {"BADCLASS: class 6 outside the 6 entries", "BADMASKS: ACR mask set 8 outside the 8 entries",
        "BADORDER: areas out of order or beyond the image", "BADIMAGE: areas out of order or beyond the image",
        "BADIMAGE: PORT bytes not the 6 of its group", "BADACR: ACR bytes not four",
        "BADPORT: PORT bytes not the 5 of its group"}},
      {"eeprom gang",
       eeprom_gang_faults,
       {"BADSIZE: size 14 outside the 14 entries", "BADVPP: vpp 7 outside the 7 entries",
        "BADPULSE: pulse delay 22 outside the 22 entries", "BADCYCLE: cycle delay -1 outside the 22 entries",
        "BADADDRESS: address kind 15 not an address wiring", "BADVPPPIN: vpp pin 5 not a Vpp pin pair",
        "BADWE: we kind 10 not a write-enable pair", "UNUSEDWE: we kind 8 not a write-enable pair",
        "BADSDP: sdp kind 3 not a protection set", "BADERASE: erase kind -2 not an erase algorithm",
        "BADPINS: 40 pins, not 18, 24, 28 or 32"}},
      {"flash",
       flash_faults,
       {"BADVPP: vpp 1 without a level", "BADWIDTH: width 4 neither 1 nor 2",
        "BADSIZE: size 262145 not a whole number of words", "BADTABLE: block table 36 not one of the tables",
        "BYTEWIDE: block table 1 in words for a byte-wide type",
        "BYTEWIDE: block table 1: the blocks end at 1FFFFh, the part at 3FFFFh",
        "SMALLTABLE: block table 1: the blocks end at 1FFFFh, the part at 3FFFFh",
        "BIGTABLE: block table 3: the blocks end at 3FFFFh, the part at 1FFFFh"}},
      {"flash blocks",
       flash_block_faults,
       {"NOTATZERO: block table 1: the first block at 00100h, not 0",
        "OVERLAP: block table 1: the block at 02800h overlapping another or ending before it starts",
        "SECTOR: block table 1: sector 14000h outside its block at 04000h"}},
      {"cy7c27x",
       cy7c27x_faults,
       {"maker 0 (PLANTED) type 1 (ODDSIZE): size 32767 not a whole number of words the address latches reach",
        "maker 0 (PLANTED) type 2 (BIGSIZE): size 131074 not a whole number of words the address latches reach",
        "maker 0 (PLANTED) type 3 (BADBLANK): blank bit neither 0 nor 1",
        "maker 0 (PLANTED) type 4 (NOADAPTOR): no adaptor"}},
      {"psd4xx", psd4_faults, {"BADEND: EPROM end 17FFFh not 07FFFh, 0FFFFh or 1FFFFh"}},
      {"nm95",
       nm95_faults,
       {"maker 0 (PLANTED) type 1 (BADVCC): vcc index 0 without a level",
        "maker 0 (PLANTED) type 2 (BADPACKAGE): package neither 8 nor 14 pins",
        "maker 0 (PLANTED) type 3 (BADSIZE): size 1025 outside 1 to 1024",
        "maker 0 (PLANTED) type 4 (BADBITS): 9 bits a byte, not 1 to 8"}},
      {"emulator", emulator_faults, {"maker 0 (PLANTED) type 1 (BADSIZE): size 3000 no module size"}},
      {"dram simm",
       dram_simm_faults,
       {"maker 0 (PLANTED) type 1 (256K x 8  (512x512)): pins 40 neither 30 nor 72",
        "maker 0 (PLANTED) type 2 (256K x 16 (512x512)): width 16 not 8 or 9 on 30 pins",
        "maker 0 (PLANTED) type 3 (512K x 8  (512x512x2)): banks 2 not 1 on 30 pins",
        "maker 0 (PLANTED) type 4 (0K x 8 (0x512)): no rows",
        "maker 0 (PLANTED) type 5 (32K x 32 (1x32768x32)): columns 32768 take 65536 pattern bytes, not 1 to 32768",
        "maker 0 (PLANTED) type 6 (4MB  x 32 (1024x1024x32)): name not its geometry, 1MB x 32 (1024x1024x32)"}},
      {"max5000",
       max5000_faults,
       {"BADCLASS: class 9 outside the 9 classes", "BADCLASS: cell width not its class's",
        "BADBLOCKS: block table 6 not one the module lays", "BADBLOCKS: cell width not its class's",
        "BADIDS: ID table 8 not one the module accepts", "BADPLACES: ID places 5 not the nine of an ID",
        "NARROW: cell width not its class's", "NOADAPTOR: no adaptor"}},
      {"eps464",
       eps464_faults,
       {"BADEND: image end 13208 not the 13209 its packets end on",
        "BIG: image of 64428 bytes beyond the 55296 of the buffer", "BADPLACES: ID places not the nine of an ID",
        "NOIDS: no ID accepted", "NOADAPTOR: no adaptor"}},
      {"atv5000",
       atv5000_faults,
       {"maker 0 (PLANTED) type 1 (BADLAYOUT): layout neither the block nor the fixed one"}},
      {"x2212", x2212_faults, {"maker 0 (PLANTED) type 1 (BADSIZE): size neither 64 nor 256 nibbles"}},
      {"cdp18u42",
       cdp18u42_faults,
       {"maker 0 (PLANTED) type 1 (BADSIZE): size not the 256 bytes of the part",
        "maker 0 (PLANTED) type 2 (NOADAPTOR): no adaptor"}},
      {"mcs96",
       mcs96_faults,
       {"maker 0 (PLANTED) type 1 (ODDSIZE): EPROM not whole words from 2000h inside the buffer",
        "maker 0 (PLANTED) type 2 (BIGSIZE): EPROM not whole words from 2000h inside the buffer",
        "maker 0 (PLANTED) type 3 (BADPULSES): pulse train neither 25 nor 5 pulses",
        "maker 0 (PLANTED) type 4 (NOADAPTOR): no adaptor"}},
      {"upd75p",
       upd75p_faults,
       {"maker 0 (PLANTED) type 1 (NOSIZE): size outside the buffer",
        "maker 0 (PLANTED) type 2 (BIGSIZE): size outside the buffer",
        "maker 0 (PLANTED) type 3 (NOADAPTOR): no adaptor"}},
  };
  for (const PlantedCase& c : cases) EXPECT_EQ(c.faults(), c.expected) << c.family;
}

// A family's first row at the level table's first code and at its second: the family's
// limit, and one DAC step above it.
std::vector<std::string> mcu_level_faults(mcu_eprom_family::McuTables tables, std::uint16_t limit_code) {
  static constexpr const char* kNames[] = {"LIMIT", "ABOVE"};
  const std::uint16_t codes[] = {limit_code, std::uint16_t(limit_code + 1)};
  tables.vpp = {kNames, codes};
  McuRow at_limit = tables.makers[0].types[0];
  at_limit.vpp = 0;
  return mcu_faults(tables, planted<McuRow>(at_limit, {{"ABOVE", [](McuRow& r) { r.vpp = 1; }}}));
}

// The limit code of each family and the level one DAC step above it.
struct McuLevelCase {
  const char* family;
  mcu_eprom_family::McuTables tables;
  std::uint16_t limit_code;
  const char* fault;
};

TEST(TypeRowCheck, LevelOneDacStepAboveThePartsLimit) {
  const McuLevelCase cases[] = {
      {"x2212", x2212::tables(), 50, "Vpp 5.1 V above the 5.0 V the part takes"},
      {"cdp18u42", cdp18u42::tables(), 200, "Vpp 20.1 V above the 20.0 V the part takes"},
      {"mcs96", mcs96::tables(), 128, "Vpp 12.9 V above the 12.8 V the part takes"},
      {"upd75p", upd75p::tables(), 210, "Vpp 21.1 V above the 21.0 V the part takes"},
      {"mcs48", mcs48::tables(), 250, "Vpp 25.1 V above the 25.0 V the part takes"},
      {"hd63701", hd63701::tables(), 210, "Vpp 21.1 V above the 21.0 V the part takes"},
      {"tmp47p", tmp47p::tables(), 210, "Vpp 21.1 V above the 21.0 V the part takes"},
      {"hc705sr3", hc705sr3::tables(), 135, "Vpp 13.6 V above the 13.5 V the part takes"},
      {"hc705l", hc705l::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"hc711g5", hc711g5::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"hd647180", hd647180::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"hmcs400", hmcs400::tables(hmcs400::Board::Hd4074), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"h8", h8::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"tms320e", tms320e::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"tmp47p20x", tmp47p20x::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"upd71p301", upd71p301::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"upd78p", upd78p::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
      {"z86e40", z86e40::tables(), 125, "Vpp 12.6 V above the 12.5 V the part takes"},
  };
  for (const McuLevelCase& c : cases)
    EXPECT_EQ(mcu_level_faults(c.tables, c.limit_code), std::vector<std::string>{std::string("maker 0 (PLANTED) type 1 (ABOVE): ") + c.fault})
        << c.family;
}

using device::named;

// A family's row at its limit and the same row raised above it, checked by the family.
template <class Row>
std::vector<std::string> raised_level_faults(const Row& at_limit, void (*raise)(Row&),
                                             std::vector<std::string> (*check)(const device::TypeTables<Row>&)) {
  Row above = at_limit;
  above.name = "ABOVE";
  raise(above);
  const Row rows[] = {named(at_limit, "GOOD"), above, Row{}};
  const device::MakerEntry<Row> makers[] = {{"PLANTED", rows}, {nullptr, {}}};
  return check(device::TypeTables<Row>::terminated(makers));
}

// The families whose rows hold the level's code itself: one DAC step above the limit;
// pic12c5xx and bd3, whose rows index a fixed level table, the table's next level above
// it; tms370, whose level table is the program's, a table one step above.
TEST(TypeRowCheck, RowLevelAboveThePartsLimit) {
  const PlantedCase cases[] = {
      {"pz",
       [] { return raised_level_faults<pz::PzTypeRow>(pz::type_row(0), [](pz::PzTypeRow& r) { r.vpp_code = 121; }, pz::row_faults); },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vpp 12.1 V above the 12.0 V the part takes"}},
      {"atf1500",
       [] {
         return raised_level_faults<atf1500::AtfTypeRow>(atf1500::type_row(0), [](atf1500::AtfTypeRow& r) { r.vop = 111; },
                                                         atf1500::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vop 11.1 V above the 11.0 V the part takes"}},
      {"mcu552",
       [] {
         mcu552::TypeRow at_limit = mcu552::makers()[0].types[0];
         at_limit.vpp = 127;
         return raised_level_faults<mcu552::TypeRow>(at_limit, [](mcu552::TypeRow& r) { r.vpp = 128; }, mcu552::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vpp 12.8 V above the 12.7 V the part takes"}},
      {"hc705c",
       [] {
         hc705c::TypeRow at_limit = hc705c::type_row(3);
         at_limit.vop = 197;
         return raised_level_faults<hc705c::TypeRow>(at_limit, [](hc705c::TypeRow& r) { r.vop = 198; }, hc705c::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vpp 19.8 V above the 19.75 V the part takes"}},
      {"mcs51",
       [] {
         mcs51::TypeRow at_limit = mcs51::makers()[0].types[0];
         at_limit.vpp = 210;
         return raised_level_faults<mcs51::TypeRow>(at_limit, [](mcs51::TypeRow& r) { r.vpp = 211; }, mcs51::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vpp 21.1 V above the 21.0 V the part takes"}},
      {"c75x",
       [] {
         return raised_level_faults<c75x::TypeRow>(c75x::makers()[0].types[0], [](c75x::TypeRow& r) { r.vpp = 128; },
                                                   c75x::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vpp 12.8 V above the 12.7 V the part takes"}},
      {"pic12c5xx",
       [] {
         return raised_level_faults<pic12c5xx::TypeRow>(*pic12c5xx::tables().row(0, 0),
                                                        [](pic12c5xx::TypeRow& r) { r.vpp_index = 6; }, pic12c5xx::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vpp 13.2 V above the 13.0 V the part takes"}},
      {"tms370",
       [] {
         static constexpr std::uint16_t kVppda[] = {132, 133};
         static constexpr tms370_family::Tms370Row kRows[] = {
             {.name = "GOOD", .devstart_E = 0x7000, .Size_E = 0x1000, .ProgramVoltage = 0,
              .RomType = tms370_family::MemoryKind::EpromOnly},
             {.name = "ABOVE", .devstart_E = 0x7000, .Size_E = 0x1000, .ProgramVoltage = 1,
              .RomType = tms370_family::MemoryKind::EpromOnly},
             {}};
         static constexpr device::MakerEntry<tms370_family::Tms370Row> kMakers[] = {{"PLANTED", kRows}};
         static constexpr std::uint16_t kVcpda[] = {123};
         static constexpr const char* kAdaptors[] = {"ADAPTOR"};
         return tms370_family::VariablesInitial({kMakers, 1, kVppda, kVcpda, kAdaptors}).row_faults();
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vpp 13.3 V above the 13.2 V the part takes"}},
      {"mc68705 group 68705",
       [] {
         mc68705::TypeRow at_limit = *mc68705::tables().row(0, 0);
         at_limit.vop_run = 222;
         return raised_level_faults<mc68705::TypeRow>(at_limit, [](mc68705::TypeRow& r) { r.vop_run = 223; }, mc68705::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vop 22.3 V above the 22.2 V the part takes"}},
      {"mc68705 group 68HC705",
       [] {
         return raised_level_faults<mc68705::TypeRow>(*mc68705::tables().row(0, 6), [](mc68705::TypeRow& r) { r.vop_secure = 152; },
                                                      mc68705::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vop 15.2 V above the 15.1 V the part takes"}},
      {"hc705b5",
       [] {
         return raised_level_faults<hc705b5::TypeRow>(hc705b5::type_row(1), [](hc705b5::TypeRow& r) { r.vop_program = 196; },
                                                      hc705b5::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vop 19.6 V above the 19.5 V the part takes"}},
      {"bd3",
       [] {
         return raised_level_faults<bd3::TypeRow>(*bd3::tables().row(0, 0), [](bd3::TypeRow& r) { r.vpp_label = 2; }, bd3::row_faults);
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vpp 16.0 V above the 13.5 V the part takes"}},
      {"pls105",
       [] {
         using pls105::FplsType;
         static constexpr FplsType kTypes[] = {{pls105::Part::Pls105, 45, 29, 48, 0, 1, 0, 0, 217, 175},
                                               {pls105::Part::Pls105, 45, 29, 48, 0, 1, 0, 0, 218, 176}};
         return raised_level_faults<fuselink::LinkTypeRow>(
             *pls105::type_tables().row(0, 0), [](fuselink::LinkTypeRow& r) { r.variant = 1; },
             [](const device::TypeTables<fuselink::LinkTypeRow>& t) { return pls105::row_faults(t, kTypes); });
       },
       {"maker 0 (PLANTED) type 1 (ABOVE): Vhh 21.8 V above the 21.7 V the part takes",
        "maker 0 (PLANTED) type 1 (ABOVE): Vop 17.6 V above the 17.5 V the part takes"}},
  };
  for (const PlantedCase& c : cases) EXPECT_EQ(c.faults(), c.expected) << c.family;
}

TEST(TypeRowCheck, NamesMissingOrListedTwice) {
  const Gang27Row rows[] = {{.name = "A"}, {.name = ""}, {.name = "A"}, {}};
  const device::MakerEntry<Gang27Row> makers[] = {{"", rows}, {nullptr, {}}};
  EXPECT_EQ(device::name_faults(device::TypeTables<Gang27Row>::terminated(makers)),
            (std::vector<std::string>{"maker 0 (): no name", "maker 0 () type 1: no name",
                                      "maker 0 () type 2: A listed twice"}));
}

}  // namespace
