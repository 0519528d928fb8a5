#pragma once
// The EP1810 driver: the part's (row, column) words and the fuses their bits carry in
// each silicon class, the silicon class told by the signature, the levels, pulse unit
// and passes of each class, and program, read, verify, blank check and security over
// the character fuse image of the work buffer.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "device/selection.hpp"
#include "epld/driver.hpp"
#include "epld/failure.hpp"
#include "port/port.hpp"

namespace epld {

// Results: 0 ok; 1 array, 2 architecture, 3 miser, 4 turbo fuse; 5 wrong signature (in
// blank check also a locked turbo fuse that reads 0); 6 a verify pass failed.
inline constexpr int kEp1810Array = 1, kEp1810Architecture = 2, kEp1810Miser = 3, kEp1810Turbo = 4,
                     kEp1810WrongDevice = 5, kEp1810PassFailed = 6;
inline constexpr std::uint32_t kEp1810ArchitectureStart = 42240, kEp1810MiserStart = 42480,
                               kEp1810TurboStart = 42488, kEp1810Total = 42490;

// One data word: bit b carries fuse[b] (-1: no fuse); its read is compared under mask.
struct Ep1810Word {
  std::uint8_t row = 0, column = 0;
  std::array<std::int32_t, 8> fuse{-1, -1, -1, -1, -1, -1, -1, -1};
  std::uint8_t mask = 0xFF;
  int region = kEp1810Array;
  int tries = 25;  // N of the word-programming steps
};

// Classes 89 and 95 place the architecture, miser, turbo and security cells apart from
// the older parts. Program order: array, architecture, miser, turbo.
std::vector<Ep1810Word> ep1810_words(bool class_89_or_95);
// The macro cell of data bit b in segment s.
int ep1810_macro_cell(int segment, int bit);

struct Ep1810Levels {
  int vcc = 0, vop = 0;
};

class Ep1810Driver final : public EpldDriver {
 public:
  Ep1810Driver(port::Port& port, const device::Selection& selection) : port_(port), selection_(selection) {}

  int progop(std::span<const std::uint8_t> work) override;
  // Level 1 reads at the class's read levels, 2 at its verify levels.
  int readop(int level, std::span<std::uint8_t> work);
  int readop(std::span<std::uint8_t> work) override { return readop(1, work); }
  int verifyop(std::span<std::uint8_t> work, std::span<const std::uint8_t> buffer) override;
  int blankop(std::span<std::uint8_t> work) override;
  // 0 ok, 1 failed, 5 wrong signature.
  int secure() override;

  int silicon_class() const { return class_; }
  const Failure& failure() const override { return failure_; }
  bool turbo_lock() const;

 private:
  // The class by maker, type and signature; false: the part is refused.
  bool classify(bool for_security);
  bool sig_check_8889();
  bool sig_check_95();
  void power_up(int vop_settle_ms, bool short_first);
  void power_down();
  void levels(Ep1810Levels l);
  void set_row(int row);
  void set_column(int column);
  void pgm_pulse(std::uint8_t data, int units);
  void unit();
  std::uint8_t read_data();
  std::uint8_t read_word(int row, int column);
  int program_word(const Ep1810Word& w, std::uint8_t data);
  std::uint8_t word_data(const Ep1810Word& w, std::span<const std::uint8_t> image) const;
  void fail_at(std::uint32_t fuse, int region);
  int compare(std::span<const std::uint8_t> work, std::span<const std::uint8_t> buffer, bool blank);
  std::vector<Ep1810Word> order(bool with_turbo) const;

  port::Port& port_;
  const device::Selection& selection_;
  int class_ = 0;
  Failure failure_;
};

}  // namespace epld
