#pragma once
// The memory-card types: the card kinds, the type rows of the fifteen makers (held as
// one record per group of rows with equal values, expanded into the maker tables when
// a run starts) and the value tables the rows index.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "device/type_tables.hpp"
#include "port/delays.hpp"

namespace memory_card {

// The row's kind code.
enum class CardKind : std::int8_t {
  Sram = 0,
  OtpRom = 1,
  MaskRom = 2,
  Flash = 3,        // bulk-erase (sub-kind 0) or embedded (1, 2) flash
  Eeprom = 4,       // no type has it
  Eprom = 5,
  BlockFlash = 6,   // status-register flash with the row's block table
  ScanFlash = 7,    // status-register flash, erased block by block where not blank
  FiveVoltFlash = 8,
};
inline constexpr std::size_t kCardKinds = 9;

// The row's sub-kind: which routine of its kind programs and erases the card.
enum class CardSubKind : std::int8_t {
  Plain = 0,        // OTP: one pulse a word; flash: program-verify commands, bulk erase
  SectorErase = 1,  // OTP: up to 25 pulses; flash: embedded programming, sector erase from the Erase menu
  Embedded = 2,     // OTP and EPROM: up to 25 pulses; flash: embedded programming, bulk erase
  PageProgram = 4,  // OTP: page programming
  ReadOnly = 5,     // OTP: no programming, the card is read only
};

struct CardRow {
  const char* name;           // "00. AmC001FLKA": the row number, a point and a blank first
  std::uint8_t size_index;
  std::uint8_t voltages;      // low nibble: VPP index; high nibble: VCP index
  CardKind kind;
  CardSubKind sub_kind;
  std::uint8_t pulse_index;
  std::uint8_t attribute;     // bit 7: attribute memory; bit 4: write-protect sensed; 0-3: size index
  std::uint32_t block_size;
  std::uint16_t block_count;
  std::uint8_t sector_index;

  CardKind card_kind() const { return kind; }
  bool has_attribute() const { return attribute & 0x80; }
  bool senses_write_protect() const { return attribute & 0x10; }
  std::uint32_t size() const;               // 0 for an index outside the table
  std::uint32_t attribute_size() const;     // 0 without attribute memory
  int vpp_code() const;
  int vcp_code() const;
  bool read_only() const;                   // kind 2, and kind 1 sub-kind 5
  bool erasable() const;                    // kinds 3, 6, 7 and 8
};

inline constexpr std::array<std::uint32_t, 18> kCardSizes{
    0x2000,   0x4000,   0x8000,   0x10000,   0x20000,  0x40000,  0x80000,   0x100000,  0x200000,
    0x400000, 0x800000, 0x1000000, 0x140000, 0x180000, 0x1400000, 0xA00000, 0x27FFFFA, 0x500000};
inline constexpr std::array<std::uint32_t, 10> kAttributeSizes{0, 16, 512, 2048, 4096, 8192, 0x4000, 0x8000,
                                                               0x10000, 0x20000};
struct NamedLevel {
  const char* name;
  int code;
};
inline constexpr std::array<NamedLevel, 6> kVppLevels{
    {{"5.0V", 50}, {"12.0V", 120}, {"12.5V", 125}, {"12.75V", 127}, {"13.0V", 130}, {"13.5V", 135}}};
inline constexpr std::array<NamedLevel, 5> kVcpLevels{
    {{"5.0V", 83}, {"5.25V", 88}, {"6.0V", 100}, {"6.25V", 104}, {"6.5V", 108}}};
inline constexpr std::array<std::uint32_t, 3> kSectorLimits{0, 0x3FFFF, 0x7FFFF};  // sector size - 1
inline constexpr std::uint32_t kAttributeBufferSize = 0x4000;

inline constexpr std::size_t kCardPulses = 9;  // the pulse indices
// The pulse of a pulse index; nothing above the table (a hand-edited settings file).
std::optional<port::DelayId> pulse_delay(int pulse_index);
const char* kind_name(CardKind kind);  // "" outside the table

// A row's size, level, kind, pulse, attribute-size or sector index outside its table,
// and a sub-kind no routine has.
std::vector<std::string> row_faults(const device::TypeTables<CardRow>& tables);

// The maker tables of one run, built from the group records.
class CardTables {
 public:
  CardTables();
  CardTables(const CardTables&) = delete;
  CardTables& operator=(const CardTables&) = delete;

  std::span<const device::MakerEntry<CardRow>> makers() const { return entries_; }
  device::TypeTables<CardRow> tables() const { return device::TypeTables<CardRow>::terminated(entries_); }

 private:
  struct Maker {
    std::vector<std::string> names;
    std::vector<CardRow> rows;  // closed by a row without a name
  };
  std::vector<Maker> makers_;
  std::vector<device::MakerEntry<CardRow>> entries_;
};

}  // namespace memory_card
