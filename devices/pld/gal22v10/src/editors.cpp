// The two editors of the 20 architecture fuses: XORn and SYNn (LATTICE, NS) or S0x and
// S1x (AMD), listed from the top output macrocell to the bottom one.
#include "pld_gang/line_editor.hpp"
#include "gal22v10/module.hpp"

namespace gal22v10 {

namespace {

using pld_gang::EditorText;
using pld_gang::kTitle;
using pld_gang::LineEditor;

std::vector<int> arch_fuses(const Geometry& g) {
  std::vector<int> fuses;
  for (int i = 0; i < g.arch_count; ++i) fuses.push_back(g.arch_base() + i);
  return fuses;
}

constexpr int kFusesRow = 15, kFusesColumn = 42, kInputRow = 16, kInputColumn = 41, kInputLimit = 21;
const EditorText kSymbol{21, 41, "Symbol : 0=intact, 1=blow", kTitle};
const EditorText kUpdate{22, 41, "Press <CR> key to update."};

}  // namespace

void Module::edit_xorsyn() {
  LineEditor e{3, 40, 23, 79,
               {3, 45, " edit architecture fuses :", kTitle},
               {{4, 41, "The current architecture fuses stand "},
                {5, 41, "list on the sequence are XORn,SYNn,"},
                {6, 41, "and these are listed from"},
                {7, 41, "top to bottom of output MACRO CELL."}},
               {{9, 41, "Current 20 architecture fuses here"},
                {10, 42, "XSXSXSXSXSXSXSXSXSXS"},
                {11, 42, "OYOYOYOYOYOYOYOYOYOY"},
                {12, 42, "RNRNRNRNRNRNRNRNRNRN"},
                {13, 42, "                  11"},
                {14, 42, "11223344556677889900"},
                kSymbol,
                kUpdate},
               kFusesRow, kFusesColumn,
               kInputRow, kInputColumn, kInputLimit};
  e.cleared_every = {9, 41, 22, 78};
  pld_gang::run_line_editor(c_.console, c_.work, e, arch_fuses(geometry()));
}

void Module::edit_s0s1() {
  const LineEditor e{3, 40, 23, 79,
                     {3, 48, " edit S0x,S1x fuses : ", kTitle},
                     {{4, 41, "The current architecture fuses stand "},
                      {5, 41, "list on the sequence are S0x,S1x,"},
                      {6, 41, "and these are listed from "},
                      {7, 41, "top to bottom of output MACRO CELL."},
                      {9, 41, "Total 20 fuses are here."},
                      {11, 42, "SSSSSSSSSSSSSSSSSSSS"},
                      {12, 42, "01010101010101010101"},
                      {13, 42, "00112233445566778899"},
                      kSymbol,
                      kUpdate},
                     {},
                     kFusesRow, kFusesColumn,
                     kInputRow, kInputColumn, kInputLimit};
  pld_gang::run_line_editor(c_.console, c_.work, e, arch_fuses(geometry()));
}

}  // namespace gal22v10
