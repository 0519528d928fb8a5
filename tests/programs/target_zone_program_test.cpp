// The target zone a program draws and edits is the one its profile gives.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

// Each run goes on until its scripted keys are used up, so KeysExhausted is its normal end, and
// the screen is read after that.
TEST(TargetZoneProgram, ThePanelIsTheProfiles) {
  ProgramRun own("eprom-32pin");
  EXPECT_THROW(own.start(), platform::KeysExhausted);
  EXPECT_EQ(own.row_text(3, 52, 62), "TARGET ZONE");
  EXPECT_EQ(own.row_text(6, 41, 57), "BYTE Check Sum  :");

  // This is a copy of the profile, so taking the panel out here leaves the one that profile_for
  // returns to other tests as it was.
  shell::ProgramProfile profile = *programs::profile_for("eprom-32pin");
  profile.zone_panel.reset();
  ProgramRun none(&profile);
  EXPECT_THROW(none.start(), platform::KeysExhausted);
  // Searching the whole right half of the row also catches a panel drawn at another column.
  EXPECT_EQ(none.row_text(3, 40, 79).find("TARGET ZONE"), std::string::npos);
  EXPECT_EQ(none.row_text(6, 40, 79).find("Check Sum"), std::string::npos);
}

TEST(TargetZoneProgram, KeyZOpensTheProfilesEditor) {
  shell::ProgramProfile profile = *programs::profile_for("eprom-32pin");
  profile.zone_editor->title = "  OTHER ZONE  : ";
  ProgramRun own(&profile);
  own.keys.text("Z");
  EXPECT_THROW(own.start(), platform::KeysExhausted);
  EXPECT_EQ(own.row_text(10, 45, 60), "  OTHER ZONE  : ");
  EXPECT_EQ(own.row_text(12, 41, 60), "Buffer start addr.: ");

  // The run above was given this profile's address, so the editor is taken out only after its
  // checks are done.
  profile.zone_editor.reset();
  ProgramRun none(&profile);
  none.keys.text("Z");
  EXPECT_THROW(none.start(), platform::KeysExhausted);
  EXPECT_EQ(none.row_text(10, 40, 79).find("ZONE"), std::string::npos);
  EXPECT_EQ(none.row_text(12, 41, 79).find("Buffer start addr."), std::string::npos);
}

}  // namespace
