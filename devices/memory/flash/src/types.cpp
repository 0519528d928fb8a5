#include "flash/types.hpp"

#include <algorithm>
#include <cstdio>

namespace flash {
namespace {

struct Member {
  int index;
  const char* name;
  std::uint32_t kilobytes;
  int table;
};
// Rows of one maker that share every column but the name, size and block table.
struct Group {
  int maker;
  std::uint16_t vcc;
  int vpp;
  FlashPackage package;
  FlashKind kind;
  const char* adaptor;
  int width;
  std::vector<Member> members;
};

enum Maker { Intel, Amd, Fujitsu, Sgs, Sharp, Catalyst, Nec, Mxic, Mosel };

std::vector<Group> groups() {
  using K = FlashKind;
  using P = FlashPackage;
  return {
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Wiring44, .kind = K::BootBlock, .adaptor = "28F400P", .width = 2,
       .members = {{.index = 0, .name = "TB/PA28F200BX/BV-B*", .kilobytes = 256, .table = 1},
                   {.index = 1, .name = "TB/PA28F200BX/BV-T*", .kilobytes = 256, .table = 2},
                   {.index = 2, .name = "TB/PA28F400BX/BV-B*", .kilobytes = 512, .table = 3},
                   {.index = 3, .name = "TB/PA28F400BX/BV-T*", .kilobytes = 512, .table = 4}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Wiring44, .kind = K::FlashFile, .adaptor = "28F008S-PS", .width = 1,
       .members = {{.index = 4, .name = "TB/PA28F008SA", .kilobytes = 1024, .table = 5},
                   {.index = 28, .name = "PA28F008SC", .kilobytes = 1024, .table = 5}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::FlashFile, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 5, .name = "TE/E28F008SA", .kilobytes = 1024, .table = 5},
                   {.index = 29, .name = "E28F008SC", .kilobytes = 1024, .table = 5}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::BootBlock, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 6, .name = "TE/E28F002BX/BV-B", .kilobytes = 256, .table = 6},
                   {.index = 7, .name = "TE/E28F002BX/BV-T", .kilobytes = 256, .table = 7},
                   {.index = 8, .name = "TE/E28F004BX/BV-B", .kilobytes = 512, .table = 8},
                   {.index = 9, .name = "TE/E28F004BX/BV-T", .kilobytes = 512, .table = 9},
                   {.index = 26, .name = "E28F002BC-T", .kilobytes = 256, .table = 7}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Wiring56, .kind = K::BootBlock, .adaptor = "28F400-TS", .width = 2,
       .members = {{.index = 10, .name = "TE/E28F200BX/BV-B*", .kilobytes = 256, .table = 1},
                   {.index = 11, .name = "TE/E28F200BX/BV-T*", .kilobytes = 256, .table = 2},
                   {.index = 12, .name = "TE/E28F400BX/BV-B*", .kilobytes = 512, .table = 3},
                   {.index = 13, .name = "TE/E28F400BX/BV-T*", .kilobytes = 512, .table = 4}}},
      {.maker = Intel, .vcc = 110, .vpp = 2, .package = P::Wiring56, .kind = K::Class28F016, .adaptor = "28F016-TS", .width = 2,
       .members = {{.index = 14, .name = "E28F016SA/SV*", .kilobytes = 2048, .table = 10}}},
      {.maker = Intel, .vcc = 110, .vpp = 2, .package = P::Wiring56, .kind = K::TwoDies, .adaptor = "28F016-TS", .width = 2,
       .members = {{.index = 15, .name = "DD28F032SA*", .kilobytes = 4096, .table = 11}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Wiring56, .kind = K::BootBlock, .adaptor = "28F800CV-TS", .width = 2,
       .members = {{.index = 16, .name = "TE/E28F200CV-B*", .kilobytes = 256, .table = 1},
                   {.index = 17, .name = "TE/E28F200CV-T*", .kilobytes = 256, .table = 2},
                   {.index = 18, .name = "TE/E28F400CV-B*", .kilobytes = 512, .table = 3},
                   {.index = 19, .name = "TE/E28F400CV-T*", .kilobytes = 512, .table = 4},
                   {.index = 22, .name = "TE/E28F800CV/CE-B*", .kilobytes = 1024, .table = 12},
                   {.index = 23, .name = "TE/E28F800CV/CE-T*", .kilobytes = 1024, .table = 13}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Wiring44, .kind = K::BootBlockA18, .adaptor = "28F400P", .width = 2,
       .members = {{.index = 20, .name = "TB/PA28F800BV-B*", .kilobytes = 1024, .table = 12},
                   {.index = 21, .name = "TB/PA28F800BV-T*", .kilobytes = 1024, .table = 13}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::BootBlock, .adaptor = "28F008BV-TS", .width = 1,
       .members = {{.index = 24, .name = "TE/E28F008BV-B", .kilobytes = 1024, .table = 14},
                   {.index = 25, .name = "TE/E28F008BV-T", .kilobytes = 1024, .table = 15}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::ByteInWordSocket, .kind = K::BootBlock, .adaptor = "28F400P", .width = 1,
       .members = {{.index = 27, .name = "PA28F002BC-T", .kilobytes = 256, .table = 7}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::BootBlock, .adaptor = "28F002BC", .width = 1,
       .members = {{.index = 30, .name = "P28F002BC-T", .kilobytes = 256, .table = 7}}},
      {.maker = Intel, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::FlashFileJumper, .adaptor = "28F008-TSR", .width = 1,
       .members = {{.index = 31, .name = "F28F008SA", .kilobytes = 1024, .table = 5}}},
      {.maker = Amd, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecBoot, .adaptor = "29F800-PS/TS", .width = 2,
       .members = {{.index = 0, .name = "Am29F100T/AT*", .kilobytes = 128, .table = 16},
                   {.index = 1, .name = "Am29F100B/AB*", .kilobytes = 128, .table = 17},
                   {.index = 2, .name = "Am29F200T/AT*", .kilobytes = 256, .table = 18},
                   {.index = 3, .name = "Am29F200B/AB*", .kilobytes = 256, .table = 19},
                   {.index = 4, .name = "Am29F400T/AT*", .kilobytes = 512, .table = 20},
                   {.index = 5, .name = "Am29F400B/AB*", .kilobytes = 512, .table = 21},
                   {.index = 11, .name = "Am29F800T*", .kilobytes = 1024, .table = 23},
                   {.index = 12, .name = "Am29F800B*", .kilobytes = 1024, .table = 24}}},
      {.maker = Amd, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecUniform, .adaptor = "29F080-PS/TS", .width = 1,
       .members = {{.index = 6, .name = "Am29F080", .kilobytes = 1024, .table = 5}}},
      {.maker = Amd, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecUniform, .adaptor = "29F016-TS/TSR", .width = 1,
       .members = {{.index = 7, .name = "Am29F016-E/F", .kilobytes = 2048, .table = 22}}},
      {.maker = Amd, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecUniform, .adaptor = "29F080-PS", .width = 1,
       .members = {{.index = 8, .name = "Am29F016-S", .kilobytes = 2048, .table = 22}}},
      {.maker = Amd, .vcc = 75, .vpp = 7, .package = P::Wiring45, .kind = K::JedecBoot, .adaptor = "29F800-PS/TS", .width = 2,
       .members = {{.index = 9, .name = "Am29LV400T*", .kilobytes = 512, .table = 20},
                   {.index = 10, .name = "Am29LV400B*", .kilobytes = 512, .table = 21},
                   {.index = 13, .name = "Am29LV800T*", .kilobytes = 1024, .table = 23},
                   {.index = 14, .name = "Am29LV800B*", .kilobytes = 1024, .table = 24},
                   {.index = 21, .name = "Am29LV200T*", .kilobytes = 256, .table = 18},
                   {.index = 22, .name = "Am29LV200B*", .kilobytes = 256, .table = 19}}},
      {.maker = Amd, .vcc = 75, .vpp = 7, .package = P::ByteAddressed, .kind = K::JedecBoot, .adaptor = "29F008-PS/TS", .width = 1,
       .members = {{.index = 15, .name = "Am29LV004T", .kilobytes = 512, .table = 25},
                   {.index = 16, .name = "Am29LV004B", .kilobytes = 512, .table = 26},
                   {.index = 17, .name = "Am29LV008T", .kilobytes = 1024, .table = 27},
                   {.index = 18, .name = "Am29LV008B", .kilobytes = 1024, .table = 28},
                   {.index = 19, .name = "Am29LV002T", .kilobytes = 256, .table = 29},
                   {.index = 20, .name = "Am29LV002B", .kilobytes = 256, .table = 30}}},
      {.maker = Fujitsu, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecBoot, .adaptor = "29F800-PS/TS", .width = 2,
       .members = {{.index = 0, .name = "MBM29F400TA*", .kilobytes = 512, .table = 20},
                   {.index = 1, .name = "MBM29F400BA*", .kilobytes = 512, .table = 21},
                   {.index = 7, .name = "MBM29F800T*", .kilobytes = 1024, .table = 23},
                   {.index = 8, .name = "MBM29F800B*", .kilobytes = 1024, .table = 24},
                   {.index = 19, .name = "MBM29F200TA*", .kilobytes = 256, .table = 18},
                   {.index = 20, .name = "MBM29F200BA*", .kilobytes = 256, .table = 19}}},
      {.maker = Fujitsu, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecUniform, .adaptor = "29F080-PS", .width = 1,
       .members = {{.index = 2, .name = "MBM29F080PF", .kilobytes = 1024, .table = 5}}},
      {.maker = Fujitsu, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecUniform, .adaptor = "29F016-TS", .width = 1,
       .members = {{.index = 3, .name = "MBM29F080PFTN", .kilobytes = 1024, .table = 5},
                   {.index = 4, .name = "MBM29F016", .kilobytes = 2048, .table = 22}}},
      {.maker = Fujitsu, .vcc = 75, .vpp = 7, .package = P::Wiring45, .kind = K::JedecBoot, .adaptor = "29F800-PS/TS", .width = 2,
       .members = {{.index = 5, .name = "MBM29LV400T*", .kilobytes = 512, .table = 20},
                   {.index = 6, .name = "MBM29LV400B*", .kilobytes = 512, .table = 21},
                   {.index = 9, .name = "MBM29LV800T*", .kilobytes = 1024, .table = 23},
                   {.index = 10, .name = "MBM29LV800B*", .kilobytes = 1024, .table = 24},
                   {.index = 17, .name = "MBM29LV200T*", .kilobytes = 256, .table = 18},
                   {.index = 18, .name = "MBM29LV200B*", .kilobytes = 256, .table = 19}}},
      {.maker = Fujitsu, .vcc = 75, .vpp = 7, .package = P::ByteAddressed, .kind = K::JedecBoot, .adaptor = "29F008-PS/TS", .width = 1,
       .members = {{.index = 11, .name = "MBM29LV004T", .kilobytes = 512, .table = 25},
                   {.index = 12, .name = "MBM29LV004B", .kilobytes = 512, .table = 26},
                   {.index = 13, .name = "MBM29LV008T", .kilobytes = 1024, .table = 27},
                   {.index = 14, .name = "MBM29LV008B", .kilobytes = 1024, .table = 28}}},
      {.maker = Fujitsu, .vcc = 75, .vpp = 7, .package = P::ByteAddressed, .kind = K::JedecUniform, .adaptor = "29F008-PS/TS", .width = 1,
       .members = {{.index = 15, .name = "MBM29LV002T", .kilobytes = 256, .table = 29},
                   {.index = 16, .name = "MBM29LV002B", .kilobytes = 256, .table = 30}}},
      {.maker = Sgs, .vcc = 128, .vpp = 2, .package = P::Wiring44, .kind = K::BootBlock, .adaptor = "28F400P", .width = 2,
       .members = {{.index = 0, .name = "M28F/V420M*", .kilobytes = 512, .table = 3},
                   {.index = 1, .name = "M28F/V410M*", .kilobytes = 512, .table = 4}}},
      {.maker = Sgs, .vcc = 128, .vpp = 2, .package = P::Wiring44, .kind = K::BootBlock, .adaptor = "28F400-TS", .width = 2,
       .members = {{.index = 2, .name = "M28F/V420N*", .kilobytes = 512, .table = 3},
                   {.index = 3, .name = "M28F/V410N*", .kilobytes = 512, .table = 4}}},
      {.maker = Sgs, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::BootBlock, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 4, .name = "M28F/V421N", .kilobytes = 512, .table = 8},
                   {.index = 5, .name = "M28F/V411N", .kilobytes = 512, .table = 9}}},
      {.maker = Sgs, .vcc = 128, .vpp = 2, .package = P::Wiring44, .kind = K::FlashFile, .adaptor = "28F008S-PS", .width = 1,
       .members = {{.index = 6, .name = "M28F/V841M", .kilobytes = 1024, .table = 15}}},
      {.maker = Sgs, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::FlashFile, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 7, .name = "M28F/V841N", .kilobytes = 1024, .table = 15}}},
      {.maker = Sharp, .vcc = 128, .vpp = 0, .package = P::GlobalLock, .kind = K::BootBlock, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 0, .name = "LH28F004SUT", .kilobytes = 512, .table = 31}}},
      {.maker = Sharp, .vcc = 128, .vpp = 0, .package = P::GlobalLock, .kind = K::BootBlock, .adaptor = "28F400P", .width = 2,
       .members = {{.index = 1, .name = "LH28F400SUN*", .kilobytes = 512, .table = 32}}},
      {.maker = Sharp, .vcc = 128, .vpp = 0, .package = P::GlobalLock, .kind = K::BootBlock, .adaptor = "28F400-TS", .width = 2,
       .members = {{.index = 2, .name = "LH28F400SUT*", .kilobytes = 512, .table = 32}}},
      {.maker = Sharp, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::FlashFile, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 3, .name = "LH28F008SA", .kilobytes = 1024, .table = 5}}},
      {.maker = Sharp, .vcc = 128, .vpp = 0, .package = P::Wiring56, .kind = K::Class28F016, .adaptor = "28F016-TS", .width = 2,
       .members = {{.index = 4, .name = "LH28F800SU*", .kilobytes = 1024, .table = 33},
                   {.index = 6, .name = "LH28F016SU*", .kilobytes = 2048, .table = 10}}},
      {.maker = Sharp, .vcc = 128, .vpp = 2, .package = P::Wiring56, .kind = K::Class28F016, .adaptor = "28F016-TS", .width = 2,
       .members = {{.index = 5, .name = "LH28F016SA*", .kilobytes = 2048, .table = 10}}},
      {.maker = Sharp, .vcc = 128, .vpp = 0, .package = P::Wiring56, .kind = K::TwoDies, .adaptor = "28F016-TS", .width = 2,
       .members = {{.index = 7, .name = "LH28F032SUTD*", .kilobytes = 4096, .table = 11}}},
      {.maker = Catalyst, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::BootBlock, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 0, .name = "CAT28F002B", .kilobytes = 256, .table = 6},
                   {.index = 1, .name = "CAT28F002T", .kilobytes = 256, .table = 7}}},
      {.maker = Nec, .vcc = 78, .vpp = 2, .package = P::Tsop40, .kind = K::BootBlock, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 0, .name = "uPD28F002LGZ-xB-LJH", .kilobytes = 256, .table = 6}}},
      {.maker = Nec, .vcc = 78, .vpp = 3, .package = P::Tsop40, .kind = K::BootBlock, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 1, .name = "uPD28F002LGZ-xT-LJH", .kilobytes = 256, .table = 7}}},
      {.maker = Nec, .vcc = 128, .vpp = 2, .package = P::Wiring44, .kind = K::BootBlock, .adaptor = "28F400P", .width = 2,
       .members = {{.index = 2, .name = "uPD28F200GX-B*", .kilobytes = 256, .table = 1},
                   {.index = 3, .name = "uPD28F200GX-T*", .kilobytes = 256, .table = 2},
                   {.index = 4, .name = "uPD28F400GX-B*", .kilobytes = 512, .table = 3},
                   {.index = 5, .name = "uPD28F400GX-T*", .kilobytes = 512, .table = 4}}},
      {.maker = Mxic, .vcc = 128, .vpp = 2, .package = P::Tsop40, .kind = K::BootBlock, .adaptor = "28F008-TS", .width = 1,
       .members = {{.index = 0, .name = "MX28F002B", .kilobytes = 256, .table = 6},
                   {.index = 1, .name = "MX28F002T", .kilobytes = 256, .table = 7}}},
      {.maker = Mosel, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecBoot, .adaptor = "29F800-TS", .width = 2,
       .members = {{.index = 0, .name = "29F400TA*", .kilobytes = 512, .table = 20}}},
      {.maker = Mosel, .vcc = 128, .vpp = 7, .package = P::Wiring44, .kind = K::JedecUniform, .adaptor = "29F016-TS", .width = 1,
       .members = {{.index = 1, .name = "29F080PFTN", .kilobytes = 1024, .table = 5}}},
  };
}

