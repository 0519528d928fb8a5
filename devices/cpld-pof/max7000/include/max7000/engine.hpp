#pragma once
// The row-chain EEPROM engine of the MAX 7000 programs: the row walk over the block
// tables, the mask and data arrays of a row built from the fuse bits of the POF image
// in the buffer (row 97 inverted, encoded fields by their value), and the operations
// that walk it: program (one pulse after a blank test, or up to ten with skip-if-equal),
// verify, blank check, read, security, erase, and the silicon-ID check before each.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "console/buffer.hpp"
#include "max7000/driver.hpp"
#include "max7000/types.hpp"

namespace max7000 {

// Result codes besides 0.
inline constexpr int kIdError = 1, kRowFailed = 2, kRowNotBlank = 3;

struct EnginePolicy {
  bool retry_skip_equal = false;  // up to ten pulses a row, none for a row that holds its pattern
  int erase_pulses = 1;
  bool compare_family_only = false;  // only ID words 6 to 8 are compared
};
EnginePolicy policy_of(Program p);

class RowChainEngine {
 public:
  RowChainEngine(Driver& driver, std::vector<Block> blocks, std::span<const AcceptedId> ids, EnginePolicy policy)
      : driver_(driver), blocks_(std::move(blocks)), ids_(ids), policy_(policy) {}

  // 0, or -1 when no accepted ID matches (the part is then powered down). Mode 1 reads
  // for display and powers down; mode 0 leaves the part powered at Vpg.
  int power_up_check_id(int mode, IdWords& out);
  bool check_id_off = false;
  // Shown on each retry of epm7000-cpld's program while the engineering mode is on.
  std::function<void(int attempt, int code)> show_retry;

  int progop(const console::Buffer& image);
  int verifyop(const console::Buffer& image);
  int blankop();
  int readop(console::Buffer& image);
  int securityop();
  int eraseop();
  // PROG ID.: the ID row the last check read (power_up_check_id in mode 1) written back
  // after one erase pulse; 0, or 2 when it does not read back.
  int rewrite_id_row();

  int failing_row() const { return failing_row_; }
  const std::vector<Block>& blocks() const { return blocks_; }
  Driver& driver() { return driver_; }
  const Driver& driver() const { return driver_; }

  // The row walk: every row of every block in order, with its code.
  struct Row {
    const Block* block;
    int r;
    int code;
  };
  std::vector<Row> rows() const;
  // The arrays of a row: mask bit for every cell, data bit for the cells that stay erased.
  void build(const Row& row, const console::Buffer& image, bool with_data);
  bool row_blank() const;
  int row_verify();

 private:
  bool wants_programming(const Row& row, const Cell& cell, std::uint32_t base, const console::Buffer& image) const;
  void store(const Row& row, int chain, const Cell& cell, std::uint32_t base, console::Buffer& image) const;
  int fail(int result, int code) {
    failing_row_ = code;
    return result;
  }

  Driver& driver_;
  std::vector<Block> blocks_;
  std::span<const AcceptedId> ids_;
  EnginePolicy policy_;
  int failing_row_ = 0;
};

}  // namespace max7000
