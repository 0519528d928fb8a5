// The status-zone layouts that programs build their zones from.

#include <vector>

#include "shell/status_zone.hpp"

namespace shell {

using Lines = std::vector<StatusLine>;

StatusZoneLayout status_rows(int bottom, Lines lines) {
  StatusZoneLayout z;
  z.clear_bottom = bottom;
  z.lines = std::move(lines);
  return z;
}

StatusLine status_prompt(std::string text) { return {3, 0, std::move(text), {}, 0, 38, 0x4F, 0x70}; }
StatusLine adaptor_pair_line(int column, std::string text, int clear_from) {
  return {2, column, std::move(text), {}, clear_from, 38};
}

StatusZoneLayout maker_type_layout(const char* maker, const char* type, int bottom) {
  return status_rows(bottom, {{0, 40, maker}, {1, 40, type}});
}

StatusZoneLayout blank_bit_status_layout(const char* maker, const char* speed, StatusLine pair, const char* reminder) {
  Lines lines = {{0, 40, maker}, {0, 63, "*BLANK BIT: {blank}"}, {1, 40, "*TYPE:{type}"}};
  if (speed) lines.push_back({1, 63, speed});
  lines.push_back({2, 40, "*VPP :{vpp}"});
  lines.push_back({2, 63, "*VCP : {vcp}"});
  lines.push_back(std::move(pair));
  lines.push_back(status_prompt(reminder));
  return status_rows(2, std::move(lines));
}

StatusZoneLayout hitachi_status_layout(StatusLine pair, const char* reminder) {
  return status_rows(2, {{0, 40, "*Mfr.: HITACHI"},
                         {0, 60, "*BLANK BIT: {blank}"},
                         {1, 40, "*TYPE: {type}"},
                         {2, 40, "*VPP : {vpp}"},
                         {2, 60, "*VCP : {vcp}"},
                         std::move(pair),
                         status_prompt(reminder)});
}

StatusZoneLayout pof_status_layout(const char* version, const char* reminder) {
  return status_rows(2, {{0, 40, "*Mfr.: {maker}"},
                         {1, 40, "*TYPE: {type}"},
                         {2, 10, std::string("{adaptor} ") + version},
                         status_prompt(reminder)});
}

StatusZoneLayout vpp_status_layout(std::vector<StatusLine> more) {
  StatusZoneLayout z = status_rows(2, {{0, 40, "*Mfr.: {maker}"}, {1, 40, "*TYPE: {type}"}, {0, 60, "*VPP : {vpp}"}});
  for (StatusLine& l : more) z.lines.push_back(std::move(l));
  return z;
}

StatusZoneLayout motorola_status_layout(int blank_row, bool vcc, int bottom) {
  Lines lines = {{0, 40, "* Mfr. : MOTOROLA"}, {1, 40, "* TYPE : {type}"}, {0, 62, "* VPP : {vpp}"}};
  lines.push_back(blank_row == 2 ? StatusLine{2, 40, "* BLANK BYTE : {blank}"}
                                 : StatusLine{1, 62, "* BLANK BYTE : {blank}"});
  if (vcc) lines.push_back({2, 62, "* VCC : 5.0V"});
  return status_rows(bottom, std::move(lines));
}

StatusZoneLayout row_zero_layout(std::vector<StatusLine> lines, int left) {
  StatusZoneLayout z = status_rows(0, std::move(lines));
  z.clear_left = left;
  return z;
}

StatusZoneLayout with_status_line(StatusZoneLayout z, StatusLine line) {
  z.lines.push_back(std::move(line));
  return z;
}

StatusZoneLayout maker_type_layout_from_60() {
  StatusZoneLayout z = maker_type_layout("* Mfr. : {maker}", "* TYPE : {type}", 1);
  z.clear_left = 60;
  return z;
}

StatusZoneLayout status_layout_a() {
  StatusZoneLayout z = maker_type_layout("*Mfr.: {maker}", "*TYPE: {type}", 1);
  z.colour = 0x1F;
  return z;
}

StatusZoneLayout status_layout_b() {
  return status_rows(2, {{0, 40, "*Mfr.: {maker}"},
                         {0, 61, "*PGMSPEED: {speed}"},
                         {1, 40, "*TYPE: {type}"},
                         {1, 63, "({pin})"},
                         {2, 40, "*VPP : {vpp}"},
                         {2, 61, "*VCP : {vcp}"}});
}

}  // namespace shell