std::vector<MakerEntry> build() {
  std::vector<MakerEntry> m{{"INTEL", {}}, {"AMD", {}},     {"FUJITSU", {}}, {"SGS-THOMSON", {}}, {"SHARP", {}},
                            {"CATALYST", {}}, {"NEC", {}}, {"MXIC", {}},    {"MOSEL", {}}};
  for (const Group& g : groups()) {
    auto& rows = m[std::size_t(g.maker)].types;
    for (const Member& t : g.members) {
      if (rows.size() <= std::size_t(t.index)) rows.resize(std::size_t(t.index) + 1);
      rows[std::size_t(t.index)] = {.name = t.name,
                                    .size = t.kilobytes * 1024,
                                    .vcc_code = g.vcc,
                                    .vpp_index = g.vpp,
                                    .package = g.package,
                                    .kind = g.kind,
                                    .adaptor = g.adaptor,
                                    .width = g.width,
                                    .table = t.table};
    }
  }
  return m;
}

// Status fields of the block labels.
constexpr std::string_view kStatus[3][2] = {
    {"         ", "  erase  "}, {"unprotect", "  protect"}, {" unlock  ", "   lock  "}};
constexpr std::size_t kRangeChars = 18;

}  // namespace

const std::vector<MakerEntry>& makers() {
  static const std::vector<MakerEntry> m = build();
  return m;
}

