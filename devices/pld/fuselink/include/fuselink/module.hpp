#pragma once
// A fuse-link program's device module as its family reaches it: the buffer, the work
// image the device operations fill, the selected type and the report of the link an
// operation stopped at.

#include <functional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "port/port.hpp"
#include "fuselink/engine.hpp"
#include "fuselink/report.hpp"
#include "fuselink/types.hpp"

namespace fuselink {

// The selected type's row, nullptr outside the tables.
using SelectedType = std::function<const LinkTypeRow*()>;

// Results beside 0: a link that did not blow or did not compare; a read whose every link
// sensed as an empty socket's sense line reads (the buffer keeps its map); a part that
// did not match the buffer before the security link, so a verify failing after it would
// prove nothing.
inline constexpr int kLinkFailed = 1, kNothingRead = 2, kSecurityUnproven = 3;
inline constexpr const char* kSecurityUnprovenText = "Can't check: part differs from buffer";

// What the sense line of an empty socket reads at every link, and what a read that
// gives nothing else says.
struct EmptySocket {
  std::uint8_t reads = 0;  // kBlown or kIntact; 0: not told, every read is taken
  const char* text = "";
};
inline constexpr EmptySocket kReadsBlown{kBlown, "Every link blown: empty socket ?"};
inline constexpr EmptySocket kReadsIntact{kIntact, "No link blown: empty socket ?"};

struct ModuleImages {
  console::Console& console;
  console::Buffer& buffer;
  console::Buffer& work;
};

// The closing steps of a bipolar operation: every level to 0, 500 ms, the idle latches.
inline void close_operation(port::Port& port) {
  port.pins.setvop(0);
  port.pins.setvhh(0);
  port.pins.setvcc(0);
  port.delays.waitms(500);
  port.pins.initio();
}

// Program, Read, Verify, Blank and, where the driver has it, Security on a driver with
// progop, readop, verifyop, blankop (securityop); kNoOperation for anything else.
template <class Links>
int run_links(Links& links, device::Op op) {
  switch (op) {
    case device::Op::Program: return links.progop();
    case device::Op::Read: links.readop(); return 0;
    case device::Op::Verify: return links.verifyop();
    case device::Op::Blank: return links.blankop();
    case device::Op::Security:
      if constexpr (requires { links.securityop(); }) return links.securityop();
      return device::kNoOperation;
    default: return device::kNoOperation;
  }
}

class LinkModule : public device::PortControl {
 public:
  LinkModule(port::Port& port, ModuleImages images, SelectedType type, const LinkReport& report,
             EmptySocket empty = {})
      : PortControl(port), console_(images.console), buffer_(images.buffer), work_(images.work),
        type_(std::move(type)), report_(report), empty_(empty) {}

  const console::Buffer& work() const { return work_; }
  // The type the module works on, nullptr outside the tables.
  const LinkTypeRow* type() const { return type_(); }
  // The read of the device listing.
  virtual void read_for_listing() = 0;
  // Code 1: the product term and input line of the link the operation stopped at; codes
  // 2 and 3 their line.
  void report_result(int row, int column, int code) override {
    if (code == kLinkFailed) report_link(console_, row, column, report_, failed_term_, failed_line_);
    else if (code == kNothingRead) report_line(console_, row, column, empty_.text, 0);
    else if (code == kSecurityUnproven) report_line(console_, row, column, kSecurityUnprovenText, 0);
  }

 protected:
  // The copies between the buffer and the work image (buf_to_image, image_to_buf).
  // The operation on the driver, its failing link kept for the report.
  template <class Links>
  int run(Links& links, device::Op op) {
    const int result = run_links(links, op);
    failed_term_ = links.err_term;
    failed_line_ = links.err_fuse;
    return result;
  }
  // The read of `fuses` links into the work image: kNothingRead when every one sensed as
  // an empty socket senses.
  int read_result(std::uint32_t fuses) const {
    return !empty_.reads || first_not(work_, fuses, empty_.reads) ? 0 : kNothingRead;
  }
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
  EmptySocket empty_;
};

}  // namespace fuselink
