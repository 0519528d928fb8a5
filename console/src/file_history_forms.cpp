// The history screens of the deliverables.

#include "catalog/deliverables.hpp"
#include "console/file_history.hpp"
#include "named_forms.hpp"

namespace console {

namespace {

using catalog::names;

constexpr const char* kShortHeader = "Start   End          File name\n";
constexpr const char* kIndented = "    Press any key to continue ....";
constexpr const char* kNewlineIndented = "\n    Press any key to continue ....";

using Row = catalog::Change<HistoryScreenForm>;

const Row kRows[] = {
    {.names = "tms370-mcu-group flash-28f400 eeprom-28c256 flash-29f1610 upd75p-mcu "
              "upd78p-mcu tms320e-dsp x2212-novram cdp18u42-prom max5000-cpld eps464-pld epm7000-cpld epm7032-cpld",
     .apply = [](HistoryScreenForm&) {}},
    {.names = "eprom-27c512 tmp47p-mcu", .apply = [](HistoryScreenForm& f) { f.header = kShortHeader; }},
    {.names = "27c512-gang st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu hd647180-mcu hd4074-mcu "
              "hd6475208-mcu hd4074418-mcu upd71p301-mcu",
     .apply = [](HistoryScreenForm& f) {
       f.header = kShortHeader;
       f.digits = 4;
     }},
    {.names = "h8-otp-mcu",
     .apply = [](HistoryScreenForm& f) {
       f.header = kShortHeader;
       f.digits = 4;
       f.wide_digits = 5;
     }},
    {.names = "eprom-32pin eprom16-40pin 27c800-eprom xc73108-epld 27c160-eprom",
     .apply = [](HistoryScreenForm& f) {
       f.header = kShortHeader;
       f.closing = kIndented;
     }},
    {.names = "27c160-eprom", .apply = [](HistoryScreenForm& f) { f.digits = 6; }},
    {.names = "psd3xx-periph psd4xx-periph",
     .apply = [](HistoryScreenForm& f) {
       f.header = kShortHeader;
       f.closing = kNewlineIndented;
     }},
    {.names = "pic-17c75x pic16-mcu cop8sa-mcu 82hs-prom pic17c4x-mcu hc705c-mcu cop87l-mcu mb7100-prom "
              "eprom-emulator mc68701-mcu hd63701-mcu mc68705-mcu epm7128e-7160e epm7192e-7256e cpld-xc9500 "
              "hc711-mcu hc705b5-mcu xc7200-epld hc705k1-mcu 68hc811-mcu 97c100-mcu hc705l-mcu hc705sr3-mcu "
              "hc705bd3-mcu hc711g5-mcu",
     .apply = [](HistoryScreenForm& f) {
       f.header = kShortHeader;
       f.digits = 4;
       f.low16 = true;
       f.closing = kIndented;
     }},
    {.names = "epm7128e-7160e epm7192e-7256e pic-17c75x pic16-mcu hc705b5-mcu hc705c-mcu hc705l-mcu "
              "hc705sr3-mcu mc68705-mcu hc711g5-mcu",
     .apply = [](HistoryScreenForm& f) { f.closing = kNewlineIndented; }},
    {.names = "hc711-mcu 68hc811-mcu",
     .apply = [](HistoryScreenForm& f) { f.closing = "\nPress any key to continue ...."; }},
    {.names = "mcs-51 cy7c27x-prom",
     .apply = [](HistoryScreenForm& f) {
       f.layout = HistoryScreenForm::Layout::Rows;
       f.header = "Start  End          File name";
       f.digits = 4;
       f.separator = " - ";
       f.closing = "  Press any key to continue ....";
     }},
    {.names = "mcu-87c552", .apply = [](HistoryScreenForm& f) { f.digits = 5; }},
    {.names = "cy7c27x-prom",
     .apply = [](HistoryScreenForm& f) {
       f.header = "Start   End          File name";
       f.lead = " ";
     }},
    {.names = "memory-card",
     .apply = [](HistoryScreenForm& f) {
       f.header = "\nStart     End       File name                       Memory buffer\n";
       f.second_header = "=====     ===       =========                       =============\n";
       f.digits = 7;
       f.memory_column = true;
       f.closing = kIndented;
     }},
};

}  // namespace

std::optional<HistoryScreenForm> history_form_for(std::string_view deliverable) {
  return named_form<HistoryScreenForm>(kRows, deliverable);
}

}  // namespace console
