#pragma once
// The device module of atf22v10-pld: the ISP operations on the selected layout, the
// compares with their result codes, fuse_result_msg as the screens' reporter, the
// buffer and device displays in JEDEC fuse-address form, the JEDEC file's layout and
// the fuse-map editor menu.

#include <cstdint>
#include <span>

#include "atf22v10/types.hpp"
#include "console/buffer.hpp"
#include "console/console.hpp"
#include "cpld_kit/jedec_layout.hpp"
#include "device/port_control.hpp"
#include "device/selection.hpp"

namespace atf22v10 {

// Result codes: 0 success, then the failing section, the ID error, and the texts no
// operation returns but the security check of AUTO (7).
inline constexpr int kArrayError = 1, kArchError = 2, kSecuredText = 4, kUesError = 5, kPtdError = 6, kFailed = 7;
// The security operation's argument that proves the blow by a verify that must fail.
inline constexpr int kSecurityProven = 1;

// The ISP type: the type index remembered for LATTICE.
int isptype(const device::Selection& selection);
// The selected type's layout; the first LATTICE type's where the selection has none.
Layout selected_layout(const device::Selection& selection);

// Where a compare stopped.
struct Mismatch {
  int code = 0;
  int line = 0, column = 0;  // array line and column, or architecture line and bit
  std::uint32_t fuse = 0;
};
// The first difference of `read` from `expected` (nullptr: every fuse '1') in the order
// array, UES, architecture, PTD.
Mismatch compare(const Layout& layout, std::span<const std::uint8_t> read, std::span<const std::uint8_t> expected);

void fuse_result_msg(console::Console& console, const Layout& layout, int row, int column, const Mismatch& m);

// The JEDEC file's sections after the array by the ISP type.
cpld_kit::JedecLayout jedec_layout(const Layout& layout);

struct AtfContext {
  port::Port& port;
  console::Console& console;
  console::Buffer& buffer;
  console::Buffer& work;
  const device::Selection& selection;
};

class AtfModule final : public device::PortControl {
 public:
  explicit AtfModule(AtfContext context);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void report_result(int row, int column, int code) override;

  // 7 and D: the buffer, and the part read first.
  void display_buffer();
  void display_device();
  // Key 4: the editor menu on the buffer.
  void fuse_manu();

  Layout layout() const { return selected_layout(selection_); }

 private:
  std::span<std::uint8_t> map(console::Buffer& b) const;
  int verify_against(std::span<const std::uint8_t> expected);
  void listing(std::span<std::uint8_t> map, bool device);

  console::Console& console_;
  console::Buffer& buffer_;
  console::Buffer& work_;
  const device::Selection& selection_;
  Mismatch last_;
};

}  // namespace atf22v10
