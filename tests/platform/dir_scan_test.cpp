#include "platform/dir_scan.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/dir_scan_drives.hpp"

namespace {

namespace fs = std::filesystem;
using platform::DirEntry;

class TreeDir {
 public:
  TreeDir() : path_(fs::temp_directory_path() / ("dir-scan-" + std::to_string(::getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TreeDir() { fs::remove_all(path_); }
  fs::path file(const std::string& name, std::size_t size = 0) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name) << std::string(size, 'x');
    return path_ / name;
  }
  fs::path dir(const std::string& name) const {
    fs::create_directories(path_ / name);
    return path_ / name;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> names_of(const platform::DirScan& scan) {
  std::vector<std::string> names;
  for (const DirEntry& e : scan.entries) names.push_back(e.name);
  return names;
}

TEST(DosMatch, WildcardsAsDosTakesThem) {
  struct Case {
    const char* mask;
    const char* name;
    bool match;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"*.*", "README", true},      {"*.*", "a.hex", true},        {"*.*    ", "x.b.c", true},
           {"*.HEX", "image.hex", true}, {"*.hex", "image.hex.bak", false}, {"*.hex", "README", false},
           {"A*.*", "abc", true},        {"A*.*", "bca", false},        {"FILE????.HEX", "file1.hex", true},
           {"?.hex", "ab.hex", false},   {"?.hex", "a.hex", true},      {"*", "anything.at.all", true},
           {"*.h?x", "x.HEX", true},     {"*.h?x", "x.hx", false},       {"*.", "noext", true},
           {"*.", "x.hex", false},       {"LONG*NAME.S19", "Long_File_Name.s19", true}}) {
    EXPECT_EQ(platform::dos_match(c.mask, c.name), c.match) << c.mask << " / " << c.name;
  }
}

TEST(DosDate, PackedAsDosKeepsIt) {
  struct tm t{};
  t.tm_year = 96, t.tm_mon = 11, t.tm_mday = 21, t.tm_hour = 13, t.tm_min = 45, t.tm_sec = 31;
  t.tm_isdst = -1;
  const std::time_t when = std::mktime(&t);
  EXPECT_EQ(platform::dos_date(when), (16 << 9) | (12 << 5) | 21);
  EXPECT_EQ(platform::dos_time(when), (13 << 11) | (45 << 5) | 15);
  EXPECT_EQ(platform::dos_date(0), 0x21);  // before 1980: the first day DOS knows
}

TEST(ScanDirectory, SearchAttributeSelectsAsDosFindDoes) {
  TreeDir t;
  t.file("b.hex", 123);
  t.file("A.HEX", 5);
  t.file(".hidden.hex");
  t.dir("sub");
  t.dir(".git");
  ::mkfifo((t.path() / "pipe.hex").c_str(), 0600);
  const auto files = platform::scan_directory(t.path(), "*.hex", 0x06, false);
  EXPECT_EQ(names_of(files), (std::vector<std::string>{".hidden.hex", "A.HEX", "b.hex", "pipe.hex"}));
  EXPECT_EQ(files.entries[2].size, 123u);
  EXPECT_EQ(files.entries[2].attribute, platform::kAttrArchive);
  EXPECT_EQ(files.entries[0].attribute, platform::kAttrArchive | platform::kAttrHidden);
  EXPECT_EQ(files.entries[3].attribute, platform::kAttrSystem);
  const auto plain = platform::scan_directory(t.path(), "*.*", 0x11, true);
  EXPECT_EQ(names_of(plain), (std::vector<std::string>{".", "..", "A.HEX", "b.hex", "sub"}));
  EXPECT_EQ(plain.entries[4].attribute, platform::kAttrDirectory);
  EXPECT_TRUE(platform::scan_directory(t.path() / "none", "*.*", 0x16, false).error);
}

TEST(DriveMap, DrivesAreDirectoriesWithCurrentDirectoriesOfTheirOwn) {
  TreeDir t;
  t.file("Sub/Deeper/Image.Hex", 4);
  t.file("top.hex");
  auto made = platform::DriveMap::from_environment(platform::environment_from({}), t.path());
  ASSERT_FALSE(made.error);
  platform::DriveMap& d = made.drives;
  EXPECT_EQ(d.getdrive(), 'C');
  EXPECT_EQ(d.getpath('C'), "");
  EXPECT_EQ(d.getpath('Z'), "");
  EXPECT_EQ(d.root('Z'), fs::path("/"));
  EXPECT_FALSE(d.getpath('D'));
  EXPECT_TRUE(d.change_directory("C:\\Sub\\Deeper\\"));
  EXPECT_EQ(d.getpath('C'), "Sub\\Deeper");
  EXPECT_TRUE(d.change_directory("C:\\Sub\\Deeper\\..\\..\\..\\..\\"));  // never above the root
  EXPECT_EQ(d.getpath('C'), "");
  EXPECT_FALSE(d.change_directory("C:\\nothing\\"));
  EXPECT_TRUE(d.change_directory("SUB"));  // letter case as DOS ignores it
  EXPECT_EQ(d.resolve("deeper\\image.hex"), t.path() / "Sub" / "Deeper" / "Image.Hex");
  EXPECT_EQ(d.resolve("C:\\top.hex"), t.path() / "top.hex");
  EXPECT_EQ(d.resolve("\\top.hex"), t.path() / "top.hex");
  EXPECT_EQ(d.resolve("/etc/hostname"), fs::path("/etc/hostname"));
  EXPECT_EQ(d.resolve("Q:\\x.hex"), fs::path());
  d.chdrive('Q');  // not mapped: stays
  EXPECT_EQ(d.getdrive(), 'C');
}

TEST(DriveMap, EnvironmentNamesTheDrives) {
  TreeDir t;
  t.dir("usb");
  auto made = platform::DriveMap::from_environment(
      platform::environment_from({{"DEVPROG_DRIVE_D", (t.path() / "usb").string()}, {"DEVPROG_DRIVE_E", ""}}),
      t.path());
  ASSERT_FALSE(made.error);
  EXPECT_EQ(made.drives.root('D'), t.path() / "usb");
  EXPECT_FALSE(made.drives.has('E'));
  auto bad = platform::DriveMap::from_environment(
      platform::environment_from({{"DEVPROG_DRIVE_D", (t.path() / "missing").string()}}), t.path());
  ASSERT_TRUE(bad.error);
  EXPECT_NE(bad.error->find("DEVPROG_DRIVE_D"), std::string::npos);
}

}  // namespace
