#include <gtest/gtest.h>

#include "programs/registry.hpp"
#include "selection_rig.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/status_zone.hpp"

namespace {

using selection_test::Screen;

shell::FieldText named(std::string name) {
  return [name](std::string_view f) { return f == "name" ? name : f == "version" ? std::string("V1.23") : ""; };
}

shell::AdaptorDisplayOptions display_of(const char* deliverable) {
  const shell::ProgramProfile* profile = programs::profile_for(deliverable);
  if (!profile || !profile->selection.adaptor) throw std::invalid_argument(deliverable);
  return *profile->selection.adaptor;
}

TEST(AdaptorDisplay, ChangeAdaptorNameModes) {
  Screen s("tms370-mcu");
  s.fill(2, 0, 3, 79, 'x', 0x7E);
  shell::AdaptorDisplay d(s.con, display_of("tms370-mcu"));
  d.ChangeAdaptorName(2, named("NONE"), 0);
  d.ChangeAdaptorName(-1, named("NONE"), 0);
  EXPECT_EQ(s.row(2, 0, 79), std::string(80, 'x'));
  EXPECT_EQ(s.row(3, 0, 79), std::string(80, 'x'));

  // A shorter name after a longer one leaves nothing of it, up to the version at (2, 32)
  // and over the prompt's area.
  d.ChangeAdaptorName(1, named("TMA-370CX2X/-SD/-PL"), 0);
  d.ChangeAdaptorName(0, named("TMA-370CX2X/-SD/-PL"), 0);
  d.ChangeAdaptorName(1, named("TMA-370CX1X/-PL"), 0);
  EXPECT_EQ(s.row(2, 0, 32), "Adaptor:TMA-370CX1X/-PL         x");
  d.ChangeAdaptorName(0, named("TMA-370CX1X/-PL"), 0);
  EXPECT_EQ(s.row(3, 0, 39), "Please use adaptor: TMA-370CX1X/-PL    x");
  EXPECT_EQ(s.attr(3, 0), 0x4F);
  EXPECT_EQ(s.attr(3, 38), 0x4F);
  EXPECT_EQ(s.attr(3, 39), 0x7E);
  // A name longer than the blanked field runs on over the row.
  d.ChangeAdaptorName(1, named("TMA-370CX2X/-SD/-PL-AND-LONGER"), 0);
  EXPECT_EQ(s.row(2, 0, 39), "Adaptor:TMA-370CX2X/-SD/-PL-AND-LONGERxx");
}

TEST(AdaptorDisplay, RemindersByNameByTypeAndFixed) {
  struct Case {
    const char* deliverable;
    int key;
    std::string text;
    std::uint8_t attribute;
  } cases[] = {
      {"mapl-pld", 0, "    Please use Adaptor -NAME     ", 0x4F},
      {"lsi3000-cpld", 0, "    Please use Adaptor -NAME     ", 0xCF},
      {"peel22cv10", 0, "    Please use Adaptor -PEEL22CV10     ", 0x4F},
      {"epm7128e-7160e", 7, "   Please use Adaptor -7160E-QA160    ", 0x70},
      {"hc705b5-mcu", 3, "Please use Adaptor -68HC705B5-PL/X16-Q", 0x4F},
      {"hc705b5-mcu", 6, "   Please use Adaptor -68HC705B5-PL   ", 0x4F},
  };
  for (const Case& c : cases) {
    Screen s(c.deliverable);
    shell::AdaptorDisplay d(s.con, display_of(c.deliverable));
    d.prompt(shell::PromptLook::Steady, named("NAME"), c.key);
    EXPECT_EQ(s.row(3, 0, int(c.text.size()) - 1), c.text) << c.deliverable;
    EXPECT_EQ(s.attr(3, 0), c.attribute) << c.deliverable;
  }
}

TEST(AdaptorDisplay, PromptLeftBlinkingOrSteadyOrCleared) {
  Screen s("epx780-cpld");
  shell::AdaptorDisplay epx(s.con, display_of("epx780-cpld"));
  epx.prompt(shell::PromptLook::Blinking, named("-EPX780"), 0);
  EXPECT_EQ(s.row(3, 0, 30), "    Please use ADAPTOR -EPX780 ");
  EXPECT_EQ(s.attr(3, 0), 207);
  epx.leave(named("-EPX780"), 0);
  EXPECT_EQ(s.row(3, 0, 29), "   Please use ADAPTOR -EPX780 ");
  EXPECT_EQ(s.attr(3, 0), 79);

  Screen c("cy7c370-cpld");
  shell::AdaptorDisplay cy(c.con, display_of("cy7c370-cpld"));
  cy.prompt(shell::PromptLook::Steady, named("CY7C371"), 0);
  EXPECT_EQ(c.row(3, 0, 26), "Please use ADAPTOR -CY7C371");
  EXPECT_EQ(c.attr(3, 38), 0x4F);
  cy.leave(named("CY7C371"), 0);
  EXPECT_EQ(c.row(3, 0, 38), std::string(39, ' '));
  EXPECT_EQ(c.attr(3, 0), 0x7E);
}

TEST(StatusZone, LayoutAClearsAndColoursItsRowsAndWritesTheNames) {
  Screen s("tms370-mcu");
  s.fill(0, 0, 2, 79, 'x', 0x7F);
  const shell::FieldText fields = [](std::string_view f) -> std::string {
    return f == "maker" ? "TI" : f == "type" ? "TMS370C710A" : "";
  };
  shell::draw_status_zone(s.con, shell::status_layout_a(), fields);
  EXPECT_EQ(s.trimmed(0), std::string(40, 'x') + "*Mfr.: TI");
  EXPECT_EQ(s.trimmed(1), std::string(40, 'x') + "*TYPE: TMS370C710A");
  EXPECT_EQ(s.row(2, 40, 79), std::string(40, 'x'));
  EXPECT_EQ(s.attr(0, 40), 0x1F);
  EXPECT_EQ(s.attr(1, 79), 0x1F);
  EXPECT_EQ(s.attr(0, 39), 0x7F);
  EXPECT_EQ(s.attr(2, 40), 0x7F);
}

TEST(StatusZone, LinesShownOnlyWhileTheirFieldHasAText) {
  const auto& layout = programs::profile_for("27c160-eprom")->selection.status;
  ASSERT_TRUE(layout);
  for (bool read_only : {false, true}) {
    Screen s("27c160-eprom");
    shell::draw_status_zone(s.con, *layout, [&](std::string_view f) -> std::string {
      if (f == "readonly") return read_only ? "(read only)" : "";
      if (f == "type") return "27C160";
      return f == "speed" ? "INTL" : "X";
    });
    EXPECT_EQ(s.row(1, 40, 64), read_only ? "*TYPE: 27C160 (read only)" : "*TYPE: 27C160            ");
    EXPECT_EQ(s.row(0, 61, 74), read_only ? std::string(14, ' ') : "*PGMSPEED: INT");
    EXPECT_EQ(s.row(2, 40, 51), read_only ? std::string(12, ' ') : "*VPP : 12.5V");
  }
}

}  // namespace
