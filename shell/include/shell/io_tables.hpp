#pragma once
// The programmer's I/O base address: the table of candidate addresses for the machine
// and attachment kind, the index the settings files keep, and the two port addresses
// derived from the chosen base.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "device/selection.hpp"

namespace shell {

// Edition words that decide the table (filled from the edition block).
struct IoEdition {
  std::int16_t Computer = 1;     // 1 IBM PC compatible, 2 NEC PC-98 (plsi-cpld: also 0 and 3)
  std::int16_t PortType = 0;     // 1: programmer on a printer port
  std::int16_t MachineType = 2;  // 1: card fixed at 2E0h (tms370-mcu, pic12c5xx-mcu, nm95-eeprom)
  std::int16_t PROGRAMMER = 1;   // programmer kind; 2 chooses the printer ports in built tables
  std::int16_t PortKind = 2;     // pz5032-cpld: 0 printer port, 1 NEC PC-98, 2 card
};

// Where a program's addresses come from.
enum class IoSchemeKind : std::uint8_t {
  StoredTables,  // card, printer-port and PC-98 tables chosen at start-up
  CardTable,     // the card table only
  BuiltTables,   // one table filled at start-up from Computer and PROGRAMMER
  Computed,      // no table: base = (index + 20h) * 10h
  PortKindWord,  // pz5032-cpld: chosen by PortKind
  ComputerWord,  // plsi-cpld: chosen by its four-valued Computer
};

struct IoScheme {
  IoSchemeKind kind = IoSchemeKind::Computed;
  bool machine_type_fixes_card = false;  // MachineType 1 puts the base at 2E0h
};

inline constexpr std::uint16_t kFixedCardAddress = 0x2E0;

class IoTables {
 public:
  // The stored initial state: the card table, 16 entries, index 14 (2E0h).
  IoTables(IoScheme scheme, IoEdition edition);

  // Chooses and counts the table of the machine and attachment kind and sets the
  // default index and ExtendCode (the table part of IOPortInitialize).
  void choose_table();

  std::span<const std::uint16_t> iotab() const { return iotab_; }
  std::int16_t iotab_cnt() const { return std::int16_t(iotab_.size()); }
  std::int16_t ioadrno() const { return ioadrno_; }
  std::uint8_t ExtendCode() const { return ExtendCode_; }
  std::uint16_t ioadr() const { return ioadr_; }
  std::uint16_t idport() const { return idport_; }
  std::uint16_t dataport() const { return dataport_; }
  const IoScheme& scheme() const { return scheme_; }
  const IoEdition& edition() const { return edition_; }

  bool valid_index(int index) const { return index >= 0 && index < iotab_cnt(); }
  // Sets the index when it is valid (the address is set by set_port_address or select).
  bool set_ioadrno(int index);
  // Start-up, once the settings are read: the base from the index (2E0h when the
  // edition fixes the card address), then idport and dataport.
  void set_port_address();
  // The I/O menu's choice: index, base and both ports in one step.
  bool select(int index);

  // The settings files keep the index, or on the PC-98 editions of the programs that
  // choose their table the address itself.
  bool settings_hold_address() const { return settings_hold_address_; }
  std::int16_t settings_value() const;
  // The index a settings value names, or nullopt when it names none.
  std::optional<std::int16_t> index_of_settings_value(std::int16_t value) const;

 private:
  void use(std::span<const std::uint16_t> table, std::int16_t index);
  void set_base(std::uint16_t base);

  IoScheme scheme_;
  IoEdition edition_;
  std::span<const std::uint16_t> iotab_;
  std::int16_t ioadrno_ = 14;
  std::uint8_t ExtendCode_ = 0;
  bool settings_hold_address_ = false;
  std::uint16_t ioadr_ = 0;
  std::uint16_t idport_ = 0;
  std::uint16_t dataport_ = 0;
};

// Start-up: chooses and counts the I/O table and takes the type count of every maker
// (every remembered type cleared).
void IOPortInitialize(IoTables& io, device::Selection& selection, std::span<const int> type_counts);

// The stored tables (entries only; the terminating 0 is not part of them).
std::span<const std::uint16_t> iotab_pc();
std::span<const std::uint16_t> iotab_print();
std::span<const std::uint16_t> iotab_nec();
// The PC-98 table that the built-table programs fill: D0h + 4 * i, seven entries.
std::span<const std::uint16_t> iotab_nec_built();

}  // namespace shell