std::optional<VppEntry> vpp_entry(int vpp_index) {
  switch (vpp_index) {
    case 0: return VppEntry{50, "5V"};
    case 2: return VppEntry{121, "12V"};
    case 3: return VppEntry{126, "12.5V"};
    case 7: return VppEntry{0, "0V"};
    default: return std::nullopt;
  }
}

std::uint32_t sector_address(const BlockEntry& row, const FlashTypeEntry& type, int j, std::uint32_t previous) {
  if (j == 0) return row.start;
  if (type.kind == FlashKind::JedecBoot && type.program_mode == ProgramMode::None && row.sectors <= 2) return row.second;
  return previous + row.second;
}

namespace {

std::string hex(std::uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%05Xh", unsigned(v));
  return text;
}

}  // namespace

std::vector<std::string> block_faults(const FlashTypeEntry& r, const BlockTable& table) {
  std::vector<std::string> faults;
  const std::string name = "block table " + std::to_string(r.table);
  if ((table.unit == BlockUnit::Word) != (r.width == 2))
    faults.push_back(name + " in " + (r.width == 2 ? "bytes for a word" : "words for a byte") + "-wide type");
  std::vector<const BlockEntry*> blocks;
  for (std::size_t i = 0; i + 1 < table.rows.size(); ++i) blocks.push_back(&table.rows[i]);
  std::sort(blocks.begin(), blocks.end(), [](const BlockEntry* a, const BlockEntry* b) { return a->start < b->start; });
  if (blocks.empty() || r.width < 1 || r.size == 0) return faults;
  if (blocks.front()->start != 0) faults.push_back(name + ": the first block at " + hex(blocks.front()->start) + ", not 0");
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const BlockEntry& b = *blocks[i];
    if (b.end < b.start || (i > 0 && b.start <= blocks[i - 1]->end))
      faults.push_back(name + ": the block at " + hex(b.start) + " overlapping another or ending before it starts");
    std::uint32_t sa = 0;
    for (int j = 0; j < b.sectors; ++j) {
      sa = sector_address(b, r, j, sa);
      if (sa < b.start || sa > b.end)
        faults.push_back(name + ": sector " + hex(sa) + " outside its block at " + hex(b.start));
    }
  }
  const std::uint32_t last = r.size / std::uint32_t(r.width) - 1;
  std::uint32_t end = 0;
  for (const BlockEntry* b : blocks) end = std::max(end, b->end);
  if (end != last) faults.push_back(name + ": the blocks end at " + hex(end) + ", the part at " + hex(last));
  return faults;
}

