#pragma once
// The EP1210 driver: the word map of each array half as data tables (the fuses of each
// data word, their data bits and product terms), the 43 single-bit cells at column 63,
// and program, read, verify, blank check and security over the character fuse image.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "epld/driver.hpp"
#include "port/port.hpp"

namespace epld {

// Results: 0 ok; 1 array fuse; 2 architecture, turbo or power-on fuse; 3 an all-"0" map
// programmed nothing, and a part without a signature was not checked.
inline constexpr int kEp1210Array = 1, kEp1210Architecture = 2, kEp1210NothingChecked = 3;
inline constexpr std::uint32_t kEp1210ArchitectureStart = 15104, kEp1210Total = 15147;
inline constexpr int kEp1210SingleCells = 43;

// One word of a half: its row code (half 1 adds 32), its mask, and for each fuse its
// data bit and product term (half 1 adds 118).
struct Ep1210Word {
  std::uint8_t row_code = 0;
  std::uint8_t mask = 0xFF;
  std::vector<std::pair<int, int>> fuses;  // (data bit, product term)
};
std::vector<Ep1210Word> ep1210_words();
// Cell n (0-42) at column 63: its row code and data bit.
struct Ep1210Cell {
  std::uint8_t row_code;
  int bit;
};
std::array<Ep1210Cell, kEp1210SingleCells> ep1210_cells();

class Ep1210Driver final : public EpldDriver {
 public:
  explicit Ep1210Driver(port::Port& port) : port_(port), words_(ep1210_words()), cells_(ep1210_cells()) {}

  int progop(std::span<const std::uint8_t> work) override;
  int readop(std::span<std::uint8_t> work) override;
  int verifyop(std::span<std::uint8_t> work, std::span<const std::uint8_t> buffer) override;
  int blankop(std::span<std::uint8_t> work) override;
  int secure() override;
  const Failure& failure() const override { return failure_; }

 private:
  void power_on(int vcc);
  void power_off();
  // The enable line high, then 10 ms.
  void enable();
  void column(int m);
  void row_code(int code);
  void program_supply(bool on);
  void verify_supply(bool on);
  void pulse(std::uint8_t data);
  std::uint8_t read_data();
  // Up to 25 pulses until the masked read equals the data.
  bool program_word(std::uint8_t data, std::uint8_t mask, bool verify_supply_on_read);
  int compare(std::span<const std::uint8_t> work, std::span<const std::uint8_t> buffer, bool blank);

  port::Port& port_;
  std::vector<Ep1210Word> words_;
  std::array<Ep1210Cell, kEp1210SingleCells> cells_;
  Failure failure_;
};

}  // namespace epld
