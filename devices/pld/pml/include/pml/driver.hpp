#pragma once
// The PML2852 / PML2552 driver: a word of sixteen fuses is selected by a row code on
// latch E4 and a column code on latches E3 and E2, written with one 10 ms pulse on pin
// 17 (a data bit 0 blows its fuse) and read one data bit at a time with pin 18 low.
// Every operation runs in the same frame of levels and mode pins around its pass.

#include <cstdint>
#include <optional>

#include "console/buffer.hpp"
#include "port/port.hpp"

namespace pml {

// The fuse map: MAIN-ARRAY rows of 258 input lines, CLOCK-ARRAY rows of 22, then the 40
// CONFIGURATION FUNCTIONS fuses.
inline constexpr int kMainColumns = 258, kMainRows = 199, kClockColumns = 22, kClockRows = 11, kConfigCount = 40;
inline constexpr std::uint32_t kClockStart = std::uint32_t(kMainColumns * kMainRows);              // 51342
inline constexpr std::uint32_t kConfigStart = kClockStart + std::uint32_t(kClockColumns * kClockRows);  // 51584
inline constexpr std::uint32_t kFuses = kConfigStart + kConfigCount;                                  // 51624

// Row indexes of the row-code table and column indexes of the column-code table.
inline constexpr int kClockRowIndex = 199, kConfigRowIndex = 210, kSecurityRowIndex = 213, kRowIndexes = 214;
inline constexpr int kClockColumnIndex = 258, kConfigColumnIndex = 280, kColumnIndexes = 281;

// Result codes.
inline constexpr int kMainError = 1, kClockError = 2, kConfigError = 3;

// The row code of row index i, nothing past the table.
std::optional<std::uint8_t> row_code(int index);
// The column code (three hex digits XYZ) of column index i, nothing past the table.
std::optional<std::uint16_t> column_code(int index);

// Where a fuse sits: its row index, column index and data bit (0-15).
struct FuseSite {
  int row_index, column_index, bit;
};
// Nothing for a fuse past the map.
std::optional<FuseSite> fuse_site(std::uint32_t fuse);

// What differs between the two programs.
struct Variant {
  std::uint16_t vhh, vcc, scan_vcc;
  std::uint8_t scan_answer;
  std::uint16_t final_wait_ms;
  bool scan_2552;  // the PML2552's scan sequence
};
const Variant& pml2852();
const Variant& pml2552();

class PmlDriver {
 public:
  PmlDriver(port::Port& port, console::Buffer& work, const Variant& variant)
      : port_(port), work_(work), variant_(variant) {}

  int progop();
  void readop();
  int verifyop();
  int blankop();
  // 0 secured (the verify after the security word fails), 1 not secured.
  int securityop();
  // The scan test: 0 good, 1 bad.
  int scan();

  // The place of the last failure: the MAIN or CLOCK row and its column, or the
  // CONFIGURATION fuse.
  int err_term = 0, err_fuse = 0;
  long words_written() const { return words_; }

 private:
  template <class Pass>
  int frame(Pass pass);
  void setup();
  void power_on();
  void power_off();
  void row_select(int index);
  void column_select(int index);
  void write_word(std::uint16_t word);
  char read_bit(int bit);
  // Every fuse in read order through `visit(fuse, character read)`; stops when it
  // returns a failure code (non-zero).
  template <class Visit>
  int read_all(Visit visit);
  int compare(bool blank);
  int fail(std::uint32_t fuse);

  port::Port& port_;
  console::Buffer& work_;
  const Variant& variant_;
  long words_ = 0;
};

}  // namespace pml
