#pragma once
// The MAX 5000 and CY7C34x type records of max5000-cpld: name, adaptor, block table,
// silicon-ID places and accepted IDs, checksum offset, and the device class (0..8) every
// per-type decision goes by.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace max5000 {

enum class Maker : std::uint8_t { Altera = 0, Cypress = 1 };

// One block entry: a rectangle of cells, the cell bits that exist, the flags word (bit 0
// of the first entry: 16-bit cells).
struct BlockEntry {
  std::uint16_t first_column = 0, first_row = 0, columns = 0, rows = 0, mask = 0, flags = 0;
  bool operator==(const BlockEntry&) const = default;
};

// Nine ID words: eight character or code words and the revision.
using SiliconId = std::array<std::uint16_t, 9>;
struct IdPlace {
  std::uint16_t row = 0, column = 0;
};

enum class BlockTable : std::uint8_t { T5016, T5032, T5064, T5128, T5192, T5130 };
enum class IdTable : std::uint8_t { I5016, I5032, I5064, I5128, I5192, I5130, I5128A, I5192A };
enum class IdPlaces : std::uint8_t { A1, A2, A3, A4, A5 };

inline constexpr int kClassCount = 9;

struct DeviceTypeEntry {
  std::string_view name;
  std::string_view adaptor;
  int devclass = 0;
  BlockTable blocks = BlockTable::T5016;
  IdTable ids = IdTable::I5016;
  IdPlaces id_places = IdPlaces::A1;
  std::uint16_t checksum_offset = 0;
};

// The maker's types in menu order.
std::span<const DeviceTypeEntry> type_table(Maker maker);
// The selected record; nothing for a maker or type outside the tables.
std::optional<DeviceTypeEntry> device_type(Maker maker, int typno);

std::vector<BlockEntry> block_table(BlockTable t);
std::vector<SiliconId> accepted_ids(IdTable t);
std::vector<IdPlace> id_places(IdPlaces a);
bool wide_cells(BlockTable t);

// The adaptor as shown: edition 2 spells "MAX50B" and "MAX50C" with a hyphen (whole
// name compared).
std::string_view adaptor_shown(const DeviceTypeEntry& type, int cooperation);
// The device name written into the 8-byte name field: classes 7 and 8 under the name of
// the class-3 and class-4 type of their maker; a package in parentheses dropped.
std::string pof_name(Maker maker, const DeviceTypeEntry& type);

}  // namespace max5000
