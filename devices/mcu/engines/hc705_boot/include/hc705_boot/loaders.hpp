#pragma once
// The loaders of hc705b5-mcu: 68HC05 code assembled from loaders/*.s at build time, found
// by type and operation. A loader for the loader memory is 256 bytes (a count byte, the
// loader, FFh after it); one sent through the USART is its own length. Each ends with the
// byte that makes its sum 00h, and checks that before it sends anything.

#include <cstdint>
#include <span>
#include <string_view>

namespace hc705_boot {

enum class Operation : std::uint8_t { Read, Program, Erase, OptrRead, OptrProgram };
enum class Path : std::uint8_t { LoaderMemory, Usart };

struct Loader {
  std::string_view name;  // the row; its source is loaders/<source>.s
  Operation operation;
  std::span<const int> types;  // hc705b5-mcu type numbers
  Path path;
  std::span<const std::uint8_t> bytes;
};

std::span<const Loader> b5_loaders();
// The loader of a type and operation, or null.
const Loader* find_b5_loader(int type, Operation operation);

}  // namespace hc705_boot
