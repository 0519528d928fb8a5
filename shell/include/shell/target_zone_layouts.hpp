#pragma once
// The reference layouts of the target-zone panel, the variants of each as data, and the
// builder they are written with (a family with a panel of its own writes it with the same).

#include <cstdint>
#include <string>
#include <vector>

#include "shell/target_zone_panel.hpp"

namespace shell {

class PanelBuilder {
 public:
  static constexpr std::uint8_t kPanel = 0x1F;
  static constexpr std::uint8_t kBlinkColour = 0xAF, kBlinkMono = 0xF0;
  static constexpr std::uint8_t kWarnColour = 0x4F, kWarnMono = 0x70;

  explicit PanelBuilder(ComputeWhen compute = ComputeWhen::Asked) { l_.compute = compute; }

  PanelBuilder& step(PanelStep s);
  PanelBuilder& rect(PanelOp op, int t, int l, int b, int r, PanelWhen when = PanelWhen::Always,
                     std::uint8_t attribute = 0);
  PanelBuilder& clear(int t, int l, int b, int r, PanelWhen when = PanelWhen::Always) {
    return rect(PanelOp::Clear, t, l, b, r, when);
  }
  PanelBuilder& colour(int t, int l, int b, int r, std::uint8_t a = kPanel) {
    return rect(PanelOp::Colour, t, l, b, r, PanelWhen::Always, a);
  }
  PanelBuilder& frame(int t, int l, int b, int r) { return rect(PanelOp::Window, t, l, b, r); }
  PanelBuilder& titled(int t, int l, int b, int r, std::string title);
  // Cleared, framed and coloured: the usual panel window, columns 40-79.
  PanelBuilder& window(int t, int b, int l = 40) { return clear(t, l, b, 79).frame(t, l, b, 79).colour(t, l, b, 79); }
  PanelBuilder& text(int r, int c, std::string s, PanelWhen when = PanelWhen::Always, std::vector<int> types = {}) {
    return field(r, c, std::move(s), ZoneField::None, when, std::move(types));
  }
  PanelBuilder& field(int r, int c, std::string format, ZoneField f, PanelWhen when = PanelWhen::Always,
                      std::vector<int> types = {}, PanelOp op = PanelOp::Text);
  PanelBuilder& attr(int r, int c, std::string text, std::uint8_t mono, std::uint8_t colour,
                     PanelWhen when = PanelWhen::Always, std::vector<int> types = {});
  PanelBuilder& word_attr(int r, int c, std::string text, std::uint16_t a, PanelWhen when);
  PanelBuilder& compute() { return step(at(PanelOp::Compute, 0, 0)); }
  PanelBuilder& hook(std::vector<int> types = {});
  // The blinking word while the sum is computed, then the word in the panel attribute.
  PanelBuilder& blink_compute(int r, int c, const std::string& word);
  // A wait text while computing, cleared over `width` cells once the sum is there.
  PanelBuilder& wait_compute(int r, int c, const std::string& word, int width);
  PanelBuilder& sum(int r, int c, std::string format = "%04hX") {
    return field(r, c, std::move(format), ZoneField::Checksum);
  }
  // COUNTER box over columns 69-79 from row top; its value is a format of the counter
  // or a fixed text.
  PanelBuilder& counter(int top, std::string value, int value_column = 72);
  PanelBuilder& counter_value(int r, int c, std::string value, ZoneField f, PanelWhen when = PanelWhen::Always) {
    return field(r, c, std::move(value), f, when, {}, PanelOp::CounterValue);
  }
  PanelBuilder& short_test(ShortTest t) {
    l_.short_test = t;
    return *this;
  }
  PanelBuilder& counter_format(std::string f) {
    l_.counter_format = std::move(f);
    return *this;
  }
  // "buffer not enough" over the whole width of row 2, or 40 blanks.
  PanelBuilder& row2_warning();

  PanelLayout done() { return std::move(l_); }

 private:
  static PanelStep at(PanelOp op, int r, int c);

  PanelLayout l_;
};

// A: the area(s) RomType names (two_areas); A1: one area, the device start drawn last.
PanelLayout panel_a(bool two_areas);

// B: byte wide; B1: word wide; B2: word or byte wide by the type.
enum class PanelWidth : std::uint8_t { Byte, Word, ByType };
PanelLayout panel_b(PanelWidth wide = PanelWidth::Byte, std::string address = "%05lX", std::string counter = "%05lX",
                    int counter_column = 72);

// P and P1.
struct PanelFormP {
  std::string address = "%04lX";
  int value_column = 61;
  std::string counter = "0000";
  bool jp3_notes = false;  // the jumper notes of types 8, 22 and 26 while computing
  bool row2_warning = false;
  ComputeWhen compute = ComputeWhen::Asked;
};
PanelLayout panel_p(const PanelFormP& p = {});
PanelLayout panel_p2();

struct PanelFormP3 {
  int title_row = 3, title_column = 52;
  std::string title = "TARGET ZONE";
  int first_row = 4;          // the start line; the other lines follow
  std::string gap = " ";      // between a label's colon and its value
  std::string counter = "%04lX";
  bool device_end = false;
};
PanelLayout panel_p3(const PanelFormP3& p = {});

// P4, computing at every draw; the title " TARGET ZONE " on the window's top row, or
// indented on the row below.
PanelLayout panel_p4(bool title_on_top_row, ZoneField end_field);

// D, D1 and D2.
struct PanelFormD {
  int top = 3, bottom = 8;
  int title_row = 3;
  std::string lead = "  ";          // before "Buffer start addr." and "Device start addr."
  std::string address = "%04lX";
  std::string device_start;         // not empty: a fixed device-start line
  std::string wait = "WAIT...";
  std::string counter;              // empty: no COUNTER box
  ComputeWhen compute = ComputeWhen::Asked;
  bool hook = false;                // the module's box for types 0 and 1
};
PanelLayout panel_d(const PanelFormD& d = {});
// D2: window rows 2-7, a fixed device start.
PanelFormD panel_form_d2(std::string address, std::string device_start, std::string wait);
inline constexpr const char* kFixedDeviceStart = "  Device start addr.: 0000";

// E.
struct PanelFormE {
  int top = 1;
  bool plain_window = false;  // a plain window, the title at (2,50)
  ZoneField start = ZoneField::Start, end = ZoneField::End;
};
PanelLayout panel_e(const PanelFormE& e = {});

// F.
struct PanelFormF {
  int top = 1, bottom = 7;
  std::string end_label = "       end   addr.: ";
  std::string address = "%04hX";
  bool device_end = true;
  bool hook = false;  // the module's addition after the panel
};
PanelLayout panel_f(const PanelFormF& f = {});
// F on rows 3-8 with four-digit addresses and no end line.
PanelFormF panel_form_f38();

// G; `widens`: five-digit addresses for zones past FFFFh.
PanelLayout panel_g(const std::string& sum_label, bool widens);
PanelLayout panel_h();
PanelLayout panel_i();
PanelLayout panel_j();
PanelLayout panel_k();
// L; `blinks`: "WAIT" blinks and the sum is computed when asked.
PanelLayout panel_l(bool blinks);
PanelLayout panel_l1();
PanelLayout panel_l2();

// The sum of a packed fuse map alone, rows 3-6, "WAIT.." while computing.
PanelLayout panel_fuse_map_sum();
// The PIC module programs' panel: the sum's low 16 bits, or the whole 32-bit sum.
PanelLayout panel_pic_module(bool whole_sum);

}  // namespace shell
