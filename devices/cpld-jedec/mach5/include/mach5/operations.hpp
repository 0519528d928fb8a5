#pragma once
// The MACH 5 device operations: program, read, verify, blank check, security and
// erase, each one power-up (code 1 on a wrong identity) to power-down; the compare walk
// with the place of the first wrong fuse, and the result report.

#include <cstdint>

#include "console/console.hpp"
#include "mach5/routines.hpp"

namespace mach5 {

inline constexpr int kOk = 0, kIdError = 1, kFailed = 3, kBlockFuseError = 4, kBlockLFuseError = 5,
                     kLevel3Error = 6, kElectricalError = 7;

enum class FuseArea : std::uint8_t { Matrix = 1, Array = 2, Macrocell = 3 };

// Where a compare stopped: the block's segment and letter, for code 4 the area, the row
// (product term) and column (input line); for codes 5-7 the JEDEC fuse number.
struct ErrorLocation {
  int segment = 0, block = 0;
  FuseArea area = FuseArea::Array;
  int row = 0, column = 0;
  std::uint32_t fuse = 0;
};

// The code of the first held fuse where `device` differs from `want` (a buffer, or the
// blank value of the mode: after erase, 1 outside the electrical fuses and 0 in them;
// after a security blow the reverse), with its place.
int compare(const Geometry& g, const FuseBits& device, const FuseBits* want, bool after_security, ErrorLocation& at);
ErrorLocation locate(const Geometry& g, std::uint32_t fuse);

class Mach5Operations {
 public:
  Mach5Operations(port::Port& port, int type) : port_(port, type) {}
  void select(int type) { port_.select(type); }
  int type() const { return port_.type(); }

  int progop(const FuseBits& buffer);
  int readop(FuseBits dest);
  int verifyop(const FuseBits& buffer, FuseBits work);
  int blankop(FuseBits work, bool after_security);
  int securityop();
  int eraseop();

  const ErrorLocation& location() const { return location_; }
  Mach5Port& port() { return port_; }

 private:
  void program_load(const Load& load, const FuseBits& buffer);

  Mach5Port port_;
  ErrorLocation location_;
};

// mach_result: the code's lines from (row, column), "  Ok" in 3Fh, the others in 4Fh;
// code 2 and unknown codes print nothing.
void mach_result(console::Console& console, int row, int column, int code, const ErrorLocation& at);

}  // namespace mach5
