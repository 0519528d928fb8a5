#include "max7000e/engine.hpp"

#include <functional>

namespace max7000e {
namespace {

using Words = std::array<std::uint16_t, 80>;
constexpr int kPositions = 80;

std::size_t word_at(int position) { return std::size_t(kPositions - 1 - position); }
int sense_index(int position) { return 15 - position / 5; }  // phase 0
bool sense_bit(const std::array<std::uint16_t, 16>& sense, int position, int d) {
  return sense[std::size_t(sense_index(position))] >> d & 1;
}

// A code entry of W bits, the first most significant.
int read_code(std::span<const std::uint8_t> image, std::uint32_t first, int width) {
  int code = 0;
  for (int i = 0; i < width; ++i) code = code << 1 | int(image_bit(image, first + std::uint32_t(i)));
  return code;
}
void write_code(std::span<std::uint8_t> image, std::uint32_t first, int width, int code) {
  for (int i = 0; i < width; ++i) set_image_bit(image, first + std::uint32_t(i), code >> (width - 1 - i) & 1);
}

int code_column(const DeviceFamily& f, int k, int code) {
  return k < 2 ? f.code_base[std::size_t(k)] + code : f.code_base[std::size_t(k)] - code;
}
std::uint32_t entry_bit(std::uint32_t first, int stride, int d, int k, int s) {
  return first + std::uint32_t(stride * (36 * d + 9 * k + s));
}

void power_up(Chains& c, const Layout& l, const PulseCodes& codes, bool read) {
  c.power_up(kVopByVpg[std::size_t(codes.vpg & 7)], read ? std::optional<int>(l.read_vhh) : std::nullopt);
  if (l.wide) {
    c.on(c.lines().ctl6), c.on(c.lines().ctl7);
    c.chain_clear();
    if (read) c.vhh_pin_on(), c.wait_ms(200);
    return;
  }
  c.chain_clear();
  c.wait_ms(50);
  if (read && l.read_vhh_pin) c.vhh_pin_on(), c.wait_ms(200);
}

// --- the program engine

class Programmer {
 public:
  Programmer(Chains& c, const Layout& l, const PulseCodes& codes, std::span<const std::uint8_t> image)
      : c_(c), l_(l), f_(l.family), codes_(codes), image_(image) {}

  void run() {
    for (const Section& s : l_.sections) std::visit([this](const auto& x) { section(x); }, s);
  }

 private:
  Words ones() const {
    Words w;
    w.fill(c_.ones());
    return w;
  }
  static void clear(Words& w, int position, int d) { w[word_at(position)] &= std::uint16_t(~(1u << d)); }
  bool bit(std::uint32_t b) const { return image_bit(image_, b); }
  void step(std::optional<std::uint8_t> wide_bits = std::nullopt, bool ones_word = true) {
    c_.program_step(codes_, wide_bits.value_or(l_.wide_bits), ones_word);
  }

