#pragma once
// The XC9500 types: one maker, eight types in three device classes, the adaptor of each
// type, and the tables of each class (blocks, protect bits, ID bytes).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "device/type_tables.hpp"

namespace xc9500 {

enum class DeviceClass : std::uint8_t { Xc9536, Xc9572, Xc95108 };

struct Xc9500TypeRow {
  const char* name;
  std::uint32_t size;   // image bytes
  std::uint32_t fuses;  // fuse count
  std::uint16_t adaptor;
};

device::TypeTables<Xc9500TypeRow> type_tables();
// The nine adaptor names; the type rows use the first eight.
std::span<const char* const> adaptor_names();

// Types 0-1 the XC9536 class, 2-5 the XC95108 class, 6-7 the XC9572 class.
DeviceClass class_of(int type);

struct ClassTables {
  int blocks = 0;
  std::vector<std::uint32_t> read_protect, write_protect;  // addresses of bit-6 protect bits
  std::array<std::uint32_t, 8> id_addresses{};
  std::array<std::uint8_t, 8> id{};  // data AND C0h expected at each
};

const ClassTables& class_tables(DeviceClass device_class);

}  // namespace xc9500
