#pragma once
// The MAX 5000 POF image in the buffer: the 46-byte header, one tag-7 packet per block
// entry from offset 46 (the entry's six words, then the cells column after column), the
// tag-8 terminator with the CRC. Every walk stays inside the buffer and its packets.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/buffer.hpp"
#include "max5000/types.hpp"
#include "pof_image/pof_image.hpp"

namespace max5000 {

inline constexpr std::uint32_t kBufferLength = 55296;
inline constexpr std::uint16_t kCellTag = 7;

pof_image::ImageForm image_form();

// The packets a part's image holds: its block table, whether its cells are 16-bit, the
// offset of its data checksum. The MAX 5000 types and the EPS464 lay their images by it.
struct PacketLayout {
  std::vector<BlockEntry> blocks;
  bool wide = false;
  std::uint16_t checksum_offset = 0;
};
PacketLayout packet_layout(const DeviceTypeEntry& type);

// The last byte of the image the layout lays: header, packets, terminator.
std::uint32_t image_end(const PacketLayout& layout);

// What is wrong with a type record: a class, block table, ID table or ID places the
// module does not have, cells of a width not the class's, an image beyond the buffer, no
// adaptor; empty when the record is sound.
std::vector<std::string> type_faults(const DeviceTypeEntry& type);

// Clears the buffer and lays the type's packets and header (the image of a type selection).
void lay_empty_image(const DeviceTypeEntry& type, std::string_view name, console::Buffer& buffer);
// The packet skeleton from offset 46: headers only, the cell bytes keep their values.
void build_pof_packets(const DeviceTypeEntry& type, console::Buffer& buffer);
void lay_empty_image(const PacketLayout& layout, std::string_view name, console::Buffer& buffer);
void build_pof_packets(const PacketLayout& layout, console::Buffer& buffer);

// One cell of the walk: its place in the array and in the buffer (from the image base).
struct Cell {
  std::uint16_t column = 0, row = 0, mask = 0;
  std::uint32_t offset = 0;
  bool wide = false;
};
// Walks the tag-7 packets from 46 while the tag is 7 and the packet lies in the buffer;
// a packet whose cells do not fit its length ends the walk. The visitor returns false
// to stop; the result is false when it stopped the walk.
bool walk_cells(const console::Buffer& image, const std::function<bool(const Cell&)>& visit);
std::uint16_t cell_value(const console::Buffer& image, const Cell& cell);  // AND the mask
void store_cell(console::Buffer& image, const Cell& cell, std::uint16_t value);
// The buffer offset a failing cell is reported at: its first byte, also for 16-bit cells.
std::uint32_t err_addr(const Cell& cell);

// The device data checksum: every cell AND its mask, plus the type's offset.
std::uint16_t data_checksum(const console::Buffer& image, const DeviceTypeEntry& type);
std::uint16_t data_checksum(const console::Buffer& image, std::uint16_t checksum_offset);

// True when the packets from 46 are exactly the type's layout (entries, lengths).
bool fits_layout(const console::Buffer& image, const DeviceTypeEntry& type);
bool fits_layout(const console::Buffer& image, const PacketLayout& layout);

}  // namespace max5000

namespace max5000 {

// A POF file checked and moved into place: Loaded; NotPof; OtherLayout when its packets
// are not the selected type's. A refused file leaves the buffer as it was.
enum class LoadResult : std::uint8_t { Loaded, NotPof, OtherLayout };
LoadResult load_image(const DeviceTypeEntry& type, console::Buffer& buffer, std::span<const std::uint8_t> file);
LoadResult load_image(const PacketLayout& layout, console::Buffer& buffer, std::span<const std::uint8_t> file);

}  // namespace max5000
