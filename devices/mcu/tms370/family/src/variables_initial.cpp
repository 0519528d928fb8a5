#include "tms370_family/variables_initial.hpp"

#include "device/code.hpp"
#include "device/row_rules.hpp"

namespace tms370_family {

using device::table_entry;
namespace {

// The whole area as its zone; buffer addresses are the device's own.
void area_zone(std::uint32_t start, std::uint32_t size, std::uint32_t& bufstart, std::uint32_t& bufend,
               std::uint32_t& devend) {
  bufstart = start;
  bufend = start + size - 1;
  devend = bufend;
}

}  // namespace

VariablesInitial::VariablesInitial(const Tms370Tables& tables)
    : data_(tables), tables_(TypeTables<Tms370Row>::counted(tables.makers, tables.MFGCounter)) {}

bool VariablesInitial::set_up(shell::TypeSetupContext& c) {
  const Tms370Row* row = tables_.row(c.selection.mfgno, c.selection.typno);
  if (!row) return false;
  const auto vpp = table_entry(data_.vppda, row->ProgramVoltage);
  const auto vcc = table_entry(data_.vcpda, row->PowerVoltage);
  if (!vpp || !vcc) return false;

  Tms370Variables& v = variables_;
  v.ProgramVoltage = *vpp;
  v.PowerVoltage = *vcc;
  v.Algorithm = device::code(row->Algorithm);
  v.AdaptorIndex = row->AdaptorIndex;
  v.Others = device::code(row->Others);
  v.delay = port::delay_array(row->DelayIndex);
  v.VoltageError = kVoltageError;
  RomType_ = device::code(row->RomType);

  shell::ZoneGlobals& z = c.zones;
  z.Size_E = row->Size_E;
  z.Size_EE = row->Size_EE;
  z.devstart_E = row->devstart_E;
  z.devstart_EE = row->devstart_EE;
  z.RomType = RomType_;
  area_zone(z.devstart_E, z.Size_E, z.bufstart_E, z.bufend_E, z.devend_E);
  area_zone(z.devstart_EE, z.Size_EE, z.bufstart_EE, z.bufend_EE, z.devend_EE);
  z.Choice = row->RomType == MemoryKind::Both ? 0 : RomType_;
  shell::GetMargine(z);
  return true;
}

std::string VariablesInitial::adaptor_name() const {
  const auto name = table_entry(data_.adaptor_names, variables_.AdaptorIndex);
  return name && *name ? *name : "";
}

namespace {

constexpr std::uint32_t kAddressSpace = 0x10000;
// delay_array's entries: none, then dly10u ... dly50m.
constexpr std::size_t kDelayEntries = 21;

bool has_eeprom(const Tms370Row& r) { return r.RomType != MemoryKind::EpromOnly; }
bool has_eprom(const Tms370Row& r) { return r.RomType != MemoryKind::EepromOnly; }
bool inside(std::uint32_t start, std::uint32_t size) { return start < kAddressSpace && size <= kAddressSpace - start; }

}  // namespace

std::vector<std::string> VariablesInitial::row_faults() const {
  const device::IndexRule<Tms370Row> indices[] = {
      {"program voltage", [](const Tms370Row& r) -> unsigned { return r.ProgramVoltage; }, data_.vppda.size()},
      {"power voltage", [](const Tms370Row& r) -> unsigned { return r.PowerVoltage; }, data_.vcpda.size()},
      {"delay", [](const Tms370Row& r) -> unsigned { return r.DelayIndex; }, kDelayEntries},
      {"adaptor", [](const Tms370Row& r) -> unsigned { return r.AdaptorIndex; }, data_.adaptor_names.size()},
      {"algorithm", [](const Tms370Row& r) -> unsigned { return device::code(r.Algorithm); }, 3},
      {"memory kind", [](const Tms370Row& r) -> unsigned { return device::code(r.RomType); }, 3},
      {"EPROM layout", [](const Tms370Row& r) -> unsigned { return device::code(r.Others); }, 6},
  };
  static constexpr device::RowRule<Tms370Row> kRules[] = {
      {"EEPROM area empty or outside the address space",
       [](const Tms370Row& r) { return !has_eeprom(r) || (r.Size_EE > 0 && inside(r.devstart_EE, r.Size_EE)); }},
      {"EPROM area empty or outside the address space",
       [](const Tms370Row& r) { return !has_eprom(r) || (r.Size_E > 0 && inside(r.devstart_E, r.Size_E)); }},
  };
  // 13.2 V: the level the EPROM part is programmed at, the highest the family is given.
  const device::LevelRule<Tms370Row> levels[] = {
      {"Vpp", [this](const Tms370Row& r) { return device::vop_entry_mv(data_.vppda, r.ProgramVoltage); }, 13200}};
  return device::row_faults<Tms370Row>(tables_, indices, kRules, levels);
}

}  // namespace tms370_family
