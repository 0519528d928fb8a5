#pragma once
// The PALCE26V12 driver (AMD types 0 and 1, PALCE26V12H and H/4) on the walking-column
// engine: the serial lines of palce_walk, a select line (high while addressing and
// shifting, low while the 12 macrocell outputs are read), an erase-enable line, Vop on
// pin 11 and Vhh on pin 12. The 4-bit ID gives the class: the Vop level, the end of the
// Vhh ramp of each pulse and, for the H part, the Vop lift around each program pulse
// and the erase through row 56 under a lowered supply.

#include <optional>

#include "gal26cv12/driver.hpp"
#include "palce_walk/layout.hpp"
#include "palce_walk/serial.hpp"

namespace gal26cv12 {

inline constexpr int kP26EraseRow = 56, kP26IdRow = 58, kP26SecurityRow = 59, kP26S0Row = 60;

// The 26V12 as the walking-column engine sees it, for type 0 (H) or 1 (H/4).
const palce_walk::Layout& palce26v12_layout(int type);

struct P26Class {
  int number = 0;   // 3 (H) or 4 (H/4), as the check returns it
  int vop = 0;      // Vop after the check
  int vhh_end = 0;  // h: the Vhh ramp ends at h - 1
  bool lift = false;
};
// The class of an ID read for the selected type; nothing when the ID is not the type's.
std::optional<P26Class> p26_class(int id, int type);

class P26Driver final : public Driver {
 public:
  explicit P26Driver(DriverContext context);

  // 1 (refused, powered down) or the class, the part powered with Vop on pin 11.
  int idcheck();
  int progop() override;
  int readop() override;
  int secureop() override;
  int eraseop() override;

  int id = -1;  // of the last check

 private:
  void pins_init();
  void outs_high();
  void vop_on(int to);
  void vop_off();
  void power_off();
  void sel(bool high);
  void address(int row);
  void data_mode();
  void shift_row(const palce_walk::Bits& bits);
  void prog_pulse(int from);
  void erase(int from);
  palce_walk::ReadMatrix read_cols();
  bool holds_part();
  void vop_after_check();

  palce_walk::Serial serial_;
  const palce_walk::Layout& layout_;
  P26Class class_;
};

}  // namespace gal26cv12
