#pragma once
// A pseudo-terminal pair made by socat (Debian's socat) for the tests of the serial
// transfer: side "a" is the program's COM1, side "b" the other computer's line, where
// peer() runs a command (lrzsz's sx, a python3-xmodem receiver) on its standard streams.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace serial_pair {

namespace fs = std::filesystem;

class SocatPairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("serial-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // socat is this test's child, so that it is waited for before its directory goes.
    const std::string a = "pty,raw,echo=0,link=" + (dir_ / "a").string();
    const std::string b = "pty,raw,echo=0,link=" + (dir_ / "b").string();
    const char* argv[] = {"socat", a.c_str(), b.c_str(), nullptr};
    ASSERT_EQ(::posix_spawnp(&socat_, "socat", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0)
        << "socat (Debian's socat) is needed";
    // Both ends appear once socat runs; a loaded machine may take a while.
    for (int i = 0; i < 400 && !(fs::exists(dir_ / "a") && fs::exists(dir_ / "b")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(dir_ / "a") && fs::exists(dir_ / "b")) << "socat made no pair";
    // socat ends the pair when it reads a side that nobody holds open, as it would while
    // the program writes its temporary file on a busy disk: both sides are held for the
    // test's length (never read here, so every byte still reaches its reader).
    for (const char* side : {"a", "b"}) {
      const int fd = ::open((dir_ / side).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      ASSERT_GE(fd, 0) << side;
      held_.push_back(fd);
    }
  }
  void TearDown() override {
    if (peer_.joinable()) peer_.join();
    for (int fd : held_) ::close(fd);
    if (socat_ > 0) {
      ::kill(socat_, SIGTERM);
      int status = 0;
      ::waitpid(socat_, &status, 0);
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The other computer: a command in the test's directory with its standard streams on
  // the far end of the pair.
  void peer(const std::string& command) {
    const std::string b = (dir_ / "b").string();
    const std::string line = "cd " + dir_.string() + " && " + command + " <" + b + " >" + b + " 2>/dev/null";
    peer_ = std::thread([line, this] { peer_status_ = std::system(line.c_str()); });
  }

  fs::path dir_;
  pid_t socat_ = -1;
  std::vector<int> held_;
  std::thread peer_;
  int peer_status_ = -1;
};

}  // namespace serial_pair
