// The reference layouts of the target-zone panel, each a form whose variants are data.

#include "shell/target_zone_layouts.hpp"

#include <utility>

namespace shell {

using F = ZoneField;
using W = PanelWhen;
using L = PanelBuilder;

PanelStep PanelBuilder::at(PanelOp op, int r, int c) {
  PanelStep s;
  s.op = op;
  s.row = r;
  s.column = c;
  return s;
}

PanelBuilder& PanelBuilder::step(PanelStep s) {
  l_.steps.push_back(std::move(s));
  return *this;
}

PanelBuilder& PanelBuilder::rect(PanelOp op, int t, int l, int b, int r, W when, std::uint8_t attribute) {
  PanelStep s = at(op, t, l);
  s.bottom = b;
  s.right = r;
  s.when = when;
  s.colour = attribute;
  return step(std::move(s));
}

PanelBuilder& PanelBuilder::titled(int t, int l, int b, int r, std::string title) {
  PanelStep s = at(PanelOp::TitledBox, t, l);
  s.bottom = b;
  s.right = r;
  s.text = std::move(title);
  return step(std::move(s));
}

PanelBuilder& PanelBuilder::field(int r, int c, std::string format, F f, W when, std::vector<int> types, PanelOp op) {
  PanelStep s = at(op, r, c);
  s.text = std::move(format);
  s.field = f;
  s.when = when;
  s.types = std::move(types);
  return step(std::move(s));
}

PanelBuilder& PanelBuilder::attr(int r, int c, std::string text, std::uint8_t mono, std::uint8_t colour, W when,
                                 std::vector<int> types) {
  field(r, c, std::move(text), F::None, when, std::move(types));
  l_.steps.back().mono = mono;
  l_.steps.back().colour = colour;
  return *this;
}

PanelBuilder& PanelBuilder::word_attr(int r, int c, std::string text, std::uint16_t a, W when) {
  field(r, c, std::move(text), F::None, when);
  l_.steps.back().word_attribute = a;
  return *this;
}

PanelBuilder& PanelBuilder::hook(std::vector<int> types) {
  PanelStep s = at(PanelOp::Hook, 0, 0);
  s.types = std::move(types);
  return step(std::move(s));
}

PanelBuilder& PanelBuilder::blink_compute(int r, int c, const std::string& word) {
  return attr(r, c, word, kBlinkMono, kBlinkColour, W::Computing).compute().attr(r, c, word, 0x07, kPanel, W::Computing);
}

PanelBuilder& PanelBuilder::wait_compute(int r, int c, const std::string& word, int width) {
  return text(r, c, word, W::Computing).compute().clear(r, c, r, c + width - 1, W::Computing);
}

PanelBuilder& PanelBuilder::counter(int top, std::string value, int value_column) {
  frame(top, 69, top + 3, 79).text(top + 1, 71, "COUNTER");
  const bool fixed = value.find('%') == std::string::npos;
  return counter_value(top + 2, value_column, std::move(value), fixed ? F::None : F::Counter);
}

PanelBuilder& PanelBuilder::row2_warning() {
  return attr(2, 40, "buffer not enough                       ", kWarnMono, kWarnColour, W::BufferShort)
      .text(2, 40, std::string(40, ' '), W::BufferFits);
}

PanelLayout panel_a(bool two_areas) {
  L l;
  l.window(2, 7)
      .text(2, 54, "TARGET ZONE")
      .field(3, 41, "Buffer start addr.: %04lX", two_areas ? F::AreaStart : F::Start)
      .field(4, 41, "       end   addr.: %04lX", two_areas ? F::AreaEnd : F::End);
  if (two_areas) l.field(6, 41, "Device start addr.: %04lX", F::AreaDevStart);
  l.text(5, 41, "       Check Sum  : ").counter(4, "0000").blink_compute(5, 61, "WAIT").sum(5, 61);
  if (!two_areas) l.field(6, 41, "Device start addr.: %04lX", F::DevStart);
  return l.done();
}

PanelLayout panel_b(PanelWidth wide, std::string address, std::string counter, int counter_column) {
  L l(ComputeWhen::ChangeFlag);
  l.clear(3, 40, 9, 79).colour(0, 40, 9, 79).frame(3, 40, 9, 79).text(3, 52, "TARGET ZONE");
  if (wide == PanelWidth::Word) l.text(3, 63, " (WORD WIDE)");
  if (wide == PanelWidth::ByType) l.text(3, 63, " (WORD WIDE)", W::WordMode).text(3, 63, " (BYTE WIDE)", W::ByteMode);
  l.attr(4, 64, "Buff not enough", L::kWarnMono, L::kWarnColour, W::BufferShort)
      .field(4, 41, "Buff start addr.:" + address, F::Start)
      .field(5, 41, "     end   addr.:" + address, F::End)
      .text(6, 41, wide == PanelWidth::Byte ? "BYTE Check Sum  :" : "     Check Sum  :")
      .text(6, 58, " WAIT...")
      .compute()
      .clear(6, 58, 6, 67)
      .sum(6, 58, " %04hX")
      .field(7, 41, "Dev  start addr.:" + address, F::DevStart)
      .field(8, 41, "Dev  end   addr.:" + address, F::DevEnd)
      .counter(6, counter, counter_column)
      .counter_format(counter);
  return l.done();
}

PanelLayout panel_p(const PanelFormP& p) {
  L l(p.compute);
  l.window(3, 9)
      .text(4, 41, "             TARGET ZONE")
      .field(5, 41, "Buffer start addr.: " + p.address, F::Start)
      .field(6, 41, "       end   addr.: " + p.address, F::End)
      .text(7, 41, "       Check Sum  : ")
      .field(8, 41, "Device start addr.: " + p.address, F::DevStart)
      .counter(6, p.counter)
      .blink_compute(7, p.value_column, "WAIT");
  if (p.jp3_notes)
    l.attr(2, 43, "JP3 2&3 must be connected", L::kWarnMono, L::kWarnColour, W::Computing, {22, 26})
        .attr(2, 43, "JP3 1&2 must be connected", L::kWarnMono, L::kWarnColour, W::Computing, {8});
  if (p.row2_warning) l.row2_warning().short_test(ShortTest::LastAddress);
  return l.sum(7, p.value_column).done();
}

PanelLayout panel_p2() {
  return L(ComputeWhen::ChangeFlag)
      .window(3, 8)
      .text(3, 54, "TARGET ZONE")
      .field(4, 41, "Buffer start addr.: %06lX", F::Start)
      .field(5, 41, "       end   addr.: %06lX", F::End)
      .text(6, 41, "       Check Sum  : ")
      .field(7, 41, "Device start addr.: %06lX", F::DevStart)
      .counter(5, "000000")
      .counter_format("%06lX")
      .blink_compute(6, 63, "WAIT")
      .sum(6, 63)
      .row2_warning()
      .short_test(ShortTest::LastEvenAddress)
      .done();
}

PanelLayout panel_p3(const PanelFormP3& p) {
  const int r = p.first_row;
  L l;
  l.window(3, 9)
      .text(p.title_row, p.title_column, p.title)
      .field(r, 41, "Buffer start addr.:" + p.gap + "%04lX", F::Start)
      .field(r + 1, 41, "       end   addr.:" + p.gap + "%04lX", F::End)
      .text(r + 2, 41, "       Check Sum  : ")
      .field(r + 3, 41, "Device start addr.:" + p.gap + "%04lX", F::DevStart);
  if (p.device_end) l.field(r + 4, 41, "Device end addr.  : %04lX", F::DevEnd);
  return l.wait_compute(r + 2, 61, "WAIT...", 7).sum(r + 2, 61, " %04hX").counter(6, p.counter).counter_format(p.counter).done();
}

PanelLayout panel_p4(bool title_on_top_row, F end_field) {
  L l(ComputeWhen::Always);
  l.window(3, 9);
  if (title_on_top_row)
    l.text(3, 52, " TARGET ZONE ");
  else
    l.text(4, 41, "             TARGET ZONE");
  return l.field(5, 41, "Buffer start addr.: %04lX", F::Start)
      .field(6, 41, "       end   addr.: %04lX", end_field)
      .text(7, 41, "NIBBLE Check Sum  : ", W::Nibble)
      .text(7, 41, "BYTE   Check Sum  : ", W::NotNibble)
      .wait_compute(7, 61, "WAIT...", 7)
      .sum(7, 61)
      .field(8, 41, "Device start addr.: %04lX", F::DevStart)
      .counter(6, "%04lX")
      .counter_format("%04lX")
      .done();
}

PanelLayout panel_d(const PanelFormD& d) {
  const int r = d.top + 1;
  const std::string pad(d.lead.size() + 7, ' ');
  L l(d.compute);
  l.window(d.top, d.bottom)
      .text(d.title_row, 53, " TARGET ZONE ")
      .field(r, 41, d.lead + "Buffer start addr.: " + d.address, F::Start)
      .field(r + 1, 41, pad + "end   addr.: " + d.address, F::End)
      .text(r + 2, 41, pad + "Check  Sum : ");
  if (d.device_start.empty())
    l.field(r + 3, 41, d.lead + "Device start addr.: " + d.address, F::DevStart);
  else
    l.text(r + 3, 41, d.device_start);
  const int value_column = 41 + int(pad.size()) + 13;
  l.wait_compute(r + 2, value_column, d.wait, int(d.wait.size())).sum(r + 2, value_column);
  if (!d.counter.empty()) l.counter(d.bottom - 3, d.counter).counter_format(d.counter);
  if (d.hook) l.hook({0, 1});
  return l.done();
}

PanelLayout panel_e(const PanelFormE& e) {
  const int t = e.top;
  L l;
  if (e.plain_window)
    l.window(t, t + 5).text(2, 50, " TARGET ZONE ");
  else
    l.clear(t, 40, t + 5, 79).colour(t, 40, t + 5, 79).titled(t, 40, t + 5, 79, " TARGET ZONE ");
  return l.field(t + 1, 41, "Buffer start addr.: %04lX", e.start)
      .field(t + 2, 41, "       end   addr.: %04lX", e.end)
      .text(t + 3, 41, "       Check Sum  : ")
      .word_attr(t + 3, 61, "WAIT...", 0x19F, W::Computing)
      .compute()
      .sum(t + 3, 61, "%04hX   ")
      .field(t + 4, 41, "Device start addr.: %04lX", F::DevStart)
      .counter(t + 2, "%04lX")
      .counter_format("%04lX")
      .done();
}

PanelLayout panel_f(const PanelFormF& f) {
  const int t = f.top;
  L l;
  l.window(t, f.bottom)
      .text(t, 53, " TARGET ZONE ")
      .field(t + 1, 41, "Buffer start addr.: " + f.address, F::Start)
      .field(t + 2, 41, f.end_label + f.address, F::End)
      .text(t + 3, 41, "       Check  Sum : ")
      .field(t + 4, 41, "Device start addr.: " + f.address, F::DevStart);
  if (f.device_end) l.field(t + 5, 41, "Device end   addr.: " + f.address, F::DevEnd);
  l.wait_compute(t + 3, 61, "WAIT...", 7).sum(t + 3, 61).counter(f.bottom - 3, "%04lX").counter_format("%04lX");
  if (f.hook) l.hook();
  return l.done();
}

PanelLayout panel_g(const std::string& sum_label, bool widens) {
  struct Form {
    W when;
    std::string address, label;
    int value_column;
    std::string counter;
  };
  std::vector<Form> forms{{widens ? W::NarrowZone : W::Always, "%04X", sum_label + "WAIT", 61, "%04lX"}};
  if (widens) forms.push_back({W::WideZone, "%05lX", "       Check  Sum :  WAIT", 62, "%05lX"});
  L l;
  l.window(3, 9).attr(4, 41, "             TARGET ZONE", 0x07, L::kPanel).frame(6, 69, 9, 79).text(7, 71, "COUNTER");
  for (const Form& f : forms)
    l.field(5, 41, "Buffer start addr.: " + f.address, F::Start, f.when)
        .field(6, 41, "       end   addr.: " + f.address, F::End, f.when)
        .text(7, 41, f.label, f.when)
        .field(8, 41, "Device start addr.: " + f.address, F::DevStart, f.when)
        .counter_value(8, 72, f.counter, F::Counter, f.when);
  l.compute();
  for (const Form& f : forms) l.field(7, f.value_column, "%04hX", F::Checksum, f.when);
  return l.counter_format("%04lX").done();
}

PanelLayout panel_h() {
  return L()
      .window(3, 8)
      .text(3, 42, " TARGET ZONE : ")
      .compute()
      .text(4, 41, "Buffer start addr.: 0000")
      .field(5, 41, "       end   addr.: %04X", F::PofEnd)
      .field(6, 41, " CRC   Check Sum  : %04hX  (POF)", F::Checksum)
      .field(7, 41, " DATA  Check Sum  : %04hX  (DEVICE)", F::PofData)
      .done();
}

PanelLayout panel_fuse_map_sum() {
  return L()
      .window(3, 6)
      .text(4, 41, "          TARGET ZONE")
      .text(5, 41, "  Check Sum : ")
      .wait_compute(5, 55, "WAIT..", 6)
      .sum(5, 55)
      .done();
}

PanelLayout panel_i() {
  return L(ComputeWhen::AskedAndChanged)
      .window(3, 9, 39)
      .text(3, 45, " TARGET ZONE ")
      .attr(3, 59, " < MAIN MEMORY > ", 0x0F, 0x1E)
      .attr(2, 65, "Buff not enough", L::kWarnMono, L::kWarnColour, W::BufferShort)
      .text(2, 65, std::string(15, ' '), W::BufferFits)
      .text(4, 66, "( Read Only )", W::ReadOnlyCard)
      .field(4, 40, "Buff start addr. : %07lX", F::Start)
      .field(5, 40, "     end   addr. : %07lX", F::End)
      .text(6, 40, "BYTE Check Sum   : ")
      .field(7, 40, "Dev  start addr. : %07lX", F::DevStart)
      .field(8, 40, "Dev  end   addr. : %07lX", F::DevEnd)
      .attr(6, 59, " WAIT...", L::kBlinkMono, 0x9B, W::Computing)
      .compute()
      .clear(6, 59, 6, 67, W::Computing)
      .sum(6, 61, " %04hX")
      .counter(6, "%07lX", 71)
      .counter_format("%07lX")
      .short_test(ShortTest::LastAddress)
      .done();
}

PanelLayout panel_j() {
  return L()
      .window(1, 6)
      .text(1, 50, "TARGET ZONE")
      .field(2, 41, "Buffer start addr.: %05lX", F::Start)
      .field(3, 41, "       end   addr.: %05lX", F::End)
      .text(4, 41, "       Check  Sum : ")
      .field(5, 41, "Device start addr.: %05lX", F::DevStart)
      .wait_compute(4, 61, "WAIT...", 7)
      .sum(4, 62)
      .counter(3, "%05lX")
      .done();
}

PanelLayout panel_k() {
  return L()
      .window(3, 9)
      .text(4, 41, "    TARGET ZONE         ")
      .attr(4, 64, "Buff not enough", L::kWarnMono, L::kWarnColour, W::BufferShort)
      .field(5, 41, "Buffer start addr.: %05lX", F::Start)
      .field(6, 41, "       end   addr.: %05lX", F::End)
      .text(7, 41, "       Check  Sum : WAIT...")
      .field(8, 41, "Device start addr.: %05lX", F::DevStart)
      .counter(6, "%05lX")
      .compute()
      .clear(7, 61, 7, 67)
      .sum(7, 62)
      .done();
}

PanelLayout panel_l(bool blinks) {
  L l(blinks ? ComputeWhen::Asked : ComputeWhen::Always);
  l.window(3, 6).text(4, 41, "          TARGET ZONE").text(5, 41, "  Check Sum : ");
  if (blinks)
    l.blink_compute(5, 55, "WAIT");
  else
    l.compute();
  return l.sum(5, 55).done();
}

PanelLayout panel_l1() {
  return L()
      .window(3, 6)
      .text(4, 50, " Target Zone ")
      .text(5, 41, "  Check Sum : ")
      .wait_compute(5, 55, "Waiting...", 10)
      .sum(5, 55)
      .done();
}

PanelLayout panel_l2() {
  return L(ComputeWhen::Always).window(3, 6).text(4, 51, "TARGET ZONE").compute().sum(5, 41, "  Check Sum : %04hX").done();
}

PanelFormD panel_form_d2(std::string address, std::string device_start, std::string wait) {
  PanelFormD d;
  d.top = d.title_row = 2;
  d.bottom = 7;
  d.address = std::move(address);
  d.device_start = std::move(device_start);
  d.wait = std::move(wait);
  return d;
}

PanelFormF panel_form_f38() {
  PanelFormF f;
  f.top = 3;
  f.bottom = 8;
  f.address = "%04lX";
  f.device_end = false;
  return f;
}

PanelLayout panel_pic_module(bool whole_sum) {
  L l;
  l.window(1, 6)
      .text(1, 53, " TARGET ZONE ")
      .field(2, 41, "Buffer start addr.: %04lX", F::Start)
      .field(3, 41, "       end   addr.: %04lX", F::End)
      .text(4, 41, "       Check Sum  : ")
      .counter(3, "0000", 73)
      .wait_compute(4, 61, "WAIT...", whole_sum ? 8 : 7);
  if (whole_sum)
    l.field(4, 61, "%04lX", F::Sum);
  else
    l.sum(4, 61);
  l.field(5, 41, "Device start addr.: %04lX", F::DevStart);
  return l.done();
}

}  // namespace shell
