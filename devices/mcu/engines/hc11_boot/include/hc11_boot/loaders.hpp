#pragma once
// The loaders: 256 bytes of 68HC11 code each, assembled from loaders/*.s at build time,
// found by program, type group and operation.

#include <cstdint>
#include <span>
#include <string_view>

namespace hc11_boot {

enum class Program : std::uint8_t { Hc711, Hc811 };

enum class Operation : std::uint8_t {
  EepromProgram, EepromRead, EepromErase, EpromProgram, EpromRead, ConfigRead, ConfigProgram, ConfigErase,
};

// The type groups the loader tables name.
enum class Group : std::uint8_t {
  E,       // register block at 1000h, EEPROM B600h-B7FFh (hc711-mcu 3, 4, 8; 68hc811-mcu 1)
  K,       // register block at 0000h, EEPROM 0D80h-0FFFh (hc711-mcu 5, 11)
  F1,      // hc711-mcu 9
  E20,     // hc711-mcu 6
  S711E9,  // hc711-mcu 7
  KA4,     // hc711-mcu 10
  E2,      // 68hc811-mcu 0
};

struct Loader {
  std::string_view name;  // the row; its source is loaders/<name>.s, or the hc711-mcu row's it shares
  Program program;
  Operation operation;
  std::span<const Group> groups;
  std::uint16_t origin;  // where the bootstrap ROM puts it: the start of the part's RAM
  std::span<const std::uint8_t, 256> bytes;
};

// Every loader.
std::span<const Loader> loaders();
// The loader of a program's type group and operation, or null.
const Loader* find_loader(Program program, Group group, Operation operation);

}  // namespace hc11_boot
