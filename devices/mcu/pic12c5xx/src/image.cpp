#include "pic12c5xx/image.hpp"

#include <algorithm>

namespace pic12c5xx {

std::uint16_t buffer_word(const console::Buffer& buffer, std::uint32_t address) {
  return std::uint16_t((buffer.ReadBuffer(address) & 0xFF) | (buffer.ReadBuffer(address + 1) & 0x0F) << 8);
}

void config_from_buf(const console::Buffer& buffer, std::uint32_t id_start, ConfigImage& image) {
  image.config = std::uint8_t(buffer.ReadBuffer(kConfigByte) & kConfigMask);
  for (std::uint32_t i = 0; i < image.ids.size(); ++i)
    image.ids[i] = std::uint8_t(buffer.ReadBuffer(2 * (id_start + i)) & 0x0F);
}

void config_to_buf(const ConfigImage& image, std::uint32_t id_start, console::Buffer& buffer) {
  buffer.WriteToBuffer(image.config, kConfigByte);
  for (std::uint32_t i = 0; i < image.ids.size(); ++i) buffer.WriteToBuffer(image.ids[i], 2 * (id_start + i));
}

void config_blank(ConfigImage& image, std::uint32_t id_start, console::Buffer& buffer) {
  image = ConfigImage{};
  config_to_buf(image, id_start, buffer);
}

std::uint16_t pic12_checksum(const console::Buffer& buffer, std::uint32_t id_start, std::uint32_t bufend,
                             const ConfigImage& image) {
  const std::uint32_t last = std::min(image.unprotected() ? 2 * id_start - 3 : 127u, bufend);
  std::uint16_t sum = 0;
  for (std::uint32_t a = 0; a + 1 <= last && a + 1 < buffer.BufferLength(); a += 2)
    sum = std::uint16_t(sum + buffer_word(buffer, a));
  return std::uint16_t(sum + (image.config & kConfigMask));
}

}  // namespace pic12c5xx
