// The status-zone layouts of the deliverables.

#include <functional>
#include <vector>

#include "name_list.hpp"
#include "shell/status_zone.hpp"

namespace shell {
namespace {

using Lines = std::vector<StatusLine>;

StatusZoneLayout rows(int bottom, Lines lines) {
  StatusZoneLayout z;
  z.clear_bottom = bottom;
  z.lines = std::move(lines);
  return z;
}

// The adaptor prompt at (3, 0) over columns 0-38, colour 4Fh (monochrome 70h).
StatusLine prompt(std::string text) { return {3, 0, std::move(text), {}, 0, 38, 0x4F, 0x70}; }
// Row 2 cleared from the pair's position to column 38, then the adaptor and version.
StatusLine adaptor_pair(int column, std::string text, int clear_from = 13) {
  return {2, column, std::move(text), {}, clear_from, 38};
}

StatusZoneLayout maker_type(const char* maker, const char* type, int bottom = 2) {
  return rows(bottom, {{0, 40, maker}, {1, 40, type}});
}

// h8-otp-mcu and the two that follow its layout.
StatusZoneLayout hitachi_like(const char* maker, const char* speed, StatusLine pair, const char* reminder) {
  Lines lines = {{0, 40, maker}, {0, 63, "*BLANK BIT: {blank}"}, {1, 40, "*TYPE:{type}"}};
  if (speed) lines.push_back({1, 63, speed});
  lines.push_back({2, 40, "*VPP :{vpp}"});
  lines.push_back({2, 63, "*VCP : {vcp}"});
  lines.push_back(std::move(pair));
  lines.push_back(prompt(reminder));
  return rows(2, std::move(lines));
}

StatusZoneLayout hd4074_like(StatusLine pair, const char* reminder) {
  return rows(2, {{0, 40, "*Mfr.: HITACHI"},
                  {0, 60, "*BLANK BIT: {blank}"},
                  {1, 40, "*TYPE: {type}"},
                  {2, 40, "*VPP : {vpp}"},
                  {2, 60, "*VCP : {vcp}"},
                  std::move(pair),
                  prompt(reminder)});
}

StatusZoneLayout pof_like(const char* version, const char* reminder) {
  return rows(2, {{0, 40, "*Mfr.: {maker}"},
                  {1, 40, "*TYPE: {type}"},
                  {2, 10, std::string("{adaptor} ") + version},
                  prompt(reminder)});
}

StatusZoneLayout eeprom_like(std::vector<StatusLine> more = {}) {
  StatusZoneLayout z = rows(2, {{0, 40, "*Mfr.: {maker}"}, {1, 40, "*TYPE: {type}"}, {0, 60, "*VPP : {vpp}"}});
  for (StatusLine& l : more) z.lines.push_back(std::move(l));
  return z;
}

StatusZoneLayout motorola_b5(int blank_row, bool vcc, int bottom) {
  Lines lines = {{0, 40, "* Mfr. : MOTOROLA"}, {1, 40, "* TYPE : {type}"}, {0, 62, "* VPP : {vpp}"}};
  lines.push_back(blank_row == 2 ? StatusLine{2, 40, "* BLANK BYTE : {blank}"}
                                 : StatusLine{1, 62, "* BLANK BYTE : {blank}"});
  if (vcc) lines.push_back({2, 62, "* VCC : 5.0V"});
  return rows(bottom, std::move(lines));
}

StatusZoneLayout row0(Lines lines, int left = 40) {
  StatusZoneLayout z = rows(0, std::move(lines));
  z.clear_left = left;
  return z;
}

StatusZoneLayout twenty_seven_c800(const char* type_text) {
  return rows(2, {{0, 40, "*Mfr.: {maker}"},
                  {0, 61, "*PGMSPEED: {speed}", "!readonly"},
                  {1, 40, type_text},
                  {2, 40, "*VPP : 12.5V", "!readonly"},
                  {2, 61, "*VCP : 6.25V", "!readonly"}});
}

using LayoutRow = NamedRow<StatusZoneLayout>;

std::vector<LayoutRow> layout_rows() {
  return {
      {.names = "tms370-mcu-group", .make = status_layout_a},
      {.names = "eprom-32pin", .make = status_layout_b},
      {.names = "eprom16-40pin",
       .make = [] {
         StatusZoneLayout z = status_layout_b();
         z.lines[3].text = "(WORD WIDE)";
         return z;
       }},
      {.names = "27c512-gang eprom-27c512",
       .make = [] {
         return rows(2, {{0, 40, "*Mfr.:{maker}"},
                         {0, 60, "  *BLANK BIT:{blank}"},
                         {1, 40, "*TYPE:{type}"},
                         {1, 62, "*PGMSPEED:{speed}"},
                         {2, 40, "*VPP :{vpp}"},
                         {2, 60, "  *VCP :{vcp}"}});
       }},
      {.names = "27c800-eprom", .make = [] { return twenty_seven_c800("*TYPE: {type}"); }},
      {.names = "27c160-eprom", .make = [] { return twenty_seven_c800("*TYPE: {type} {readonly}"); }},
      {.names = "tmp47p-mcu",
       .make = [] {
         return rows(2, {{2, 10, "{adaptor}    V3.27"},
                         {0, 40, "*Mfr.:{maker}"},
                         {0, 63, "*BLANK BIT: {blank}"},
                         {1, 40, "*TYPE:{type}"},
                         {1, 63, "*PGMSPEED: {speed}"},
                         {2, 40, "*VPP :{vpp}"},
                         {2, 63, "*VCP : {vcp}"}});
       }},
      {.names = "h8-otp-mcu",
       .make = [] {
         return hitachi_like("*Mfr.:HITACHI", nullptr, adaptor_pair(10, "{adaptor}   V3.25"),
                             "   Please use Adaptor -{adaptor} ");
       }},
      {.names = "tmp47p20x-mcu",
       .make = [] {
         return hitachi_like("*Mfr.:TOSHIBA", "*PGMSPEED: INTL", adaptor_pair(10, "{adaptor}   V3.00"),
                             "   Please use Adaptor -{adaptor}       ");
       }},
      {.names = "hd6475208-mcu",
       .make = [] {
         return hitachi_like("*Mfr.:HITACHI", "*PGMSPEED: INTL", adaptor_pair(8, " -{adaptor}   V3.04", 8),
                             "    Please use Adaptor -{adaptor}      ");
       }},
      {.names = "hd4074-mcu",
       .make = [] { return hd4074_like(adaptor_pair(10, "{adaptor}   V3.04"), "   Please use Adaptor -{adaptor:12}    "); }},
      {.names = "hd4074418-mcu",
       .make = [] {
         return hd4074_like(adaptor_pair(8, " -{adaptor}   V3.04", 8), "    Please use Adaptor -{adaptor}        ");
       }},
      {.names = "upd71p301-mcu",
       .make = [] {
         return rows(2, {{0, 40, "*Mfr.: NEC"},
                         {0, 60, "*BLANK BIT: {blank}"},
                         {1, 40, "*TYPE: {type}"},
                         {2, 40, "*VPP : {vpp}"},
                         {2, 60, "*VCP : {vcp}"}});
       }},
      {.names = "hd647180-mcu",
       .make = [] {
         return rows(2, {{0, 40, "*Mfr.: HITACHI"},
                         {0, 60, "*BLANK BIT: 1"},
                         {1, 40, "*TYPE: HD647180X"},
                         {1, 60, "*PGMSPEED: INTL"},
                         {2, 40, "*VPP : {vpp}"},
                         {2, 60, "*VCP : {vcp}"}});
       }},
      {.names = "hc705b5-mcu", .make = [] { return motorola_b5(2, true, 2); }},
      {.names = "hc705l-mcu hc705sr3-mcu hc711g5-mcu", .make = [] { return motorola_b5(1, false, 1); }},
      {.names = "hc705c-mcu mc68705-mcu",
       .make = [] { return rows(1, {{0, 40, "*Mfr.: MOTOROLA"}, {1, 40, "*TYPE: {type}"}, {0, 67, "*Vpp:{vpp}"}}); }},
      {.names = "68hc811-mcu",
       .make = [] { return rows(2, {{0, 40, "* Mfr. : {maker}"}, {1, 40, "* TYPE : {type} "}, {2, 40, "* VPP  : {vpp}"}}); }},
      {.names = "hc711-mcu",
       .make = [] {
         return rows(2, {{0, 40, "* Mfr. : {maker}"},
                         {0, 60, "* BLANK BIT: {blank}"},
                         {1, 40, "* TYPE : {type}"},
                         {2, 40, "* VPP  : {vpp}"},
                         {2, 60, "* VCP : {vcp}"}});
       }},
      {.names = "hc705bd3-mcu",
       .make = [] {
         return rows(1, {{0, 40, " * Mfr. : {maker}"},
                         {1, 40, " * TYPE : {type}"},
                         {2, 0, "ADAPTOR: -{adaptor}   {version}\n", {}, 0, 38},
                         {1, 67, "* Vpp:{vpp}"}});
       }},
      {.names = "hc705k1-mcu", .make = [] { return row0({{0, 41, "Mfr.: {maker}"}, {0, 56, " TYPE: {type}"}}); }},
      {.names = "max5000-cpld", .make = [] { return pof_like("V3.37", " Please use Adaptor -{adaptor}"); }},
      {.names = "eps464-pld", .make = [] { return pof_like("V3.07", " Please use Adaptor -{adaptor}"); }},
      {.names = "epm7032-cpld", .make = [] { return pof_like("V3.10", " Please use Adaptor -{adaptor}"); }},
      {.names = "epm7000-cpld", .make = [] { return pof_like("V3.16", " Please use Adaptor -{adaptor}       "); }},
      {.names = "epm7128e-7160e epm7192e-7256e",
       .make = [] { return maker_type("* Mfr. : ALTERA", "* TYPE : {type}"); }},
      {.names = "eeprom-28c256 x2212-novram", .make = [] { return eeprom_like(); }},
      {.names = "upd75p-mcu",
       .make = [] { return eeprom_like({{2, 10, "{adaptor}   V3.25"}, prompt("    Please use Adaptor -{adaptor} ")}); }},
      {.names = "upd78p-mcu",
       .make = [] {
         return eeprom_like({{2, 9, "-{adaptor}     V3.20"}, prompt(" Please use Adaptor -{adaptor:14} ")});
       }},
      {.names = "tms320e-dsp", .make = [] { return eeprom_like({prompt("   Please use Adaptor -{adaptor}       ")}); }},
      {.names = "cdp18u42-prom",
       .make = [] { return eeprom_like({prompt("   Please use Adaptor -{adaptor}      ")}); }},
      {.names = "flash-28f400 flash-29f1610",
       .make = [] {
         StatusZoneLayout z = maker_type("*Mfr.: {maker}", "*TYPE: {type}");
         z.lines.push_back({3, 0, "    Please use Adaptor -{adaptor}     "});
         return z;
       }},
      {.names = "memory-card",
       .make = [] {
         StatusZoneLayout z = rows(2, {{0, 39, "*Mfr.: {maker}"},
                                       {1, 39, "*TYPE: {type+4}"},
                                       {2, 39, "*CARD TYPE: {card}"},
                                       {0, 66, "*VPP : {vpp}"},
                                       {1, 66, "*VCP : {vcp}"}});
         z.clear_left = 39;
         return z;
       }},
      {.names = "pic16-mcu", .make = [] { return row0({{0, 40, "*Mfr.: Microchip"}, {0, 58, "*TYPE: {type}"}}); }},
      {.names = "gal16v8-pld ep1810-epld pls105-fpls gal22v10-pld gal26cv12-pld epx780-cpld gal20v8-pld peel22cv10 "
                "palce16v8-pld ep324-epld peel18cv8 mapl-pld palce20v8-pld pml2852-pld pml2552-pld lsi3000-cpld "
                "pls100-fpla lsi2000-cpld lsi1000-cpld ep1210-epld plhs473-pla phd48n22-pld pal16l8d-pal ticpal16l8 "
                "atf22v10-pld",
       .make = [] { return maker_type("* Mfr.: {maker}", "* TYPE: {type}"); }},
      {.names = "cy7c330-pld",
       .make = [] {
         StatusZoneLayout z = maker_type("* Mfr.: {maker}", "* TYPE: {type}");
         z.clear_top = z.clear_bottom = 1;
         return z;
       }},
      {.names = "pz5032-cpld",
       .make = [] {
         StatusZoneLayout z = maker_type("* Mfr.: {maker}", "* TYPE: {type}");
         z.colour = 0x1F;
         return z;
       }},
      {.names = "87c196-mcu", .make = [] { return maker_type("* Mfr.: {maker}", "* TYPE: {type}", 1); }},
      {.names = "cy7c370-cpld", .make = [] { return maker_type("* Mfr.: {maker}", "* Type: {type}"); }},
      {.names = "mach-cpld cpld-mach5", .make = [] { return maker_type("* Mfr.: {maker}", "* TYPE: {type}"); }},
      {.names = "atf1500-cpld",
       .make = [] {
         StatusZoneLayout z = maker_type("* Mfr.: {maker}", "* Type: {type}");
         z.lines.push_back({2, 8, "-{adaptor}   {version}"});
         return z;
       }},
      {.names = "xc7200-epld xc73108-epld cpld-xc9500",
       .make = [] {
         StatusZoneLayout z = maker_type("* Mfr. : {maker}", "* TYPE : {type}", 1);
         z.clear_left = 60;
         return z;
       }},
      {.names = "plv2500-pld plv5000-pld", .make = [] { return maker_type("*Mfr.: {maker}", "*TYPE: {type}"); }},
      {.names = "plsi-cpld",
       .make = [] {
         StatusZoneLayout z = maker_type("* Mfr.: {maker}", "* TYPE: {type}");
         z.lines.push_back({2, 40, "* ALGO_PLSI:  {algo}", "debug"});
         return z;
       }},
      {.names = "psd3xx-periph", .make = [] { return row0({{0, 40, "* Mfr.: {maker}"}, {0, 58, "* TYPE: {type}"}}); }},
      {.names = "psd4xx-periph", .make = [] { return row0({{0, 40, "* Mfr.: WSI"}, {0, 56, "* TYPE: {type+3}"}}); }},
      {.names = "cop87l-mcu cop8sa-mcu",
       .make = [] {
         return row0({{0, 40, "* Mfr.:{maker}"}, {0, 56, "* TYPE:{type}"}, prompt("Please use ADAPTER {adaptor}")});
       }},
      {.names = "m34250-mcu",
       .make = [] { return row0({{0, 41, "* Mfr.: {maker}"}, {0, 60, "* TYPE: {type}"}, prompt("Please use {adaptor}")}); }},
      {.names = "hd63701-mcu",
       .make = [] {
         return rows(1, {{2, 10, "{adaptor}"}, {3, 0, "{prompt}"}, {0, 40, "* Mfr.: {maker}"}, {1, 40, "* TYPE: {type}"}});
       }},
      {.names = "mc68701-mcu",
       .make = [] { return rows(1, {{0, 40, "* Mfr.: {maker}"}, {0, 59, "* TYPE: {type}"}, {1, 40, "* PROGRAM SPEED: {speed}"}}); }},
      {.names = "st62t-mcu",
       .make = [] {
         return rows(2, {{0, 40, "* Mfr.: {maker}"},
                         {0, 60, "* BLANK BIT: {blank}"},
                         {1, 40, "* TYPE: {type}"},
                         adaptor_pair(10, "{adaptor}   V3.01"),
                         prompt("   Please use Adaptor -{adaptor:9}       ")});
       }},
      {.names = "z86e40-mcu",
       .make = [] { return rows(2, {{0, 40, "* Mfr.: Zilog"}, {0, 60, "* BLANK BIT: 1"}, {1, 40, "* TYPE: Z86E40"}}); }},
      {.names = "cy7c361-pld",
       .make = [] {
         StatusZoneLayout z = maker_type("* Mfr.: CYPRESS", "* TYPE: CY7C361");
         z.clears = false;
         return z;
       }},
      {.names = "82hs-prom",
       .make = [] {
         return rows(2, {{0, 40, "* Mfr.: {maker}"},
                         {0, 60, "* BLANK BIT: 1"},
                         {1, 40, "* PRIFIX: {prefix}"},
                         {2, 40, "* TYPE: "},
                         {2, 48, "{type}"}});
       }},
      {.names = "mb7100-prom",
       .make = [] {
         return rows(2,
                     {{0, 40, "* Mfr.: {maker}"}, {1, 40, "* PREFIX: {prefix}"}, {2, 40, "* TYPE: "}, {2, 48, "{type}"}});
       }},
      {.names = "8748-mcu", .make = [] { return row0({{0, 40, "* TYPE: {type}"}, {0, 60, "* BLANK BIT: {blank}"}}); }},
      {.names = "97c100-mcu",
       .make = [] { return row0({{0, 40, "* Mfr.: {maker}"}, {0, 60, " * TYPE : {type}"}}, 60); }},
      {.names = "cy7c27x-prom",
       .make = [] { return rows(2, {{0, 40, "* Mfr.: {maker}"}, {0, 60, "* BLANK BIT: {blank}"}, {1, 40, "* TYPE: {type}"}}); }},
      {.names = "87c51-mcu", .make = [] { return row0({{0, 40, "* Mfr.: {maker}"}, {0, 59, "* Type: {type}"}}); }},
      {.names = "mcu-87c552", .make = [] { return row0({{0, 40, "*Mfr.:{maker}"}, {0, 58, "*TYPE:{type}"}}); }},
      {.names = "87c751-mcu", .make = [] { return row0({{0, 40, "* TYPE: {type}"}, {0, 60, "* BLANK BIT: 1"}}); }},
  };
}

}  // namespace

StatusZoneLayout status_layout_a() {
  StatusZoneLayout z = maker_type("*Mfr.: {maker}", "*TYPE: {type}", 1);
  z.colour = 0x1F;
  return z;
}

StatusZoneLayout status_layout_b() {
  return rows(2, {{0, 40, "*Mfr.: {maker}"},
                  {0, 61, "*PGMSPEED: {speed}"},
                  {1, 40, "*TYPE: {type}"},
                  {1, 63, "({pin})"},
                  {2, 40, "*VPP : {vpp}"},
                  {2, 61, "*VCP : {vcp}"}});
}

std::optional<StatusZoneLayout> status_zone_for(std::string_view deliverable) {
  return made_for(layout_rows(), deliverable);
}

}  // namespace shell
