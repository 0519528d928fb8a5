#pragma once
// The device module of gal16v8-pld and gal20v8-pld: the operations that the gang screens
// call with the row for their per-socket results, the checks after a read of the four
// sockets, the error box, the socket images of the buffer and the work buffer, and the
// architecture and product-term-disable editors.
//
// The buffer and the work buffer each hold four images of the fuse count: image s for
// TEXTOOL s + 1 at s x fuse count. Image 0 of the buffer is the user's fuse map;
// programming shifts image 0 of the work buffer into all four sockets, a read fills
// image s of the work buffer from socket s.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "gal16v8/driver.hpp"
#include "gal16v8/types.hpp"
#include "gal16v8/variant.hpp"
#include "port/port.hpp"
#include "device/port_control.hpp"
#include "device/selection.hpp"

namespace gal16v8 {

// operate(Op::Read, kDisplayRead): the read of the device display, TEXTOOL 1 alone
// through the signature check and without the per-socket lines (the screen's row -1).
inline constexpr device::SocketRow kDisplayRead{-1};

struct GalContext {
  port::Port& port;
  console::Console& console;
  console::Buffer& buffer;  // the fuse map
  console::Buffer& work;    // the work buffer
  const device::Selection& selection;
};

// One fuse of a compare, with the numbers its error box names.
struct FuseElement {
  ErrorKind kind;
  int fuse;
  int first = 0, second = 0;  // product term and input line; or the element number shown
};
// The compare's categories in their order: array, XOR, UES, AC1, PTD, SYN and AC0.
std::vector<std::vector<FuseElement>> compare_categories(const FuseLayout& layout);

// The generic pin driver and operator checks come from the port layer as in every
// module; the operations are this family's.
class GalModule final : public device::PortControl {
 public:
  GalModule(GalContext context, GalVariant variant, device::TypeTables<V8TypeRow> tables);

  // fuse_layout_sum's geometry: that of the selected type (every type has the same).
  FuseLayout layout() const;
  const device::TypeTables<V8TypeRow>& tables() const { return tables_; }

  int progop_gal(int row);
  int verifyop_gal(int row);
  int blankop_gal(int row);
  int eraseop_gal(int row);
  int securityop_gal(int row);
  int readop_gal(int last);
  void extrow_get();
  void extrow_put();
  void error_at_gal(int s, const FuseElement& element, int row);

  // The editors on image 0 of the work buffer.
  void edit_arch();
  void edit_ptd();

  // The gang steps pass their screen row; without one the results go on row 14. A
  // read without a row reads TEXTOOL 1 alone.
  int operate(device::Op op, const device::OpArgument& argument) override;
  int read_begin(int) override { return device::kNoAnswer; }
  int read_byte(std::uint32_t) override { return device::kNoAnswer; }

  GalDriver& driver() { return driver_; }
  const GalVariant& variant() const { return variant_; }

 private:
  // Compares each usable socket's image with want(fuse); 0, or 3 when a socket differs.
  template <class Want>
  int compare_sockets(const FuseLayout& f, int row, Want want);
  // Every fuse below `count` of each usable socket's image must read '1'.
  int all_ones(const FuseLayout& f, int count, int row);
  void ok_at(int row, int s);
  void bell();

  GalContext c_;
  GalVariant variant_;
  device::TypeTables<V8TypeRow> tables_;
  GalDriver driver_;
};

// The module of a V8 deliverable; nullptr for another name.
std::unique_ptr<GalModule> make_gal_module(std::string_view deliverable, GalContext context);

}  // namespace gal16v8
