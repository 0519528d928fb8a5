#include "max5000/image.hpp"

namespace max5000 {
namespace {

constexpr std::uint32_t kPacketHead = 6, kEntryWords = 12;

std::uint32_t little(const console::Buffer& b, std::uint64_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    const std::uint64_t a = at + std::uint64_t(i);
    v = (v << 8) | (a < b.BufferLength() ? b.ReadBuffer(std::uint32_t(a)) : 0);
  }
  return v;
}

void put(console::Buffer& b, std::uint32_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.WriteToBuffer((value >> (8 * i)) & 0xFF, at + std::uint32_t(i));
}

// A tag-7 packet at `at` that lies wholly in the buffer: its entry, or nothing.
std::optional<BlockEntry> packet_entry(const console::Buffer& b, std::uint64_t at, std::uint32_t& length) {
  if (at + kPacketHead + kEntryWords > b.BufferLength() || little(b, at, 2) != kCellTag) return std::nullopt;
  length = little(b, at + 2, 4);
  if (at + kPacketHead + std::uint64_t(length) > b.BufferLength() || length < kEntryWords) return std::nullopt;
  auto word = [&](int k) { return std::uint16_t(little(b, at + kPacketHead + 2 * std::uint64_t(k), 2)); };
  return BlockEntry{word(0), word(1), word(2), word(3), word(4), word(5)};
}

std::uint32_t cell_bytes(const BlockEntry& e, bool wide) {
  return std::uint32_t(e.columns) * e.rows * (wide ? 2 : 1);
}

}  // namespace

pof_image::ImageForm image_form() {
  auto form = pof_image::exact_tags_form();
  form.data_tag = kCellTag;
  return form;
}

PacketLayout packet_layout(const DeviceTypeEntry& type) {
  return {block_table(type.blocks), wide_cells(type.blocks), type.checksum_offset};
}

std::uint32_t image_end(const PacketLayout& layout) {
  constexpr std::uint32_t kTerminatorBytes = 8;
  std::uint32_t end = pof_image::kHeaderBytes;
  for (const BlockEntry& e : layout.blocks) end += kPacketHead + kEntryWords + cell_bytes(e, layout.wide);
  return end + kTerminatorBytes - 1;
}

std::vector<std::string> type_faults(const DeviceTypeEntry& type) {
  std::vector<std::string> faults;
  if (type.devclass < 0 || type.devclass >= kClassCount)
    faults.push_back("class " + std::to_string(type.devclass) + " outside the " + std::to_string(kClassCount) + " classes");
  if (block_table(type.blocks).empty())
    faults.push_back("block table " + std::to_string(int(type.blocks)) + " not one the module lays");
  if (accepted_ids(type.ids).empty()) faults.push_back("ID table " + std::to_string(int(type.ids)) + " not one the module accepts");
  if (id_places(type.id_places).size() != 9)
    faults.push_back("ID places " + std::to_string(int(type.id_places)) + " not the nine of an ID");
  // The 12-bit classes alone have cells of two bytes.
  if (wide_cells(type.blocks) != (type.devclass == 4 || type.devclass == 8)) faults.push_back("cell width not its class's");
  const std::uint32_t end = image_end(packet_layout(type));
  if (end >= kBufferLength)
    faults.push_back("image of " + std::to_string(end + 1) + " bytes beyond the " + std::to_string(kBufferLength) + " of the buffer");
  if (type.adaptor.empty()) faults.push_back("no adaptor");
  return faults;
}

void build_pof_packets(const PacketLayout& layout, console::Buffer& buffer) {
  std::uint32_t p = pof_image::kHeaderBytes;
  for (const BlockEntry& e : layout.blocks) {
    const std::uint32_t cells = cell_bytes(e, layout.wide);
    put(buffer, p, kCellTag, 2);
    put(buffer, p + 2, cells + kEntryWords, 4);
    const std::uint16_t words[] = {e.first_column, e.first_row, e.columns, e.rows, e.mask, e.flags};
    for (std::uint32_t k = 0; k < 6; ++k) put(buffer, p + kPacketHead + 2 * k, words[k], 2);
    p += kPacketHead + kEntryWords + cells;
  }
}

