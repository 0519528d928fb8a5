#include "atv/report.hpp"

#include <cstdio>
#include <string>

namespace atv {

namespace {

constexpr std::uint16_t kWindow = 0x3F, kError = 79;

template <class... Values>
std::string text(const char* format, Values... values) {
  char out[80];
  std::snprintf(out, sizeof out, format, values...);
  return out;
}

void error_head(console::Console& con) {
  con.clscrn(12, 41, 22, 78);
  con.attrib(14, 44, "  Error at  ", kError);
}

}  // namespace

void error_report_2500(console::Console& con, std::uint32_t fuse, std::uint32_t columns, std::uint32_t lines) {
  error_head(con);
  if (fuse / columns >= lines) {
    con.attrib(16, 41, text("   MACRO CELL number :%d", int(fuse % columns)), kWindow);
  } else {
    con.attrib(16, 41, text("   Column number :%d", int(fuse % columns)), kWindow);
    con.attrib(17, 41, text("   Row    number :%d", int(fuse / columns)), kWindow);
  }
  con.attrib(19, 41, text("   Fuse  address :%05lu", static_cast<unsigned long>(fuse)), kWindow);
  con.errbeep();
}

void error_report_5000(console::Console& con, std::uint32_t fuse) {
  con.errbeep();
  error_head(con);
  con.attrib(17, 41, text("   Fuse  address :%06lu", static_cast<unsigned long>(fuse)), kWindow);
}

void show_retries(console::Console& con, const RetryStats& s, bool new_max) {
  con.attrib(20, 41, text("Retry times  : %03d    Total : %06ld", s.last, s.total), kWindow);
  if (new_max) con.attrib(21, 41, text("Max times    : %03d", s.max), kWindow);
}

void show_pass2(console::Console& con, const RetryStats& s) {
  con.attrib(22, 41, text("Pass 2 times : %d", s.pass2), kWindow);
}

}  // namespace atv
