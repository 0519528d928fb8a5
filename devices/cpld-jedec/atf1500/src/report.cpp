#include "atf1500/report.hpp"

#include "atf1500/power.hpp"

namespace atf1500 {

namespace {

constexpr cpld_kit::Attribute kOkAttr{0x3F, 0x3F}, kError{0x4F, 0x4F};

cpld_kit::ResultLine line(int code, const char* text, int row, cpld_kit::Attribute a,
                          cpld_kit::Sound s = cpld_kit::Sound::None) {
  return {code, text, false, row, 0, a, s};
}

// "Error at" lines: the heading, the area, the address.
void area(std::vector<cpld_kit::ResultLine>& lines, int code, const char* heading, const char* name) {
  lines.push_back(line(code, heading, 0, kError));
  lines.push_back(line(code, name, 1, kError));
  lines.push_back(line(code, "error address= %05u", 2, kError, cpld_kit::Sound::ErrorBeep));
}

}  // namespace

const cpld_kit::ResultTable& result_table() {
  using cpld_kit::Sound;
  static const cpld_kit::ResultTable table = [] {
    std::vector<cpld_kit::ResultLine> l;
    l.push_back(line(kOk, "  Ok", 0, kOkAttr));
    l.push_back(line(kIdError, "ID error", 0, kError, Sound::ErrorBeep));
    l.push_back(line(kSecurityError, "Security error", 0, kError, Sound::ErrorBeep));
    l.push_back(line(kEraseError, "Erase error!", 0, kError, Sound::ErrorBeep));
    area(l, kArrayFuse, "Error at :", "Array fuse");
    area(l, kConfigFuse, "Error at :", "Configuration fuse");
    area(l, kUserFuse, "Error at", "User fuse");
    area(l, kSleepFuse, "Error at", "Sleep fuse");
    l.push_back(line(kUesCannotProgram, "This UES of device can't program", 0, kError, Sound::ErrorBeep));
    l.push_back(line(kCannotSecure, "This device can't secure", 0, kError, Sound::ErrorBeep));
    l.push_back(line(kBadSecure, "  Bad", 0, kOkAttr));
    l.push_back(line(kBadSecure, " Because this device can't secure", 1, kOkAttr, Sound::Bell));
    area(l, kKeeperFuse, "Error at", "Pin Keeper fuse");
    l.push_back(line(kFailingFuse, "Error at :", 0, kError));
    l.push_back(line(kFailingFuse, "error address= %05u", 1, kError, Sound::ErrorBeep));
    l.push_back(line(kProgrammingError, "Programming error", 0, kError, Sound::ErrorBeep));
    l.push_back(line(kMaybeEmpty, kMaybeEmptyText, 0, kError, Sound::ErrorBeep));
    l.push_back(line(kSecuredPart, "Security fuse is set: not blank", 0, kError, Sound::ErrorBeep));
    return cpld_kit::ResultTable{std::move(l)};
  }();
  return table;
}

void error_report_atf(console::Console& console, int row, int column, int code, std::uint32_t error_address) {
  const std::vector<const cpld_kit::ResultLine*> lines = result_table().of(code);
  if (lines.empty()) return;
  for (const cpld_kit::ResultLine* l : lines) {
    cpld_kit::ResultLine placed = *l;
    placed.row_offset = 0;
    placed.column = column;
    cpld_kit::report(console, cpld_kit::ResultTable{{placed}}, code, row + l->row_offset, error_address);
  }
}

}  // namespace atf1500
