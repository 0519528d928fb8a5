#pragma once
// The CY7C361 driver: a column is selected by shifting a one-hot pattern into the 94-bit
// register (output column 32 and the output architecture rows through the 39-bit one),
// its fuse states are loaded into the registers in parallel and shifted out; programming
// puts a group code and a data byte on the parallel pins and gives a train of pulses.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "cpld_shift/shift_chain.hpp"
#include "port/port.hpp"

namespace cy7c361 {

// The fuse map.
inline constexpr int kInputColumns = 56, kInputRows = 82, kOutputColumns = 33, kOutputRows = 21;
inline constexpr std::uint32_t kOutputStart = 4592, kArchStart = 5285, kOutputArchStart = 5422, kFuses = 5459;
inline constexpr int kArchFuses = 174, kArchWidth = 29;
// Select values of the architecture rows.
inline constexpr int kInputArchSelect = 58, kOutputArchSelect = 35, kSecuritySelect = 38;
inline constexpr int kInputRegister = 94, kOutputRegister = 39;

// Result codes of the regions.
inline constexpr int kInputError = 1, kOutputError = 2, kArchError = 3;

// The 94-bit register's bits that select input column (or select value 58-61) c; nothing
// outside the table.
std::optional<std::vector<int>> input_select_bits(int select);
// The register bit of output column (or select value 35-38) c and whether it is in the
// 39-bit register; nothing outside the table.
struct OutputSelect {
  int bit;
  bool output_register;
};
std::optional<OutputSelect> output_select(int select);
// The input-array row a bit of the 94-bit register carries, and the output row a bit of
// the 39-bit one carries; nothing for a bit that carries none.
std::optional<int> input_row_of_bit(int bit);
std::optional<int> output_row_of_bit(int bit);
// The group code as latch E0 takes it (its four bits reversed).
std::uint8_t reversed_group(int group);

// An input architecture row's positions: the fuse of each row position j (0-81), nothing
// where the row has none; a shared position (pulsed with its neighbour's fuse, not read
// back) has that fuse and `shared` set.
struct ArchPosition {
  int position;
  std::uint32_t fuse;
  bool shared;
};
// In programming order.
std::vector<ArchPosition> input_arch_positions(int row);
// Output architecture row t's entries: the fuse and the data code of each.
struct ArchEntry {
  std::uint32_t fuse;
  std::uint16_t code;  // group in bits 8-11, data byte in bits 0-7
};
std::vector<ArchEntry> output_arch_entries(int row);

class Cy7c361Driver {
 public:
  Cy7c361Driver(port::Port& port, std::span<std::uint8_t> image);

  // Each 0, or the first region that fails its verify.
  int progop(std::span<const std::uint8_t> buffer);
  // The whole part into the image ('0' intact, '1' blown).
  void readop();
  int verifyop(std::span<const std::uint8_t> buffer);
  int blankop();
  void secureop();
  // 1 when the security cell is programmed.
  int secure_check();

  int position = 0, line = 0;  // of the last failing comparison
  long pulses_given() const { return pulses_; }

 private:
  int prog_input(std::span<const std::uint8_t> buffer);
  int prog_output(std::span<const std::uint8_t> buffer);
  int prog_arch(std::span<const std::uint8_t> buffer);
  void power_up();
  void power_down();
  void preparation();
  void shift_mode(bool output_register);
  void clock();
  void clear(bool output_register);
  void select_input(int select);
  void select_output(int select);
  void put_group(int group, std::uint8_t byte);
  void pulses(int n);
  // The selected column loaded and shifted out of the register; `store(bit, level)`.
  void read_column(bool output_register, const std::function<void(int, bool)>& store);
  void read_input_column(int column);
  void read_output_column(int column);
  void read_arch();
  void read_all();
  int compare(std::span<const std::uint8_t> buffer, bool blank);
  char at(std::uint32_t fuse) const { return fuse < image_.size() ? char(image_[fuse]) : '0'; }
  void set(std::uint32_t fuse, bool blown) {
    if (fuse < image_.size()) image_[fuse] = blown ? '1' : '0';
  }

  port::Port& port_;
  std::span<std::uint8_t> image_;
  cpld_shift::ShiftChain chain_;
  long pulses_ = 0;
};

}  // namespace cy7c361
