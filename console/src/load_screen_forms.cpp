// The load screen's forms that the programs build on.

#include "console/load_screen.hpp"

namespace console {

FillQuestion empf_fill() {
  FillQuestion q;
  q.lines = {{16, 41, "Unused bytes will be <1>00 , <2>FF"}, {17, 41, "                     <3>Don't care : "}};
  return q;
}

namespace {

FillQuestion emptyf() {
  FillQuestion q;
  q.lines = {{16, 41, "Unused bytes will be  "}, {17, 41, "   <1>00,<2>FF,<3>Don't care : "}};
  return q;
}

constexpr const char* kPlainResult = "Ok !   END ADDR. :  ";

}  // namespace

LoadScreenForm plain_load_form() {
  LoadScreenForm f;
  f.binary = {"Load address(0000) : ", 5};
  f.fill = emptyf();
  f.history_start_full = false;
  f.result = kPlainResult;
  return f;
}

LoadScreenForm small_load_form() {
  LoadScreenForm f;
  f.name_plain_characters = true;
  f.command_width_pc98 = 58;
  f.binary = {"Load address (0000) : ", 5};
  f.empty_start_writes_0000 = true;
  f.fill = emptyf();
  f.keep_fills_zero = true;
  f.history_start_full = false;
  f.result = kPlainResult;
  f.result_format = "%X";
  f.result_low16 = true;
  return f;
}

LoadScreenForm disk_buffer_load_form() {
  LoadScreenForm f;
  f.drop_zero_keys = true;
  f.binary = {"Load address [00000]: ", 5};
  f.intel = {"File start seg.[0000] : ", 4};
  f.motorola = {"File start addr.[00000000] : ", 8};
  f.fill = emptyf();
  f.fill_to_load_end = true;
  f.history_start_full = false;
  f.binary_room_warning = true;
  f.result = kPlainResult;
  f.result_format = "%lX";
  return f;
}

void dotted_hex_warning(LoadScreenForm& f) {
  f.warning = "Warning !";
  f.warning_text = "Some HEX code are out of range.";
  f.warning_bells = 2;
}

LoadScreenForm mcs51_load_form() {
  LoadScreenForm f;
  f.type_question = "<B>in ,<I>ntel HEX ? ";
  f.types = "BI";
  f.type_bell = false;
  f.fill_types = "I";
  f.fill.lines = {{16, 41, "Unused bytes will be <1>00 <2>FF:  "}};
  f.fill.keys = std::string("12") + '\0';
  f.fill.other_keys = FillChoice::Zero;
  f.intel = {};
  f.binary = {"Load address (0000):  ", 4, "%04X"};
  f.out_of_range = LoadScreenForm::OutOfRange::NextFile;
  f.result = kPlainResult;
  f.result_format = "%X";
  f.result_low16 = true;
  dotted_hex_warning(f);
  return f;
}

LoadScreenForm binary_and_motorola_load_form() {
  LoadScreenForm f;
  f.type_question = "<B>in ,<M>otorla S HEX <B/M>?  ";
  f.types = "BM";
  f.binary = {"Load address (0000) : ", 4, "%04X"};
  f.motorola = {};
  f.fill_types.clear();
  f.out_of_range = LoadScreenForm::OutOfRange::WaitNextFile;
  f.out_of_range_row = 17;
  f.result = kPlainResult;
  f.result_format = "%X";
  f.result_low16 = true;
  f.warning = "Warning ! ";
  f.warning_text = "Some HEX code are out of range.";
  return f;
}

// "<1>..,<2>..,<3>Don't care :" with the choice shown as text.
FillQuestion shown_fill(std::string second_line, std::string keys, FillChoice on_return) {
  FillQuestion q;
  q.lines = {{16, 41, "Unused bytes will be"}, {17, 41, std::move(second_line)}};
  q.keys = std::move(keys);
  q.on_return = on_return;
  q.echo = {": 00", ": FF", ": Don't care"};
  q.clear_after = false;
  return q;
}

LoadScreenForm two_type_load_form(std::string question, std::string types, StartQuestion binary, FillQuestion fill) {
  LoadScreenForm f;
  f.type_question = std::move(question);
  f.type_row = 13;
  if (types.find('I') != std::string::npos) f.intel = {};
  if (types.find('M') != std::string::npos) f.motorola = {};
  f.types = std::move(types);
  f.binary = std::move(binary);
  f.fill = std::move(fill);
  return f;
}

LoadScreenForm fuse_map_load_form() {
  LoadScreenForm f;
  f.fuse_map = true;
  f.writes_history = false;
  return f;
}

LoadScreenForm one_format_load_form() {
  LoadScreenForm f = fuse_map_load_form();
  f.writes_history = true;
  f.loading_row = 14;
  f.fuse_ok_row = 15;
  f.result = kPlainResult;
  return f;
}

LoadScreenForm pof_load_form() {
  LoadScreenForm f = fuse_map_load_form();
  f.fuse_ok_row = 17;
  f.fuse_end_format = "%05lX";
  f.fuse_error_attribute = 0x07;
  return f;
}

}  // namespace console

