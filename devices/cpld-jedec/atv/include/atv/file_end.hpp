#pragma once
// The end both ATV files share: the C field with the fuse checksum, ETX, and the 16-bit
// sum of every byte written before it and of the ETX, as four hex digits and CR LF.

#include <cstdint>
#include <string>

namespace atv {

std::string with_file_end(std::string file, std::uint16_t fuse_checksum);

}  // namespace atv
