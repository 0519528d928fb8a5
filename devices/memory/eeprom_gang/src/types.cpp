#include "eeprom_gang/types.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "device/row_rules.hpp"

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

// The classes that several rows are, written once. 12 V quick-pulse flash on the JEDEC
// 32-pin pinout, Vpp on device pin 1, by size; also_30h: the erase goes on with 30h after
// 1000 pulses of 20h.
constexpr TypeRow kQuickPulse64K{.size_index = 10, .vpp_index = 2, .pins = 32, .adr_kind = AdrKind::A8ToA15,
                                 .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1,
                                 .erase_kind = EraseKind::QuickPulse};
constexpr TypeRow kQuickPulse128K{.size_index = 11, .vpp_index = 2, .pins = 32, .adr_kind = AdrKind::A8ToA16,
                                  .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1,
                                  .erase_kind = EraseKind::QuickPulse};
constexpr TypeRow kQuickPulse256K{.size_index = 12, .vpp_index = 2, .pins = 32, .adr_kind = AdrKind::A8ToA17,
                                  .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1,
                                  .erase_kind = EraseKind::QuickPulse};
constexpr TypeRow also_30h(TypeRow r) {
  r.page_size = -2;
  return r;
}
// The 21 V 2816: Vpp on device pin 21, no WE of its own.
constexpr TypeRow k2816{.size_index = 5, .vpp_index = 1, .pins = 24, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA10,
                        .vpp_pin = VppPin::Pin29};
// NV SRAMs on the 2816 and 2864 pinouts: every write taken at once.
constexpr TypeRow kNvSram2K{.size_index = 5, .pins = 24, .adr_kind = AdrKind::A8ToA10, .we_kind = WeKind::Pin29};
constexpr TypeRow kNvSram8K{.size_index = 7, .pins = 28, .adr_kind = AdrKind::A8ToA12, .we_kind = WeKind::Pin33};
// The boot-block pair, its boot block at the bottom (B) or the top (T).
constexpr DataRow k28F001BX{.maker = "INTEL",
                            .name = "28F001BX-B",
                            .row = {.size_index = 11, .vpp_index = 2, .pins = 32, .adr_kind = AdrKind::A8ToA16,
                                    .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1,
                                    .erase_kind = EraseKind::PerPart}};
// Catalyst's 8K EEPROMs with 32-byte pages, the 65B with RDY/BUSY on pin 1.
constexpr DataRow kCat28C64B{.maker = "CATALYST",
                             .name = "CAT28C64B/BI",
                             .row = {.size_index = 7, .pins = 28, .cycle_delay = 15, .adr_kind = AdrKind::A8ToA12,
                                     .we_kind = WeKind::Pin33, .page_size = 32}};
