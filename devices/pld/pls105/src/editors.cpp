#include "pls105/editors.hpp"

#include "pls105/links.hpp"

namespace pls105 {

namespace {

using console::fuse::Editor;
using fuselink::OptionEditor;

constexpr const char* kSequence = "  The input line sequence is from top to bottom on fuse map diagram";

// The OR array's column numbers by its first column.
fuselink::RowGrid or_grid(const FplsType& t) {
  fuselink::RowGrid g{{"  Row for Input line, Column for OR term", kSequence}, t.and_width, t.or_width,
                      t.part == Part::Plc415 ? 64 : t.terms};
  switch (t.part) {
    case Part::Plus405:
      g.tens = "5555555555666666666677777777778888888", g.units = "0123456789012345678901234567890123456";
      break;
    case Part::Plc415:
      g.tens = "55555555666666666677777777778888888", g.units = "23456789012345678901234567890123456";
      break;
    default:
      g.tens = "44444555555555566666666667777777", g.units = "56789012345678901234567890123456";
      break;
  }
  return g;
}

const OptionEditor kClk2{"  EDIT CLK2 TERM FUSES  ", "There is no clk2 fuse here", "Total current %d fuses here",
                         {"C", "0"}, 13, {}, {}};
const OptionEditor kInitOe{"  EDIT OE option FUSES ", "There is no OE option fuse here", "Current %d OE option fuses here",
                           {"O", "E", "0"}, 14, {}, {}};
const OptionEditor kPresetReset{"  EDIT PRESET/RESET FUSES  ",
                                "There is no preset/reset fuse here",
                                "Current %d preset/reset fuses here",
                                {"SSSSSSSSSSSSSSSSOOOOOOOOOOOOOOOO", "PRPRPRPRPRPRPRPRPRPRPRPRPRPRPRPR",
                                 "                    111111111111", "00112233445566778899001122334455"},
                                15,
                                {{4, 41, "The current preset/reset fuses listed"}, {5, 41, "is on the sequence from top to"}},
                                {}};
const OptionEditor kFcs{"  EDIT FCS option FUSES ",
                        "There is no FCS option fuse here",
                        "Current %d FCS option fuses here",
                        {"FFFFFFF", "SSSSSSS", "3415627"},
                        14,
                        {},
                        {{19, 41, "FCS1:OESEL , FCS2:CK2SEL , FCS3:P64SEL"},
                         {20, 41, "FCS4:P65SEL, FCS5:P66SEL , FCS6:P67SEL"},
                         {21, 41, "FCS7:POWER DOWN SEL"}}};

}  // namespace

void add_fuse_editors(const fuselink::EditorContext& context, console::fuse::EditorHooks& hooks) {
  const FplsType& t = fpls_type(Part(context.type.variant));
  hooks[Editor::Device1] = [context, &t] {
    fuselink::RowGrid g{{"  Row for Input line, Column for AND term", kSequence}, 0, t.and_width, t.terms};
    g.tens = "000000000011111111112222222222333333333344444444445555555555";
    g.units = "012345678901234567890123456789012345678901234567890123456789";
    fuselink::edit_row_grid(context, g);
  };
  hooks[Editor::Device2] = [context, &t] { fuselink::edit_row_grid(context, or_grid(t)); };
  const std::uint32_t clk2 = t.array_end(), initoe = clk2 + std::uint32_t(t.clk2_count),
                      preset_reset = initoe + std::uint32_t(t.initoe_count),
                      fcs = preset_reset + std::uint32_t(t.pr_count);
  hooks[Editor::Device3] = [context, &t, clk2] { fuselink::edit_option_fuses(context, kClk2, clk2, t.clk2_count); };
  hooks[Editor::Device4] = [context, &t, initoe] {
    fuselink::edit_option_fuses(context, kInitOe, initoe, t.initoe_count);
  };
  hooks[Editor::Device5] = [context, &t, preset_reset] {
    fuselink::edit_option_fuses(context, kPresetReset, preset_reset, t.pr_count);
  };
  hooks[Editor::Device6] = [context, &t, fcs] { fuselink::edit_option_fuses(context, kFcs, fcs, t.fcs_count); };
}

}  // namespace pls105
