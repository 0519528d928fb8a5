#include "eeprom_gang/types.hpp"

#include <cstring>
#include <string_view>
#include <vector>

namespace eeprom_gang {
namespace {

struct MakerNames {
  const char* maker;
  std::vector<const char*> names;
};

const std::vector<MakerNames>& maker_names() {
  static const std::vector<MakerNames> kNames = {
      {"AMD", {"2817A", "2864AE/A", "28F256", "28F512", "28F010", "28F020", "29F010", "2864BE/B", "9864", "28C256",
               "28F010A", "28F020A", "29F040", "28F256A", "28F512A"}},
      {"ATMEL", {"AT28C16/HC16/L", "AT28C17", "AT28C64/X/HC64/L/PC64", "AT28C256/HC256/L", "AT28C04",
                 "AT28MC010/C010", "AT28HC191/L/291/L", "AT29C256", "AT29C257", "AT29C010/MC010", "AT29C512",
                 "AT29LV512", "AT29C040", "AT28MC020", "AT28MC040", "AT28C64B", "AT29C020"}},
      {"CATALYST", {"CAT28C16A/AI", "CAT28C16V3", "CAT28C17A/AI", "CAT28C64A/AI", "CAT28C64B/BI", "CAT28C65A/AI",
                    "CAT28C65B/BI", "CAT28C256/I", "CAT28F512/I", "CAT28F512V5/I", "CAT28F010/I", "CAT28F010V5/I",
                    "CAT28F020/I"}},
      {"EXEL", {"XL2816A", "XL2817A", "XL2864A", "XL46C15", "XL28C16A/B", "XL28C04/A", "XL2865A", "XL28C64",
                "XL28C64B", "XL28C256"}},
      {"HITACHI", {"HN58064", "HN58C65", "HN58C256", "HN58C66", "HN58C1000", "HN29C101", "HN29C101B", "HN28F4001",
                   "HN28F101", "HN58C1001", "HN58V1001", "HN58C257", "HN58V257"}},
      {"INTEL", {"2816", "2816A", "2817A", "2864A", "28256A", "28F256/(A)28F256A", "28F512/A28F512",
                 "28F010/A28F010", "28F020", "28F001BX-B", "28F001BX-T"}},
      {"MICROCHIP", {"28C16A/HC16", "28C17A/HC17", "28C64/A", "28C04A", "28C256"}},
      {"NEC", {"uPD28C64/A", "uPD28C04", "uPD28C05", "uPD28C256"}},
      {"NS", {"2816", "9816A", "9817/17A", "98C64"}},
      {"OKI", {"MSM28C16A", "MSM28C64A/B", "MSM28C256", "MSM28F101", "MSM2816A"}},
      {"ROCKWELL", {"2816A"}},
      {"SAMSUNG", {"KM28C16", "KM28C17", "KM28C64/C65", "KM28C256", "KM29C010", "KM2816A", "KM2817A", "KM2864AH",
                   "KM2865AH"}},
      {"SEEQ", {"DQ2816A(AH),5516A(AH)", "DQ2817A(AH),5517A", "DQ2864/64H", "DQ28256/C256(A)", "DQ48F512",
                "DQ48F010", "DQ52B13/B13H", "DQ52B33/B33H", "DQ2804A", "DQ36C16", "DQ36C32", "DQ38C16", "DQ38C32",
                "DQ47F512", "DQ47F010", "DQ28C64/C64A/28C65", "DQ28HC64/H", "DQ28HC256", "DQ28C010", "DQM28C010",
                "DQM28C010A"}},
      {"VLSI", {"28HC64"}},
      {"XICOR", {"X2816B/16BI", "X2864A/64AI", "X28(C)256/B/(C)256I", "X2804A/04AI", "X2816C/16CI", "X2864B/64BI",
                 "X2864H/64HI", "X28C64/B/C64I/HC64", "X28C512/C512I", "X(M)28C010/C010I", "X2001/I",
                 "X2004/I/M/X20C04", "X2816A/16AI", "X88C64/C64I", "XM28C020/I", "X28HC16/C16", "X28HC256/VC256",
                 "XM28C040", "X20C05", "X20C16", "X20C64/FR", "X68C64", "X86C64"}},
      {"HUGHES", {"H3300"}},
      {"SGS-THOMSON", {"MK48Z02B/12B", "MK48T02B/12B", "MK48T08B/18B", "M28F256/A", "M28F1001", "M28F101", "M28F512",
                       "M28F201", "M28C64C", "MK48C02A/12A", "MKI48Z02/12", "MK48Z08/18", "MK48Z09/19", "MKI48Z18",
                       "MK48Z30/Y", "MK48Z32/Y", "MK48Z128/Y", "MK48Z256/Y", "MK48Z512/Y"}},
      {"MITSUBISHI", {"M5M28F101P/FP/VP/RV", "M5M28C64AP/FP/VP/RV"}},
      {"DALLAS", {"DS1220AB/AD/DS1642", "DS1225AB/AD/D/E/Y", "DS1230Y/AB", "DS1245Y/AB", "DS1213B (2K*8)",
                  "DS1213B (8K*8)", "DS1213C (8K*8)", "DS1213C (32K*8)", "DS1213D (8K*8)", "DS1213D (32K*8)",
                  "DS1213D (128K*8)", "DS1213D (512K*8)", "DS1245EE ", "DS1630Y/AB", "DS1645Y/AB", "DS1645EE ",
                  "DS1650Y/AB ", "DS1243Y/DS1643", "DS1244Y", "DS1248Y/DS1486", "DS1235Y/AB", "DS1386 (8K*8)",
                  "DS1386 (32K*8)"}},
      {"TI", {"TMS29F256", "TMS29F258", "TMS29F259", "TMS29F512", "TMS29F010", "TMS28F010", "TMS28F512",
              "TMS28F210"}},
      {"TOSHIBA", {"TC58257A", "TC58F1001P/F", "TC584000P/F/FT/TR"}},
      {"BOWMAR-WHITE", {"8023"}},
      {"ASAHI-KASEI", {"AK28C64"}},
      {"SEIKO", {"S2840R/A", "S28F512A", "S2812A", "S2817A", "S2860A ", "S2864A "}},
      {"SST", {"28EE011(29EE010)"}},
      {"MXIC", {"MX28F1000", "MX28F4000"}},
      {"WINBOND", {"W27F256", "W29EE011", "W27F010"}},
      {"FUJITSU", {"28C64", "28C65", "28F010"}},
      {"IDT", {"78C16A"}},
      {"ISSI", {"28F010"}},
  };
  return kNames;
}

// Sizes by index: 0 32, 2 128, 3 512, 5 2K, 6 4K, 7 8K, 9 32K, 10 64K, 11 128K, 12 256K,
// 13 512K. Vpp: 0 5V, 1 21V, 2 12V, 3 12.5V, 4 12.75V. Delays: 1 dly10u, 5 dly50u,
// 6 dly01m, 7 dly02m, 11 dly1m, 12 dly2m, 13 dly3m, 15 dly5m, 16 dly10m, 17 dly15m,
// 18 dly20m.
struct DataRow {
  const char* maker;
  const char* name;
  TypeRow row;
};
//                                      size vpp pins pd cd adr vp we page sdp erase
const std::vector<DataRow>& data_rows() {
  static const std::vector<DataRow> kRows = {
      {"AMD", "2817A", {5, 0, 28, 0, 16, 1, 0, 5, 0, -1, -1}},
      {"AMD", "2864AE/A", {7, 0, 28, 0, 16, 2, 0, 5, 32, -1, -1}},
      {"AMD", "9864", {7, 0, 28, 0, 18, 2, 0, 5, 0, -1, -1}},
      {"ATMEL", "AT28C64/X/HC64/L/PC64", {7, 0, 28, 0, 12, 2, 0, 5, 0, -1, 0}},
      {"XICOR", "X2864B/64BI", {7, 0, 28, 0, 13, 2, 0, 5, 32, -1, -1}},
      {"AMD", "28C256", {9, 0, 28, 0, 16, 8, 0, 5, 64, 0, -1}},
      {"AMD", "28F256", {9, 2, 32, 0, 0, 3, 1, 6, -1, -1, 1}},
      {"AMD", "28F010", {11, 2, 32, 0, 0, 5, 1, 6, -2, -1, 1}},
      {"AMD", "28F010A", {11, 2, 32, 0, 0, 5, 1, 6, -1, -1, 3}},
      {"AMD", "29F010", {11, 0, 32, 0, 0, 5, 0, 6, -1, 4, 6}},
      {"AMD", "29F040", {13, 0, 32, 0, 0, 7, 0, 6, -1, 4, 6}},
      {"ATMEL", "AT28C16/HC16/L", {5, 0, 24, 0, 11, 1, 0, 4, 0, -1, 0}},
      {"ATMEL", "AT28C256/HC256/L", {9, 0, 28, 0, 16, 8, 0, 5, 64, 0, 0}},
      {"ATMEL", "AT28MC010/C010", {11, 0, 32, 0, 16, 5, 0, 6, 64, 2, 0}},
      {"ATMEL", "AT28HC191/L/291/L", {5, 2, 24, 0, 11, 11, 3, 2, 0, -1, -1}},
      {"ATMEL", "AT29C256", {9, 0, 28, 0, 16, 3, 0, 1, 64, 0, 0}},
      {"ATMEL", "AT29LV512", {10, 0, 32, 0, 16, 4, 0, 6, 128, 0, 0}},
      {"ATMEL", "AT29C040", {13, 0, 32, 0, 16, 7, 0, 6, 512, 0, 0}},
      // Atmel AT29C020 (rev. 0291P-FLASH-2/05): 256K x 8 on the JEDEC 32-pin pinout
      // (A17 pin 30, WE pin 31), 5 V only, 256-byte sectors loaded within 150 us and
      // programmed in 10 ms, DATA polling, the software data protection. Its chip erase
      // was not in what was found: no erase kind.
      {"ATMEL", "AT29C020", {12, 0, 32, 0, 16, 6, 0, 6, 256, 0, -1}},
      {"CATALYST", "CAT28F512V5/I", {10, 0, 32, 0, 0, 4, 0, 6, -1, -1, 1}},
      {"EXEL", "XL2816A", {5, 0, 24, 0, 15, 1, 0, 4, 16, -1, 0}},
      {"EXEL", "XL46C15", {5, 2, 24, 15, 5, 11, 0, 7, 0, -1, -1}},
      {"EXEL", "XL28C256", {9, 0, 28, 0, 16, 8, 0, 5, 64, 0, 7}},
      {"HITACHI", "HN58064", {7, 0, 28, 16, 6, 2, 0, 5, 32, -1, 6}},
      {"HITACHI", "HN58C1000", {11, 0, 32, 0, 16, 9, 0, 5, 128, 0, -1}},
      {"HITACHI", "HN29C101", {11, 2, 32, 7, 0, 5, 1, 6, 0, -1, 6}},
      {"HITACHI", "HN29C101B", {11, 2, 32, 0, 6, 5, 1, 6, -3, -1, 1}},
      {"HITACHI", "HN28F4001", {13, 2, 32, 0, 6, 10, 1, 0, -1, -1, 5}},
      {"HITACHI", "HN28F101", {11, 2, 32, 0, 6, 5, 1, 6, -1, -1, 2}},
      {"INTEL", "2816", {5, 1, 24, 0, 16, 1, 4, 0, 0, -1, -1}},
      {"NS", "2816", {5, 1, 24, 0, 16, 1, 4, 0, 0, -1, -1}},  // the same 21 V part as INTEL's
      {"INTEL", "28F001BX-B", {11, 2, 32, 0, 0, 5, 1, 6, -1, -1, 6}},
      {"INTEL", "28F001BX-T", {11, 2, 32, 0, 0, 5, 1, 6, -1, -1, 6}},
      {"SAMSUNG", "KM29C010", {11, 0, 32, 0, 17, 5, 0, 6, 128, 2, 7}},
      {"SEEQ", "DQ48F512", {10, 3, 32, 0, 6, 4, 1, 6, 0, -1, 6}},
      {"SEEQ", "DQ52B13/B13H", {5, 0, 24, 18, 0, 1, 0, 4, 0, -1, 6}},
      {"SEEQ", "DQ52B33/B33H", {7, 0, 28, 15, 16, 2, 0, 5, 0, -1, 6}},
      {"SEEQ", "DQ36C16", {5, 2, 24, 16, 5, 11, 0, 7, 0, -1, -1}},
      {"SEEQ", "DQ36C32", {6, 2, 24, 16, 5, 12, 0, 7, 0, -1, -1}},
      // Xicor X28C512/X28C513 data sheet: self-timed byte and page write with no erase
      // before write and no command register, so no erase kind.
      {"XICOR", "X28C512/C512I", {10, 0, 32, 0, 16, 4, 0, 6, 128, 0, -1}},
      {"XICOR", "X2001/I", {2, 0, 24, 0, 0, 0, 0, 4, 0, -1, -3}},
      {"XICOR", "X2004/I/M/X20C04", {3, 0, 28, 0, 0, 0, 0, 5, 0, -1, -4}},
      {"XICOR", "X88C64/C64I", {7, 0, 24, 0, 15, 13, 0, 9, 32, 1, -5}},
      {"XICOR", "XM28C040", {13, 0, 32, 0, 16, 7, 0, 6, 256, 2, 7}},
      {"XICOR", "X20C64/FR", {7, 0, 28, 0, 1, 2, 0, 5, 0, 0, -1}},
      {"XICOR", "X68C64", {7, 0, 24, 0, 15, 13, 0, 9, 32, 1, -6}},
      {"XICOR", "X86C64", {7, 0, 24, 0, 15, 13, 0, 9, 32, 1, -7}},
      {"HUGHES", "H3300", {0, 0, 18, 0, 16, 0, 0, 3, 0, -1, -1}},
      {"SGS-THOMSON", "MK48Z02B/12B", {5, 0, 24, 0, 0, 1, 0, 4, 0, -1, -1}},
      {"SGS-THOMSON", "M28F201", {12, 2, 32, 0, 0, 6, 1, 6, -2, -1, 1}},
      {"SGS-THOMSON", "MK48Z512/Y", {13, 0, 32, 0, 0, 14, 0, 5, 0, -1, -1}},
      {"DALLAS", "DS1245EE ", {11, 0, 32, 0, 0, 5, 0, 6, 0, -1, -1}},
      {"DALLAS", "DS1630Y/AB", {9, 0, 28, 0, 0, 8, 0, 5, 0, 5, -1}},
      {"DALLAS", "DS1645Y/AB", {11, 0, 32, 0, 0, 9, 0, 5, 0, 5, -1}},
      {"DALLAS", "DS1650Y/AB ", {13, 0, 32, 0, 0, 14, 0, 5, 0, 5, -1}},
      {"TI", "TMS29F256", {9, 0, 28, 0, 17, 3, 0, 1, 64, -1, 7}},
      {"TOSHIBA", "TC58257A", {9, 4, 28, 6, 0, 3, 2, 2, 0, -1, 10}},
      {"TOSHIBA", "TC584000P/F/FT/TR", {13, 0, 32, 0, 0, 7, 0, 6, 512, -1, 1}},
      {"SST", "28EE011(29EE010)", {11, 0, 32, 0, 17, 5, 0, 6, 128, 10, 0}},
      {"MXIC", "MX28F1000", {11, 2, 32, 0, 0, 5, 1, 6, -1, -1, 4}},
      {"MXIC", "MX28F4000", {13, 2, 32, 0, 0, 10, 1, 0, -1, -1, 5}},
      {"WINBOND", "W27F256", {9, 2, 28, 6, 0, 3, 2, 2, -1, -1, 10}},
      {"WINBOND", "W27F010", {11, 2, 32, 6, 0, 5, 1, 6, -1, -1, 10}},
  };
  return kRows;
}

struct Tables {
  std::vector<std::vector<TypeEntry>> types;
  std::vector<Maker> makers;
};

const Tables& tables() {
  static const Tables kTables = [] {
    Tables t;
    for (const MakerNames& m : maker_names()) {
      std::vector<TypeEntry> entries;
      for (const char* name : m.names) {
        TypeEntry e{name, std::nullopt};
        for (const DataRow& d : data_rows())
          if (std::string_view(d.maker) == m.maker && std::string_view(d.name) == name) e.row = d.row;
        entries.push_back(e);
      }
      t.types.push_back(std::move(entries));
    }
    for (std::size_t i = 0; i < maker_names().size(); ++i) t.makers.push_back({maker_names()[i].maker, t.types[i]});
    return t;
  }();
  return kTables;
}

Special special_of(std::string_view maker, std::string_view name) {
  struct Named {
    const char* name;
    Special special;
  };
  static constexpr Named kNamed[] = {
      {"H3300", Special::H3300},         {"AT28HC191/L/291/L", Special::AT28HC191},
      {"DQ36C16", Special::ActiveHighCs}, {"DQ36C32", Special::ActiveHighCs},
      {"XL46C15", Special::XL46C15},     {"AT29C040", Special::AT29C040},
      {"AT29LV512", Special::AT29LV512}, {"TC58257A", Special::TC58257A},
      {"X2001/I", Special::X2001},       {"X2004/I/M/X20C04", Special::X2004},
      {"28F001BX-B", Special::BootBlockB}, {"28F001BX-T", Special::BootBlockT},
  };
  for (const Named& n : kNamed)
    if (name == n.name) return n.special;
  return maker == "NS" ? Special::NsMaker : Special::None;
}

}  // namespace

std::span<const Maker> makers() { return tables().makers; }

const TypeEntry* type_entry(int maker, int type) {
  const auto m = makers();
  if (maker < 0 || maker >= int(m.size())) return nullptr;
  const auto t = m[std::size_t(maker)].types;
  return type >= 0 && type < int(t.size()) ? &t[std::size_t(type)] : nullptr;
}

std::optional<DelayEntry> delay_entry(int index) {
  using port::DelayId;
  if (index < 0 || index > 21) return std::nullopt;
  if (index == 0) return DelayEntry{};
  if (index == 17) return DelayEntry{DelayId::dly10m, DelayId::dly5m};
  // 1 to 16 are dly10u ... dly10m; 18 to 21 dly20m ... dly50m.
  const int id = index <= 16 ? index - 1 : index - 2;
  return DelayEntry{DelayId(id), std::nullopt};
}

std::uint32_t type_size(const TypeRow& row) {
  return row.size_index >= 0 && row.size_index < int(kSizeTable.size()) ? kSizeTable[std::size_t(row.size_index)] : 0;
}

std::optional<TypeChoice> type_choice(int maker, int type) {
  const TypeEntry* e = type_entry(maker, type);
  if (!e || !e->row) return std::nullopt;
  TypeChoice c;
  c.maker = maker, c.type = type;
  c.maker_name = makers()[std::size_t(maker)].name;
  c.name = e->name;
  c.row = *e->row;
  c.special = special_of(c.maker_name, e->name);
  c.hughes = std::string_view(c.maker_name) == "HUGHES";
  c.ns = std::string_view(c.maker_name) == "NS";
  return c;
}

std::array<std::string, 3> no_data_lines(const char* name) {
  std::string n = name;
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return {"No programming data for", n + ":", "its name alone is known"};
}

}  // namespace eeprom_gang
