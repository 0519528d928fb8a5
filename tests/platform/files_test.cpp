#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/files.hpp"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::size_t entries() const {
    return std::size_t(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(FilesTest, WriteCreatesAndReplacesWholeFilesKeepingTheMode) {
  const fs::path file = dir_ / "a.dat";
  ASSERT_FALSE(platform::write_file_atomically(file, std::string_view("FFFF\n")));
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_FALSE(platform::write_file_atomically(file, std::string_view("E")));

  const platform::FileContents read = platform::read_whole_file(file);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.bytes, "E");
  struct stat st{};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(FilesTest, FailedWriteLeavesTheTargetAndNoNewFile) {
  const fs::path target = dir_ / "sub";
  fs::create_directory(target);
  auto error = platform::write_file_atomically(target, std::string_view("x"));
  ASSERT_TRUE(error);
  EXPECT_NE(error->message.find(target.string()), std::string::npos);
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(entries(), 1u);

  EXPECT_EQ(platform::write_file_atomically(dir_ / "missing" / "a.dat", std::string_view("x"))->number,
            ENOENT);
}

TEST_F(FilesTest, ReadAndWritabilityErrorsNameTheFileAndTheReason) {
  const platform::FileContents missing = platform::read_whole_file(dir_ / "none.dat");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error->number, ENOENT);
  EXPECT_NE(missing.error->message.find("none.dat: "), std::string::npos);

  EXPECT_EQ(platform::check_file_writable(dir_ / "none.dat")->number, ENOENT);
  EXPECT_EQ(platform::read_whole_file(dir_).error->number, EISDIR);
}

}  // namespace
