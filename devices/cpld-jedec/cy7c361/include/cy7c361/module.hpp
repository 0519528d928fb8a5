#pragma once
// The device module of cy7c361-pld: its one type, the operations over the fuse map in
// the buffer (a character a fuse) and the work buffer that receives the part's reads,
// show_result_7c361 as the screens' reporter, and the fuse-map editors.

#include <cstdint>
#include <span>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "console/fuse_editor.hpp"
#include "cy7c361/driver.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"

namespace cy7c361 {

struct TypeRow {
  const char* name;
  int input_columns, input_rows, output_columns, output_rows, arch_fuses;
};
device::TypeTables<TypeRow> type_tables();

// The blank check's argument that leaves the security check out (AUTO's blank check).
inline constexpr int kBlankWithoutSecurityCheck = 1;
// Results beyond the regions': the blank check found the part secured; the security
// check after the blow did not pass.
inline constexpr int kSecured = 4, kSecurityFailed = 5;

// Codes 0 to 3 as the Part's reporter has them, then the two security results.
void show_result_7c361(console::Console& console, int row, int column, int code, int position, int line);

class Cy361Module final : public device::PortControl {
 public:
  Cy361Module(port::Port& port, console::Console& console, console::Buffer& buffer, console::Buffer& work);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void report_result(int row, int column, int code) override;
  // Keys 1-3 of the fuse-map menu on the work copy.
  void add_editors(console::fuse::EditorHooks& hooks);

 private:
  std::span<std::uint8_t> fuses(console::Buffer& b) const;

  console::Console& console_;
  console::Buffer& buffer_;
  console::Buffer& work_;
  int position_ = 0, line_ = 0;
  device::Op last_ = device::Op::Read;
};

}  // namespace cy7c361