  void section(const RowBlock& r) {
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
      const bool inverted = r.inverted && *r.inverted == int(i);
      for (std::size_t line = 0; line < f_.line_data.size(); ++line) {
        c_.shift_addr(r.rows[i], int(line));
        Words w = ones();
        for (int p = 0; p < kPositions; p += r.full ? 1 : 5)
          for (int d : f_.line_data[line]) {
            const std::uint32_t b = r.base + std::uint32_t(i) + r.stride * std::uint32_t(r.full ? p : p / 5) +
                                    r.stride_d * std::uint32_t(d);
            if (bit(b) == inverted) clear(w, p, d);
          }
        c_.shift_data(w);
        step();
      }
    }
  }
  void section(const CodeBlock& b) {
    for (int d = 0; d < f_.data_lines; ++d)
      for (int k = 0; k < 4; ++k)
        for (int s = 0; s < 9; ++s) {
          Words w = ones();
          clear(w, 5 * kT9[std::size_t(s)], d);
          c_.shift_data(w);
          const int code = read_code(image_, entry_bit(b.first, b.entry_stride, d, k, s), f_.code_width);
          c_.shift_col(code_column(f_, k, code));
          if (code < f_.code_limit) step();
        }
  }
  void section(const FifthBitBlock& b) {
    for (int k = 0; k < 4; ++k) {
      Words w = ones();
      for (int s = 0; s < 9; ++s)
        for (int d = 0; d < f_.data_lines; ++d)
          if (!bit(entry_bit(b.first, b.entry_stride, d, k, s) + std::uint32_t(f_.code_width)))
            clear(w, 5 * kT9[std::size_t(s)], d);
      c_.shift_data(w);
      c_.shift_col(f_.fifth_columns[std::size_t(k)]);
      step();
    }
  }
  void section(const CodePulse& p) {
    Words w = ones();
    clear(w, p.position, p.data_line);
    c_.shift_data(w);
    const int code = read_code(image_, p.first, f_.code_width);
    c_.shift_col(p.base + p.sign * code);
    if (code < f_.code_limit) step(p.wide_bits);
  }
  void section(const ColumnPulse& p) {
    Words w = ones();
    for (auto [d, b] : p.cells)
      if (!bit(b)) clear(w, p.position, d);
    c_.shift_data(w);
    c_.shift_col(p.column);
    if (p.always || !bit(p.cells.front().second)) step(p.wide_bits, p.ones_word);
  }
  void section(const PackageRows& r) {
    for (std::size_t line = 0; line < f_.line_data.size(); ++line)
      for (std::size_t ri = 0; ri < r.rows.size(); ++ri) {
        c_.shift_addr(r.rows[ri], int(line));
        Words w = ones();
        for (int d : f_.line_data[line])
          for (std::size_t s = 0; s < r.slots[std::size_t(d)].size(); ++s)
            if (!bit(r.bit(int(ri), d, int(s)))) clear(w, 5 * r.slots[std::size_t(d)][s], d);
        c_.shift_data(w);
        step();
      }
  }
  void section(const ColumnMatrix& m) {
    for (const auto& col : m.columns) {
      Words w = ones();
      for (int s = 0; s < 9; ++s)
        for (int d = 0; d < f_.data_lines; ++d)
          if (!bit(m.bit(col, s, d))) clear(w, 5 * kT9[std::size_t(s)], d);
      c_.shift_data(w);
      c_.shift_col(col.column);
      step();
    }
  }
  void section(const FixedPulse& p) {
    if (p.row) c_.shift_addr(p.row->first, p.row->second);
    Words w = ones();
    for (const auto& cell : p.cells)
      if (!cell.inverted_bit || bit(*cell.inverted_bit)) clear(w, cell.position, cell.data_line);
    c_.shift_data(w);
    if (p.column) c_.shift_col(*p.column);
    step(p.wide_bits);
  }
  void section(const VhhDrop&) {}

  Chains& c_;
  const Layout& l_;
  const DeviceFamily& f_;
  const PulseCodes& codes_;
  std::span<const std::uint8_t> image_;
};

// --- the read engine

class Reader {
 public:
  Reader(Chains& c, const Layout& l, std::span<std::uint8_t> image) : c_(c), l_(l), f_(l.family), image_(image) {}

  void run() {
    for (const Section& s : l_.sections) std::visit([this](const auto& x) { section(x); }, s);
  }

 private:
  using Sense = std::array<std::uint16_t, 16>;
  Sense row_pass(int row, int line, int phase = 0) { return c_.read_pass({false, row, line}, phase); }
  Sense column_pass(int column, std::optional<int> only = std::nullopt) {
    return c_.read_pass({true, column, 0}, 0, only);
  }
  void set(std::uint32_t b, bool v) { set_image_bit(image_, b, v); }

