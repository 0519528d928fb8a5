#include <algorithm>
#include <set>

#include "flash_family/family.hpp"
#include "programs/family_frame.hpp"

namespace flash_family {
namespace {

constexpr std::uint8_t kMakerCodes[] = {0x89, 0x01, 0x04, 0x20, 0xB0, 0x31, 0x10, 0xC2, 0x40};

}  // namespace

sim::chips::FlashType model_type_of(const flash::FlashState& s) {
  using sim::chips::FlashCommandSet;
  sim::chips::FlashType t;
  const flash::FlashTypeEntry& row = s.type;
  t.name = "";
  t.set = s.jedec() ? FlashCommandSet::Jedec : FlashCommandSet::StatusRegister;
  t.width = row.width * 8;
  t.bytes = row.size;
  t.maker = s.maker >= 0 && s.maker < int(std::size(kMakerCodes)) ? kMakerCodes[s.maker] : 0;
  t.device = 0;
  switch (row.vcc_code) {
    case 75:
    case 78: t.vcc_min_mv = 2700, t.vcc_max_mv = 3600; break;
    case 110: t.vcc_min_mv = 3000, t.vcc_max_mv = 5500; break;
    default: break;
  }
  if (row.vpp_index == 0) t.vpp_min_mv = 4500, t.vpp_max_mv = 5500;
  // The sectors: every sector address of the block rows, in bytes.
  std::set<std::uint32_t> starts{0};
  const std::uint32_t unit = std::uint32_t(row.width);
  for (int i = 0; i + 1 < s.block_count(); ++i) {
    const flash::BlockEntry& b = s.blocks->rows[std::size_t(i)];
    std::uint32_t a = b.start;
    for (int j = 0; j < b.sectors; ++j) {
      if (j > 0) a = row.kind == flash::FlashKind::JedecBoot && b.sectors <= 2 ? b.second : a + b.second;
      if (a * unit < row.size) starts.insert(a * unit);
    }
    if (b.sectors == 0 || b.start * unit < row.size) starts.insert(b.start * unit);
  }
  std::vector<std::uint32_t> first(starts.begin(), starts.end());
  for (std::size_t i = 0; i < first.size(); ++i)
    t.sector_bytes.push_back((i + 1 < first.size() ? first[i + 1] : row.size) - first[i]);
  if (s.has_boot) {
    t.boot_first = s.boot_start * unit;
    t.boot_bytes = (s.boot_end - s.boot_start + 1) * unit;
  }
  t.lock_bits = s.lockbit_mode == 1;
  t.global_lock = s.protect_mode == 2;
  t.counter_bits = row.adaptor == "28F400P" ? 18 : row.adaptor == "28F016-TS" ? 20 : 21;
  t.byte_select = row.package == flash::FlashPackage::ByteInWordSocket;
  t.a18_line = row.kind == flash::FlashKind::BootBlockA18;
  t.two_dies = row.kind == flash::FlashKind::TwoDies;
  t.jumper_sense = row.package == flash::FlashPackage::Tsop40;
  t.byte_addressed = row.kind == flash::FlashKind::JedecUniform || row.package == flash::FlashPackage::ByteAddressed;
  t.unlock_mask = row.width == 2 ? 0x7FF : 0x7FFF;
  return t;
}

}  // namespace flash_family
