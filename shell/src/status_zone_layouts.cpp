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
      {"tms370-mcu-group", status_layout_a},
      {"eprom-32pin", status_layout_b},
      {"eprom16-40pin",
       [] {
         StatusZoneLayout z = status_layout_b();
         z.lines[3].text = "(WORD WIDE)";
         return z;
       }},
      {"27c800-eprom", [] { return twenty_seven_c800("*TYPE: {type}"); }},
      {"27c160-eprom", [] { return twenty_seven_c800("*TYPE: {type} {readonly}"); }},
      {"tmp47p-mcu",
       [] {
         return rows(2, {{2, 10, "{adaptor}    V3.27"},
                         {0, 40, "*Mfr.:{maker}"},
                         {0, 63, "*BLANK BIT: {blank}"},
                         {1, 40, "*TYPE:{type}"},
                         {1, 63, "*PGMSPEED: {speed}"},
                         {2, 40, "*VPP :{vpp}"},
                         {2, 63, "*VCP : {vcp}"}});
       }},
      {"h8-otp-mcu",
       [] {
         return hitachi_like("*Mfr.:HITACHI", nullptr, adaptor_pair(10, "{adaptor}   V3.25"),
                             "   Please use Adaptor -{adaptor} ");
       }},
      {"tmp47p20x-mcu",
       [] {
         return hitachi_like("*Mfr.:TOSHIBA", "*PGMSPEED: INTL", adaptor_pair(10, "{adaptor}   V3.00"),
                             "   Please use Adaptor -{adaptor}       ");
       }},
      {"hd6475208-mcu",
       [] {
         return hitachi_like("*Mfr.:HITACHI", "*PGMSPEED: INTL", adaptor_pair(8, " -{adaptor}   V3.04", 8),
                             "    Please use Adaptor -{adaptor}      ");
       }},
      {"hd4074-mcu",
       [] { return hd4074_like(adaptor_pair(10, "{adaptor}   V3.04"), "   Please use Adaptor -{adaptor:12}    "); }},
      {"hd4074418-mcu",
       [] {
         return hd4074_like(adaptor_pair(8, " -{adaptor}   V3.04", 8), "    Please use Adaptor -{adaptor}        ");
       }},
      {"upd71p301-mcu",
       [] {
         return rows(2, {{0, 40, "*Mfr.: NEC"},
                         {0, 60, "*BLANK BIT: {blank}"},
                         {1, 40, "*TYPE: {type}"},
                         {2, 40, "*VPP : {vpp}"},
                         {2, 60, "*VCP : {vcp}"}});
       }},
      {"hd647180-mcu",
       [] {
         return rows(2, {{0, 40, "*Mfr.: HITACHI"},
                         {0, 60, "*BLANK BIT: 1"},
                         {1, 40, "*TYPE: HD647180X"},
                         {1, 60, "*PGMSPEED: INTL"},
                         {2, 40, "*VPP : {vpp}"},
                         {2, 60, "*VCP : {vcp}"}});
       }},
      {"hc705b5-mcu", [] { return motorola_b5(2, true, 2); }},
      {"hc705l-mcu hc705sr3-mcu hc711g5-mcu", [] { return motorola_b5(1, false, 1); }},
      {"hc705c-mcu mc68705-mcu",
       [] { return rows(1, {{0, 40, "*Mfr.: MOTOROLA"}, {1, 40, "*TYPE: {type}"}, {0, 67, "*Vpp:{vpp}"}}); }},
      {"68hc811-mcu",
       [] { return rows(2, {{0, 40, "* Mfr. : {maker}"}, {1, 40, "* TYPE : {type} "}, {2, 40, "* VPP  : {vpp}"}}); }},
      {"hc711-mcu",
       [] {
         return rows(2, {{0, 40, "* Mfr. : {maker}"},
                         {0, 60, "* BLANK BIT: {blank}"},
                         {1, 40, "* TYPE : {type}"},
                         {2, 40, "* VPP  : {vpp}"},
                         {2, 60, "* VCP : {vcp}"}});
       }},
      {"hc705bd3-mcu",
       [] {
         return rows(1, {{0, 40, " * Mfr. : {maker}"},
                         {1, 40, " * TYPE : {type}"},
                         {2, 0, "ADAPTOR: -{adaptor}   {version}\n", {}, 0, 38},
                         {1, 67, "* Vpp:{vpp}"}});
       }},
      {"hc705k1-mcu", [] { return row0({{0, 41, "Mfr.: {maker}"}, {0, 56, " TYPE: {type}"}}); }},
      {"max5000-cpld", [] { return pof_like("V3.37", " Please use Adaptor -{adaptor}"); }},
      {"eps464-pld", [] { return pof_like("V3.07", " Please use Adaptor -{adaptor}"); }},
      {"epm7032-cpld", [] { return pof_like("V3.10", " Please use Adaptor -{adaptor}"); }},
      {"epm7000-cpld", [] { return pof_like("V3.16", " Please use Adaptor -{adaptor}       "); }},
      {"epm7128e-7160e epm7192e-7256e", [] { return maker_type("* Mfr. : ALTERA", "* TYPE : {type}"); }},
      {"eeprom-28c256 x2212-novram", [] { return eeprom_like(); }},
      {"upd75p-mcu",
       [] { return eeprom_like({{2, 10, "{adaptor}   V3.25"}, prompt("    Please use Adaptor -{adaptor} ")}); }},
      {"upd78p-mcu",
       [] {
         return eeprom_like({{2, 9, "-{adaptor}     V3.20"}, prompt(" Please use Adaptor -{adaptor:14} ")});
       }},
      {"tms320e-dsp", [] { return eeprom_like({prompt("   Please use Adaptor -{adaptor}       ")}); }},
      {"cdp18u42-prom", [] { return eeprom_like({prompt("   Please use Adaptor -{adaptor}      ")}); }},
      {"flash-28f400 flash-29f1610",
       [] {
         StatusZoneLayout z = maker_type("*Mfr.: {maker}", "*TYPE: {type}");
         z.lines.push_back({3, 0, "    Please use Adaptor -{adaptor}     "});
         return z;
       }},
      {"memory-card",
       [] {
         StatusZoneLayout z = rows(2, {{0, 39, "*Mfr.: {maker}"},
                                       {1, 39, "*TYPE: {type+4}"},
                                       {2, 39, "*CARD TYPE: {card}"},
                                       {0, 66, "*VPP : {vpp}"},
                                       {1, 66, "*VCP : {vcp}"}});
         z.clear_left = 39;
         return z;
       }},
      {"pic16-mcu", [] { return row0({{0, 40, "*Mfr.: Microchip"}, {0, 58, "*TYPE: {type}"}}); }},
      {"gal16v8-pld ep1810-epld pls105-fpls gal22v10-pld gal26cv12-pld epx780-cpld gal20v8-pld peel22cv10 "
       "palce16v8-pld ep324-epld peel18cv8 mapl-pld palce20v8-pld pml2852-pld pml2552-pld lsi3000-cpld "
       "pls100-fpla lsi2000-cpld lsi1000-cpld ep1210-epld plhs473-pla phd48n22-pld pal16l8d-pal ticpal16l8 "
       "atf22v10-pld",
       [] { return maker_type("* Mfr.: {maker}", "* TYPE: {type}"); }},
      {"cy7c330-pld",
       [] {
         StatusZoneLayout z = maker_type("* Mfr.: {maker}", "* TYPE: {type}");
         z.clear_top = z.clear_bottom = 1;
         return z;
       }},
      {"pz5032-cpld",
       [] {
         StatusZoneLayout z = maker_type("* Mfr.: {maker}", "* TYPE: {type}");
         z.colour = 0x1F;
         return z;
       }},
      {"87c196-mcu", [] { return maker_type("* Mfr.: {maker}", "* TYPE: {type}", 1); }},
      {"cy7c370-cpld", [] { return maker_type("* Mfr.: {maker}", "* Type: {type}"); }},
      {"atf1500-cpld",
       [] {
         StatusZoneLayout z = maker_type("* Mfr.: {maker}", "* Type: {type}");
         z.lines.push_back({2, 8, "-{adaptor}   {version}"});
         return z;
       }},
      {"xc7200-epld xc73108-epld",
       [] {
         StatusZoneLayout z = maker_type("* Mfr. : {maker}", "* TYPE : {type}", 1);
         z.clear_left = 60;
         return z;
       }},
      {"plv2500-pld plv5000-pld", [] { return maker_type("*Mfr.: {maker}", "*TYPE: {type}"); }},
      {"plsi-cpld",
       [] {
         StatusZoneLayout z = maker_type("* Mfr.: {maker}", "* TYPE: {type}");
         z.lines.push_back({2, 40, "* ALGO_PLSI:  {algo}", "debug"});
         return z;
       }},
      {"psd3xx-periph", [] { return row0({{0, 40, "* Mfr.: {maker}"}, {0, 58, "* TYPE: {type}"}}); }},
      {"psd4xx-periph", [] { return row0({{0, 40, "* Mfr.: WSI"}, {0, 56, "* TYPE: {type+3}"}}); }},
      {"cop87l-mcu cop8sa-mcu",
       [] {
         return row0({{0, 40, "* Mfr.:{maker}"}, {0, 56, "* TYPE:{type}"}, prompt("Please use ADAPTER {adaptor}")});
       }},
      {"m34250-mcu",
       [] { return row0({{0, 41, "* Mfr.: {maker}"}, {0, 60, "* TYPE: {type}"}, prompt("Please use {adaptor}")}); }},
      {"hd63701-mcu",
       [] {
         return rows(1, {{2, 10, "{adaptor}"}, {3, 0, "{prompt}"}, {0, 40, "* Mfr.: {maker}"}, {1, 40, "* TYPE: {type}"}});
       }},
      {"z86e40-mcu",
       [] { return rows(2, {{0, 40, "* Mfr.: Zilog"}, {0, 60, "* BLANK BIT: 1"}, {1, 40, "* TYPE: Z86E40"}}); }},
      {"cy7c361-pld",
       [] {
         StatusZoneLayout z = maker_type("* Mfr.: CYPRESS", "* TYPE: CY7C361");
         z.clears = false;
         return z;
       }},
      {"82hs-prom",
       [] {
         return rows(2, {{0, 40, "* Mfr.: {maker}"},
                         {0, 60, "* BLANK BIT: 1"},
                         {1, 40, "* PRIFIX: {prefix}"},
                         {2, 40, "* TYPE: "},
                         {2, 48, "{type}"}});
       }},
      {"mb7100-prom",
       [] {
         return rows(2,
                     {{0, 40, "* Mfr.: {maker}"}, {1, 40, "* PREFIX: {prefix}"}, {2, 40, "* TYPE: "}, {2, 48, "{type}"}});
       }},
      {"8748-mcu", [] { return row0({{0, 40, "* TYPE: {type}"}, {0, 60, "* BLANK BIT: {blank}"}}); }},
      {"97c100-mcu", [] { return row0({{0, 40, "* Mfr.: {maker}"}, {0, 60, " * TYPE : {type}"}}, 60); }},
      {"cy7c27x-prom",
       [] { return rows(2, {{0, 40, "* Mfr.: {maker}"}, {0, 60, "* BLANK BIT: {blank}"}, {1, 40, "* TYPE: {type}"}}); }},
      {"87c51-mcu", [] { return row0({{0, 40, "* Mfr.: {maker}"}, {0, 59, "* Type: {type}"}}); }},
      {"87c751-mcu", [] { return row0({{0, 40, "* TYPE: {type}"}, {0, 60, "* BLANK BIT: 1"}}); }},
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
