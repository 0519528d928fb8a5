#pragma once
// The device module of gal22v10-pld: the entry points of the operation screens, each
// on the driver of the selected maker (LATTICE and NS: the row-serial GAL driver; AMD:
// the walking-column PALCE driver), the checks after a read of the four sockets with
// each socket's error box, the socket images of the buffer and the work buffer, and
// the editors of the 20 architecture fuses.
//
// Image s of each buffer (TEXTOOL s + 1) starts at s x fuse count. Programming shifts
// image 0 of the work buffer into every socket; a read fills image s from socket s;
// verify compares image 0 of the buffer with image s of the work buffer.

#include <array>
#include <memory>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/selection.hpp"
#include "device/socket_results.hpp"
#include "pld_gang/entry_points.hpp"
#include "gal22v10/gang_driver.hpp"
#include "gal22v10/types.hpp"
#include "port/port.hpp"

namespace gal22v10 {

struct ModuleContext {
  port::Port& port;
  console::Console& console;  // the bell and the editors
  console::Buffer& buffer;    // the fuse map
  console::Buffer& work;      // the work buffer
  const device::Selection& selection;
};

// The kinds of fuse an error box names.
enum class FuseKind : std::uint8_t { Array = 1, Architecture = 2, Ues = 3 };

// One fuse of a compare: its offset in an image, the product term (or macrocell, or
// UES bit) and the input line its box names.
struct CompareFuse {
  FuseKind kind;
  int fuse;
  int term = 0, line = 0;
};
// The passes of a blank check or (verify) of a verify: the array; the architecture
// fuses (blank check: in order, naming fuse / 2; verify: the even ones of macrocells
// 0 to 9, then the odd ones); the UES fuses.
std::vector<std::vector<CompareFuse>> compare_passes(const Geometry& g, bool verify);

// The error box of one failing fuse (error_at_22v10), placed under its socket.
device::ErrorBox error_at_22v10(const CompareFuse& fuse);

class Module final : public pld_gang::GangEntryPoints {
 public:
  explicit Module(ModuleContext context);

  Geometry geometry() const { return selected_geometry(c_.selection); }
  int maker() const { return c_.selection.mfgno; }

  // The entry points; each socket's result goes to `results`.
  int progop(device::SocketResults& results) override;
  int readop(int last, device::SocketResults& results) override;  // TEXTOOL 1 alone (0) or the gang (3)
  int verifyop(device::SocketResults& results) override;
  int blankop(device::SocketResults& results) override;
  // Only sockets whose array holds a programmed cell are secured ("blank: unchecked"
  // under the others): a secured part reads its array all '1', as a blank one does.
  int securityop(device::SocketResults& results) override;
  int eraseop(device::SocketResults& results) override;
  void extrow_get() override;
  void extrow_put() override;

  // The editors of the 20 architecture fuses, on image 0 of the work buffer.
  void edit_xorsyn();
  void edit_s0s1();

 private:
  // The driver of the selected maker; nullptr for a maker outside the table.
  std::unique_ptr<GangDriver> driver() const;
  // Compares each usable socket's image with want(fuse), pass by pass, up to the first
  // failing fuse of the socket; sets sockstat 1 for a failing socket.
  template <class Want>
  void compare_sockets(GangDriver& d, bool verify, device::SocketResults& results, Want want);
  void bell();

  ModuleContext c_;
  // The sockets whose last verify failed since the last blank check or program: the
  // security fuse of their parts stays intact.
  SocketMask spared_{};
};

}  // namespace gal22v10
