// The reader forms of the deliverables.

#include "catalog/deliverables.hpp"
#include "console/binary_file.hpp"
#include "console/hex_reader.hpp"
#include "console/srec_reader.hpp"
#include "catalog/names.hpp"

namespace console {

namespace {

using catalog::names;

template <class Form>
struct FormRow {
  catalog::Names names;
  Form form;
};

constexpr IntelHexForm kIntelLine{.scan = RecordScan::Line};

const FormRow<IntelHexForm> kIntelRows[] = {
    {.names = "tms370-mcu", .form = {}},
    {.names = "cop8sa-mcu 82hs-prom pic17c4x-mcu cop87l-mcu mb7100-prom eprom-emulator hd63701-mcu",
     .form = kIntelLine},
    {.names = "eprom-27c512 h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu "
              "hd647180-mcu hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu",
     .form = kIntelLine},
    {.names = "cy7c27x-prom memory-card psd3xx-periph psd4xx-periph", .form = kIntelLine},
    {.names = "eeprom-28c256 upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram cdp18u42-prom", .form = kIntelLine},
    {.names = "eprom-32pin 27c512-gang", .form = kIntelLine},
    {.names = "eprom16-40pin 27c800-eprom 27c160-eprom",
     .form = {.scan = RecordScan::Line, .below_start = BelowStart::OutOfRange}},
    {.names = "flash-28f400 flash-29f1610", .form = {.scan = RecordScan::Character, .linear_records = true}},
    // The XC73108's second plane lies at 10000h-1FFFFh, reached by segment records.
    {.names = "xc73108-epld",
     .form = {.scan = RecordScan::Character, .below_start = BelowStart::Skip, .absolute_64k = true,
              .absolute_last = 0x1FFFF}},
    {.names = "xc7200-epld 87c51-mcu 87c196-mcu mcu-87c552",
     .form = {.scan = RecordScan::Character, .below_start = BelowStart::Skip, .absolute_64k = true}},
    {.names = "87c751-mcu", .form = {.scan = RecordScan::Line, .below_start = BelowStart::Skip, .absolute_64k = true}},
    {.names = "97c100-mcu",
     .form = {.scan = RecordScan::LineStart, .below_start = BelowStart::Skip, .absolute_64k = true}},
};

constexpr catalog::Names kNoBinaryFiles = "dram-simm-test";

// The binary forms other than the default.
const FormRow<BinaryForm> kBinaryRows[] = {
    {.names = "pic12c5xx-mcu nm95-eeprom", .form = {.word_result = true}},
};

constexpr SrecForm kSrecLine{.scan = RecordScan::Line, .below_start = BelowStart::Skip};

const FormRow<SrecForm> kSrecRows[] = {
    {.names = "tms370-mcu flash-28f400 flash-29f1610", .form = {}},
    {.names = "eeprom-28c256 upd75p-mcu upd78p-mcu tms320e-dsp x2212-novram cdp18u42-prom 27c512-gang "
              "eprom-27c512 h8-otp-mcu tmp47p-mcu st62t-mcu 8748-mcu m34250-mcu z86e40-mcu tmp47p20x-mcu "
              "hd647180-mcu hd4074-mcu hd6475208-mcu hd4074418-mcu upd71p301-mcu mc68701-mcu",
     .form = kSrecLine},
    {.names = "cop8sa-mcu 82hs-prom pic17c4x-mcu cop87l-mcu mb7100-prom eprom-emulator hd63701-mcu hc711-mcu",
     .form = kSrecLine},
    {.names = "cy7c27x-prom memory-card hc705c-mcu mc68705-mcu eprom-32pin", .form = kSrecLine},
    {.names = "eprom16-40pin 27c800-eprom 27c160-eprom",
     .form = {.scan = RecordScan::Line, .below_start = BelowStart::OutOfRange}},
    {.names = "hc705b5-mcu hc705k1-mcu 68hc811-mcu hc705l-mcu hc705sr3-mcu hc705bd3-mcu hc711g5-mcu",
     .form = {.scan = RecordScan::Line, .below_start = BelowStart::Skip, .absolute_64k = true}},
};

template <class Form, std::size_t N>
std::optional<Form> find_form(const FormRow<Form> (&rows)[N], std::string_view deliverable) {
  if (const FormRow<Form>* row = catalog::first_row(rows, deliverable)) return row->form;
  return std::nullopt;
}

}  // namespace

std::optional<IntelHexForm> intel_hex_form_for(std::string_view deliverable) {
  return find_form(kIntelRows, deliverable);
}

std::optional<SrecForm> srec_form_for(std::string_view deliverable) {
  return find_form(kSrecRows, deliverable);
}

std::optional<BinaryForm> binary_form_for(std::string_view deliverable) {
  if (!catalog::is_deliverable(deliverable) || names(kNoBinaryFiles, deliverable)) return std::nullopt;
  return find_form(kBinaryRows, deliverable).value_or(BinaryForm{});
}

}  // namespace console
