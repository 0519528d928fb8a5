#pragma once
// The blank check, read, verify and program routines of the three PSD4xx areas over the
// buffer. Results: 0 success; 1 failure (fail_addr the buffer address); 3 stopped with
// Esc (the EPROM routines, at every address whose low byte is 0). Every routine powers
// the device up, sets its control codes, walks its area, clears them and ends with
// WorkOFF, except acr_prog on success, which leaves the device up for acr_verify_on.
// The EPROM loops run once a page (`page_limit`, from the type and the ID byte of the
// last device check); read uses page 0.

#include <cstdint>
#include <functional>
#include <span>

#include "psd/psd4_driver.hpp"

namespace psd {

class Psd4Areas {
 public:
  // show_address: the address being programmed, for the status zone's counter field.
  Psd4Areas(Psd4Driver& driver, std::span<std::uint8_t> buffer, std::function<void(std::uint32_t)> show_address)
      : d_(driver), buffer_(buffer), show_address_(std::move(show_address)) {}

  // The pages of the EPROM loops: the type's, halved for ID byte FCh.
  int page_limit() const;

  int eprom_blank();
  int eprom_read();
  int eprom_verify();
  int eprom_prog();

  int zpld_blank();
  int zpld_read();
  int zpld_verify();
  int zpld_prog();

  int acr_blank();
  int acr_read();
  int acr_verify();
  int acr_prog();
  int acr_verify_on();

  std::uint32_t fail_addr = 0;

 private:
  using Check = std::function<bool(std::uint32_t address, std::uint8_t device)>;
  void codes_set(std::initializer_list<int> codes);
  void codes_clear(std::initializer_list<int> codes);
  int eprom_check(std::uint16_t vop, const Check& good);
  int zpld_pass(int code, bool high_nibble);
  int acr_pass();
  bool esc();
  int fail(std::uint32_t address, int result);
  void show(std::uint32_t address) {
    if (show_address_) show_address_(address);
  }

  Psd4Driver& d_;
  std::span<std::uint8_t> buffer_;
  std::function<void(std::uint32_t)> show_address_;
};

}  // namespace psd