void build_pof_packets(const DeviceTypeEntry& type, console::Buffer& buffer) {
  build_pof_packets(packet_layout(type), buffer);
}

void lay_empty_image(const PacketLayout& layout, std::string_view name, console::Buffer& buffer) {
  pof_image::zero_image(buffer);
  build_pof_packets(layout, buffer);
  pof_image::pof_header(buffer, image_form(), name);
}

void lay_empty_image(const DeviceTypeEntry& type, std::string_view name, console::Buffer& buffer) {
  lay_empty_image(packet_layout(type), name, buffer);
}

bool walk_cells(const console::Buffer& image, const std::function<bool(const Cell&)>& visit) {
  std::uint64_t at = pof_image::kHeaderBytes;
  std::uint32_t length = 0;
  while (const auto e = packet_entry(image, at, length)) {
    const bool wide = (e->flags & 1) != 0;
    if (cell_bytes(*e, wide) > length - kEntryWords) return true;  // cells past the packet
    auto offset = std::uint32_t(at + kPacketHead + kEntryWords);
    for (std::uint32_t c = 0; c < e->columns; ++c)
      for (std::uint32_t r = 0; r < e->rows; ++r) {
        if (!visit(Cell{std::uint16_t(e->first_column + c), std::uint16_t(e->first_row + r), e->mask, offset, wide}))
          return false;
        offset += wide ? 2 : 1;
      }
    at += kPacketHead + length;
  }
  return true;
}

std::uint16_t cell_value(const console::Buffer& image, const Cell& cell) {
  const auto v = std::uint16_t(little(image, cell.offset, cell.wide ? 2 : 1));
  return std::uint16_t(v & (cell.wide ? cell.mask : cell.mask & 0xFF));
}

void store_cell(console::Buffer& image, const Cell& cell, std::uint16_t value) {
  put(image, cell.offset, value, cell.wide ? 2 : 1);
}

std::uint32_t err_addr(const Cell& cell) { return cell.offset; }

std::uint16_t data_checksum(const console::Buffer& image, std::uint16_t checksum_offset) {
  auto sum = checksum_offset;
  walk_cells(image, [&](const Cell& c) {
    sum = std::uint16_t(sum + cell_value(image, c));
    return true;
  });
  return sum;
}

std::uint16_t data_checksum(const console::Buffer& image, const DeviceTypeEntry& type) {
  return data_checksum(image, type.checksum_offset);
}

bool fits_layout(const console::Buffer& image, const PacketLayout& layout) {
  std::uint64_t at = pof_image::kHeaderBytes;
  for (const BlockEntry& want : layout.blocks) {
    std::uint32_t length = 0;
    const auto e = packet_entry(image, at, length);
    if (!e || !(*e == want) || length != cell_bytes(want, layout.wide) + kEntryWords) return false;
    at += kPacketHead + length;
  }
  std::uint32_t after = 0;
  return !packet_entry(image, at, after);
}

bool fits_layout(const console::Buffer& image, const DeviceTypeEntry& type) {
  return fits_layout(image, packet_layout(type));
}

}  // namespace max5000

namespace max5000 {

LoadResult load_image(const PacketLayout& layout, console::Buffer& buffer, std::span<const std::uint8_t> file) {
  switch (pof_image::load_file(buffer, image_form(), file,
                               [&](const console::Buffer& image) { return fits_layout(image, layout); })) {
    case pof_image::FileLoad::Loaded: return LoadResult::Loaded;
    case pof_image::FileLoad::NotAccepted: return LoadResult::OtherLayout;
    case pof_image::FileLoad::NotPof: break;
  }
  return LoadResult::NotPof;
}

LoadResult load_image(const DeviceTypeEntry& type, console::Buffer& buffer, std::span<const std::uint8_t> file) {
  return load_image(packet_layout(type), buffer, file);
}

}  // namespace max5000
