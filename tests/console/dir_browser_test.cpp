#include "console/dir_browser.hpp"

#include <gtest/gtest.h>

#include "console_rig.hpp"
#include "loader_fixture.hpp"
#include "programs/registry.hpp"
#include "program_forms.hpp"

using namespace console;
using console_test::Rig;
namespace keys = platform::keys;

namespace {

struct Browser {
  explicit Browser(const char* deliverable) : rig(deliverable) {
    rig.detected();
    drives.set_root('C', dir.file(""));
    browser.emplace(rig.con, *programs::profile_for(deliverable)->browser, drives);
  }
  Rig rig;
  loader_test::ToolDir dir;
  platform::DriveMap drives;
  std::optional<DirBrowser> browser;
};

TEST(DirBrowser, TailHeaderCutsALongPathAtABackslash) {
  Browser b("gal16v8-pld");
  const std::string deep = "first_directory/second_directory/third";
  std::filesystem::create_directories(b.dir.file(deep));
  std::filesystem::create_directories(b.dir.file(".hidden"));
  ASSERT_TRUE(b.drives.change_directory("C:\\first_directory\\second_directory\\third"));
  ASSERT_EQ(b.browser->readdir(0), 0);
  // "C:\first_directory\second_directory\third\*.*" is 46 characters: its tail from a "\".
  EXPECT_EQ(b.rig.text(1, 1, 30), "\\second_directory\\third\\*.*   ");
  EXPECT_EQ(b.browser->pathp, "C:\\first_directory\\second_directory\\third\\");
  ASSERT_TRUE(b.drives.change_directory("C:\\"));
  b.browser->readdir(0);
  EXPECT_EQ(b.browser->filenum, 1);  // the hidden directory is not searched with 11h
  EXPECT_EQ(b.browser->item(0).name, "first_directory");
  EXPECT_EQ(b.rig.text(3, 8, 29), "first_direc~  <DIR>  " + b.browser->makedate(b.browser->item(0).date));
}

TEST(DirBrowser, MarkerEntryOfAnEmptyDriveAndTabWritesTheCallersLine) {
  Browser b("cop8sa-mcu");
  ASSERT_EQ(b.browser->readdir(0), 0);
  EXPECT_EQ(b.rig.text(3, 8, 29), "FILE NOT FOUND               ");
  EXPECT_EQ(b.browser->item(0).attribute, DirBrowser::kMarker);
  b.rig.keys.keys({keys::Enter, keys::Tab});
  EXPECT_EQ(b.browser->selectfile(), -2);  // Enter on the marker did nothing
  Browser tail("gal16v8-pld");
  tail.browser->readdir(0);
  tail.rig.keys.key(keys::Tab);
  EXPECT_EQ(tail.browser->selectfile(), -2);
  EXPECT_EQ(tail.rig.text(23, 0, 22), "Command:Tab Esc Enter ");
}

TEST(DirBrowser, MaskEntryForms) {
  struct Case {
    const char* deliverable;
    const char* typed;
    std::string mask;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"tms370-mcu", "*.hex", "*.hex       "},
           {"eprom-32pin", "*.hex", "*.hex       "},
           {"eprom-32pin", "longer_name.hex", "*.*           "},  // refused: the old mask stays
           {"atf22v10-pld", "abcdefghij.hx", "abcdefgh.hx "},  // 13 characters read
       }) {
    Browser done(c.deliverable);
    done.browser->readdir(0);
    done.rig.keys.text(std::string(c.typed) + "\r");
    done.browser->exten_sel();
    EXPECT_EQ(done.browser->extension, c.mask) << c.deliverable << " " << c.typed;
  }
}

TEST(DirBrowser, FullTableKeepsTheFirst1200AndWarns) {
  Browser b("tms370-mcu");
  for (int i = 0; i < 1205; ++i) b.dir.write("f" + std::to_string(10000 + i), "");
  ASSERT_EQ(b.browser->readdir(0), 0);
  EXPECT_EQ(b.browser->filenum, 1200);
  EXPECT_EQ(b.rig.text(21, 8, 28), "==File number exceeds 1200==");
  EXPECT_EQ(b.rig.attr(21, 8), 0x4F);
}

TEST(DirBrowser, PagingOverThirtyEntries) {
  Browser b("tms370-mcu");
  for (int i = 0; i < 30; ++i) b.dir.write("f" + std::to_string(100 + i), "");
  b.browser->readdir(0);
  b.browser->curp = 2;
  b.browser->rowp = 5;
  b.rig.keys.keys({keys::PgDn, keys::Esc});
  EXPECT_EQ(b.browser->selectfile(), -1);
  EXPECT_EQ(b.browser->curp, 11);
  EXPECT_EQ(b.browser->rowp, 14);
  b.rig.keys.keys({keys::PgDn, keys::Esc});
  b.browser->selectfile();
  EXPECT_EQ(b.browser->curp, 20);  // beyond 12: the list scrolled 9 lines
  EXPECT_EQ(b.browser->rowp, 14);
  EXPECT_EQ(b.rig.text(14, 8, 4), "f120");
  EXPECT_EQ(b.rig.text(3, 8, 4), "f109");
  b.rig.keys.keys({keys::End, keys::Esc});
  b.browser->selectfile();
  EXPECT_EQ(b.browser->rowp, 20);
  EXPECT_EQ(b.rig.text(20, 8, 4), "f129");
}

}  // namespace
