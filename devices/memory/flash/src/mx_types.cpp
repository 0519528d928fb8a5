// The MX types of flash-29f1610: word-wide JEDEC-command page flash on the address-latch
// adaptor, 0 V Vpp, Vcc code 125, block tables 34 and 35.
#include "flash/mx_engine.hpp"

namespace flash {

const std::vector<MakerEntry>& mx_makers() {
  static const std::vector<MakerEntry> m = [] {
    const auto row = [](const char* name, std::uint32_t kbytes, ProgramMode mode, int table) {
      FlashTypeEntry e;
      e.name = name;
      e.size = kbytes * 1024;
      e.vcc_code = 125;
      e.vpp_index = kJedecVpp;
      e.package = FlashPackage::None;
      e.kind = FlashKind::JedecBoot;
      e.adaptor = "MX29F1610-PS/TS";
      e.width = 2;
      e.table = table;
      e.program_mode = mode;
      return e;
    };
    return std::vector<MakerEntry>{{"MXIC",
                                    {row("MX29F8100(Word program)", 1024, ProgramMode::Word, 34),
                                     row("MX29F8100(Page program)", 1024, ProgramMode::Page, 34),
                                     row("MX29F1610(Word program)", 2048, ProgramMode::Word, 35),
                                     row("MX29F1610(Page program)", 2048, ProgramMode::Page, 35)}}};
  }();
  return m;
}

std::optional<FlashState> mx_type_setup(int maker, int type, std::string& why) {
  const auto& m = mx_makers();
  if (maker < 0 || maker >= int(m.size()) || type < 0 || type >= int(m[std::size_t(maker)].types.size())) {
    why = "no MX type at maker " + std::to_string(maker) + ", type " + std::to_string(type);
    return std::nullopt;
  }
  FlashState s;
  s.maker = maker;
  s.type_index = type;
  s.type = m[std::size_t(maker)].types[std::size_t(type)];
  s.blocks = block_table(s.type.table);
  for (const BlockEntry& b : s.blocks->rows) s.labels.push_back(b.label);
  s.protect_mode = 0;
  s.lockbit_mode = -1;
  s.check_id = true;
  s.erase_marks.fill(1);
  s.protect_marks.fill(1);
  return s;
}

}  // namespace flash
