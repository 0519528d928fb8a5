// The MCS-51 encryption key file: a file of any length and content fills at most the
// key's bytes, repeated through the held table.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "mcs51_encryption/key_table.hpp"

namespace {

// The run's key file, removed when the run ends.
struct KeyFile {
  KeyFile() : path(std::filesystem::temp_directory_path() / ("fuzz-key-" + std::to_string(::getpid()) + ".bin")) {}
  ~KeyFile() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const KeyFile file;
  const std::filesystem::path& path = file.path;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
  static constexpr int kHeld[] = {32, 64, 128};
  mcs51_encryption::KeyTable table(kHeld[data[0] % 3]);
  const int key_bytes = (data[0] >> 2) % (table.held() + 1);
  table.reset(key_bytes);
  const mcs51_encryption::LoadResult r = mcs51_encryption::load_key_file(path, table);
  if (!r.opened || r.count < 0 || r.count > key_bytes || std::size_t(r.count) > size - 1) std::abort();
  for (int i = 0; i < r.count; ++i)
    if (table.at(i) != data[1 + i] || table.at(i + table.held()) != data[1 + i]) std::abort();
  return 0;
}
