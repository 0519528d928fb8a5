#include "pz/report.hpp"

#include <cstdio>

namespace pz {

namespace {

constexpr std::uint8_t kWindow = 0x3F, kError = 0x4F, kErrorMono = 0x07;

void error_line(console::Console& con, int row, int column, const char* text) {
  con.attrib(row, column, text, con.vid_mod ? kError : kErrorMono);
}

}  // namespace

void error_report_pz(console::Console& con, int row, int column, int code, const PzFailure& f) {
  const char* heading = nullptr;
  switch (code) {
    case kOk:
    case 12:
    case kVerified: con.attrib(row, column, "OK !", kWindow); return;
    case kBlankError: heading = "Blank check error at       "; break;
    case kProgramError: heading = "Program error at           "; break;
    case kVerifyError: heading = "Verify error at            "; break;
    case kNotSecured:
      error_line(con, row, column, "Security programming error");
      con.errbeep();
      return;
    default: return;
  }
  error_line(con, row, column, heading);
  char where[48];
  std::snprintf(where, sizeof where, "Side:%1d  Column:%2d  Cell:%3d", f.block, f.column, f.cell);
  error_line(con, row + 1, column, where);
  con.errbeep();
}

}  // namespace pz
