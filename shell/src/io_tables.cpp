#include "shell/io_tables.hpp"

#include <algorithm>
#include <array>

namespace shell {
namespace {

// Zero-terminated, as the tables are stored; the spans below stop before the 0.
constexpr std::array<std::uint16_t, 17> kIotabPc = {
    0x200, 0x210, 0x220, 0x230, 0x240, 0x250, 0x260, 0x270,
    0x280, 0x290, 0x2A0, 0x2B0, 0x2C0, 0x2D0, 0x2E0, 0x2F0, 0};
constexpr std::array<std::uint16_t, 4> kIotabPrint = {0x3BC, 0x378, 0x278, 0};
constexpr std::array<std::uint16_t, 8> kIotabNec = {0xD0, 0xD4, 0xD8, 0xDC, 0xF4, 0xF8, 0xFC, 0};
constexpr std::array<std::uint16_t, 8> kIotabNecBuilt = {0xD0, 0xD4, 0xD8, 0xDC,
                                                         0xE0, 0xE4, 0xE8, 0};

template <std::size_t N>
constexpr std::span<const std::uint16_t> entries(const std::array<std::uint16_t, N>& table) {
  return std::span<const std::uint16_t>(table.data(), N - 1);
}

constexpr std::int16_t kCardIndex = 14;     // 2E0h
constexpr std::int16_t kPrinterIndex = 2;   // 278h
constexpr std::int16_t kPc98Index = 0;      // D0h
constexpr std::uint8_t kPc98ExtendCode = 27;

}  // namespace

std::span<const std::uint16_t> iotab_pc() { return entries(kIotabPc); }
std::span<const std::uint16_t> iotab_print() { return entries(kIotabPrint); }
std::span<const std::uint16_t> iotab_nec() { return entries(kIotabNec); }
std::span<const std::uint16_t> iotab_nec_built() { return entries(kIotabNecBuilt); }

IoTables::IoTables(IoScheme scheme, IoEdition edition)
    : scheme_(scheme), edition_(edition), iotab_(iotab_pc()) {}

void IoTables::use(std::span<const std::uint16_t> table, std::int16_t index) {
  iotab_ = table;
  ioadrno_ = index;
}

void IoTables::choose_table() {
  using K = IoSchemeKind;
  const K kind = scheme_.kind;
  const bool pc98 = kind == K::PortKindWord ? edition_.PortKind == 1 : edition_.Computer == 2;
  bool printer = false;
  switch (kind) {
    case K::StoredTables: printer = edition_.PortType == 1; break;
    case K::BuiltTables: printer = edition_.PROGRAMMER == 2; break;
    case K::PortKindWord: printer = edition_.PortKind == 0; break;
    case K::ComputerWord: printer = edition_.Computer == 3; break;
    case K::CardTable:
    case K::Computed: break;
  }
  const bool chooses = kind != K::CardTable && kind != K::Computed;
  // The machine kind wins over the attachment kind.
  settings_hold_address_ = chooses && pc98 && kind != K::BuiltTables;
  if (chooses && pc98)
    use(kind == K::BuiltTables ? iotab_nec_built() : iotab_nec(), kPc98Index);
  else if (chooses && printer)
    use(iotab_print(), kPrinterIndex);
  else
    use(iotab_pc(), kCardIndex);
  ExtendCode_ = pc98 ? kPc98ExtendCode : 0;
}

bool IoTables::set_ioadrno(int index) {
  if (!valid_index(index)) return false;
  ioadrno_ = std::int16_t(index);
  return true;
}

void IoTables::set_base(std::uint16_t base) {
  ioadr_ = base;
  idport_ = base;
  dataport_ = std::uint16_t(base + 2);
}

void IoTables::set_port_address() {
  if (scheme_.machine_type_fixes_card && edition_.MachineType == 1)
    set_base(kFixedCardAddress);
  else if (valid_index(ioadrno_))
    set_base(iotab_[std::size_t(ioadrno_)]);
}

bool IoTables::select(int index) {
  if (!set_ioadrno(index)) return false;
  set_base(iotab_[std::size_t(index)]);
  return true;
}

std::int16_t IoTables::settings_value() const {
  if (settings_hold_address_ && valid_index(ioadrno_))
    return std::int16_t(iotab_[std::size_t(ioadrno_)]);
  return ioadrno_;
}

std::optional<std::int16_t> IoTables::index_of_settings_value(std::int16_t value) const {
  if (!settings_hold_address_) {
    if (!valid_index(value)) return std::nullopt;
    return value;
  }
  auto found = std::find(iotab_.begin(), iotab_.end(), std::uint16_t(value));
  if (value <= 0 || found == iotab_.end()) return std::nullopt;
  return std::int16_t(found - iotab_.begin());
}

void IOPortInitialize(IoTables& io, device::Selection& selection, std::span<const int> type_counts) {
  io.choose_table();
  selection.set_type_counts(type_counts);
}

}  // namespace shell