std::vector<std::string> row_faults(const FlashTypeEntry& r) {
  std::vector<std::string> faults;
  if (!vpp_entry(r.vpp_index)) faults.push_back("vpp " + std::to_string(r.vpp_index) + " without a level");
  if (r.width != 1 && r.width != 2) faults.push_back("width " + std::to_string(r.width) + " neither 1 nor 2");
  if (r.size == 0 || (r.width == 2 && r.size % 2 != 0))
    faults.push_back("size " + std::to_string(r.size) + " not a whole number of words");
  const BlockTable* table = block_table(r.table);
  if (!table || table->rows.empty()) {
    faults.push_back("block table " + std::to_string(r.table) + " not one of the tables");
    return faults;
  }
  if ((r.width != 1 && r.width != 2) || r.size == 0 || r.size % std::uint32_t(r.width) != 0) return faults;
  const std::vector<std::string> blocks = block_faults(r, *table);
  faults.insert(faults.end(), blocks.begin(), blocks.end());
  return faults;
}

const FlashTypeEntry* type_row(int maker, int type) {
  const auto& m = makers();
  if (maker < 0 || maker >= int(m.size())) return nullptr;
  const auto& rows = m[std::size_t(maker)].types;
  if (type < 0 || type >= int(rows.size()) || rows[std::size_t(type)].name.empty()) return nullptr;
  return &rows[std::size_t(type)];
}

