#pragma once
// The 5AC324/EP324 driver: a 7-bit row and column and a 12-bit data word multiplexed on
// TTL latches E0h and E1h with the cycle and strobe lines on E3h, the two array halves
// chosen by an 8-word mode sequence, the word map of each half, and program, read,
// verify and blank check over the character fuse image. Results: 4 success, 0 wrong
// part, 1 array, 2 architecture, 3 turbo fuse.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "epld/driver.hpp"
#include "port/port.hpp"

namespace epld {

inline constexpr int kEp324Ok = 4, kEp324WrongDevice = 0, kEp324Array = 1, kEp324Architecture = 2,
                     kEp324Turbo = 3;
inline constexpr std::uint32_t kEp324ArchitectureStart = 47280, kEp324TurboFuse = 47492, kEp324Total = 47493;

// An array row of a half: its product term and the macro cell of each data bit.
struct Ep324Row {
  int row = 0, term = 0;
  std::array<int, 12> cells{};
};
// First half (rows 0-7, 16-23) then second half (64-71, 80-87).
std::vector<Ep324Row> ep324_rows(int half);
// The macro cells of the architecture words of a half (row 32 or 96).
std::array<int, 12> ep324_architecture_cells(int half);
// The fuse bit k of the row-112 word at a column carries; -1: none.
std::int32_t ep324_row112_fuse(int column, int bit);
// The bits of the row-112 word that hold fuses: bit 6 only at columns 1-21, never bit 2.
std::uint32_t ep324_row112_mask(int column);

class Ep324Driver final : public EpldDriver {
 public:
  explicit Ep324Driver(port::Port& port) : port_(port) {}

  int progop(std::span<const std::uint8_t> work) override;
  int readop(std::span<std::uint8_t> work) override;
  int verifyop(std::span<std::uint8_t> work, std::span<const std::uint8_t> buffer) override;
  int blankop(std::span<std::uint8_t> work) override;
  int secure() override;  // no security fuse: kNoOperation
  const Failure& failure() const override { return failure_; }

 private:
  struct Word {
    int row, column;
    std::array<std::int32_t, 12> fuse;  // -1: no fuse
    std::uint32_t mask;
    int region;  // the result code of a failure of a bit other than a row-112 bit 6
  };
  std::vector<Word> half_words(int half) const;
  void cycle(bool bit0, bool bit1);
  void strobe(bool high);
  void bus(std::uint32_t word);
  void setrowcol(int row, int column);
  void prog_pulse(std::uint32_t data, int units);
  std::uint32_t read_word();
  void mode_seq(int half);
  void vop(bool on);
  void power_up(int vcc);
  void power_down();
  bool sig_check();
  int program_words(const std::vector<Word>& words, std::span<const std::uint8_t> work);
  void fail_at(const Word& w, std::uint32_t differ);
  int compare(std::span<const std::uint8_t> work, std::span<const std::uint8_t> buffer, bool blank);

  port::Port& port_;
  Failure failure_;
  int failed_region_ = 0;
};

}  // namespace epld
