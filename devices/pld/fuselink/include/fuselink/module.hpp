#pragma once
// A fuse-link program's device module as its family reaches it: the buffer, the work
// image the device operations fill, the selected type and the report of the link an
// operation stopped at.

#include <functional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "fuselink/engine.hpp"
#include "fuselink/report.hpp"
#include "fuselink/types.hpp"

namespace fuselink {

// The selected type's row, nullptr outside the tables.
using SelectedType = std::function<const LinkTypeRow*()>;

struct ModuleImages {
  console::Console& console;
  console::Buffer& buffer;
  console::Buffer& work;
};

class LinkModule : public device::PortControl {
 public:
  LinkModule(port::Port& port, ModuleImages images, SelectedType type, const LinkReport& report)
      : PortControl(port), console_(images.console), buffer_(images.buffer), work_(images.work),
        type_(std::move(type)), report_(report) {}

  const console::Buffer& work() const { return work_; }
  // The type the module works on, nullptr outside the tables.
  const LinkTypeRow* type() const { return type_(); }
  // The read of the device listing.
  virtual void read_for_listing() = 0;
  // Code 1 only: the product term and input line of the link the operation stopped at.
  void report_result(int row, int column, int code) override {
    if (code == 1) report_link(console_, row, column, report_, failed_term_, failed_line_);
  }

 protected:
  // The copies between the buffer and the work image (buf_to_image, image_to_buf).
  int copy(device::Op op, std::uint32_t fuses) {
    if (op == device::Op::ToWork) copy_fuses(buffer_, work_, fuses);
    else copy_fuses(work_, buffer_, fuses);
    return 0;
  }

  console::Console& console_;
  console::Buffer& buffer_;
  console::Buffer& work_;
  int failed_term_ = 0, failed_line_ = 0;

 private:
  SelectedType type_;
  const LinkReport& report_;
};

}  // namespace fuselink
