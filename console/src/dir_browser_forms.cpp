// The browser forms the programs start from.

#include "console/dir_browser.hpp"

namespace console {

namespace {

constexpr const char* kPage0Command = "Command:Tab PgUp PgDn Up Down Home End Esc Enter Drive-letter F1:Files";

}  // namespace

BrowserForm head_at_8_browser() {
  BrowserForm f;
  f.header = BrowserForm::Header::HeadAt8;
  f.full_warning = "File number exceeds %d";
  f.command_pc98 = "Command:Tab RollUp RollDn Up Down Home Esc Enter Drive-letter F1:Files";
  f.directory_attribute = 0x11;
  f.directory_exact = true;
  return f;
}

BrowserForm wide_browser() {
  BrowserForm f;
  f.line = BrowserForm::Line::Wide30;
  f.command = "Command:Tab PgUp PgDn Up Down Home End Esc Enter Drive-letter F1:files";
  f.command_pc98 = "Command:Tab RollUp RollDn Up Down Home Esc Enter Drive-letter F1:files";
  return f;
}

BrowserForm box_table_browser() {
  BrowserForm f;
  f.empty = BrowserForm::Empty::Marker;
  f.not_found = kBrowserMarkerText;
  f.full_warning.clear();
  f.line = BrowserForm::Line::Wide30;
  f.command = "Command:Tab PgUp PgDn Up Down Home End Esc Enter Driver-letter F1:files";
  f.command_pc98 = "Command:Tab U:PgUp D:PgDn Up Down Home Esc Enter Driver-letter F1:files";
  f.keys = BrowserForm::Keys::EditionCodes;
  f.drive_message_highlighted = false;
  return f;
}

BrowserForm page0_browser() {
  BrowserForm f;
  f.empty = BrowserForm::Empty::Marker;
  f.not_found = kBrowserMarkerText;
  f.full_warning = "File number exceeds %4d     ";
  f.date = BrowserForm::Date::MonthDayYear;
  f.command = f.command_pc98 = kPage0Command;
  f.drive_message_highlighted = false;
  return f;
}

BrowserForm scan_code_browser() {
  BrowserForm f = page0_browser();
  f.header = BrowserForm::Header::TailAt8;
  f.full_warning.clear();
  f.command = f.command_pc98 = "Command:Tab PgUp PgDn Up Down Esc Enter Drive-letter F1:Files";
  f.keys = BrowserForm::Keys::ScanCodes;
  f.mask = BrowserForm::Mask::Checked;
  f.drive_message = kLongDriveMessage;
  return f;
}

BrowserForm scan_code_tab_browser(std::string tab_command) {
  BrowserForm f = scan_code_browser();
  f.full_warning = "File number exceeds %4d     ";
  f.tab_command = std::move(tab_command);
  return f;
}

BrowserForm text_1200_browser() {
  BrowserForm f = page0_browser();
  f.full_warning = "File number exceeds 1200     ";
  return f;
}

BrowserForm tail_header_browser(std::uint8_t directory_attribute) {
  BrowserForm f = page0_browser();
  f.directory_attribute = directory_attribute;
  f.not_found = "FILE NOT FOUND";
  f.header = BrowserForm::Header::TailAt1;
  f.full_warning.clear();
  f.date = BrowserForm::Date::MonthDayShort;
  f.tab_command = "Command:Tab Esc Enter";
  f.mask = BrowserForm::Mask::Checked;
  f.drive_message = kLongDriveMessage;
  f.drive_message_mono = "Reading diskette now ... ";
  return f;
}

BrowserForm silent_tail_header_browser() {
  BrowserForm f = tail_header_browser(0x11);
  f.directory_exact = true;
  f.not_found.clear();
  f.drive_message_mono.clear();
  return f;
}

}  // namespace console
