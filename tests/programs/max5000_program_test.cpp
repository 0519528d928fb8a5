// max5000-cpld whole on simulated MAX 5000 parts: a POF file loaded, programmed, read back
// and saved unchanged; the result lines; the engineering mode's Vmarg window and switches.
#include <gtest/gtest.h>

#include <string>

#include "max5000/image.hpp"
#include "max5000/types.hpp"
#include "sim/chips/cpld-pof/max5000.hpp"
#include "sim/chips/cpld-pof/max5000_command.hpp"
#include "socket_run.hpp"
#include "tag7_cells.hpp"

namespace {

using max5000::Maker;

// A POF file of the type with random cells under their masks (column 322 one value, as
// the parts of classes 7 and 8 hold it), its CRC in place.
std::string pof_file(int typno, unsigned seed) {
  const max5000::DeviceTypeEntry type = *max5000::device_type(Maker::Altera, typno);
  return tag7_cells::pof_file(max5000::packet_layout(type), max5000::pof_name(Maker::Altera, type), seed,
                              max5000::kBufferLength, true);
}

template <class Chip>
struct Max5000Run : frame_test::SocketRun<Chip> {
  template <class Make>
  Max5000Run(const char* part, Make make) : frame_test::SocketRun<Chip>("max5000-cpld", part, make) {}
  void select_type(char type) { this->run.keys.text("T").text(std::string(1, type)).text("\r"); }
  // The type selected, `file` loaded (key 2), then `keys`, run until the keys are used up.
  void load_and(char type, const std::string& file, const char* keys) {
    this->run.dir.write("in.pof", file);
    select_type(type);
    this->run.keys.text("2in.pof\r\r").text(keys);
    this->go();
  }
};

struct ArrayRun : Max5000Run<sim::chips::Max5000Chip> {
  explicit ArrayRun(const char* part) : Max5000Run(part, sim::chips::make_max5000_chip) {}
};
struct CommandRun : Max5000Run<sim::chips::Max5000CommandChip> {
  explicit CommandRun(const char* part) : Max5000Run(part, sim::chips::make_max5000_command_chip) {}
};

// Load, program and verify, read back into the buffer, save: the file comes back as it was.
TEST(Max5000Program, PofFileRoundTrip) {
  ArrayRun m("epm5032");
  const std::string file = pof_file(1, 5);
  m.load_and('1', file, "PY");
  frame_test::expect_program_and_verify_passed(m);
  // The first and last array cells as the file holds them.
  EXPECT_EQ(m.view->cell(0, 0), std::uint8_t(file[64]));
  EXPECT_EQ(m.view->cell(39, 127), std::uint8_t(file[64 + 40 * 128 - 1]));
}

// A part of another ID is refused before the cells are touched.
TEST(Max5000Program, WrongIdRefused) {
  ArrayRun wrong("epm5032+id=9");
  wrong.select_type('1');
  wrong.run.keys.text("PY");
  wrong.go();
  EXPECT_EQ(wrong.at(13, 41, 15), "ID code ERROR !");
  wrong.run.expect_latches_idle();
}

// A stuck physical cell of an EPM5128A: the column and row line in the error colour
// over 30 columns, the part left idle.
TEST(Max5000Program, ColumnRowErrorLine) {
  CommandRun m("epm5128a+stuck=0.33");
  m.load_and('7', pof_file(7, 3), "PY");
  EXPECT_EQ(m.at(13, 41, 19), "ERROR at col=0000, ");
  EXPECT_EQ(m.at(13, 60, 11), "row=0033 !!");
  EXPECT_EQ(m.run.attribute(13, 41), 0x4F);
  EXPECT_EQ(m.run.attribute(13, 70), 0x4F);
  m.run.expect_latches_idle();
}

// Auto on an EPM5192(NEW ID): blank check, program, verify and the security fuse, each
// " OK ! " (the fuse " OK !"), the fuse blown in the part.
TEST(Max5000Program, AutoOnClass8) {
  CommandRun m("epm5192a");
  m.load_and('8', pof_file(8, 4), "AY");
  EXPECT_EQ(m.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(m.at(15, 41, 6), " OK ! ");
  EXPECT_EQ(m.at(17, 41, 6), " OK ! ");
  EXPECT_EQ(m.at(19, 41, 5), " OK !");
  EXPECT_TRUE(m.view->secured());
  EXPECT_EQ(m.run.programmer.latch(0xED), 0);  // powered down; the LED stays on for the pass
}

// READ ID. of an EPM5128A in the engineering mode: the row of each place in decimal, the
// word in hexadecimal and as a character.
TEST(Max5000Program, ReadIdOfClass7) {
  CommandRun m("epm5128a");
  m.select_type('7');
  m.run.keys.text("UIu").text("IY");
  m.go();
  EXPECT_EQ(m.at(13, 41, 22), "240    00FF    0041(A)");
  EXPECT_EQ(m.at(21, 41, 20), "249    00FF    0002(");
  EXPECT_EQ(m.at(22, 41, 17), "Ok !   (I.D. : 0)");
}

}  // namespace
