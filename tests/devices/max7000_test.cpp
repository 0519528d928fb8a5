// The MAX 7000 module of epm7032-cpld and epm7000-cpld on a simulated part: the POF
// image in the buffer, the block tables, the row-chain engine and its operations.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "formats/pof_file.hpp"
#include "max7000/module.hpp"
#include "max7000/port_profile.hpp"
#include "memory_limit.hpp"
#include "pof_image/pof_image.hpp"
#include "sim/chips/cpld-pof/max7000.hpp"

namespace {

using max7000::Program;

// Builds one programming session: the simulated part, a `buffer` holding an empty image of type
// `typno`, and a separate `display` buffer that the tests read the part into, so a read-back can
// be compared with the source. `display` is declared before `module` because members are built in
// that order and the module's constructor is handed it. Both buffers have the same length, 65536
// bytes for Epm7032 and 8192 for Epm7000.
struct Rig : device_rig::Rig {
  Rig(Program p, int typno, const std::string& chip)
      : device_rig::Rig(p == Program::Epm7032 ? "epm7032-cpld" : "epm7000-cpld",
                        {.part = chip,
                         .port_profile = p == Program::Epm7032 ? max7000::epm7032_port() : max7000::epm7000_port(),
                         .op = {},
                         .buffer_size = std::size_t(p == Program::Epm7032 ? 65536 : 8192),
                         .fill = 0}),
        display(std::vector<std::uint8_t>(p == Program::Epm7032 ? 65536 : 8192, 0), {0x3000, 0}),
        module(*port, p, buffer, display) {
    // The type is selected first because `random_image` and `fuses` take the row and the blocks
    // from the module, and these must agree with the image laid next.
    module.select(typno);
    max7000::lay_empty_image(p, typno, buffer);
  }
  // Random fuse bits of the type; encoded fields hold a row number or all ones.
  void random_image(unsigned seed) {
    // Every fuse bit is first drawn at random, then the encoded fields are written over. The order
    // matters: a raw random field could hold a number that names no row, which a read could not be
    // expected to give back.
    std::mt19937 gen(seed);
    const auto* row = module.row();
    for (std::uint32_t n = 0; n < row->size; ++n) pof_image::set_fuse_bit(buffer, n, gen() & 1);
    for (const max7000::Block& b : module.engine()->blocks())
      if (b.encoded())
        for (const auto& chain : b.chains)
          for (const max7000::Cell& c : chain.cells) {
            // `v` runs from 0 to `b.rows` inclusive, and the extra value stands for all ones. For
            // a 4-bit field over 13 rows, 0 to 12 stay as they are and 13 becomes 15, so 13 and 14
            // are never stored.
            const unsigned all = (1u << c.width) - 1, v = gen() % (unsigned(b.rows) + 1);
            const unsigned value = v == unsigned(b.rows) ? all : v;
            // The highest bit goes to the lowest image bit: the 4-bit value 5 is stored as 0, 1,
            // 0, 1 from the field's offset upwards.
            for (int i = 0; i < c.width; ++i)
              pof_image::set_fuse_bit(buffer, chain.base + c.offset + std::uint32_t(i), value >> (c.width - 1 - i) & 1);
          }
  }
  // Returns a copy, so a later operation on the buffer cannot change what a test saved. The size
  // is in bits and is rounded up to whole bytes: 14672 bits give 1834 bytes.
  std::vector<std::uint8_t> fuses(const console::Buffer& b) const {
    const auto bytes = b.bytes(pof_image::kFuseData, (module.row()->size + 7) / 8);
    return {bytes.begin(), bytes.end()};
  }
  console::Buffer display;
  max7000::Max7000Module module;
  sim::chips::Max7000Chip* view = part_as<sim::chips::Max7000Chip>();
};

// Counts how often the block tables name each image bit. A count of exactly one everywhere rules
// out gaps and overlaps together.
TEST(Max7000Layout, EveryImageBitBelongsToOneCellOfEachType) {
  for (Program p : {Program::Epm7032, Program::Epm7000}) {
    const auto rows = max7000::type_rows(p);
    for (int t = 0; rows[std::size_t(t)].name; ++t) {
      const std::uint32_t size = rows[std::size_t(t)].size;
      std::vector<int> seen(size, 0);
      for (const max7000::Block& b : max7000::block_tables(p, t))
        for (const auto& chain : b.chains)
          for (const max7000::Cell& c : chain.cells)
            for (int r = 0; r < (b.encoded() ? 1 : b.rows); ++r)
              for (int i = 0; i < c.width; ++i) {
                // An encoded field takes `width` successive bits that serve all rows of its block
                // at once, so its rows are not walked. A plain cell takes one bit per row, at its
                // offset plus the row; if it were wider than one bit, the same bit would be
                // counted again and the test would fail.
                const std::uint32_t n = chain.base + c.offset + std::uint32_t(b.encoded() ? i : r);
                ASSERT_LT(n, size) << rows[std::size_t(t)].name;
                ++seen[n];
              }
      // The range assertion above has to stop the test before the increment, since `seen` has only
      // `size` entries.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), long(size)) << rows[std::size_t(t)].name;
    }
  }
  // Block 0, chain 1, shift position 5, row 0 of the EPM7032.
  const auto b = max7000::block_tables(Program::Epm7032, 0);
  // Fixes an absolute position, because two cells with swapped offsets would still pass the count
  // above.
  EXPECT_EQ(b[0].chains[1].base + b[0].chains[1].cells[5].offset, 7832u);
}

TEST(Max7000Operations, Epm7032ProgramsVerifiesReadsAndBlankChecksAnImage) {
  Rig rig(Program::Epm7032, 0, "epm7032");
  rig.random_image(1);
  const auto image = rig.fuses(rig.buffer);
  EXPECT_EQ(rig.module.operate(device::Op::Blank, {}), 0);
  EXPECT_EQ(rig.module.operate(device::Op::Program, {}), 0);
  // The sum is 107 and it is exact, so a retried row or a pulse given by the blank check before it
  // would fail here.
  EXPECT_EQ(rig.view->program_pulses(), 88 + 12 + 5 + 2);
  EXPECT_EQ(rig.module.operate(device::Op::Verify, {}), 0);
  // The read goes to `display`, leaving `buffer` as the image that was programmed.
  EXPECT_EQ(rig.module.operate(device::Op::Read, device::Image{1}), 0);
  EXPECT_EQ(rig.fuses(rig.display), image);
  EXPECT_EQ(rig.module.operate(device::Op::Blank, {}), max7000::kRowFailed);
  // The address is the row where the check stopped. It is 0 because the random image leaves a
  // programmed cell in row 0, so this line depends on the seed.
  EXPECT_EQ(rig.module.resultadr(), 0u);
  // Programming again: the first row is no longer blank.
  EXPECT_EQ(rig.module.operate(device::Op::Program, {}), max7000::kRowNotBlank);
}

// A set image bit normally leaves its cell erased, which the part's `cell` reports as true. An
// image of all ones therefore leaves the whole layout erased except row 97, where the sense is
// turned round. Verify and read must turn it back, or the comparison with the buffer at the end
// would fail.
TEST(Max7000Operations, Row97IsInverted) {
  Rig rig(Program::Epm7032, 0, "epm7032");
  for (std::uint32_t n = 0; n < 14672; ++n) pof_image::set_fuse_bit(rig.buffer, n, true);
  ASSERT_EQ(rig.module.operate(device::Op::Program, {}), 0);
  // Of the cells of the layout only those of row 97 (block 1, row 11) are programmed.
  for (const max7000::Block& b : rig.module.engine()->blocks())
    for (int r = 0; r < b.rows; ++r)
      for (std::size_t c = 0; c < b.chains.size(); ++c)
        for (const max7000::Cell& cell : b.chains[c].cells)
          EXPECT_EQ(rig.view->cell(b.code(r), int(c), cell.position), b.code(r) != 97) << b.code(r);
  EXPECT_EQ(rig.module.operate(device::Op::Verify, {}), 0);
  EXPECT_EQ(rig.module.operate(device::Op::Read, device::Image{1}), 0);
  EXPECT_EQ(rig.fuses(rig.display), rig.fuses(rig.buffer));
}

// The result address is the row code that the part sees, 104, and not the row's index inside block
// 6.
TEST(Max7000Operations, BlankCheckFailsAtTheRowOfAProgrammedCell) {
  Rig rig(Program::Epm7032, 0, "epm7032+notblank=104.9");  // block 6, chain 0, position 9
  EXPECT_EQ(rig.module.operate(device::Op::Blank, {}), max7000::kRowFailed);
  EXPECT_EQ(rig.module.resultadr(), 104u);
}

// Each part differs from what type 0 expects in its ID or its text. The pulse count shows that the
// refusal comes before any cell is changed, not only that an error is returned.
TEST(Max7000Operations, AnotherIdIsRefusedWithoutAPulse) {
  for (const char* chip : {"epm7032+id=5", "epm7032v", "epm7128", "epm7032+text=ALTERA00"}) {
    Rig rig(Program::Epm7032, 0, chip);
    EXPECT_EQ(rig.module.operate(device::Op::Program, {}), max7000::kIdError) << chip;
    EXPECT_EQ(rig.view->program_pulses(), 0) << chip;
  }
  // The counterpart of the second case above: the same part is accepted once the type number
  // matches it.
  Rig v(Program::Epm7032, 1, "epm7032v");
  EXPECT_EQ(v.module.operate(device::Op::Blank, {}), 0);
  // A type outside the table is refused before any voltage.
  Rig outside(Program::Epm7032, 2, "epm7032");
  EXPECT_EQ(outside.module.operate(device::Op::Program, {}), device::kRefused);
}

// Erasing clears the ID row as well, and the module programs it again afterwards; the next test
// makes that step fail. Row 116 is looked at directly in the part: false means programmed by the
// security operation, true means erased again.
TEST(Max7000Operations, EraseKeepsTheIdRowAndSecurityProgramsItsRow) {
  Rig rig(Program::Epm7032, 0, "epm7032");
  rig.random_image(2);
  ASSERT_EQ(rig.module.operate(device::Op::Program, {}), 0);
  EXPECT_EQ(rig.module.operate(device::Op::Security, {}), 0);
  EXPECT_FALSE(rig.view->cell(116, 0, 0));
  EXPECT_EQ(rig.module.operate(device::Op::Erase, {}), 0);
  EXPECT_EQ(rig.view->erase_pulses(), 1);
  EXPECT_EQ(rig.module.operate(device::Op::Blank, {}), 0);
  EXPECT_TRUE(rig.view->cell(116, 0, 0));
}

TEST(Max7000Operations, AnIdRowThatDoesNotReadBackFailsTheEraseAtRow124) {
  Rig rig(Program::Epm7032, 0, "epm7032+stuck=124.17");  // a programmed ID bit that never programs again
  EXPECT_EQ(rig.module.operate(device::Op::Erase, {}), max7000::kRowFailed);
  EXPECT_EQ(rig.module.resultadr(), 124u);
}

// Pairs a type number with the simulated part it is run on; two type numbers may share one part,
// as 0 and 5 do.
struct SevenThousand {
  int typno;
  const char* chip;
};

TEST(Max7000Operations, Epm7000TypesProgramVerifyAndReadBack) {
  for (const SevenThousand c : {SevenThousand{0, "epm7128"}, SevenThousand{5, "epm7128"}, SevenThousand{1, "epm7064"},
                                SevenThousand{8, "epm7064"}, SevenThousand{3, "epm7096"}, SevenThousand{6, "epm7096"}}) {
    Rig rig(Program::Epm7000, c.typno, c.chip);
    rig.random_image(unsigned(c.typno) + 10);
    const auto image = rig.fuses(rig.buffer);
    ASSERT_EQ(rig.module.operate(device::Op::Program, {}), 0) << c.typno;
    EXPECT_EQ(rig.module.operate(device::Op::Verify, {}), 0) << c.typno;
    EXPECT_EQ(rig.module.operate(device::Op::Read, device::Image{1}), 0) << c.typno;
    EXPECT_EQ(rig.fuses(rig.display), image) << c.typno;
    // A part that already holds the image takes no pulse.
    const int pulses = rig.view->program_pulses();
    EXPECT_EQ(rig.module.operate(device::Op::Program, {}), 0) << c.typno;
    // The counter keeps running over the part's life, so an unchanged value means no new pulse.
    // This differs from Epm7032, where programming the same image again ends with `kRowNotBlank`.
    EXPECT_EQ(rig.view->program_pulses(), pulses) << c.typno;
  }
}

// With all fuse bits 0, rows 0, 1 and 2 need programming and take one pulse each. Row 3 then takes
// ten and the operation ends there, so the total of 13 also shows that no later row was pulsed.
// Cells are numbered through the chains: 80 is the first of chain 1, so chain 0 holds 0 to 79.
TEST(Max7000Operations, Epm7000RetriesAStuckCellTenTimes) {
  Rig rig(Program::Epm7000, 0, "epm7128+stuck=3.80");  // row 3, chain 1, position 0
  for (std::uint32_t n = 0; n < 59136; ++n) pof_image::set_fuse_bit(rig.buffer, n, false);
  EXPECT_EQ(rig.module.operate(device::Op::Program, {}), max7000::kRowFailed);
  EXPECT_EQ(rig.module.resultadr(), 3u);
  EXPECT_EQ(rig.view->program_pulses(), 3 + 10);
}

TEST(Max7000Operations, Epm7000EncodedFieldsAndTwoErasePulses) {
  Rig rig(Program::Epm7000, 0, "epm7128");
  // Field 0 of block 2, chain 0 (at image bit E + 32 = 57888, 4 bits): 15 programs no cell.
  for (std::uint32_t n = 0; n < 59136; ++n) pof_image::set_fuse_bit(rig.buffer, n, true);
  ASSERT_EQ(rig.module.operate(device::Op::Program, {}), 0);
  // The field's 13 rows have the codes 128 to 140. All of them must stay erased, and the read must
  // turn a field with no programmed cell back into 15 for the comparison below to hold.
  for (int r = 0; r < 13; ++r) EXPECT_TRUE(rig.view->cell(128 + r, 0, 0)) << r;
  EXPECT_EQ(rig.module.operate(device::Op::Read, device::Image{1}), 0);
  EXPECT_EQ(rig.fuses(rig.display), rig.fuses(rig.buffer));
  EXPECT_EQ(rig.module.operate(device::Op::Erase, {}), 0);
  EXPECT_EQ(rig.view->erase_pulses(), 2);
}

// --- the POF image in the buffer

std::vector<std::uint8_t> packet(std::uint16_t tag, std::vector<std::uint8_t> data) {
  // A packet is a 2-byte tag, a 4-byte length and the data, with the numbers low byte first. Tag
  // 17 with three data bytes starts 17, 0, 3, 0, 0, 0 and is 9 bytes long.
  std::vector<std::uint8_t> p{std::uint8_t(tag), std::uint8_t(tag >> 8)};
  const auto n = std::uint32_t(data.size());
  for (int i = 0; i < 4; ++i) p.push_back(std::uint8_t(n >> (8 * i)));
  p.insert(p.end(), data.begin(), data.end());
  return p;
}

// Builds a file by hand from a 12-byte header and the packets added to it. The packet count in
// byte 8 stays 6 whatever is added. `add` returns a reference so that calls can be chained; on a
// temporary, the result must be copied within the same expression, as the tests do.
struct Raw {
  std::vector<std::uint8_t> bytes{'P', 'O', 'F', 0, 0, 0, 1, 0, 6, 0, 0, 0};
  Raw& add(std::uint16_t tag, std::vector<std::uint8_t> data) {
    const auto p = packet(tag, std::move(data));
    bytes.insert(bytes.end(), p.begin(), p.end());
    return *this;
  }
};

std::vector<std::uint8_t> fuse_packet_data() {
  // Twelve bytes stand before the fuse bits. The pair 0x50, 0x39 is the bit count low byte first:
  // 0x3950 is 14672, which matches the 1834 bytes pushed below. The data is 1846 bytes in all.
  std::vector<std::uint8_t> d{0, 0, 0, 0, 0, 0, 0x50, 0x39, 0, 0, 1, 0};
  for (int i = 0; i < 1834; ++i) d.push_back(std::uint8_t(i * 7));
  return d;
}

// Returns 0 for an accepted file and 1 for a refused one. `pof_check` takes the index of the last
// byte loaded, so `file` must not be empty, or the subtraction would wrap. The buffer is not
// cleared first: bytes of an earlier, longer file may remain behind the new one, and only that
// index marks the end.
int check(pof_image::ImageForm form, const std::vector<std::uint8_t>& file, console::Buffer& b) {
  for (std::uint32_t i = 0; i < file.size(); ++i) b.WriteToBuffer(file[i], i);
  return pof_image::pof_check(b, form, std::uint32_t(file.size() - 1));
}

TEST(PofImage, TheLoadCheckOfBothForms) {
  const auto exact = pof_image::exact_tags_form(), walk = pof_image::tag_walk_form();
  const auto fuse = fuse_packet_data();
  struct Case {
    const char* why;
    Raw file;
    int exact_result, walk_result;
  };
  // The exact form wants tags 1, 2, 3 and 5 ahead of 17, while the walk looks for the first 17 and
  // gives up at a tag above it. Tag 0x8001 counts as negative in signed 16 bits, so the walk
  // passes it instead of taking it for a large one.
  const Case cases[] = {
      {"longer name", Raw{}.add(1, {}).add(2, std::vector<std::uint8_t>(20, 'A')).add(3, {}).add(5, {0, 0}).add(17, fuse), 0, 0},
      {"shorter header", Raw{}.add(1, {}).add(2, {'E'}).add(3, {}).add(5, {0, 0}).add(17, fuse), 0, 0},
      {"no tag 3", Raw{}.add(1, {}).add(2, {'E'}).add(5, {0, 0}).add(17, fuse), 1, 0},
      {"a tag above 17 first", Raw{}.add(1, {}).add(18, {}).add(17, fuse), 1, 1},
      {"a negative tag passed", Raw{}.add(0x8001, {}).add(17, fuse), 1, 0},
      {"fuse data cut short", Raw{}.add(1, {}).add(2, {'E'}).add(3, {}).add(5, {0, 0}).add(17, {1, 2, 3}), 0, 0},
  };
  for (const Case& c : cases) {
    for (int which = 0; which < 2; ++which) {
      // Each run gets a new buffer, because an accepted image is rearranged in place.
      console::Buffer b(std::vector<std::uint8_t>(65536, 0), {0x2000, 0});
      const int r = check(which ? walk : exact, c.file.bytes, b);
      EXPECT_EQ(r, which ? c.walk_result : c.exact_result) << c.why << " " << which;
      // Tag 17 must end up at offset 46 whatever the length of the name. With the 20-byte name it
      // is loaded at 12 + 6 + 26 + 6 + 8 = 58 and moves down; with the 1-byte name it is loaded at
      // 39 and moves up.
      if (r == 0) { EXPECT_EQ(b.ReadBuffer(46), 17) << c.why; }
    }
  }
  // Twenty packets before the first tag 17, and a length that runs past the bytes loaded.
  Raw twenty;
  for (int i = 0; i < 20; ++i) twenty.add(4, {});
  twenty.add(17, fuse);
  console::Buffer b(std::vector<std::uint8_t>(65536, 0), {0x2000, 0});
  // Tag 4 is neither 17 nor above it, so it is the number of packets that ends the walk.
  EXPECT_EQ(check(walk, twenty.bytes, b), 1);
  Raw cut = Raw{}.add(1, {}).add(2, {'E'}).add(3, {}).add(5, {0, 0}).add(17, fuse);
  cut.bytes.resize(cut.bytes.size() - 1);
  EXPECT_EQ(check(exact, cut.bytes, b), 1);
  Raw past = Raw{}.add(1, {});
  past.bytes[14] = 0xFF, past.bytes[15] = 0xFF;  // tag 1 of length FFFFh
  EXPECT_EQ(check(exact, past.bytes, b), 1);
  // A data packet after the first whose length runs past the file, or whose head the
  // file cuts, is refused by both forms.
  for (const std::uint32_t length : {0x3FFFFFF0u, 0xFFFFFFF0u, 7u}) {
    // The length 7 is one more than the six bytes present, the smallest overrun. 0xFFFFFFF0 is -16
    // in 32 bits, so an end computed by plain 32-bit addition would wrap to a place inside the
    // file.
    Raw second = Raw{}.add(1, {}).add(2, {'E'}).add(3, {}).add(5, {0, 0}).add(17, fuse).add(17, {1, 2, 3, 4, 5, 6});
    // The length field starts 10 bytes from the end: its own four bytes and the six data bytes
    // behind it.
    for (int i = 0; i < 4; ++i) second.bytes[second.bytes.size() - 10 + std::size_t(i)] = std::uint8_t(length >> (8 * i));
    for (const auto& form : {exact, walk}) EXPECT_EQ(check(form, second.bytes, b), 1) << length;
  }
  Raw head_cut = Raw{}.add(1, {}).add(2, {'E'}).add(3, {}).add(5, {0, 0}).add(17, fuse);
  head_cut.bytes.insert(head_cut.bytes.end(), {17, 0, 2});
  EXPECT_EQ(check(exact, head_cut.bytes, b), 1);
  // A run of data packets that fills the buffer leaves no room for the terminator.
  Raw full = Raw{}.add(1, {}).add(2, {'E'}).add(3, {}).add(5, {0, 0}).add(17, std::vector<std::uint8_t>(8192 - 46 - 6, 0));
  // The file itself fits, at 39 + 6 + 8140 = 8185 bytes. Once tag 17 is moved to 46, its data ends
  // at 46 + 6 + 8140 = 8192, exactly the end of the buffer.
  console::Buffer small(std::vector<std::uint8_t>(8192, 0), {0x2000, 0});
  EXPECT_EQ(check(exact, full.bytes, small), 1);
}

// The header walk counts only packets that lie in the buffer: a length the buffer editor
// left in a packet puts the terminator behind the last whole packet.
TEST(PofImage, TheTerminatorStaysInTheBuffer) {
  // The last length would just fit a packet at offset 46, ending at 65536, but not one that starts
  // behind the fuse data.
  for (const std::uint32_t length : {0x3FFFFFF0u, 0xFFFFFFF0u, 65536u - 52u}) {
    console::Buffer b(std::vector<std::uint8_t>(65536, 0), {0x2000, 0});
    max7000::lay_empty_image(Program::Epm7032, 0, b);
    // For 14672 bits this is 64 + 1834 = 1898, where the terminator of the empty image stood. The
    // false packet is written over it, and the terminator is expected back at the same place.
    const std::uint32_t second = 64 + (14672 + 7) / 8;
    b.WriteToBuffer(17, second);
    for (std::uint32_t i = 0; i < 4; ++i) b.WriteToBuffer(std::uint8_t(length >> (8 * i)), second + 2 + i);
    const std::uint32_t terminator = pof_image::pof_header(b, pof_image::exact_tags_form(), "EPM7032");
    EXPECT_EQ(terminator, second) << length;
    EXPECT_EQ(b.ReadBuffer(8), 6) << length;  // one data packet counted
  }
}

// Makes a complete file of type 0 with random fuse bytes. The checksums are computed last so that
// they cover those bytes, and `sums.end` is the index of the last byte, hence the + 1.
std::vector<std::uint8_t> good_file(Program p, std::uint32_t buffer_length, unsigned seed) {
  console::Buffer b(std::vector<std::uint8_t>(buffer_length, 0), {0x2000, 0});
  max7000::lay_empty_image(p, 0, b);
  std::mt19937 gen(seed);
  for (std::uint32_t i = 0; i < (max7000::type_row(p, 0)->size + 7) / 8; ++i) b.WriteToBuffer(std::uint8_t(gen()), 64 + i);
  const auto sums = pof_image::pof_checksums(b, max7000::image_form(p), max7000::type_row(p, 0)->name);
  const auto bytes = b.bytes(0, sums.end + 1);
  return {bytes.begin(), bytes.end()};
}

// The good file with one more data packet of this length in front of its terminator.
std::vector<std::uint8_t> with_packet(std::vector<std::uint8_t> file, std::uint32_t length) {
  const std::vector<std::uint8_t> head{17, 0, std::uint8_t(length), std::uint8_t(length >> 8), std::uint8_t(length >> 16),
                                       std::uint8_t(length >> 24)};
  // The terminator takes the last 8 bytes, a 6-byte head and the 2-byte CRC. Only a head is
  // inserted, so the length it claims has no data of its own.
  file.insert(file.end() - 8, head.begin(), head.end());
  return file;
}

// A file the check refuses leaves every byte of the buffer, and so its CRC, as it was.
TEST(PofImage, ARefusedFileLeavesTheBufferAsItWas) {
  for (Program p : {Program::Epm7032, Program::Epm7000}) {
    const std::uint32_t length = p == Program::Epm7032 ? 65536 : 8192;
    const auto form = max7000::image_form(p);
    const auto good = good_file(p, length, 9);
    std::vector<std::uint8_t> noise(1900);
    std::mt19937 gen(2);
    for (auto& c : noise) c = std::uint8_t(gen());
    // One byte more than the buffer holds.
    auto longer = good;
    longer.resize(length + 1);
    const std::vector<std::uint8_t> cases[] = {
        {}, {good.begin(), good.begin() + long(good.size() / 2)}, noise, longer,
        with_packet(good, 0x3FFFFFF0), with_packet(good, 0xFFFFFFF0),
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
      console::Buffer b(std::vector<std::uint8_t>(length, 0), {0x2000, 0});
      // A good image is loaded first so that damage by a refused file would show.
      ASSERT_EQ(pof_image::load_file(b, form, good), pof_image::FileLoad::Loaded);
      const auto sums = pof_image::pof_checksums(b, form, max7000::type_row(p, 0)->name);
      // Copied after `pof_checksums`, since that call writes to the buffer. For the same reason
      // the bytes are compared below before the checksums are computed again.
      const std::vector<std::uint8_t> before(b.bytes(0, length).begin(), b.bytes(0, length).end());
      EXPECT_EQ(pof_image::load_file(b, form, cases[k]), pof_image::FileLoad::NotPof) << k;
      EXPECT_TRUE(std::equal(before.begin(), before.end(), b.bytes(0, length).begin())) << k;
      EXPECT_EQ(pof_image::pof_checksums(b, form, max7000::type_row(p, 0)->name).crc, sums.crc) << k;
    }
  }
}

// Hostile lengths in a file or in the buffer cost no more memory than a reader may have
// under "ulimit -v 200000".
TEST(PofImageDeathTest, HostileLengthsLoadInBoundedMemory) {
  // The statement runs in a child process, so the memory limit does not touch the other tests.
  // Exit code 2 means that the limit could not be set; a failed allocation that ends the child
  // also misses the expected 0.
  EXPECT_EXIT(
      {
        if (!memory_limit::grow_at_most(memory_limit::kReaderBytes)) std::exit(2);
        const auto good = good_file(Program::Epm7032, 65536, 1);
        for (const std::uint32_t length : {0x3FFFFFF0u, 0xFFFFFFF0u}) {
          console::Buffer b(std::vector<std::uint8_t>(65536, 0), {0x2000, 0});
          pof_image::load_file(b, pof_image::exact_tags_form(), with_packet(good, length));
          // The same packet put into the buffer as the buffer editor could.
          const auto file = with_packet(good, length);
          // Writing the bytes directly goes round the load check, so `pof_checksums` has to cope
          // with the length itself.
          for (std::uint32_t i = 0; i < file.size(); ++i) b.WriteToBuffer(file[i], i);
          pof_image::pof_checksums(b, pof_image::exact_tags_form(), "EPM7032");
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(PofImage, AnImageOfEveryTypeRoundTripsAndItsNameStaysInItsArea) {
  for (Program p : {Program::Epm7032, Program::Epm7000}) {
    const auto rows = max7000::type_rows(p);
    for (int t = 0; rows[std::size_t(t)].name; ++t) {
      console::Buffer b(std::vector<std::uint8_t>(p == Program::Epm7032 ? 65536 : 8192, 0), {0x2000, 0});
      max7000::lay_empty_image(p, t, b);
      const auto form = max7000::image_form(p);
      const auto sums = pof_image::pof_checksums(b, form, rows[std::size_t(t)].name);
      EXPECT_EQ(b.ReadBuffer(8), 6) << t;  // one data packet
      // The fuse bytes start at 64 and the 8-byte terminator follows them, so the last index for
      // 14672 bits is 64 + 1834 + 7 = 1905.
      EXPECT_EQ(sums.end, 64 + (rows[std::size_t(t)].size + 7) / 8 + 7) << t;
      const std::vector<std::uint8_t> file(b.bytes(0, sums.end + 1).begin(), b.bytes(0, sums.end + 1).end());
      // The CRC covers everything before its own two bytes and is stored low byte first.
      EXPECT_EQ(formats::pof::crc16_x25(std::span(file).first(file.size() - 2)),
                std::uint16_t(file[file.size() - 2] | file[file.size() - 1] << 8));
      console::Buffer again(std::vector<std::uint8_t>(b.BufferLength(), 0), {0x2000, 0});
      ASSERT_EQ(check(form, file, again), 0) << rows[std::size_t(t)].name;
      pof_image::pof_checksums(again, form, rows[std::size_t(t)].name);
      // Checking a finished file and computing its checksums again must change nothing, or saving
      // a loaded image would alter it.
      EXPECT_TRUE(std::equal(file.begin(), file.end(), again.bytes(0, sums.end + 1).begin())) << t;
    }
  }
}

}  // namespace
