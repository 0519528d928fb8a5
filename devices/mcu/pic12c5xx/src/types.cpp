#include "pic12c5xx/types.hpp"

namespace pic12c5xx {
namespace {

constexpr std::array<TypeRow, 3> kMicrochipTypes = {{
    {.name = "PIC12C508", .word_space = 4096, .vpp_index = 5, .vcc_index = 5, .serial = 0, .erased = 1,
     .pulse_wait = 11, .command_bits = 6, .frame_bits = 16, .adaptor = 0, .memory_kind = 1},
    {.name = "PIC12C509", .word_space = 4096, .vpp_index = 5, .vcc_index = 5, .serial = 0, .erased = 1,
     .pulse_wait = 11, .command_bits = 6, .frame_bits = 16, .adaptor = 0, .memory_kind = 2},
    {},
}};

constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers = {{{.name = "MICROCHIP", .types = kMicrochipTypes}}};

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

std::optional<Working> decode(const TypeRow& row) {
  if (row.vpp_index >= kVppda.size() || row.vcc_index >= kVcpda.size() || row.adaptor >= kAdaptorNames.size())
    return std::nullopt;
  if (row.memory_kind != 1 && row.memory_kind != 2) return std::nullopt;
  Working w;
  w.vpp_code = kVppda[row.vpp_index];
  w.vcc_code = kVcpda[row.vcc_index];
  w.word_space = row.word_space;
  w.pulse_wait = row.pulse_wait;
  w.adaptor = row.adaptor;
  w.frame_bits = row.frame_bits;
  w.last_word = row.memory_kind == 1 ? 511 : 1023;
  return w;
}

}  // namespace pic12c5xx