void derive_whole_mark(std::span<std::uint8_t> marks, int rows) {
  if (rows < 1) return;
  const bool all = std::all_of(marks.begin(), marks.begin() + (rows - 1), [](std::uint8_t m) { return m == 1; });
  marks[std::size_t(rows - 1)] = all ? 1 : 0;
}

void write_labels(FlashState& s, LabelForm form) {
  if (!s.blocks) return;
  const auto& marks = form == LabelForm::Lock ? std::span<const std::uint8_t>(s.lock_marks)
                      : form == LabelForm::Erase ? std::span<const std::uint8_t>(s.erase_marks)
                                                 : std::span<const std::uint8_t>(s.protect_marks);
  for (int i = 0; i < s.block_count() && std::size_t(i) < marks.size(); ++i) {
    std::string& label = s.labels[std::size_t(i)];
    const bool marked = marks[std::size_t(i)] == 1;
    if (s.blocks->marks_in_label) {
      label[0] = marked ? kMarkCharacter : ' ';
      continue;
    }
    label.resize(kRangeChars, ' ');
    label += kStatus[int(form)][marked ? 1 : 0];
  }
}

std::optional<FlashState> flash_type_setup(int maker, int type, const FlashState* last, std::string& why) {
  const FlashTypeEntry* row = type_row(maker, type);
  if (!row) {
    why = "no flash type at maker " + std::to_string(maker) + ", type " + std::to_string(type);
    return std::nullopt;
  }
  const auto vpp = vpp_entry(row->vpp_index);
  const BlockTable* table = block_table(row->table);
  if (!vpp || !table) {
    why = row->name + ": no Vpp level or block table for this type";
    return std::nullopt;
  }
  FlashState s;
  s.maker = maker;
  s.type_index = type;
  s.type = *row;
  s.blocks = table;
  s.vop_code = vpp->code;
  for (const BlockEntry& b : table->rows) {
    s.labels.push_back(b.label);
    if (b.label.rfind("BOOT", 0) == 0) {
      s.has_boot = true;
      s.boot_start = b.start;
      s.boot_end = b.end;
    }
  }
  if (row->kind == FlashKind::TwoDies) s.split_address = 0x1FFFFF;
  if (row->kind == FlashKind::BootBlockA18) s.split_address = 0x7FFFF;
  s.bus_wiring = 1;
  if (s.jedec()) {
    s.protect_mode = row->package == FlashPackage::ByteAddressed ? 1 : 0;
    s.lockbit_mode = -1;
  } else {
    s.protect_mode = row->package == FlashPackage::GlobalLock ? 2 : -1;
    s.lockbit_mode = maker == Intel && (type == 28 || type == 29) ? 1 : -1;
  }
  s.check_id = true;
  s.wiring_pending = row->kind == FlashKind::JedecBoot;
  s.protect_marks.fill(1);
  s.erase_marks.fill(1);
  if (last) s.lock_marks = last->lock_marks;
  s.many_blocks = table->rows.size() == 20;
  s.low_boot_reset = row->name == "TB/PA28F800BV-B*";
  return s;
}

}  // namespace flash
