#pragma once
// The EPS464 type record of eps464-pld: one maker, one type. Its image is the tag-7
// packet image of the MAX 5000 parts (8-bit cells); the configuration cells and the
// security fuse lie in column 58 outside the block table.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "max5000/image.hpp"
#include "max5000/types.hpp"

namespace eps464 {

struct TypeRecord {
  std::string_view name;
  std::uint32_t image_end = 0;  // the last byte of the POF image
  std::string_view adaptor;
  std::vector<max5000::BlockEntry> blocks;
  std::vector<max5000::IdPlace> id_places;  // the nine {row, column} pairs
  std::vector<max5000::SiliconId> ids;      // accepted, in match order
  std::uint16_t checksum_offset = 0;
};

inline constexpr std::uint16_t kConfigColumn = 58;
inline constexpr std::array<std::uint16_t, 4> kConfigRows{290, 291, 294, 295};
inline constexpr std::uint16_t kConfigValue = 30;  // bits 1 to 4
inline constexpr std::uint16_t kSecurityRow = 291;  // bit 0 of column 58

const TypeRecord& eps464_type();
// The record of a selection; nothing for any but maker 0, type 0.
std::optional<TypeRecord> device_type(int maker, int typno);
max5000::PacketLayout packet_layout(const TypeRecord& type);
// What is wrong with a record: an image end not the last byte of its packets, an image
// beyond the buffer, ID places not nine, no ID accepted, no adaptor; empty when sound.
std::vector<std::string> type_faults(const TypeRecord& type);

}  // namespace eps464
