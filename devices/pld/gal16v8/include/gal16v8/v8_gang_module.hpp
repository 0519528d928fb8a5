#pragma once
// The V8 fuse-map gang module: the operations the gang screens call, over a protocol
// strategy for the kind of part in the sockets; the checks after a read of the four
// sockets, each socket's result and error box handed to the operation's socket
// results; the socket images of the buffer and the work buffer; and the architecture
// and product-term-disable editors.
//
// The buffer and the work buffer each hold four images of the fuse count: image s for
// TEXTOOL s + 1 at s x fuse count. Image 0 of the buffer is the user's fuse map;
// programming shifts image 0 of the work buffer into all four sockets, a read fills
// image s of the work buffer from socket s.

#include <array>
#include <cstdint>
#include <vector>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/selection.hpp"
#include "device/socket_results.hpp"
#include "pld_gang/entry_points.hpp"
#include "gal16v8/gang_protocol.hpp"
#include "gal16v8/types.hpp"
#include "gal16v8/variant.hpp"
#include "port/port.hpp"

namespace gal16v8 {

struct GangContext {
  port::Port& port;
  console::Console& console;  // the bell and the editors
  console::Buffer& buffer;    // the fuse map
  console::Buffer& work;      // the work buffer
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
// The error box that names the element, from the program's box texts.
device::ErrorBox error_box(const std::array<BoxText, 7>& boxes, const FuseElement& element);

// The generic pin driver and operator checks come from the port layer as in every
// module; the operations run over the protocol.
class V8GangModule : public pld_gang::GangEntryPoints {
 public:
  V8GangModule(GangContext context, GangProtocol& protocol, std::array<BoxText, 7> boxes,
               device::TypeTables<V8TypeRow> tables);

  // fuse_layout_sum's geometry: that of the selected type (every type has the same).
  FuseLayout layout() const;
  const device::TypeTables<V8TypeRow>& tables() const { return tables_; }

  int progop(device::SocketResults& results) override;
  int verifyop(device::SocketResults& results) override;
  int blankop(device::SocketResults& results) override;
  int eraseop(device::SocketResults& results) override;
  int securityop(device::SocketResults& results) override;
  int readop(int last, device::SocketResults& results) override;
  void extrow_get() override;
  void extrow_put() override;

  // The editors on image 0 of the work buffer.
  void edit_arch();
  void edit_ptd();

 private:
  // Compares each usable socket's image with want(fuse); 0, or 3 when a socket differs.
  template <class Want>
  int compare_sockets(const FuseLayout& f, device::SocketResults& results, Want want);
  void bell();

  GangContext c_;
  GangProtocol& protocol_;
  std::array<BoxText, 7> boxes_;
  device::TypeTables<V8TypeRow> tables_;
};

}  // namespace gal16v8
