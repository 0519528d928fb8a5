#include "eprom_gang/mapping.hpp"

namespace eprom_gang {

std::optional<MappingMode> mapping_mode(char key) {
  for (const MappingMode& m : kMappingModes)
    if (m.key == key) return m;
  return std::nullopt;
}

Mapping apply_mapping(const MappingMode& mode, std::uint32_t size) {
  Mapping m;
  const std::uint64_t end = std::uint64_t(mode.span) * size - 1;
  m.zone = {0, std::uint32_t(std::min<std::uint64_t>(end, 0xFFFFFFFFu)), 0, size};
  m.stride = mode.stride;
  m.nportion = mode.nportion;
  m.nsockets = mode.nsockets;
  for (int s = 0; s < kSockets; ++s)
    m.offset[std::size_t(s)] = mode.offsets_in_devices ? mode.offset[std::size_t(s)] * size : mode.offset[std::size_t(s)];
  return m;
}

std::optional<ZoneWalk> mapping_walk(const Mapping& m, std::uint32_t buffer_length) {
  std::array<std::uint32_t, kSockets> used{};
  for (int s = 0; s < m.nsockets && s < kSockets; ++s) used[std::size_t(s)] = m.offset[std::size_t(s)];
  return zone_walk(m.zone, buffer_length, m.stride, used);
}

}  // namespace eprom_gang
