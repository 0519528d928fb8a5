#pragma once
// The device types of eeprom-28c256: 30 makers, 227 names. A type with programming data
// carries its row (size, programming voltage, package, write timing, address wiring,
// Vpp pin, write-enable pin, page size, data protection and erase); a name without data
// is listed and refused by name before any level is set.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/code.hpp"
#include "port/delays.hpp"

namespace eeprom_gang {

inline constexpr int kSockets = 4;
inline constexpr int kAllSockets = 4;  // the socket index of all four at once

// The address wiring (the ADRSET variant): every kind but the multiplexed one puts A0-A7
// on programmer pins 16 down to 9; above A7 the lines it drives, by programmer pin. The
// straight series runs A8 pin 31, A9 30, A10 27, A11 29, A12 8, A13 32, A14 33, A15 7,
// A16 6, A17 34, A18 5 (the JEDEC 32-pin pinout); a suffix names the pin of the first line
// that leaves it.
enum class AdrKind : int {
  A8 = 0,
  A8ToA10 = 1,
  A8ToA12 = 2,
  A8ToA14 = 3,
  A8ToA15 = 4,
  A8ToA16 = 5,
  A8ToA17 = 6,
  A8ToA18 = 7,
  A8ToA14Pin7 = 8,    // A14 pin 7 (the 28256 pinout)
  A8ToA16Pin7 = 9,    // A14 pin 7, A15 35, A16 6 (the 128K SRAM pinout)
  A8ToA18Pin35 = 10,  // A14 to A17 straight, A18 pin 35
  A8ToA10Pin29 = 11,  // A10 pin 29
  A8ToA11Pin29 = 12,  // A10 pin 29, A11 27
  Multiplexed = 13,   // A0-A7 latched from the data lines; A8 to A12 on pins 29, 28, 25, 27, 10
  A8ToA18Pin7 = 14,   // A14 pin 7, A15 35, A16 6, A17 34, A18 5 (the 512K SRAM pinout)
};

// The programming-voltage pin pair: the programmer pin the Vpp level is switched onto.
enum class VppPin : int {
  None = 0,   // 5 V parts
  Pin5 = 1,   // device pin 1 of a 32-pin part
  Pin7 = 2,   // device pin 1 of a 28-pin part
  Pin28 = 3,  // and every chip select high
  Pin29 = 4,  // device pin 21 of a 24-pin part
};

// The write-enable pair, by the programmer pin it pulses low.
enum class WeKind : int {
  None = 0,
  Pin7 = 1,
  ChipSelects = 2,          // every chip select low, then high
  Pin28 = 3,
  Pin29 = 4,                // 24-pin parts
  Pin33 = 5,                // 28-pin parts and the 32-pin SRAM pinout
  Pin35 = 6,                // 32-pin parts
  ChipSelectsVppPin28 = 7,  // chip selects low and Vpp on pin 28; Vpp off, 100 us, pin 28 low
  Pins31And24 = 9,          // the multiplexed bus
};

// The software data protection, by its command set.
enum class SdpKind : int {
  None = -1,
  At5555 = 0,         // 5555h/AAh, AAAAh/55h, 5555h/command
  At1555 = 1,         // 1555h/AAh, 1AAAh/55h, 1555h/command
  At15555 = 2,        // 15555h/AAh, AAAAh/55h, 15555h/command
  JedecFlash = 4,     // program by 5555h/AAh, 2AAAh/55h, 5555h/A0h, the chip erase; no protection
  NvSramPattern = 5,  // the 20-address pattern of the NV SRAM modules
  At15555Alias = 10,  // the At15555 sequences
};

// The erase algorithm. The negative kinds erase nothing.
enum class EraseKind : int {
  MuxBus86 = -7,  // the multiplexed-bus parts; this one latches the address on the inverted strobe
  MuxBus68 = -6,
  MuxBus88 = -5,
  Novram512 = -4,  // the NOVRAMs
  Novram128 = -3,
  None = -1,
  HighVoltageChip = 0,          // Vpp on OE with WE low, 10 ms
  QuickPulse = 1,               // the 40h/C0h command set: 00h everywhere, then erase pulses with erase verify
  EmbeddedEraseQuickPulse = 2,  // chip erase 30h 30h polled on D7; programmed as QuickPulse
  EmbeddedChip = 3,             // chip erase 30h 30h and programs by 10h, both polled on D7
  EmbeddedSectors = 4,          // 16 KB sectors from a list by 20h D0h, or the chip; programs by 40h
  EmbeddedBlocks = 5,           // 16 KB blocks over an address range by 20h D0h, or the chip; programs by 40h
  PerPart = 6,                  // the part's own erase
  SoftwareChip = 7,             // the six-cycle software chip erase of the protection set
  A9HighVoltage = 10,           // Vpp on A9 with a 100 ms WE pulse per socket
};
// A kind with an erase: the negative kinds have none.
constexpr bool erasable(EraseKind k) { return device::code(k) >= 0; }
// A kind with a protection sequence.
constexpr bool protectable(SdpKind k) { return k != SdpKind::None && k != SdpKind::JedecFlash; }

struct TypeRow {
  int size_index = 0;   // into kSizeTable
  int vpp_index = 0;    // into kVppTab, kVppda
  int pins = 28;        // 18, 24, 28, 32
  int pulse_delay = 0;  // into the delay array: the write-pulse width (0 none)
  int cycle_delay = 0;  // the wait after a write (0 none)
  AdrKind adr_kind = AdrKind::A8;
  VppPin vpp_pin = VppPin::None;
  WeKind we_kind = WeKind::None;
  int page_size = 0;    // > 0 page write, 0 byte write, < 0 flash byte write
  SdpKind sdp_kind = SdpKind::None;
  EraseKind erase_kind = EraseKind::None;
};

// A row that programs a byte by one command and polls D7 (the embedded algorithms).
constexpr bool embedded_program(const TypeRow& r) {
  const EraseKind e = r.erase_kind;
  return e == EraseKind::EmbeddedChip || e == EraseKind::EmbeddedSectors || e == EraseKind::EmbeddedBlocks ||
         r.sdp_kind == SdpKind::JedecFlash;
}

struct TypeEntry {
  const char* name;
  std::optional<TypeRow> row;  // nothing: the name alone is known
};

struct Maker {
  const char* name;
  std::span<const TypeEntry> types;
};

std::span<const Maker> makers();
const TypeEntry* type_entry(int maker, int type);

inline constexpr std::array<std::uint32_t, 14> kSizeTable = {32,     64,     128,     512,     1024,     2048,     4096,
                                                             8192,   16384,  32768,   65536,   131072,   262144,   524288};
inline constexpr std::array<const char*, 7> kVppTab = {"5V", "21V", "12V", "12.5V", "12.75V", "13.0V", "13.5V"};
inline constexpr std::array<std::uint16_t, 7> kVppda = {50, 212, 121, 126, 129, 131, 136};

inline constexpr int kDelayEntries = 22;
// One entry of the 22-entry delay array: none, one delay, or 10 ms then 5 ms (entry 17).
struct DelayEntry {
  std::optional<port::DelayId> first, second;
};
std::optional<DelayEntry> delay_entry(int index);

std::uint32_t type_size(const TypeRow& row);

// What is wrong with a row: a size, Vpp or delay index outside its table, a wiring,
// protection or erase code the routines do not know, a package other than 18, 24, 28 or
// 32 pins; one line each.
std::vector<std::string> row_faults(const TypeRow& row);

// What the special parts change, by the name shown in the menus.
enum class Special : std::uint8_t {
  None, H3300, AT28HC191, ActiveHighCs, AT29C040, AT29LV512, TC58257A, XL46C15, X2001, X2004,
  BootBlockB, BootBlockT, NsMaker,
};
struct TypeChoice {
  int maker = 0, type = 0;
  const char* maker_name = "";
  const char* name = "";
  TypeRow row;
  Special special = Special::None;
  bool hughes = false;  // READDAT reverses its bits for every type of the maker
  bool ns = false;      // maker NS: the high-voltage chip erase on pins 28 and 29, no WE
};
// The selected type's row and its rule-chosen handlers; nothing for a name without data.
std::optional<TypeChoice> type_choice(int maker, int type);

// The refusal of a name without a row, in three lines that fit the right-hand window:
// "No programming data for", "<name>:", "its name alone is known".
std::array<std::string, 3> no_data_lines(const char* name);

}  // namespace eeprom_gang
