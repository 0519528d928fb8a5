#pragma once
// NS bipolar fuse-link PALs, one part: 64 product terms of 32 (16-pin types) or 40
// (20-pin types) input lines, fuse r x columns + c. A link is reached by a 7-bit row
// address (E1 bits 3-4, E3 bits 4-0) and a 6-bit column address (E1 bits 5-7, E2 bits
// 0-2), sensed on input E2 bit 5 (set: blown) with Vop on pin 21, and blown by up to
// four pulses of growing length (attempt line k on E0 bit k, trigger E0 bit 0) under
// VHH on pin 32. Row 65 is the security link.
//
// A "1" in the image is a blown link and a new part reads "0" everywhere, as JEDEC
// files have it: programming blows the "1" links.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device/type_tables.hpp"
#include "fuselink/engine.hpp"
#include "fuselink/types.hpp"
#include "port/port.hpp"

namespace ns_pal {

inline constexpr int kRows = 64;
inline constexpr int kAttempts = 4;
inline constexpr int kSecurityRow = 65;

using NsTypeRow = fuselink::LinkTypeRow;
inline constexpr std::array<NsTypeRow, 8> kTypes{{{.name = "16L8D/-7/-5", .columns = 32, .rows = 64},
                                                  {.name = "16R8D/-7/-5", .columns = 32, .rows = 64},
                                                  {.name = "16R6D/-7/-5", .columns = 32, .rows = 64},
                                                  {.name = "16R4D/-7/-5", .columns = 32, .rows = 64},
                                                  {.name = "20L8D/-7/-5", .columns = 40, .rows = 64},
                                                  {.name = "20R8D/-7/-5", .columns = 40, .rows = 64},
                                                  {.name = "20R6D/-7/-5", .columns = 40, .rows = 64},
                                                  {.name = "20R4D/-7/-5", .columns = 40, .rows = 64}}};

// The row of a type index, nothing outside the table.
const NsTypeRow* type_row(int type);
// The order of the columns of a row: 32 entries for 32 columns, 40 for 40.
std::span<const std::uint8_t> col_order(int columns);

class NsPalLinks final : public fuselink::FuseAccess {
 public:
  NsPalLinks(port::Port& port, const console::Buffer& buffer, console::Buffer& work, const NsTypeRow& type);

  void readop();
  // The links blown, then every link sensed against the image.
  int progop();
  int verifyop();
  int blankop();
  void secureop();

  std::uint32_t fuse_count() const { return std::uint32_t(type_.columns * type_.rows); }
  int err_row = 0, err_column = 0;

  void address(const fuselink::FuseSite& site) override;
  bool senses_blown() override;
  void blow(int attempt) override;

 private:
  void pins_prepare();
  void power_up(bool programming);
  void power_down(bool programming);
  void set_row(int row);
  void set_column(int column);
  void vhh(bool on);
  void vop(bool on);
  void fail_at(std::uint32_t fuse);

  port::Port& port_;
  const console::Buffer& buffer_;
  console::Buffer& work_;
  NsTypeRow type_;
  std::vector<fuselink::FuseSite> order_;
};

}  // namespace ns_pal
