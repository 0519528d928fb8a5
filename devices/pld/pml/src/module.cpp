#include "pml/module.hpp"

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace pml {
namespace {

// The CLOCK-ARRAY rows, then the CONFIGURATION FUNCTIONS line, behind the MAIN-ARRAY.
constexpr std::array<fuselink::FuseSection, kClockRows + 1> make_groups() {
  std::array<fuselink::FuseSection, kClockRows + 1> g{};
  for (int r = 0; r < kClockRows; ++r)
    g[std::size_t(r)] = {kClockStart + std::uint32_t(r * kClockColumns), std::uint32_t(kClockColumns)};
  g[kClockRows] = {kConfigStart, kConfigCount};
  return g;
}
constexpr auto kGroups = make_groups();
constexpr fuselink::LinkTypeRow k2852[] = {{.name = "PML2852", .columns = kMainColumns, .rows = kMainRows, .groups = kGroups}};
constexpr fuselink::LinkTypeRow k2552[] = {{.name = "PML2552", .columns = kMainColumns, .rows = kMainRows, .groups = kGroups}};
constexpr device::MakerEntry<fuselink::LinkTypeRow> kMakers2852[] = {{.name = "PHILIPS", .types = k2852}};
constexpr device::MakerEntry<fuselink::LinkTypeRow> kMakers2552[] = {{.name = "PHILIPS", .types = k2552}};

std::string printed(const char* format, int value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

device::TypeTables<fuselink::LinkTypeRow> type_tables(const char* name) {
  const std::span<const device::MakerEntry<fuselink::LinkTypeRow>> makers =
      std::string_view(name) == "PML2552" ? std::span(kMakers2552) : std::span(kMakers2852);
  return device::TypeTables<fuselink::LinkTypeRow>::counted(makers, 1);
}

void error_at_pml(console::Console& c, int row, int column, int code, int err_term, int err_fuse) {
  using fuselink::report_line;
  if (code == kMainError || code == kClockError) {
    const bool main = code == kMainError;
    report_line(c, row, column, main ? "  Error at MAIN AND ARRAY terms " : "  Error at CLOCK AND ARRAY terms ", 0);
    report_line(c, row + 1, column, printed(main ? "  Column term  : %03d " : "  Column term  : %02d ", err_term),
                main ? 20 : 19);
    report_line(c, row + 2, column, printed(main ? "  Row    line  : %03d " : "  Row    line  : %02d ", err_fuse),
                main ? 20 : 19);
  } else if (code == kConfigError) {
    report_line(c, row, column, "  Error at CONFIGURATION terms ", 0);
    const int k = err_term;
    const std::string line = k < 16   ? printed("  INPUT REGISTER NO.: %u ", k)
                             : k < 32 ? printed("  OUTPUT REGISTER NO.: %u ", k - 16)
                                      : printed("  OUTPUT POLARITY NO.: %u ", k - 32);
    report_line(c, row + 1, column, line, 25);
  }
}

PmlModule::PmlModule(port::Port& port, fuselink::ModuleImages images, fuselink::SelectedType type,
                     const Variant& variant)
    : LinkModule(port, images, std::move(type), fuselink::logic_term_error()), variant_(variant) {}

int PmlModule::operate(device::Op op, const device::OpArgument&) {
  if (op == device::Op::ToWork || op == device::Op::FromWork) return copy(op, kFuses);
  PmlDriver driver(port(), work_, variant_);
  if (op == device::Op::Scan) return driver.scan();
  return run(driver, op);
}

}  // namespace pml
