#include "pls105/module.hpp"

#include <optional>
#include <string>

#include "device/row_rules.hpp"

namespace pls105 {
namespace {

constexpr fuselink::FuseSection kPlsGroups[] = {{3552, 1}};
constexpr fuselink::FuseSection kPlus405Groups[] = {{5376, 1}, {5377, 1}, {5378, 32}};
constexpr fuselink::FuseSection kPlc415Groups[] = {{5712, 32}, {5744, 7}};

constexpr fuselink::LinkTypeRow kPhilips[] = {
    {.name = "PLS104/A/105/A", .columns = 74, .rows = 48, .groups = kPlsGroups, .variant = int(Part::Pls105), .and_width = 45},
    {.name = "PLUS105-45/-55", .columns = 74, .rows = 48, .groups = kPlsGroups, .variant = int(Part::Plus105), .and_width = 45},
    {.name = "PLUS405-37/-45/-55", .columns = 84, .rows = 64, .groups = kPlus405Groups, .variant = int(Part::Plus405), .and_width = 50},
    {.name = "PLC415-16", .columns = 86, .rows = 68, .groups = kPlc415Groups, .variant = int(Part::Plc415), .and_width = 52, .packed_rows = 4},
};
constexpr fuselink::LinkTypeRow kTi[] = {{.name = "TIB82S105A/B", .columns = 74, .rows = 48, .groups = kPlsGroups, .variant = int(Part::Tib82s105), .and_width = 45}};
constexpr device::MakerEntry<fuselink::LinkTypeRow> kMakers[] = {{.name = "PHILIPS", .types = kPhilips}, {.name = "TI", .types = kTi}};

// The FCS numbers of the stored FCS fuses.
constexpr int kFcsNumber[7] = {3, 4, 1, 5, 6, 2, 7};

}  // namespace

device::TypeTables<fuselink::LinkTypeRow> type_tables() {
  return device::TypeTables<fuselink::LinkTypeRow>::counted(kMakers, 2);
}

std::vector<std::string> row_faults(const device::TypeTables<fuselink::LinkTypeRow>& tables, std::span<const FplsType> types) {
  using R = fuselink::LinkTypeRow;
  const device::IndexRule<R> indices[] = {{"part", [](const R& r) -> unsigned { return unsigned(r.variant); }, types.size()}};
  const auto level = [types](const R& r, std::uint16_t FplsType::*field) -> std::optional<int> {
    const std::optional<FplsType> t = device::table_entry(types, unsigned(r.variant));
    if (!t) return std::nullopt;
    return device::vop_mv((*t).*field);
  };
  // 21.7 V: the PLC415's Vhh; 17.5 V: the PLS105's program Vop; the highest of the family's.
  const device::LevelRule<R> levels[] = {
      {"Vhh", [level](const R& r) { return level(r, &FplsType::vhh); }, 21700},
      {"Vop", [level](const R& r) { return level(r, &FplsType::vop); }, 17500},
  };
  std::vector<std::string> faults = fuselink::row_faults(tables);
  for (std::string& f : device::row_faults<R>(tables, indices, {}, levels)) faults.push_back(std::move(f));
  return faults;
}

std::vector<std::string> row_faults(const device::TypeTables<fuselink::LinkTypeRow>& tables) {
  return row_faults(tables, fpls_types());
}

void error_at_pls105(console::Console& c, int row, int column, int code, int err_term, int err_fuse) {
  using fuselink::formatted;
  using fuselink::report_line;
  switch (code) {
    case kArrayLink:
      report_line(c, row, column, " Error at ", 0);
      report_line(c, row + 1, column, formatted(" Colume term : %03d", err_term), 18);
      report_line(c, row + 2, column, formatted(" Row    line : %03d", err_fuse), 18);
      return;
    case kClk2Link: report_line(c, row + 2, column, "  Error at CLK2 fuse ", 0); return;
    case kInitoeLink: report_line(c, row + 2, column, "  Error at PRESET(INT)/OE fuse ", 0); return;
    case kPresetResetLink:
      report_line(c, row + 1, column, " Error at PRESET/RESET fuse ", 0);
      if (err_fuse % 2)
        report_line(c, row + 2, column, formatted(" RESET FUSE : %d", err_fuse), 16);
      else
        report_line(c, row + 2, column, formatted(" PRESET FUSE : %d", err_fuse), 17);
      return;
    case kFcsLink:
      if (err_fuse >= 0 && err_fuse < 7)
        report_line(c, row + 1, column, formatted("  Error at FCS%d fuse ", kFcsNumber[err_fuse]), 21);
      return;
    default: return;
  }
}

FplsModule::FplsModule(port::Port& port, fuselink::ModuleImages images, fuselink::SelectedType type)
    : LinkModule(port, images, std::move(type), fuselink::pal_show_error()) {}

const FplsType* FplsModule::part() const {
  const fuselink::LinkTypeRow* row = type();
  return row ? &fpls_type(Part(row->variant)) : nullptr;
}

int FplsModule::operate(device::Op op, const device::OpArgument&) {
  const FplsType* t = part();
  if (!t) return device::kRefused;
  if (op == device::Op::ToWork || op == device::Op::FromWork) return copy(op, t->fuses());
  if (op == device::Op::Security && !t->has_security()) return device::kNoOperation;
  FplsLinks links(port(), work_, *t);
  const int result = run(links, op);
  pulses_ += links.pulses_given();
  return result;
}

void FplsModule::read_for_listing() {
  if (const FplsType* t = part()) FplsLinks(port(), work_, *t).readop();
}

void FplsModule::report_result(int row, int column, int code) {
  error_at_pls105(console_, row, column, code, failed_term_, failed_line_);
}

}  // namespace pls105
