#pragma once
// The device module of xc7200-epld and xc73108-epld: the operations the frame's
// screens call over the driver, the class masks of the selected type, the fixed bits
// of the image, and the results the frame's texts do not cover. A type whose class
// sequence has not been supplied is refused, before any level is set, by every step
// that needs the masks; the ID and security steps use fixed addresses and run.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "device/selection.hpp"
#include "xc7200/class_tables.hpp"
#include "xc7200/driver.hpp"
#include "xc7200/types.hpp"

namespace xc7200 {

// The refusal of a step that needs a class table the run was not given.
inline constexpr int kNoClassTable = 5;

struct ModuleContext {
  port::Port& port;
  console::Console& console;
  console::Buffer& image;           // MemoryBuffer
  console::Buffer* work = nullptr;  // workbuf (xc7200-epld)
  const device::Selection& selection;
  Program program = Program::Xc7200;
  const ClassSequences& sequences;
};

class Xc7200Module final : public device::PortControl {
 public:
  explicit Xc7200Module(ModuleContext context);

  const TypeRow& row() const { return type_row(c_.program, c_.selection.typno); }
  const ClassTable& table() const { return class_table(row().table); }
  // The masks of the selected type, when its sequence was supplied.
  std::optional<ImageMasks> masks() const;
  // "class table XC7336 not given", when the selected type's sequence is absent.
  std::optional<std::string> missing_table() const;

  // fill_fixed_fuses: the masks ORed into the image; false (nothing changed) without them.
  bool fill_fixed_fuses();

  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return driver_.resultadr; }
  // The device read a byte at a time for the compare: the ID check and the read mode,
  // then each buffer address (XC73108: the low plane, then the high plane at 10000h) as
  // read and masked; kNoClassTable, or 2 for a wrong part, from read_begin.
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;
  // kNoClassTable and kNotChecked at (row, column).
  void report_result(int row, int column, int code) override;

  Driver& driver() { return driver_; }

 private:
  Images images(const ImageMasks* masks);

  ModuleContext c_;
  Driver driver_;
  std::optional<ImageMasks> reading_;  // the masks while a byte read is open
};

}  // namespace xc7200