  void section(const RowBlock& r) {
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
      const bool inverted = r.inverted && *r.inverted == int(i);
      for (int phase = 0; phase < (r.full ? 5 : 1); ++phase)
        for (std::size_t line = 0; line < f_.line_data.size(); ++line) {
          const Sense sense = row_pass(r.rows[i], int(line), phase);
          for (int n = 0; n < 16; ++n) {
            const int p = 5 * (15 - n) + phase;
            for (int d : f_.line_data[line]) {
              const std::uint32_t b = r.base + std::uint32_t(i) + r.stride * std::uint32_t(r.full ? p : p / 5) +
                                      r.stride_d * std::uint32_t(d);
              set(b, bool(sense[std::size_t(n)] >> d & 1) != inverted);
            }
          }
        }
    }
  }
  // The code search: the entry ends as the largest m whose cell reads programmed, or all
  // ones when none does.
  void search(std::uint32_t first, int position, int d, const std::function<int(int)>& column) {
    for (int m = 0; m < f_.code_limit; ++m) {
      const Sense sense = column_pass(column(m));
      if (!sense_bit(sense, position, d)) write_code(image_, first, f_.code_width, m);
      else if (m == 0) write_code(image_, first, f_.code_width, (1 << f_.code_width) - 1);
    }
  }
  void section(const CodeBlock& b) {
    for (int d = 0; d < f_.data_lines; ++d)
      for (int k = 0; k < 4; ++k)
        for (int m = 0; m < f_.code_limit; ++m) {
          const Sense sense = column_pass(code_column(f_, k, m));
          for (int s = 0; s < 9; ++s) {
            const std::uint32_t first = entry_bit(b.first, b.entry_stride, d, k, s);
            if (!sense_bit(sense, 5 * kT9[std::size_t(s)], d)) write_code(image_, first, f_.code_width, m);
            else if (m == 0) write_code(image_, first, f_.code_width, (1 << f_.code_width) - 1);
          }
        }
  }
  void section(const FifthBitBlock& b) {
    for (int k = 0; k < 4; ++k) {
      const Sense sense = column_pass(f_.fifth_columns[std::size_t(k)]);
      for (int s = 0; s < 9; ++s)
        for (int d = 0; d < f_.data_lines; ++d)
          set(entry_bit(b.first, b.entry_stride, d, k, s) + std::uint32_t(f_.code_width),
              sense_bit(sense, 5 * kT9[std::size_t(s)], d));
    }
  }
  void section(const CodePulse& p) {
    search(p.first, p.position, p.data_line, [&p](int m) { return p.base + p.sign * m; });
  }
  void section(const ColumnPulse& p) {
    const Sense sense = column_pass(p.column, p.single_word ? std::optional<int>(sense_index(p.position)) : std::nullopt);
    for (auto [d, b] : p.cells) set(b, sense_bit(sense, p.position, d));
  }
  void section(const PackageRows& r) {
    auto take = [&](const Sense& sense, int ri, int d) {
      for (std::size_t s = 0; s < r.slots[std::size_t(d)].size(); ++s)
        set(r.bit(ri, d, int(s)), sense_bit(sense, 5 * r.slots[std::size_t(d)][s], d));
    };
    if (r.read_by_data_line) {
      for (int d = 0; d < f_.data_lines; ++d)
        for (std::size_t ri = 0; ri < r.rows.size(); ++ri) take(row_pass(r.rows[ri], f_.line_of(d)), int(ri), d);
      return;
    }
    for (std::size_t ri = 0; ri < r.rows.size(); ++ri)
      for (std::size_t line = 0; line < f_.line_data.size(); ++line) {
        const Sense sense = row_pass(r.rows[ri], int(line));
        for (int d : f_.line_data[line]) take(sense, int(ri), d);
      }
  }
  void section(const ColumnMatrix& m) {
    for (const auto& col : m.columns) {
      const Sense sense = column_pass(col.column);
      for (int s = 0; s < 9; ++s)
        for (int d = 0; d < f_.data_lines; ++d) set(m.bit(col, s, d), sense_bit(sense, 5 * kT9[std::size_t(s)], d));
    }
  }
  void section(const FixedPulse&) {}
  void section(const VhhDrop&) {
    c_.setvhh(48);
    c_.wait_ms(20);
  }

  Chains& c_;
  const Layout& l_;
  const DeviceFamily& f_;
  std::span<std::uint8_t> image_;
};

}  // namespace

void settle_codes(const Layout& layout, std::span<std::uint8_t> image) {
  const DeviceFamily& f = layout.family;
  auto settle = [&](std::uint32_t first) {
    if (read_code(image, first, f.code_width) >= f.code_limit) write_code(image, first, f.code_width, (1 << f.code_width) - 1);
  };
  for (const Section& s : layout.sections) {
    if (const auto* b = std::get_if<CodeBlock>(&s))
      for (int e = 0; e < 36 * f.data_lines; ++e) settle(b->first + std::uint32_t(b->entry_stride * e));
    if (const auto* p = std::get_if<CodePulse>(&s)) settle(p->first);
  }
}

bool program_array(Chains& chains, const Layout& layout, const PulseCodes& codes,
                   std::span<const std::uint8_t> image) {
  if (image.size() * 8 < layout.bits) return false;
  power_up(chains, layout, codes, false);
  Programmer(chains, layout, codes, image).run();
  chains.work_off();
  return true;
}

bool read_array(Chains& chains, const Layout& layout, const PulseCodes& codes, std::span<std::uint8_t> image) {
  if (image.size() * 8 < layout.bits) return false;
  power_up(chains, layout, codes, true);
  Reader(chains, layout, image).run();
  chains.work_off();
  return true;
}

}  // namespace max7000e
