// The browser groups and the differences of single programs.

#include "catalog/deliverables.hpp"
#include "console/dir_browser.hpp"
#include "console/screen_profile.hpp"
#include "catalog/names.hpp"

namespace console {

namespace {

using catalog::names;

// Tail-header programs without a not-found text and with the longer drive message always.
constexpr catalog::Names kSilentTail =
    "mapl-pld gal22v10-pld gal26cv12-pld plsi-cpld gal16v8-pld gal20v8-pld palce20v8-pld "
    "palce16v8-pld lsi3000-cpld lsi2000-cpld lsi1000-cpld pal16l8d-pal";

constexpr const char* kPage0Command = "Command:Tab PgUp PgDn Up Down Home End Esc Enter Drive-letter F1:Files";
constexpr const char* kMarkerText = "FILE NOT FOUND               ";
constexpr const char* kLongDriveMessage = "Reading diskette now ...     ";

BrowserForm box_table() {
  BrowserForm f;
  f.empty = BrowserForm::Empty::Marker;
  f.not_found = kMarkerText;
  f.full_warning.clear();
  f.line = BrowserForm::Line::Wide30;
  f.command = "Command:Tab PgUp PgDn Up Down Home End Esc Enter Driver-letter F1:files";
  f.command_pc98 = "Command:Tab U:PgUp D:PgDn Up Down Home Esc Enter Driver-letter F1:files";
  f.keys = BrowserForm::Keys::EditionCodes;
  f.drive_message_highlighted = false;
  return f;
}

BrowserForm page0() {
  BrowserForm f;
  f.empty = BrowserForm::Empty::Marker;
  f.not_found = kMarkerText;
  f.full_warning = "File number exceeds %4d     ";
  f.date = BrowserForm::Date::MonthDayYear;
  f.command = f.command_pc98 = kPage0Command;
  f.drive_message_highlighted = false;
  return f;
}

BrowserForm scan_code() {
  BrowserForm f = page0();
  f.header = BrowserForm::Header::TailAt8;
  f.full_warning.clear();
  f.command = f.command_pc98 = "Command:Tab PgUp PgDn Up Down Esc Enter Drive-letter F1:Files";
  f.keys = BrowserForm::Keys::ScanCodes;
  f.mask = BrowserForm::Mask::Checked;
  f.drive_message = kLongDriveMessage;
  return f;
}

BrowserForm text_1200() {
  BrowserForm f = page0();
  f.full_warning = "File number exceeds 1200     ";
  return f;
}

BrowserForm tail_header() {
  BrowserForm f = page0();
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

constexpr catalog::Names kWithoutBrowser = "dram-simm-test";

// The presets of the BIOS-cursor programs other than the tail-header one.
struct PresetRow {
  catalog::Names names;
  BrowserForm (*make)();
};

constexpr PresetRow kBiosCursorPresets[] = {
    {.names = "memory-card eprom-27c512 eprom16-40pin eprom-32pin 27c800-eprom 27c160-eprom 27c512-gang "
              "psd3xx-periph psd4xx-periph hc705c-mcu mc68705-mcu peel22cv10 peel18cv8",
     .make = scan_code},
    {.names = "h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu "
              "hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu",
     .make = text_1200},
};

using Row = catalog::Change<BrowserForm>;

// Applied in order over the group's preset.
const Row kRows[] = {
    // first pass
    {.names = "max5000-cpld eps464-pld epm7000-cpld epm7032-cpld ticpal16l8 tmp47p20x-mcu mapl-pld gal22v10-pld "
              "gal26cv12-pld plsi-cpld gal16v8-pld gal20v8-pld palce20v8-pld palce16v8-pld lsi3000-cpld "
              "lsi2000-cpld lsi1000-cpld pal16l8d-pal",
     .apply = [](BrowserForm& f) {
       f.directory_attribute = 0x11;
       f.directory_exact = true;
     }},
    {.names = "hc705b5-mcu hc705k1-mcu ep1810-epld pls105-fpls 97c100-mcu epx780-cpld hc705l-mcu hc705sr3-mcu "
              "hc705bd3-mcu hc711g5-mcu pml2852-pld pml2552-pld ep324-epld pls100-fpla ep1210-epld plhs473-pla "
              "phd48n22-pld",
     .apply = [](BrowserForm& f) { f.directory_attribute = 0x11; }},
    // direct-video programs
    {.names = "max5000-cpld eps464-pld epm7000-cpld epm7032-cpld",
     .apply = [](BrowserForm& f) {
       f.header = BrowserForm::Header::HeadAt8;
       f.full_warning = "File number exceeds %d";
     }},
    {.names = "plv2500-pld plv5000-pld",
     .apply = [](BrowserForm& f) { f.full_warning = "  File number exceeds  %d  "; }},
    {.names = "max5000-cpld eps464-pld epm7000-cpld epm7032-cpld plv2500-pld plv5000-pld flash-28f400 "
              "eeprom-28c256 flash-29f1610 upd75p-mcu x2212-novram",
     .apply = [](BrowserForm& f) { f.command_pc98 = "Command:Tab RollUp RollDn Up Down Home Esc Enter Drive-letter F1:Files"; }},
    {.names = "flash-28f400 eeprom-28c256 flash-29f1610 upd75p-mcu x2212-novram",
     .apply = [](BrowserForm& f) {
       f.command = "Command:Tab PgUp PgDn Up Down Home End Esc Enter Drive-letter F1:files";
       f.command_pc98 = "Command:Tab RollUp RollDn Up Down Home Esc Enter Drive-letter F1:files";
       f.line = BrowserForm::Line::Wide30;
     }},
    {.names = "memory-card",
     .apply = [](BrowserForm& f) {
       f.header = BrowserForm::Header::Padded;
       f.header_width = 37;
       f.full_warning = "==File number exceeds %d==";
     }},
    {.names = "psd3xx-periph psd4xx-periph peel22cv10 mc68705-mcu peel18cv8 hc705c-mcu",
     .apply = [](BrowserForm& f) { f.full_warning = "File number exceeds %4d     "; }},
    {.names = "hc705c-mcu", .apply = [](BrowserForm& f) { f.full_warning_row = 2; }},
    {.names = "eprom16-40pin eprom-32pin", .apply = [](BrowserForm& f) { f.date = BrowserForm::Date::MonthDayShort; }},
    {.names = "psd3xx-periph psd4xx-periph hc705c-mcu mc68705-mcu",
     .apply = [](BrowserForm& f) { f.tab_command = "Command:Tab Esc Enter "; }},
    {.names = "peel22cv10 peel18cv8",
     .apply = [](BrowserForm& f) {
       f.tab_command = "Command:Tab Esc Enter";
       f.drive_message = "Reading diskette now ... ";
     }},
    {.names = "epm7128e-7160e epm7192e-7256e hc705b5-mcu hc705l-mcu hc705sr3-mcu hc711g5-mcu",
     .apply = [](BrowserForm& f) { f.date = BrowserForm::Date::MonthDayYear; }},
    {.names = kSilentTail,
     .apply = [](BrowserForm& f) {
       f.not_found.clear();
       f.drive_message_mono.clear();
     }},
    {.names = "hc705k1-mcu",
     .apply = [](BrowserForm& f) { f.drive_message = f.drive_message_mono = "Reading diskette now ... "; }},
    {.names = "mcs-51", .apply = [](BrowserForm& f) { f.line = BrowserForm::Line::Mcs51; }},
    {.names = "plsi-cpld",
     .apply = [](BrowserForm& f) {
       f.command_pc98 = "Command:Tab Roll-Up Roll-Dn Up Down Home Esc Enter Drive-letter F1:Files";
       f.date = BrowserForm::Date::YearFirstPc98;
     }},
    {.names = "pz5032-cpld",
     .apply = [](BrowserForm& f) {
       f.date = BrowserForm::Date::MonthDayYear;
       f.not_found.clear();
       f.mask = BrowserForm::Mask::EightThree;
     }},
    {.names = "atf22v10-pld", .apply = [](BrowserForm& f) { f.mask = BrowserForm::Mask::EightThree; }},
};

}  // namespace

std::optional<BrowserForm> browser_form_for(std::string_view deliverable, const std::optional<ScreenProfile>& screen) {
  if (!catalog::is_deliverable(deliverable) || names(kWithoutBrowser, deliverable)) return std::nullopt;
  BrowserForm form;
  switch (screen ? screen->family : Family::BiosCursor) {
    case Family::DirectVideo: break;
    case Family::BoxTable: form = box_table(); break;
    case Family::Page0: form = page0(); break;
    case Family::BiosCursor: {
      const PresetRow* preset = catalog::first_row(kBiosCursorPresets, deliverable);
      form = preset ? preset->make() : tail_header();
      break;
    }
  }
  catalog::apply_changes<BrowserForm>(kRows, deliverable, form);
  return form;
}

}  // namespace console
