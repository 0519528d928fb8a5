#pragma once
// A POF file image kept whole in the buffer from offset 0: a 46-byte header template
// (magic, version, packet count, the tag-1, tag-2 name, tag-3 and tag-5 packets), data
// packets from offset 46, a terminator packet (tag 8) with the CRC-16/X.25 of every
// byte in front of its two data bytes. Fuse bit n of the first data packet is bit
// n mod 8 of byte 64 + n / 8. All fields little-endian.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "console/buffer.hpp"

namespace pof_image {

inline constexpr std::uint32_t kHeaderBytes = 46;  // the template; the first data packet starts here
inline constexpr std::uint32_t kFuseData = 64;     // fuse byte 0 of the first data packet
inline constexpr std::uint32_t kNameOffset = 24;
inline constexpr std::uint16_t kTerminatorTag = 8;

// How a load is checked: the exact header tags 1, 2, 3, 5 before the first data
// packet, or a walk of at most 20 packets that passes smaller tags.
enum class CheckRule : std::uint8_t { ExactTags, TagWalk };

struct ImageForm {
  std::array<std::uint8_t, kHeaderBytes> header{};
  std::uint32_t name_area = 8;  // bytes of the device name from offset 24
  std::uint16_t data_tag = 17;
  CheckRule rule = CheckRule::ExactTags;
};

// The two templates: tag 2 of length 8 followed by an empty tag 3 (epm7032-cpld), or
// tag 2 of length 14 (epm7000-cpld).
ImageForm exact_tags_form();
ImageForm tag_walk_form();

// Every byte of the buffer 0.
void zero_image(console::Buffer& buffer);
// The head of the first data packet at offset 46 for `fuse_count` fuses: tag, length
// (B - 1) / 8 + 13, 0, 0, B, 1. The fuse bytes are not touched.
void build_data_packet(console::Buffer& buffer, const ImageForm& form, std::uint32_t fuse_count);
// The template, the packet count (data packets + 5), the device name and the
// terminator behind the last data packet that lies wholly in the buffer; returns the
// terminator's offset. The name
// never runs past its area: at most name_area characters, the rest of the area NUL.
std::uint32_t pof_header(console::Buffer& buffer, const ImageForm& form, std::string_view name);
// A raw load of the bytes 0..end: 0 when it is a POF image of the form (then moved so
// that its first data packet starts at 46), 1 when not. A packet that runs past the
// bytes loaded or the buffer is refused, and so is every data packet after the first that
// does, or a run of them that leaves no room for the terminator in the buffer.
int pof_check(console::Buffer& buffer, const ImageForm& form, std::uint32_t end);

// A POF file loaded as the POF programs load it: its bytes over a copy of the buffer from
// offset 0, checked and moved into place (pof_check), then `accept`, the program's own
// check of the image. The buffer takes the copy only when the file passed both; an empty
// file or one longer than the buffer is refused before it is looked at.
enum class FileLoad : std::uint8_t { Loaded, NotPof, NotAccepted };
FileLoad load_file(console::Buffer& buffer, const ImageForm& form, std::span<const std::uint8_t> file,
                   const std::function<bool(const console::Buffer& image)>& accept = {});

// The frame's checksum step: pof_header, then the CRC of bytes 0 .. terminator + 5
// stored in the terminator's data. Returns the last byte of the image (terminator + 7).
struct PofChecksum {
  std::uint32_t terminator = 0;
  std::uint32_t end = 0;
  std::uint16_t crc = 0;
};
PofChecksum pof_checksums(console::Buffer& buffer, const ImageForm& form, std::string_view name);

// Fuse bit n of the first data packet.
bool fuse_bit(const console::Buffer& buffer, std::uint32_t n);
void set_fuse_bit(console::Buffer& buffer, std::uint32_t n, bool value);

}  // namespace pof_image
