#pragma once
// The blank check, read, verify and program routines of the four PSD3xx areas over the
// buffer. Results: 0 success; 1 failure (fail_addr the buffer address), and a stop with
// Esc in the two stoppable read routines; 3 stopped with Esc. Every routine powers the
// device up, enters its mode with the area's control code, walks its area and ends with
// WorkOFF, except acr_prog on success, which leaves the device up for acr_verify_on.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "psd/psd3_driver.hpp"

namespace psd {

class Psd3Areas {
 public:
  // show_address: the address being programmed, for the status zone's counter field.
  Psd3Areas(Psd3Driver& driver, std::span<std::uint8_t> buffer, std::function<void(std::uint32_t)> show_address)
      : d_(driver), t_(driver.type()), buffer_(buffer), show_address_(std::move(show_address)) {}

  int eprom_blank();
  int eprom_read();
  int eprom_verify();
  int eprom_prog();

  int pad_blank();
  int pad_read();
  // Algorithm B when the class is not 0, or the ID byte (read first) is F9h or F3h.
  bool pad_algorithm_b();
  int pad_verify_a();
  int pad_verify_b();
  int pad_prog_a();
  int pad_prog_b();

  int acr_blank();
  int acr_read();
  int acr_verify();
  int acr_prog();
  int acr_verify_on();

  int port_blank();
  int port_read();
  int port_verify();
  int port_prog();

  std::uint32_t fail_addr = 0;

 private:
  void read_power_up(std::initializer_list<Psd3Ctrl> codes);
  void check_power_up(std::initializer_list<Psd3Ctrl> codes);
  // Read power-up, then the adaptor's E8h bit 6 and the settling time.
  void read_ready(std::initializer_list<Psd3Ctrl> codes);
  // Read power-up with VCC at the programming level, E8h bit 6 and the settling time.
  void program_power_up(std::initializer_list<Psd3Ctrl> codes);
  // The check power-up, then `pass` at the high verify level and at the low level
  // (second_pass sent between them), WorkOFF after both.
  int verify_at_both_levels(std::initializer_list<Psd3Ctrl> codes, int (Psd3Areas::*pass)(),
                            std::optional<Psd3Ctrl> second_pass = std::nullopt);
  void low_level();
  void high_verify_level();
  std::uint16_t eprom_low_vop() const;
  void settle() { d_.port().delays.waitms(200); }
  bool esc();
  int fail(std::uint32_t address, int result);
  void show(std::uint32_t address) {
    if (show_address_) show_address_(address);
  }

  // A walk over an area: each entry's buffer address and device step; stops at the
  // first result that is not 0.
  int eprom_pass();
  int pad_pass();
  int acr_pass();
  int port_pass();
  std::uint32_t pad_index(std::uint32_t offset) const;
  std::uint32_t pad_first() const;  // the first offset that is checked and programmed
  std::uint8_t pad_cell() { return d_.read_cycle(true); }
  std::uint8_t acr_inversion(int k) const;
  int port_count() const { return int(t_.port_end - t_.port_start + 1); }

  Psd3Driver& d_;
  const Psd3TypeRow& t_;
  std::span<std::uint8_t> buffer_;
  std::function<void(std::uint32_t)> show_address_;
};

}  // namespace psd
