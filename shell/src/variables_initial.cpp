#include "shell/variables_initial.hpp"

namespace shell {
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

bool VariablesInitial::set_up(TypeSetupContext& c) {
  const Tms370Row* row = tables_.row(c.selection.mfgno, c.selection.typno);
  if (!row) return false;
  const auto vpp = table_entry(data_.vppda, row->ProgramVoltage);
  const auto vcc = table_entry(data_.vcpda, row->PowerVoltage);
  if (!vpp || !vcc) return false;

  Tms370Variables& v = variables_;
  v.ProgramVoltage = *vpp;
  v.PowerVoltage = *vcc;
  v.Algorithm = row->Algorithm;
  v.AdaptorIndex = row->AdaptorIndex;
  v.Others = row->Others;
  v.delay = port::delay_array(row->DelayIndex);
  v.VoltageError = kVoltageError;
  RomType_ = row->RomType;

  ZoneGlobals& z = c.zones;
  z.Size_E = row->Size_E;
  z.Size_EE = row->Size_EE;
  z.devstart_E = row->devstart_E;
  z.devstart_EE = row->devstart_EE;
  z.RomType = row->RomType;
  area_zone(z.devstart_E, z.Size_E, z.bufstart_E, z.bufend_E, z.devend_E);
  area_zone(z.devstart_EE, z.Size_EE, z.bufstart_EE, z.bufend_EE, z.devend_EE);
  z.Choice = row->RomType == 2 ? 0 : row->RomType;
  GetMargine(z);
  return true;
}

std::string VariablesInitial::adaptor_name() const {
  const auto name = table_entry(data_.adaptor_names, variables_.AdaptorIndex);
  return name && *name ? *name : "";
}

}  // namespace shell
