#include "operations/gang_report.hpp"

#include <cstdio>

#include "operations/attributes.hpp"
#include "operations/screen.hpp"

namespace operations {

void GangReport::headings(int sockets, std::string_view label) {
  put_text(console_, layout_.label_row, layout_.label_column, label, kWindowAttr);
  for (int s = 0; s < sockets && s < layout_.sockets; ++s) {
    char text[24];
    std::snprintf(text, sizeof text, "TEXTOOL %d", s + 1);
    put_text(console_, layout_.heading_row, layout_.column(s), text, kWindowAttr);
  }
}

void GangReport::accepted(int s, std::string_view text) {
  if (quiet()) return;
  put_text(console_, layout_.signature_row, layout_.column(s) + layout_.accepted_offset, text, kWindowAttr);
}

void GangReport::refused(int s, std::string_view text) {
  if (quiet()) return;
  put_text(console_, layout_.signature_row, layout_.column(s) + layout_.refused_offset, text, kErrorAttr);
}

void GangReport::checked() { console_.cursor_off(); }

void GangReport::ok(int s) {
  if (!quiet()) put_text(console_, row_, layout_.ok_column(s), " OK ", kWindowAttr);
}

void GangReport::failed(int s) {
  if (quiet()) return;
  put_text(console_, row_, layout_.column(s) + layout_.failed_offset, "failed !", kErrorAttr);
}

void GangReport::error_box(int s, const device::ErrorBox& box) {
  if (quiet() || box.lines.empty()) return;
  const int c = layout_.column(s) + layout_.box_offset;
  console_.put_color2(row_, c, row_ + int(box.lines.size()) - 1, c + box.width, kErrorAttr.colour, kErrorAttr.mono);
  for (std::size_t i = 0; i < box.lines.size(); ++i)
    put_text(console_, row_ + int(i), c + box.offset, box.lines[i], kErrorAttr);
}

void GangReport::stopped(std::string_view message) {
  put_text(console_, layout_.message_row, layout_.message_column, message, kErrorAttr);
}

device::OpArgument with_report(device::OpArgument argument, std::optional<GangReport>& report,
                               console::Console& console) {
  if (auto* row = std::get_if<device::SocketRow>(&argument)) {
    report.emplace(console, row->row);
    row->results = &*report;
  }
  return argument;
}

}  // namespace operations
