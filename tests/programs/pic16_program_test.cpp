// pic16-mcu whole on simulated parts: the failures as its screens tell them, each with
// the programmer left idle.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "part_run.hpp"
#include "pic16/types.hpp"
#include "sim/chips/mcu/pic16_serial.hpp"
#include "sim/chips/mcu/pic16c5x.hpp"

namespace {

struct Case {
  const char* chip;
  const char* keys;  // after the type selection
  int row;
  std::string text;
};

template <class Chip>
void expect_told(std::unique_ptr<Chip> model, const std::string& type, const Case& c) {
  frame_test::PartRun<Chip> t("pic16-mcu", std::move(model), 0, 0);
  t.run_keys("T" + type + "\r\r" + c.keys);
  EXPECT_EQ(t.at(c.row, 41, int(c.text.size())), c.text) << c.chip << " " << c.keys;
  t.expect_unpowered();
}

TEST(Pic16Program, FailuresAreToldByTheirKindAndAddress) {
  const std::vector<Case> serial = {
      {"pic16c74+stuck=0x10.3", "PY", 14, "Program error ! at 0020"},
      {"pic16c74+stuck=0x10.3", "AY", 16, "Program error at 0020"},
      {"pic16c74+secured", "VY", 14, "Verify error at configuration fuses"},
      {"pic16c74+secured", "BY", 14, "Blank check error at 0000"},
      {"pic16c74", "S", 12, "No Erase function !"},
  };
  for (const Case& c : serial) expect_told(sim::chips::make_pic16_serial_chip(c.chip), "09", c);
  // The PIC16C84 erases a protected part in AUTO's blank step and goes on.
  expect_told(sim::chips::make_pic16_serial_chip("pic16c84+secured"), "05",
              {"pic16c84+secured", "AY", 22, "Verify ok"});
  expect_told(sim::chips::make_pic16c5x_chip("pic16c57+secured"), "03",
              {"pic16c57+secured", "BY", 14, "Blank check error at config. bits"});
}

}  // namespace

namespace {

// After a type is chosen the window is gone, the main screen redrawn, and row 3 asks for
// the adaptor of the type's configuration kind: the 18-pin adaptor for every 18-pin part.
TEST(Pic16Program, EachTypeAsksForTheAdaptorOfItsRow) {
  const char* const adaptors[pic16::kTypeCount] = {
      "PIC16C54", "PIC16C54", "PIC16",    "PIC16",    "PIC16C54", "PIC16C54", "PIC17",    "MTA81010", "PIC16C54",
      "PIC17",    "PIC16C54", "PIC17",    "PIC16C54", "PIC16C54", "PIC16C54", "PIC17",    "PIC17",    "PIC17",
      "MTA85xxx", "MTA85xxx", "MTA85xxx", "MTA85xxx", "MTA85xxx", "MTA85xxx", "MTA85xxx", "MTA85xxx"};
  for (int type = 0; type < pic16::kTypeCount; ++type) {
    frame_test::PartRun<sim::ChipModel> t("pic16-mcu", nullptr, 0, 0);
    char number[3];
    std::snprintf(number, sizeof number, "%02d", type);
    t.run_keys(std::string("T") + number + "\r");
    std::string line = std::string("    Please use Adaptor -") + adaptors[type];
    line.resize(39, ' ');
    EXPECT_EQ(t.at(3, 0, 39), line) << type;
    EXPECT_EQ(t.at(24, 0, 18), "Select function ? ") << type;
    EXPECT_EQ(t.at(11, 0, 80).find("TYPE SELECT"), std::string::npos) << type;
  }
}

}  // namespace
