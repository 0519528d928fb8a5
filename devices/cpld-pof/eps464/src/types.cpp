#include "eps464/types.hpp"

namespace eps464 {
namespace {

std::vector<max5000::BlockEntry> block_table() {
  std::vector<max5000::BlockEntry> t{{0, 0, 40, 256, 0xFF, 0}, {0, 288, 40, 8, 0xFF, 0}};
  for (std::uint16_t m = 0; m < 64; ++m) {
    t.push_back({kConfigColumn, std::uint16_t(4 * m), 1, 1, 0x3F, 0});
    t.push_back({kConfigColumn, std::uint16_t(4 * m + 1), 1, 3, 0x1F, 0});
  }
  return t;
}

max5000::SiliconId altera90(std::uint16_t revision) {
  constexpr std::string_view kText = "ALTERA90";
  max5000::SiliconId id{};
  for (std::size_t i = 0; i < kText.size(); ++i) id[i] = std::uint16_t(kText[i]);
  id[8] = revision;
  return id;
}

std::vector<max5000::IdPlace> id_places() {
  std::vector<max5000::IdPlace> p;
  for (std::uint16_t column = 497; column <= 505; ++column) p.push_back({511, column});
  return p;
}

}  // namespace

const TypeRecord& eps464_type() {
  static const TypeRecord kType{"EPS464", 13209, "EPS464/-Q", block_table(), id_places(),
                                {altera90(1), altera90(2), altera90(3)}, 0x0078};
  return kType;
}

std::optional<TypeRecord> device_type(int maker, int typno) {
  if (maker != 0 || typno != 0) return std::nullopt;
  return eps464_type();
}

max5000::PacketLayout packet_layout(const TypeRecord& type) { return {type.blocks, false, type.checksum_offset}; }

std::vector<std::string> type_faults(const TypeRecord& type) {
  std::vector<std::string> faults;
  const std::uint32_t end = max5000::image_end(packet_layout(type));
  if (type.image_end != end)
    faults.push_back("image end " + std::to_string(type.image_end) + " not the " + std::to_string(end) + " its packets end on");
  if (end >= max5000::kBufferLength)
    faults.push_back("image of " + std::to_string(end + 1) + " bytes beyond the " + std::to_string(max5000::kBufferLength) +
                     " of the buffer");
  if (type.id_places.size() != 9) faults.push_back("ID places not the nine of an ID");
  if (type.ids.empty()) faults.push_back("no ID accepted");
  if (type.adaptor.empty()) faults.push_back("no adaptor");
  return faults;
}

}  // namespace eps464
