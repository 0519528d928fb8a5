#pragma once
// The device module of cy7c330-pld: the operations the frame's screens call over the
// fuse map in the buffer (a character a fuse) and the work buffer that receives the
// part's reads, cy_result as the screens' reporter, and the fuse-map editor.

#include <cstdint>
#include <span>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "cy7c330/driver.hpp"
#include "device/port_control.hpp"
#include "device/selection.hpp"

namespace cy7c330 {

struct Cy33xContext {
  port::Port& port;
  console::Console& console;
  console::Buffer& buffer;  // the fuse map
  console::Buffer& work;    // device reads; the copy the editor works on
  const device::Selection& selection;
};

// The blank check's argument that leaves the security test out (AUTO's blank check).
inline constexpr int kBlankWithoutSecurityTest = 1;

class Cy33xModule final : public device::PortControl {
 public:
  explicit Cy33xModule(Cy33xContext context);

  int type() const { return c_.selection.typno; }
  std::uint32_t fuse_total() const { return geometry(type()).total(); }
  int operate(device::Op op, const device::OpArgument& argument) override;
  void report_result(int row, int column, int code) override;

  // Key 4: the buffer copied into the work buffer, the editor on the copy, the copy
  // written back when it returns.
  void fuse_edit();

  Cy33xDriver& driver() { return driver_; }

 private:
  std::span<std::uint8_t> fuses(console::Buffer& b);
  void copy(console::Buffer& from, console::Buffer& to);

  Cy33xContext c_;
  Cy33xDriver driver_;
};

}  // namespace cy7c330
