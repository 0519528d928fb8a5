#pragma once
// The device module of gal26cv12-pld: the entry points on the driver of the selected
// maker and type (LATTICE: the GAL26CV12 driver; AMD types 0 and 1: the PALCE26V12
// driver; AMD type 2: the PALCE24V10 driver), the blank check and verify over the
// read image with their result codes 4 to 10, the error report error_at_26cv12, the
// copies between the buffer and the work buffer, and the fuse-map editors.

#include <memory>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "device/selection.hpp"
#include "gal26cv12/driver.hpp"
#include "gal26cv12/types.hpp"

namespace gal26cv12 {

// The result codes of blankop26 and verifyop26 (0: none failed, 1: the read failed).
enum Code : int {
  kArrayFuse = 4, kSlSgFuse = 5, kUesFuse = 6, kPtdFuse = 7, kXorFuse = 8, kSynFuse = 9, kSFuse = 10
};

// One fuse of a compare: its number, the code a difference gives, and err_term and
// err_fuse as the report names them.
struct CompareFuse {
  int fuse;
  int code;
  int term = 0, line = 0;
};
// The fuses of a blank check or verify in their order.
std::vector<CompareFuse> compare_order(Layout layout, const Geometry& g);

struct ModuleContext {
  port::Port& port;
  console::Console& console;
  console::Buffer& buffer;  // the fuse map
  console::Buffer& work;    // the work buffer
  const device::Selection& selection;
};

class Module final : public device::PortControl {
 public:
  explicit Module(ModuleContext context);

  int operate(device::Op op, const device::OpArgument& argument) override;
  void report_result(int row, int column, int code) override;

  // The entry points; kRefused for a selection no driver serves.
  int progop();
  int readop();
  int verifyop26();
  int blankop26();
  int securityop();
  int eraseop();

  // The read of the device display: the check's texts kept off the screen.
  int quiet_readop();

  std::optional<SelectedType> type() const { return selected_type(c_.selection); }
  const console::Buffer& work() const { return c_.work; }

  // The fuse-map editors (on the work buffer).
  void edit_arch26();
  void edit_sl();
  void edit_ues_ptd(int which);

  int err_term = 0, err_fuse = 0;  // of the last failing compare

 private:
  std::unique_ptr<Driver> driver();
  int compare(bool verify);
  void copy(bool to_work);

  ModuleContext c_;
  bool quietsig_ = false;
};

// error_at_26cv12: the report of a result code 4 to 10 at (row, column).
void error_at_26cv12(console::Console& console, int row, int column, int code, int term, int fuse);

}  // namespace gal26cv12
