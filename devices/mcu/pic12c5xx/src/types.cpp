#include "pic12c5xx/types.hpp"

#include "device/row_rules.hpp"

namespace pic12c5xx {
namespace {

constexpr std::array<TypeRow, 3> kMicrochipTypes = {{
    {.name = "PIC12C508", .word_space = 4096, .vpp_index = 5, .vcc_index = 5, .serial = Path::Serial, .erased = Erased::Ones,
     .pulse_wait = 11, .command_bits = 6, .frame_bits = 16, .adaptor = 0, .memory_kind = MemoryKind::Words512},
    {.name = "PIC12C509", .word_space = 4096, .vpp_index = 5, .vcc_index = 5, .serial = Path::Serial, .erased = Erased::Ones,
     .pulse_wait = 11, .command_bits = 6, .frame_bits = 16, .adaptor = 0, .memory_kind = MemoryKind::Words1024},
    {},
}};

constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers = {{{.name = "MICROCHIP", .types = kMicrochipTypes}}};

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

std::optional<Working> decode(const TypeRow& row) {
  if (row.vpp_index >= kVppda.size() || row.vcc_index >= kVcpda.size() || row.adaptor >= kAdaptorNames.size())
    return std::nullopt;
  if (row.memory_kind != MemoryKind::Words512 && row.memory_kind != MemoryKind::Words1024) return std::nullopt;
  Working w;
  w.vpp_code = kVppda[row.vpp_index];
  w.vcc_code = kVcpda[row.vcc_index];
  w.word_space = row.word_space;
  w.pulse_wait = row.pulse_wait;
  w.adaptor = row.adaptor;
  w.frame_bits = row.frame_bits;
  w.last_word = row.memory_kind == MemoryKind::Words512 ? 511 : 1023;
  return w;
}

std::vector<std::string> row_faults(const device::TypeTables<TypeRow>& tables) {
  // delay_array: none, then dly10u ... dly50m.
  constexpr std::size_t kDelays = 21;
  static constexpr device::IndexRule<TypeRow> kIndices[] = {
      {"vpp", [](const TypeRow& r) -> unsigned { return r.vpp_index; }, kVppda.size()},
      {"vcc", [](const TypeRow& r) -> unsigned { return r.vcc_index; }, kVcpda.size()},
      {"pulse wait", [](const TypeRow& r) -> unsigned { return r.pulse_wait; }, kDelays},
      {"adaptor", [](const TypeRow& r) -> unsigned { return r.adaptor; }, kAdaptorNames.size()},
  };
  static constexpr device::RowRule<TypeRow> kRules[] = {
      {"memory kind not a named one or beyond the word space",
       [](const TypeRow& r) {
         const bool named = r.memory_kind == MemoryKind::Words512 || r.memory_kind == MemoryKind::Words1024;
         return named && (r.memory_kind == MemoryKind::Words512 ? 512u : 1024u) < r.word_space;
       }},
      {"frame not one or two whole bytes", [](const TypeRow& r) { return r.frame_bits == 8 || r.frame_bits == 16; }},
  };
  // 13.0 V: the parts' programming level.
  const device::LevelRule<TypeRow> levels[] = {
      {"Vpp", [](const TypeRow& r) { return device::vop_entry_mv(kVppda, r.vpp_index); }, 13000}};
  return device::row_faults<TypeRow>(tables, kIndices, kRules, levels);
}

}  // namespace pic12c5xx
