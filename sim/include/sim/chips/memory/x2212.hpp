#pragma once
// The X2210 (64 x 4) and X2212 (256 x 4) NOVRAMs on their adaptor: A0-A7 on socket pins
// 1-8 (the X2210 uses A0-A5), I/O1-I/O4 on pins 9-12, CS on pin 33, WE on 34, RECALL on
// 35 and STORE on 36 (each active low), VCC on pin 30. A RAM with a shadow EEPROM of the
// same size: CS and WE low write the RAM (the nibble on the I/O pins is taken as WE
// rises), CS low with WE high drives the RAM's nibble; a RECALL pulse copies the EEPROM
// into the RAM, a STORE pulse copies the RAM into the EEPROM once the store time has
// passed with the supply held (the part ignores its pins meanwhile). The RAM loses its
// contents when the supply goes; an erased EEPROM holds 0Fh in every nibble.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

struct X2212Part {
  std::uint32_t nibbles = 256;
  std::vector<Cell> stuck;  // (address, bit): a RAM bit that stays 1
};

class X2212 final : public ChipModel {
 public:
  explicit X2212(X2212Part part);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;
  void before_read(Socket& socket, int group) override;

  std::uint8_t eeprom(std::uint32_t address) const { return eeprom_.at(address); }
  std::uint8_t ram(std::uint32_t address) const { return ram_.at(address); }
  void set_eeprom(std::uint32_t address, std::uint8_t nibble) { eeprom_.at(address) = nibble & 0x0F; }
  int stores() const { return stores_; }
  int recalls() const { return recalls_; }
  const RulesChecker& rules() const { return rules_; }

  static constexpr std::uint64_t kStoreNs = 10'000'000;

 private:
  void finish_store(std::uint64_t now);
  std::uint32_t address(const SocketLevels& l) const;

  X2212Part part_;
  std::vector<std::uint8_t> ram_, eeprom_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  std::optional<SocketLevels> levels_;
  bool powered_ = false, writing_ = false, recalling_ = false, storing_low_ = false;
  std::optional<std::uint64_t> store_started_;
  int stores_ = 0, recalls_ = 0;
};

// "x2212" or "x2210" a part with an erased EEPROM; "MODEL:blank+stuck=ADDRESS.BIT" (or
// "MODEL+stuck=...") with RAM bits that stay 1. Nothing for any other text.
std::unique_ptr<X2212> make_x2212(std::string_view description);

}  // namespace sim::chips