const std::vector<DataRow>& data_rows() {
  static const std::vector<DataRow> kRows = {
      {.maker = "AMD", .name = "2817A", .row = {.size_index = 5, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "AMD", .name = "2864AE/A", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 32, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "AMD", .name = "9864", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 18, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "ATMEL", .name = "AT28C64/X/HC64/L/PC64", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 12, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::HighVoltageChip}},
      {.maker = "XICOR", .name = "X2864B/64BI", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 13, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 32, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "AMD", .name = "28C256", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA14Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 64, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::None}},
      {.maker = "AMD", .name = "28F256", .row = {.size_index = 9, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA14, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::QuickPulse}},
      {.maker = "AMD", .name = "28F010", .row = also_30h(kQuickPulse128K)},
      {.maker = "AMD", .name = "28F010A", .row = {.size_index = 11, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::EmbeddedChip}},
      {.maker = "AMD", .name = "29F010", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::JedecFlash, .erase_kind = EraseKind::PerPart}},
      {.maker = "AMD", .name = "29F040", .row = {.size_index = 13, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA18, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::JedecFlash, .erase_kind = EraseKind::PerPart}},
      {.maker = "ATMEL", .name = "AT28C16/HC16/L", .row = {.size_index = 5, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 11, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin29, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::HighVoltageChip}},
      {.maker = "ATMEL", .name = "AT28C256/HC256/L", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA14Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 64, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::HighVoltageChip}},
      {.maker = "ATMEL", .name = "AT28MC010/C010", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 64, .sdp_kind = SdpKind::At15555, .erase_kind = EraseKind::HighVoltageChip}},
      {.maker = "ATMEL", .name = "AT28HC191/L/291/L", .row = {.size_index = 5, .vpp_index = 2, .pins = 24, .pulse_delay = 0, .cycle_delay = 11, .adr_kind = AdrKind::A8ToA10Pin29, .vpp_pin = VppPin::Pin28, .we_kind = WeKind::ChipSelects, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "ATMEL", .name = "AT29C256", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA14, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin7, .page_size = 64, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::HighVoltageChip}},
      {.maker = "ATMEL", .name = "AT29LV512", .row = {.size_index = 10, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA15, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 128, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::HighVoltageChip}},
      {.maker = "ATMEL", .name = "AT29C040", .row = {.size_index = 13, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA18, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 512, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::HighVoltageChip}},
      // Atmel AT29C020 (rev. 0291P-FLASH-2/05): 256K x 8 on the JEDEC 32-pin pinout
      // (A17 pin 30, WE pin 31), 5 V only, 256-byte sectors loaded within 150 us and
      // programmed in 10 ms, DATA polling, the software data protection. Its chip erase
      // was not in what was found: no erase kind.
      {.maker = "ATMEL", .name = "AT29C020", .row = {.size_index = 12, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA17, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 256, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::None}},
      {.maker = "CATALYST", .name = "CAT28F512V5/I", .row = {.size_index = 10, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA15, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::QuickPulse}},
      {.maker = "EXEL", .name = "XL2816A", .row = {.size_index = 5, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 15, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin29, .page_size = 16, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::HighVoltageChip}},
      {.maker = "EXEL", .name = "XL46C15", .row = {.size_index = 5, .vpp_index = 2, .pins = 24, .pulse_delay = 15, .cycle_delay = 5, .adr_kind = AdrKind::A8ToA10Pin29, .vpp_pin = VppPin::None, .we_kind = WeKind::ChipSelectsVppPin28, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "EXEL", .name = "XL28C256", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA14Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 64, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::SoftwareChip}},
      {.maker = "HITACHI", .name = "HN58064", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 16, .cycle_delay = 6, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 32, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::PerPart}},
      {.maker = "HITACHI", .name = "HN58C1000", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA16Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 128, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::None}},
      {.maker = "HITACHI", .name = "HN29C101", .row = {.size_index = 11, .vpp_index = 2, .pins = 32, .pulse_delay = 7, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::PerPart}},
      {.maker = "HITACHI", .name = "HN29C101B", .row = {.size_index = 11, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 6, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -3, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::QuickPulse}},
      {.maker = "HITACHI", .name = "HN28F4001", .row = {.size_index = 13, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 6, .adr_kind = AdrKind::A8ToA18Pin35, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::None, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::EmbeddedBlocks}},
      {.maker = "HITACHI", .name = "HN28F101", .row = {.size_index = 11, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 6, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::EmbeddedEraseQuickPulse}},
      {.maker = "INTEL", .name = "2816", .row = k2816},
      {.maker = "NS", .name = "2816", .row = k2816},  // the same 21 V part as INTEL's
      k28F001BX,
      device::named(k28F001BX, "28F001BX-T"),
      {.maker = "SAMSUNG", .name = "KM29C010", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 17, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 128, .sdp_kind = SdpKind::At15555, .erase_kind = EraseKind::SoftwareChip}},
      {.maker = "SEEQ", .name = "DQ48F512", .row = {.size_index = 10, .vpp_index = 3, .pins = 32, .pulse_delay = 0, .cycle_delay = 6, .adr_kind = AdrKind::A8ToA15, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::PerPart}},
      {.maker = "SEEQ", .name = "DQ52B13/B13H", .row = {.size_index = 5, .vpp_index = 0, .pins = 24, .pulse_delay = 18, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin29, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::PerPart}},
      {.maker = "SEEQ", .name = "DQ52B33/B33H", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 15, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::PerPart}},
      {.maker = "SEEQ", .name = "DQ36C16", .row = {.size_index = 5, .vpp_index = 2, .pins = 24, .pulse_delay = 16, .cycle_delay = 5, .adr_kind = AdrKind::A8ToA10Pin29, .vpp_pin = VppPin::None, .we_kind = WeKind::ChipSelectsVppPin28, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "SEEQ", .name = "DQ36C32", .row = {.size_index = 6, .vpp_index = 2, .pins = 24, .pulse_delay = 16, .cycle_delay = 5, .adr_kind = AdrKind::A8ToA11Pin29, .vpp_pin = VppPin::None, .we_kind = WeKind::ChipSelectsVppPin28, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Xicor X28C512/X28C513 data sheet: self-timed byte and page write with no erase
      // before write and no command register, so no erase kind.
      {.maker = "XICOR", .name = "X28C512/C512I", .row = {.size_index = 10, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA15, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 128, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::None}},
      {.maker = "XICOR", .name = "X2001/I", .row = {.size_index = 2, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin29, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::Novram128}},
      {.maker = "XICOR", .name = "X2004/I/M/X20C04", .row = {.size_index = 3, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::Novram512}},
      {.maker = "XICOR", .name = "X88C64/C64I", .row = {.size_index = 7, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 15, .adr_kind = AdrKind::Multiplexed, .vpp_pin = VppPin::None, .we_kind = WeKind::Pins31And24, .page_size = 32, .sdp_kind = SdpKind::At1555, .erase_kind = EraseKind::MuxBus88}},
      {.maker = "XICOR", .name = "XM28C040", .row = {.size_index = 13, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA18, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 256, .sdp_kind = SdpKind::At15555, .erase_kind = EraseKind::SoftwareChip}},
      {.maker = "XICOR", .name = "X20C64/FR", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 1, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::None}},
      {.maker = "XICOR", .name = "X68C64", .row = {.size_index = 7, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 15, .adr_kind = AdrKind::Multiplexed, .vpp_pin = VppPin::None, .we_kind = WeKind::Pins31And24, .page_size = 32, .sdp_kind = SdpKind::At1555, .erase_kind = EraseKind::MuxBus68}},
      {.maker = "XICOR", .name = "X86C64", .row = {.size_index = 7, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 15, .adr_kind = AdrKind::Multiplexed, .vpp_pin = VppPin::None, .we_kind = WeKind::Pins31And24, .page_size = 32, .sdp_kind = SdpKind::At1555, .erase_kind = EraseKind::MuxBus86}},
      {.maker = "HUGHES", .name = "H3300", .row = {.size_index = 0, .vpp_index = 0, .pins = 18, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin28, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "SGS-THOMSON", .name = "MK48Z02B/12B", .row = kNvSram2K},
      {.maker = "SGS-THOMSON", .name = "M28F201", .row = also_30h(kQuickPulse256K)},
      {.maker = "SGS-THOMSON", .name = "MK48Z512/Y", .row = {.size_index = 13, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA18Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "DALLAS", .name = "DS1245EE ", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      {.maker = "DALLAS", .name = "DS1630Y/AB", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA14Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::NvSramPattern, .erase_kind = EraseKind::None}},
      {.maker = "DALLAS", .name = "DS1645Y/AB", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA16Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::NvSramPattern, .erase_kind = EraseKind::None}},
      {.maker = "DALLAS", .name = "DS1650Y/AB ", .row = {.size_index = 13, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA18Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::NvSramPattern, .erase_kind = EraseKind::None}},
      {.maker = "TI", .name = "TMS29F256", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 17, .adr_kind = AdrKind::A8ToA14, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin7, .page_size = 64, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::SoftwareChip}},
      {.maker = "TOSHIBA", .name = "TC58257A", .row = {.size_index = 9, .vpp_index = 4, .pins = 28, .pulse_delay = 6, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA14, .vpp_pin = VppPin::Pin7, .we_kind = WeKind::ChipSelects, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::A9HighVoltage}},
      {.maker = "TOSHIBA", .name = "TC584000P/F/FT/TR", .row = {.size_index = 13, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA18, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 512, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::QuickPulse}},
      {.maker = "SST", .name = "28EE011(29EE010)", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 17, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 128, .sdp_kind = SdpKind::At15555Alias, .erase_kind = EraseKind::HighVoltageChip}},
      {.maker = "MXIC", .name = "MX28F1000", .row = {.size_index = 11, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::EmbeddedSectors}},
      {.maker = "MXIC", .name = "MX28F4000", .row = {.size_index = 13, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA18Pin35, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::None, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::EmbeddedBlocks}},
      {.maker = "WINBOND", .name = "W27F256", .row = {.size_index = 9, .vpp_index = 2, .pins = 28, .pulse_delay = 6, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA14, .vpp_pin = VppPin::Pin7, .we_kind = WeKind::ChipSelects, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::A9HighVoltage}},
      {.maker = "WINBOND", .name = "W27F010", .row = {.size_index = 11, .vpp_index = 2, .pins = 32, .pulse_delay = 6, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::A9HighVoltage}},
      // Rows from the parts' data sheets (maker, title, revision); codes as the rows above.
      // Atmel AT28C17 16K (2K x 8) Parallel EEPROMs, rev. 0541B-10/98: 28-pin 2817 pinout with RDY/BUSY on pin 1,
      // self-timed byte write 1 ms max.
      {.maker = "ATMEL", .name = "AT28C17", .row = {.size_index = 5, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 11, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Atmel AT28C64B 64K (8K x 8) Parallel EEPROM with Page Write and Software Data Protection, 0270L-PEEPR-2/09:
      // 64-byte page, 10 ms max, the three-write protection at 1555h/0AAAh; its chip-erase levels not in what was
      // found.
      {.maker = "ATMEL", .name = "AT28C64B", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 64, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::None}},
      // Atmel AT29C010A 1 Megabit (128K x 8) 5-volt Only CMOS Flash Memory, 0394B: 128-byte sectors, 10 ms a sector,
      // the protection at 5555h/2AAAh; chip erase not in what was found.
      {.maker = "ATMEL", .name = "AT29C010/MC010", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 128, .sdp_kind = SdpKind::At15555, .erase_kind = EraseKind::None}},
      // Atmel AT29C512 512K (64K x 8) 5-volt Only Flash Memory: JEDEC 32-pin, 128-byte sectors, 10 ms a sector; chip
      // erase not in what was found.
      {.maker = "ATMEL", .name = "AT29C512", .row = {.size_index = 10, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA15, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 128, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::None}},
      // Atmel AT29C257 256K (32K x 8) 5-volt Only CMOS Flash Memory: 32-pin, pin-compatible with the AT29C512,
      // 64-byte pages, 10 ms a page; chip-erase levels not in what was found.
      {.maker = "ATMEL", .name = "AT29C257", .row = {.size_index = 9, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA14, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 64, .sdp_kind = SdpKind::At5555, .erase_kind = EraseKind::None}},
      // Microchip 28C17A 16K (2K x 8) CMOS EEPROM, DS11127G: the 2817 pinout, byte write 1 ms max, no software
      // protection; chip-clear levels not in what was found.
      {.maker = "MICROCHIP", .name = "28C17A/HC17", .row = {.size_index = 5, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 11, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Microchip 28C64A 64K (8K x 8) CMOS EEPROM: the 2864 pinout with RDY/BSY on pin 1, byte write 1 ms max, no
      // software protection.
      {.maker = "MICROCHIP", .name = "28C64/A", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 11, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Catalyst CAT28C16A 16K-Bit CMOS Parallel E2PROM, doc. 25033-00 2/98: the 2816 pinout, self-timed write 10 ms
      // max, hardware protection only.
      {.maker = "CATALYST", .name = "CAT28C16A/AI", .row = {.size_index = 5, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin29, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Catalyst CAT28C17A 16K-Bit CMOS Parallel E2PROM, doc. 25034-00 2/98: the 2817 pinout, write 10 ms max,
      // hardware protection only.
      {.maker = "CATALYST", .name = "CAT28C17A/AI", .row = {.size_index = 5, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Catalyst CAT28C64B 64K-Bit CMOS Parallel E2PROM, doc. 25006-0A 2/98: 32-byte page, 5 ms max; its protection
      // sequence was not in what was found, so it is not used.
      kCat28C64B,
      // Catalyst CAT28C65B 64K-Bit CMOS Parallel E2PROM: 32-byte page, 5 ms max, RDY/BUSY on pin 1; its protection
      // sequence was not in what was found, so it is not used.
      device::named(kCat28C64B, "CAT28C65B/BI"),
      // Catalyst CAT28C256 256 kb Parallel EEPROM, CAT28C256/D rev. 6 (12/2009): 64-byte page, 5 ms max; its
      // protection sequence was not in what was found, so it is not used.
      {.maker = "CATALYST", .name = "CAT28C256/I", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 15, .adr_kind = AdrKind::A8ToA14Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 64, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Catalyst CAT28F010 1 Megabit CMOS Flash Memory, doc. 25005-0A 2/98: 12.0 V +-5% VPP on pin 1, the two-cycle
      // command register, quick-pulse program and erase with verify.
      {.maker = "CATALYST", .name = "CAT28F010/I", .row = kQuickPulse128K},
      // AMD Am28F512A 512 Kilobit 12.0 Volt Bulk Erase Flash Memory with Embedded Algorithms, publication 18880 rev.
      // C: embedded program and erase, as the 28F010A.
      {.maker = "AMD", .name = "28F512A", .row = {.size_index = 10, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA15, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::EmbeddedChip}},
      // AMD Am28F020 2 Megabit 12.0 Volt Bulk Erase Flash Memory (the data sheet's text): JEDEC 32-pin, 10 us
      // program pulses, 10 ms erase pulses, as the 28F010.
      {.maker = "AMD", .name = "28F020", .row = also_30h(kQuickPulse256K)},
      // Intel 28F020 2048K (256K x 8) CMOS Flash Memory, order 290663-001 (12/1998): 12.0 V +-5% VPP, quick-pulse
      // program, quick erase.
      {.maker = "INTEL", .name = "28F020", .row = kQuickPulse256K},
      // Intel 5 Volt Bulk Erase Flash Memory 28F010, order 290663-001 (12/1998): 12.0 V +-5% VPP, quick-pulse
      // program, quick erase.
      {.maker = "INTEL", .name = "28F010/A28F010", .row = kQuickPulse128K},
      // Intel 28F512 512K (64K x 8) CMOS Flash Memory: JEDEC 32-pin, 12.0 V +-5% VPP, quick-pulse program, quick
      // erase.
      {.maker = "INTEL", .name = "28F512/A28F512", .row = kQuickPulse64K},
      // Dallas DS1220AB/AD 16k Nonvolatile SRAM, 19-5580 rev. 10/10: the 2816 pinout, SRAM writes.
      {.maker = "DALLAS", .name = "DS1220AB/AD/DS1642", .row = kNvSram2K},
      // Dallas DS1225AB/AD 64k Nonvolatile SRAM, 19-5625 rev. 11/10: the 2864 pinout, SRAM writes.
      {.maker = "DALLAS", .name = "DS1225AB/AD/D/E/Y", .row = kNvSram8K},
      // Dallas DS1230Y/AB 256k Nonvolatile SRAM, 19-5635 rev. 11/10: the 28256 pinout, SRAM writes.
      {.maker = "DALLAS", .name = "DS1230Y/AB", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA14Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Dallas DS1245Y/AB 1024k Nonvolatile SRAM (111899): the 32-pin 128K SRAM pinout, WE on pin 29, SRAM writes.
      {.maker = "DALLAS", .name = "DS1245Y/AB", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA16Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // SGS-THOMSON M28F101 1 Mb (128K x 8, Chip Erase) FLASH MEMORY (04/1997): 12 V VPP on pin 1, the command
      // register, as the M28F201.
      {.maker = "SGS-THOMSON", .name = "M28F101", .row = also_30h(kQuickPulse128K)},
      // ST M48Z08 M48Z18 5 V 64 Kbit ZEROPOWER SRAM, doc ID 2424 rev. 8: the 2864 pinout, SRAM writes.
      {.maker = "SGS-THOMSON", .name = "MK48Z08/18", .row = kNvSram8K},
      // ST M28C64C M28C64X 64 Kbit Parallel EEPROM (02/1999): 32-byte page, 5 ms a write, RDY/BUSY on pin 1.
      {.maker = "SGS-THOMSON", .name = "M28C64C", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 15, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 32, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Hitachi HN58C256A Series 256k EEPROM, ADE-203-410D rev. 4.0: 64-byte page, 10 ms max; its protection
      // sequence was not in what was found, so it is not used.
      {.maker = "HITACHI", .name = "HN58C256", .row = {.size_index = 9, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA14Pin7, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 64, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Winbond W29EE011 128K x 8 CMOS Flash Memory, rev. A12 (07/1999): 5 V, 128-byte pages, 10 ms max a page; its
      // protection sequence and chip erase were not in what was found.
      {.maker = "WINBOND", .name = "W29EE011", .row = {.size_index = 11, .vpp_index = 0, .pins = 32, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA16, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin35, .page_size = 128, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // TI TMS28F010A/B 1048576-Bit Flash EEPROM, SMJS012 and SMJS824B: 12 V VPP on pin 1, the industry-standard
      // quick-pulse program and erase.
      {.maker = "TI", .name = "TMS28F010", .row = kQuickPulse128K},
      // AMD Am28F256A 256 Kilobit 12.0 Volt Bulk Erase Flash Memory with Embedded Algorithms (final): embedded
      // program and erase on the JEDEC 32-pin pinout, as the 28F010A.
      {.maker = "AMD", .name = "28F256A", .row = {.size_index = 9, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA14, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -1, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::EmbeddedChip}},
      // AMD Am28F512 512 Kilobit 12.0 Volt Bulk Erase Flash Memory, publication 11561 rev. G: 10 us program pulses,
      // bulk erase, erase command 20h, as the 28F256.
      {.maker = "AMD", .name = "28F512", .row = kQuickPulse64K},
      // Catalyst CAT28F512 512K-Bit CMOS Flash Memory, doc. 1084 rev. H: 12.0 V +-5% VPP on pin 1, the two-cycle
      // commands, as the CAT28F010.
      {.maker = "CATALYST", .name = "CAT28F512/I", .row = kQuickPulse64K},
      // Catalyst CAT28F020 2 Megabit CMOS Flash Memory, doc. 25037-00 2/98: 12.0 V +-5% VPP on pin 1, as the 28F020.
      {.maker = "CATALYST", .name = "CAT28F020/I", .row = kQuickPulse256K},
      // Hitachi HN58C65 Series 8192-word x 8-bit EEPROM, ADE-203-374A rev. 1.0: 32-byte pages, 10 ms max, no
      // software protection.
      {.maker = "HITACHI", .name = "HN58C65", .row = {.size_index = 7, .vpp_index = 0, .pins = 28, .pulse_delay = 0, .cycle_delay = 16, .adr_kind = AdrKind::A8ToA12, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin33, .page_size = 32, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // SGS-THOMSON M28F512 512K (64K x 8, Chip Erase) FLASH MEMORY (03/1996): 12 V VPP on pin 1, as the M28F201.
      {.maker = "SGS-THOMSON", .name = "M28F512", .row = {.size_index = 10, .vpp_index = 2, .pins = 32, .pulse_delay = 0, .cycle_delay = 0, .adr_kind = AdrKind::A8ToA15, .vpp_pin = VppPin::Pin5, .we_kind = WeKind::Pin35, .page_size = -2, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::QuickPulse}},
      // Dallas DS1243Y 64K NV SRAM with Phantom Clock (080299): the 2864 pinout, SRAM writes (the clock answers only
      // its 64-bit pattern).
      {.maker = "DALLAS", .name = "DS1243Y/DS1643", .row = kNvSram8K},
      // Microchip 28C04A 4K (512 x 8) CMOS EEPROM, DS11126: 24 pins with A8 on pin 23, byte write 1 ms max.
      {.maker = "MICROCHIP", .name = "28C04A", .row = {.size_index = 3, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 11, .adr_kind = AdrKind::A8, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin29, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
      // Microchip 28C16A 16K (2K x 8) CMOS EEPROM, DS11125G: the 2816 pinout, byte write 1 ms max.
      {.maker = "MICROCHIP", .name = "28C16A/HC16", .row = {.size_index = 5, .vpp_index = 0, .pins = 24, .pulse_delay = 0, .cycle_delay = 11, .adr_kind = AdrKind::A8ToA10, .vpp_pin = VppPin::None, .we_kind = WeKind::Pin29, .page_size = 0, .sdp_kind = SdpKind::None, .erase_kind = EraseKind::None}},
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
        TypeEntry e{.name = name, .row = std::nullopt};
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

// The codes the bus and engine routines know.
constexpr AdrKind kAdrKinds[] = {
    AdrKind::A8,           AdrKind::A8ToA10,      AdrKind::A8ToA12,      AdrKind::A8ToA14,     AdrKind::A8ToA15,
    AdrKind::A8ToA16,      AdrKind::A8ToA17,      AdrKind::A8ToA18,      AdrKind::A8ToA14Pin7, AdrKind::A8ToA16Pin7,
    AdrKind::A8ToA18Pin35, AdrKind::A8ToA10Pin29, AdrKind::A8ToA11Pin29, AdrKind::Multiplexed, AdrKind::A8ToA18Pin7,
};
constexpr VppPin kVppPins[] = {VppPin::None, VppPin::Pin5, VppPin::Pin7, VppPin::Pin28, VppPin::Pin29};
constexpr WeKind kWeKinds[] = {
    WeKind::None,  WeKind::Pin7,  WeKind::ChipSelects,         WeKind::Pin28,       WeKind::Pin29,
    WeKind::Pin33, WeKind::Pin35, WeKind::ChipSelectsVppPin28, WeKind::Pins31And24,
};
constexpr SdpKind kSdpKinds[] = {
    SdpKind::None,       SdpKind::At5555,        SdpKind::At1555,       SdpKind::At15555,
    SdpKind::JedecFlash, SdpKind::NvSramPattern, SdpKind::At15555Alias,
};
constexpr EraseKind kEraseKinds[] = {
    EraseKind::MuxBus86,        EraseKind::MuxBus68,        EraseKind::MuxBus88,
    EraseKind::Novram512,       EraseKind::Novram128,       EraseKind::None,
    EraseKind::HighVoltageChip, EraseKind::QuickPulse,      EraseKind::EmbeddedEraseQuickPulse,
    EraseKind::EmbeddedChip,    EraseKind::EmbeddedSectors, EraseKind::EmbeddedBlocks,
    EraseKind::PerPart,         EraseKind::SoftwareChip,    EraseKind::A9HighVoltage,
};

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
  if (index < 0 || index >= kDelayEntries) return std::nullopt;
  if (index == 0) return DelayEntry{};
  if (index == 17) return DelayEntry{DelayId::dly10m, DelayId::dly5m};
  // 1 to 16 are dly10u ... dly10m; 18 to 21 dly20m ... dly50m.
  const int id = index <= 16 ? index - 1 : index - 2;
  return DelayEntry{DelayId(id), std::nullopt};
}

std::uint32_t type_size(const TypeRow& row) {
  return row.size_index >= 0 && row.size_index < int(kSizeTable.size()) ? kSizeTable[std::size_t(row.size_index)] : 0;
}

std::vector<std::string> row_faults(const TypeRow& r) {
  std::vector<std::string> faults;
  const auto outside = [&faults](const char* field, int index, int entries) {
    if (index < 0 || index >= entries)
      faults.push_back(std::string(field) + " " + std::to_string(index) + " outside the " + std::to_string(entries) +
                       " entries");
  };
  outside("size", r.size_index, int(kSizeTable.size()));
  outside("vpp", r.vpp_index, int(std::min(kVppTab.size(), kVppda.size())));
  if (!delay_entry(r.pulse_delay)) outside("pulse delay", r.pulse_delay, kDelayEntries);
  if (!delay_entry(r.cycle_delay)) outside("cycle delay", r.cycle_delay, kDelayEntries);
  const auto unknown = [&faults](const char* field, auto code, const auto& known, const char* what) {
    if (std::find(std::begin(known), std::end(known), code) == std::end(known))
      faults.push_back(std::string(field) + " " + std::to_string(device::code(code)) + " not " + what);
  };
  unknown("address kind", r.adr_kind, kAdrKinds, "an address wiring");
  unknown("vpp pin", r.vpp_pin, kVppPins, "a Vpp pin pair");
  unknown("we kind", r.we_kind, kWeKinds, "a write-enable pair");
  unknown("sdp kind", r.sdp_kind, kSdpKinds, "a protection set");
  unknown("erase kind", r.erase_kind, kEraseKinds, "an erase algorithm");
  if (r.pins != 18 && r.pins != 24 && r.pins != 28 && r.pins != 32)
    faults.push_back(std::to_string(r.pins) + " pins, not 18, 24, 28 or 32");
  return faults;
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
