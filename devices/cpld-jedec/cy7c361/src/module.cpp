#include "cy7c361/module.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace cy7c361 {
namespace {

constexpr TypeRow kTypes[] = {{.name = "CY7C361", .input_columns = kInputColumns, .input_rows = kInputRows, .output_columns = kOutputColumns, .output_rows = kOutputRows, .arch_fuses = kArchFuses}};
constexpr device::MakerEntry<TypeRow> kMakers[] = {{.name = "CYPRESS", .types = kTypes}};
constexpr std::uint8_t kError = 0x4F, kWindow = 0x3F, kMono = 0x07;

std::string printed(const char* format, int value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

device::TypeTables<TypeRow> type_tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

void show_result_7c361(console::Console& c, int row, int column, int code, int position, int line) {
  const auto error = std::uint16_t(c.vid_mod ? kError : kMono);
  const auto plain = std::uint16_t(c.vid_mod ? kWindow : kMono);
  static constexpr const char* kRegions[] = {"Error at input array", "Error at output array",
                                             "Error at architecturre array"};
  switch (code) {
    case 0: c.attrib(row, column, "Ok", plain); return;
    case kInputError:
    case kOutputError:
    case kArchError:
      c.attrib(row, column, kRegions[code - 1], error);
      c.attrib(row + 1, column, printed("Product term : %03d", position), plain);
      c.attrib(row + 2, column, printed("Input   line : %03d", line), plain);
      c.errbeep();
      return;
    case kSecured:
      c.attrib(row, column, "Security fuse has been programmed !", error);
      c.errbeep();
      return;
    case kSecurityFailed:
      c.attrib(row, column, "Failed !", error);
      c.errbeep();
      return;
    default: return;
  }
}

Cy361Module::Cy361Module(port::Port& port, console::Console& console, console::Buffer& buffer, console::Buffer& work)
    : PortControl(port), console_(console), buffer_(buffer), work_(work) {}

std::span<std::uint8_t> Cy361Module::fuses(console::Buffer& b) const {
  return b.bytes(0, std::min<std::uint32_t>(kFuses, b.BufferLength()));
}

int Cy361Module::operate(device::Op op, const device::OpArgument& argument) {
  last_ = op;
  Cy7c361Driver driver(port(), fuses(work_));
  int result = 0;
  switch (op) {
    case device::Op::Program: result = driver.progop(fuses(buffer_)); break;
    case device::Op::Read: driver.readop(); return 0;
    case device::Op::Verify: result = driver.verifyop(fuses(buffer_)); break;
    case device::Op::Blank:
      if (device::argument_value<device::Selector>(argument, 0) != kBlankWithoutSecurityCheck && driver.secure_check() == 1)
        return kSecured;
      result = driver.blankop();
      break;
    case device::Op::Security:
      driver.secureop();
      return driver.secure_check() == 1 ? 0 : kSecurityFailed;
    case device::Op::ToWork:
    case device::Op::FromWork: {
      const auto from = fuses(op == device::Op::ToWork ? buffer_ : work_);
      const auto to = fuses(op == device::Op::ToWork ? work_ : buffer_);
      std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
      return 0;
    }
    default: return device::kNoOperation;
  }
  position_ = driver.position;
  line_ = driver.line;
  return result;
}

void Cy361Module::report_result(int row, int column, int code) {
  // The security blow that passed its check: "  Ok" in the window colour.
  if (last_ == device::Op::Security && code == 0) {
    console_.attrib(row, column, "  Ok", std::uint16_t(console_.vid_mod ? kWindow : kMono));
    return;
  }
  show_result_7c361(console_, row, column, code, position_, line_);
}

void Cy361Module::add_editors(console::fuse::EditorHooks& hooks) {
  using console::fuse::Editor;
  console::fuse::GridOptions options;
  options.legend = "Symbol :  n=no fuse,     0=intact,     1=blow";
  options.invert_command = false;
  options.blank_value = '0';
  const auto grid = [this, options](std::uint32_t first, int columns, int rows) {
    return [this, options, first, columns, rows] {
      console::fuse::GridArea area;
      area.cells = work_.bytes(first, std::uint32_t(columns * rows));
      area.row_length = columns;
      area.row_count = rows;
      console::fuse::fuse_edit(console_, area, options);
    };
  };
  hooks[Editor::Device1] = grid(0, kInputColumns, kInputRows);
  hooks[Editor::Device2] = grid(kOutputStart, kOutputColumns, kOutputRows);
  hooks[Editor::Device3] = grid(kArchStart, kArchWidth, kArchFuses / kArchWidth);
}

}  // namespace cy7c361
