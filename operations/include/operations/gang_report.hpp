#pragma once
// The four-socket gang adaptor on the full-width operation screens: the socket headings
// and, under each socket, its signature text, its result and its error box. Socket s
// (TEXTOOL s + 1) has its column at 65 - 17 s, where its heading stands; every other
// text of the socket is placed from that column. Every gang program reports through
// this; device modules hand over per-socket results and never place them.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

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

// An error box: the lines at (row + i, c + offset) over a box painted from column c to
// c + width on as many rows as there are lines.
struct ErrorBox {
  int width = 0;
  int offset = 0;
  std::vector<std::string> lines;
};

class GangReport {
 public:
  // Results of an operation whose per-socket line is `row`.
  GangReport(console::Console& console, int row, GangLayout layout = {})
      : console_(console), row_(row), layout_(layout) {}

  // The label and the headings "TEXTOOL %d" of the first `sockets` sockets.
  void headings(int sockets, std::string_view label = "Algorithm: ");
  // The signature line of a socket: accepted with its text, or refused.
  void accepted(int s, std::string_view text);
  void refused(int s, std::string_view text);
  // A socket's result on the operation's row.
  void ok(int s);
  void failed(int s);
  void error_box(int s, const ErrorBox& box);
  // An operation-wide stop.
  void stopped(std::string_view message);

  const GangLayout& layout() const { return layout_; }
  int row() const { return row_; }

 private:
  console::Console& console_;
  int row_;
  GangLayout layout_;
};

}  // namespace operations
