#pragma once
// The four-socket gang adaptor on the full-width operation screens: the socket headings
// and, under each socket, its signature text, its result and its error box. Socket s
// (TEXTOOL s + 1) has its column at 65 - 17 s, where its heading stands; every other
// text of the socket is placed from that column. Every gang program reports through
// this; device modules hand over per-socket results and never place them.

#include <optional>
#include <string_view>

#include "console/console.hpp"
#include "device/operation.hpp"
#include "device/socket_results.hpp"

namespace operations {

struct GangLayout {
  int sockets = 4;
  int pitch = 17;
  int first_column = 65;  // the column of socket 0
  int heading_row = 12;
  int label_row = 13, label_column = 1;  // "Algorithm: " and the like
  int signature_row = 13;
  int message_row = 22, message_column = 1;
  // From a socket's column: " OK ", "failed !", the error box, an accepted signature
  // ("Algo=%x") and a refusal ("Device error").
  int ok_offset = 2, failed_offset = 0, box_offset = -3, accepted_offset = 1, refused_offset = -1;

  int column(int s) const { return first_column - pitch * s; }
  int ok_column(int s) const { return column(s) + ok_offset; }
};

// An error box goes at (row, column - 3) and is painted over its width; the stop
// message at (22, 1). A row below 0 shows no per-socket lines (the display's read),
// only the stop message.
class GangReport final : public device::SocketResults {
 public:
  // Results of an operation whose per-socket line is `row`.
  GangReport(console::Console& console, int row, GangLayout layout = {})
      : console_(console), row_(row), layout_(layout) {}

  // The label and the headings "TEXTOOL %d" of the first `sockets` sockets.
  void headings(int sockets, std::string_view label = "Algorithm: ");

  void accepted(int s, std::string_view text) override;
  void refused(int s, std::string_view text) override;
  // The cursor is hidden while the parts are worked on.
  void checked() override;
  void ok(int s) override;
  void failed(int s) override;
  void error_box(int s, const device::ErrorBox& box) override;
  void stopped(std::string_view message) override;

  const GangLayout& layout() const { return layout_; }
  int row() const { return row_; }

 private:
  bool quiet() const { return row_ < 0; }

  console::Console& console_;
  int row_;
  GangLayout layout_;
};

// A gang step's argument with the report of its row attached (made in `report`);
// any other argument as it is.
device::OpArgument with_report(device::OpArgument argument, std::optional<GangReport>& report,
                               console::Console& console);

}  // namespace operations
