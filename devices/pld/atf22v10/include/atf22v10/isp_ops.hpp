#pragma once
// The ISP operations of atf22v10-pld on the four-wire engine: power-up with the ID
// check, bulk erase, security, program and read by the ISP type's algorithm, and the
// power-down after each. Fuse positions at or past the layout's fuse count are never
// read or written: the programmer shifts a 1 (leave erased) in their place.

#include <cstdint>
#include <span>

#include "atf22v10/types.hpp"
#include "cpld_isp/four_wire.hpp"

namespace atf22v10 {

inline constexpr int kIdError = 3;
inline constexpr std::uint8_t kGds18Id = 0x71, kGal22v10Id = 0x08;

// The pins on latch E2 and the supply through VHH switch F2 bit 6.
cpld_isp::IspLines isp_lines();
cpld_isp::IspSupply isp_supply();

class IspOperations {
 public:
  IspOperations(port::Port& port, const Layout& layout);

  // 0, or kIdError with the part unpowered and every latch idle.
  int eraseop();
  int securityop();
  // The erase, then the map by the ISP type's algorithm.
  int progop(std::span<const std::uint8_t> map);
  // The part into the work map (fuses not read are left '1').
  int readop(std::span<std::uint8_t> work);

 private:
  int powerup_id();
  void program_gds(std::span<const std::uint8_t> map);
  void program_22v10(std::span<const std::uint8_t> map);
  void read_gds(std::span<std::uint8_t> work);
  void read_22v10(std::span<std::uint8_t> work);
  // Data bit of fuse n: 0 for '0', 1 for any other or past the map.
  void fuse_bit(std::span<const std::uint8_t> map, std::uint32_t n);
  void store(std::span<std::uint8_t> work, std::uint32_t n, bool bit) const;

  cpld_isp::FourWireIsp isp_;
  Layout layout_;
};

}  // namespace atf22v10
