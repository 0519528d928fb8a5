// The PEEL fuse-map editors on the work image: the architecture fuses, the zero bit and
// the signature word, each a window with the fuses on one row and a line of input whose
// '0' and '1' characters set the fuse of their place.

#include <array>
#include <string>
#include <vector>

#include "operations/screen.hpp"
#include "peel_family/screens.hpp"

namespace peel_family {

namespace {

struct FuseLine {
  const char* title;
  std::vector<std::string> text;   // from row 4
  std::string count;               // the count line
  std::vector<std::string> ruler;  // above the fuses
  std::uint32_t first = 0;
  int fuses = 0;
};

constexpr int kTop = 3, kLeft = 0, kBottom = 23, kRight = 79, kColumn = 2;

std::string line_after_colon(console::Console& c, int row, int limit) {
  c.clscrn(row, 1, row, 78);
  operations::put_text(c, row, 1, ":", operations::kWindowAttr);
  c.locate(row, 2);
  std::array<char, 80> text{};
  c.getline(text, limit);
  if (text[0] == 0x1B) return {};
  return std::string(text.data());
}

void edit_line(Run& run, const FuseLine& e) {
  console::Console& c = run.program.console();
  console::Buffer& work = run.program.buffers().second;
  c.clscrn(kTop, kLeft, kBottom, kRight);
  c.window(kTop, kLeft, kBottom, kRight);
  c.put_color(kTop, kLeft, kBottom, kRight, operations::kWindowAttr.colour);
  operations::put_text(c, kTop, 5, e.title, operations::kTitleAttr);
  int row = kTop + 1;
  for (const std::string& t : e.text) operations::put_text(c, row++, 1, t, operations::kWindowAttr);
  operations::put_text(c, ++row, 1, e.count, operations::kWindowAttr);
  for (const std::string& r : e.ruler) operations::put_text(c, ++row, kColumn, r, operations::kWindowAttr);
  const int fuses_row = row + 1, input_row = row + 2;
  for (;;) {
    std::string current;
    for (int i = 0; i < e.fuses; ++i) current += char(work.ReadBuffer(e.first + std::uint32_t(i)));
    operations::put_text(c, fuses_row, kColumn, current, operations::kWindowAttr);
    const std::string line = line_after_colon(c, input_row, e.fuses + 1);
    if (line.empty()) break;
    for (std::size_t i = 0; i < line.size() && i < std::size_t(e.fuses); ++i)
      if (line[i] == '0' || line[i] == '1') work.WriteToBuffer(std::uint8_t(line[i]), e.first + std::uint32_t(i));
  }
  c.clscrn(kTop, kLeft, kBottom, kRight);
  c.put_color(kTop, kLeft, kBottom, kRight, operations::kWindowAttr.colour);
}

// Letters over the fuses and the macrocell number (1-based, tens over units) under each.
std::vector<std::string> arch_ruler(int macrocells, int k, bool tens_line) {
  std::string letters, tens, units;
  for (int m = 1; m <= macrocells; ++m)
    for (int i = 0; i < k; ++i) {
      letters += char('A' + i);
      tens += m >= 10 ? char('0' + m / 10) : ' ';
      units += char('0' + m % 10);
    }
  std::vector<std::string> ruler{"", letters};
  if (tens_line) ruler.push_back(tens);
  ruler.push_back(units);
  return ruler;
}

}  // namespace

void edit_arch(Run& run) {
  const std::optional<peel::Layout> l = run.layout();
  if (!l) return;
  FuseLine e;
  e.title = "  EDIT ARCHITECTURE FUSE  ";
  if (run.kind() == peel::Program::Cv8) {
    e.text = {"The current architecture fuse listed", "is on the  sequence of polarity ,",
              "register  A,B,C,D (PEEL) .  and", "from top to bottom output MACRO CELL"};
    e.ruler = arch_ruler(l->macrocells(), 4, false);
  } else {
    e.text = {"The current architecture fuse listed", "is on the sequence of polarity,register",
              "OE select(20CG10) or A,B,C,D(PEEL). and", "from top to bottom output MACRO CELL"};
    e.ruler = arch_ruler(l->macrocells(), l->arch_per_cell(), true);
  }
  e.count = "Current " + std::to_string(l->arch) + " architecture fuses here";
  e.first = std::uint32_t(l->arch_base());
  e.fuses = l->arch;
  edit_line(run, e);
}

void edit_zerobit(Run& run) {
  const std::optional<peel::Layout> l = run.layout();
  if (!l || l->zero == 0) return;
  edit_line(run, {"  EDIT ZERO BIT FUSE  ",
                  {"The current Zero bit fuse is ", "just one bit ."},
                  "Zero Bit current fuses here",
                  {"B", "I", "T"},
                  std::uint32_t(l->zero_base()),
                  1});
}

void edit_signature(Run& run) {
  const std::optional<peel::Layout> l = run.layout();
  if (!l || l->sig == 0) return;
  edit_line(run, {"  EDIT SIGNATURE WORD FUSE  ",
                  {"The current Signature Word fuses ", "is on the sequence of 24bits ,", "from top to bottom."},
                  "Signature Word current fuses here",
                  {"BBBBBBBBBBBBBBBBBBBBBBBB", "IIIIIIIIIIIIIIIIIIIIIIII", "TTTTTTTTTTTTTTTTTTTTTTTT",
                   "765432107654321076543210"},
                  std::uint32_t(l->sig_base()),
                  24});
}

}  // namespace peel_family
