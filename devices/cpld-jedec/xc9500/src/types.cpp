#include "xc9500/types.hpp"

namespace xc9500 {

namespace {

constexpr std::array<Xc9500TypeRow, 9> kTypes{{
    {.name = "XC9536/F  (PLCC  44)", .size = 0x4000, .fuses = 18144, .adaptor = 0},
    {.name = "XC9536/F  (QFP   44)", .size = 0x4000, .fuses = 18144, .adaptor = 1},
    {.name = "XC95108/F (PLCC  84)", .size = 0xB600, .fuses = 69984, .adaptor = 2},
    {.name = "XC95108/F (PQFP 100)", .size = 0xB600, .fuses = 69984, .adaptor = 3},
    {.name = "XC95108/F (TQFP 100)", .size = 0xB600, .fuses = 69984, .adaptor = 4},
    {.name = "XC95108/F (PQFP 160)", .size = 0xB600, .fuses = 69984, .adaptor = 5},
    {.name = "XC9572/F  (PLCC  44)", .size = 0x7400, .fuses = 41472, .adaptor = 6},
    {.name = "XC9572/F  (PLCC  84)", .size = 0x7400, .fuses = 41472, .adaptor = 7},
    {.name = nullptr, .size = 0, .fuses = 0, .adaptor = 0},
}};

constexpr std::array<const char*, 9> kAdaptors{"XC7354-PL44",  "XC7336-Q",    "XC73108-PL84",
                                               "XC73108-Q100", "XC95108-TQ",  "XC73108-Q160",
                                               "XC9572-PL44",  "XC9572-PL84", "XC9572-PQ"};

ClassTables tables(int blocks, std::array<std::uint8_t, 8> id) {
  ClassTables t;
  t.blocks = blocks;
  t.read_protect = {0x0060};
  t.write_protect = {0x0080};
  for (std::uint32_t j = 0; j < std::uint32_t(blocks); ++j) {
    t.read_protect.push_back(0x0163 + 0x2000 * j);
    t.read_protect.push_back(0x0883 + 0x2000 * j);
    t.write_protect.push_back(0x0880 + 0x2000 * j);
  }
  for (std::uint32_t i = 0; i < 8; ++i) t.id_addresses[i] = 0x028E - 0x40 * i;
  t.id = id;
  return t;
}

}  // namespace

device::TypeTables<Xc9500TypeRow> type_tables() {
  return device::TypeTables<Xc9500TypeRow>::single("XILINX", kTypes, 8);
}

std::span<const char* const> adaptor_names() { return kAdaptors; }

DeviceClass class_of(int type) {
  if (type <= 1) return DeviceClass::Xc9536;
  if (type <= 5) return DeviceClass::Xc95108;
  return DeviceClass::Xc9572;
}

const ClassTables& class_tables(DeviceClass c) {
  static const ClassTables k9536 = tables(2, {0x40, 0x80, 0x00, 0xC0, 0x80, 0x00, 0x80, 0x00});
  static const ClassTables k9572 = tables(4, {0x40, 0x80, 0x00, 0xC0, 0xC0, 0x00, 0x80, 0x00});
  static const ClassTables k95108 = tables(6, {0x40, 0x80, 0x00, 0xC0, 0x00, 0x00, 0x80, 0x00});
  switch (c) {
    case DeviceClass::Xc9536: return k9536;
    case DeviceClass::Xc9572: return k9572;
    case DeviceClass::Xc95108: return k95108;
  }
  return k9572;
}

}  // namespace xc9500
