// The MAX 5000 module of max5000-cpld: type records, block tables, the tag-7 packet image
// in the buffer, its cell walk, the DATA sum and the load check.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "formats/pof_file.hpp"
#include "max5000/image.hpp"
#include "max5000/types.hpp"

namespace {

using max5000::Maker;

struct Image {
  explicit Image(Maker m, int typno) : type(*max5000::device_type(m, typno)) {
    max5000::lay_empty_image(type, max5000::pof_name(m, type), buffer);
  }
  std::uint32_t word(std::uint32_t at, int bytes = 2) const {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | buffer.ReadBuffer(at + std::uint32_t(i));
    return v;
  }
  std::string name() const {
    std::string s;
    for (std::uint32_t i = 24; i < 32 && buffer.ReadBuffer(i); ++i) s += char(buffer.ReadBuffer(i));
    return s;
  }
  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> b(buffer.BufferLength());
    for (std::uint32_t i = 0; i < b.size(); ++i) b[i] = std::uint8_t(buffer.ReadBuffer(i));
    return b;
  }
  max5000::DeviceTypeEntry type;
  console::Buffer buffer{std::vector<std::uint8_t>(max5000::kBufferLength, 0xAA), {0x2000, 0}};
};

TEST(Max5000Types, TablesAndClasses) {
  EXPECT_EQ(max5000::type_table(Maker::Altera).size(), 9u);
  EXPECT_EQ(max5000::type_table(Maker::Cypress).size(), 7u);
  for (int k = 0; k < 7; ++k) {
    const auto& c = max5000::type_table(Maker::Cypress)[std::size_t(k)];
    const auto& a = max5000::type_table(Maker::Altera)[std::size_t(k) + 1];
    EXPECT_EQ(c.devclass, k + 1) << c.name;
    EXPECT_EQ(c.blocks, a.blocks);
    EXPECT_EQ(c.checksum_offset, a.checksum_offset);
  }
  // The entry counts of the block tables.
  const std::pair<max5000::BlockTable, std::size_t> counts[] = {
      {max5000::BlockTable::T5016, 7}, {max5000::BlockTable::T5032, 7},  {max5000::BlockTable::T5064, 81},
      {max5000::BlockTable::T5128, 87}, {max5000::BlockTable::T5192, 93}, {max5000::BlockTable::T5130, 80}};
  for (const auto& [t, n] : counts) EXPECT_EQ(max5000::block_table(t).size(), n);
  EXPECT_FALSE(max5000::device_type(Maker::Altera, 9));
  EXPECT_FALSE(max5000::device_type(Maker::Cypress, 7));
  EXPECT_FALSE(max5000::device_type(Maker::Altera, -1));
  EXPECT_FALSE(max5000::device_type(Maker(2), 0));
  EXPECT_EQ(max5000::accepted_ids(max5000::IdTable::I5064).size(), 3u);
  EXPECT_EQ(max5000::id_places(max5000::IdPlaces::A2)[0].row, 0x44);
  EXPECT_EQ(max5000::id_places(max5000::IdPlaces::A2)[0].column, 0x140);
  EXPECT_EQ(max5000::id_places(max5000::IdPlaces::A5)[8].row, 0x1F9);
}

TEST(Max5000Types, AdaptorAndNames) {
  const auto t5064 = *max5000::device_type(Maker::Altera, 2), t5128 = *max5000::device_type(Maker::Altera, 3);
  EXPECT_EQ(max5000::adaptor_shown(t5064, 2), "MAX-50B");
  EXPECT_EQ(max5000::adaptor_shown(t5064, 0), "MAX50B");
  EXPECT_EQ(max5000::adaptor_shown(t5128, 2), "MAX50C/-PG");
  const std::tuple<Maker, int, const char*> names[] = {
      {Maker::Altera, 0, "EPM5016"}, {Maker::Altera, 5, "EPM5130"}, {Maker::Altera, 6, "EPM5130"},
      {Maker::Altera, 7, "EPM5128"}, {Maker::Altera, 8, "EPM5192"}, {Maker::Cypress, 4, "CY7C346"},
      {Maker::Cypress, 5, "CY7C346"}, {Maker::Cypress, 6, "CY7C342"}, {Maker::Cypress, 1, "CY7C343"}};
  for (const auto& [m, t, want] : names) EXPECT_EQ(Image(m, t).name(), want);
}

TEST(Max5000Image, PacketsCountsAndWidths) {
  const Image e5016(Maker::Altera, 0);
  EXPECT_EQ(e5016.word(8, 4), 12u);
  EXPECT_EQ(e5016.word(46), 7u);
  EXPECT_EQ(e5016.word(48, 4), 12u + 40 * 64);
  const Image e5192(Maker::Altera, 8);
  EXPECT_EQ(e5192.word(46), 7u);
  EXPECT_EQ(e5192.word(48, 4), 12u + 9 * 48 * 2);
  EXPECT_EQ(e5192.word(8, 4), 98u);
  // The walk ends at the terminator; the image fits the buffer.
  std::uint32_t last = 0;
  max5000::walk_cells(e5192.buffer, [&](const max5000::Cell& c) {
    last = c.offset + 2;
    return true;
  });
  EXPECT_EQ(e5192.word(last), 8u);
  EXPECT_EQ(last + 8, 53184u);
  // CY7C343 is EPM5064 but for the name.
  auto a = Image(Maker::Altera, 2).bytes(), c = Image(Maker::Cypress, 1).bytes();
  for (std::uint32_t i = 24; i < 32; ++i) a[i] = c[i] = 0;
  EXPECT_EQ(a, c);
}

TEST(Max5000Image, WalkIsColumnMajorUnderMasks) {
  Image img(Maker::Altera, 3);
  std::vector<max5000::Cell> cells;
  max5000::walk_cells(img.buffer, [&](const max5000::Cell& c) {
    cells.push_back(c);
    return cells.size() < 50;
  });
  ASSERT_EQ(cells.size(), 50u);
  EXPECT_EQ(cells[0].offset, 64u);
  EXPECT_EQ(cells[47].row, 47);
  EXPECT_EQ(cells[48].column, 1);
  EXPECT_EQ(cells[48].row, 0);
  // Column 9 is a narrowed group: its cell reads AND 0x99.
  max5000::walk_cells(img.buffer, [&](const max5000::Cell& c) {
    if (c.column != 9) return true;
    max5000::store_cell(img.buffer, c, 0xFF);
    EXPECT_EQ(max5000::cell_value(img.buffer, c), 0x99);
    return false;
  });
}

TEST(Max5000Image, DataChecksumAddsOffsetAndMasks) {
  for (const auto& [typno, offset] : std::vector<std::pair<int, std::uint16_t>>{{0, 0}, {4, 0x3380}, {5, 0xC3D8}}) {
    Image img(Maker::Altera, typno);
    EXPECT_EQ(max5000::data_checksum(img.buffer, img.type), offset);
    std::uint16_t sum = offset;
    std::mt19937 gen{unsigned(typno)};
    max5000::walk_cells(img.buffer, [&](const max5000::Cell& c) {
      const auto v = std::uint16_t(gen());
      max5000::store_cell(img.buffer, c, v);  // bits outside the mask are stored and not summed
      sum = std::uint16_t(sum + (v & (c.wide ? c.mask : c.mask & 0xFF)));
      return true;
    });
    EXPECT_EQ(max5000::data_checksum(img.buffer, img.type), sum);
  }
}

TEST(Max5000Image, ErrorAddressNamesTheCell) {
  Image img(Maker::Altera, 4);
  max5000::walk_cells(img.buffer, [&](const max5000::Cell& c) {
    if (c.offset < 0x1000) return true;
    EXPECT_EQ(max5000::err_addr(c), 0x1000u);
    return false;
  });
}

// A saved image loads back; a moved name packet is put in place; foreign layouts and
// damaged packets are refused, and no walk leaves the buffer.
TEST(Max5000Image, LoadCheck) {
  Image img(Maker::Altera, 1);
  const auto sums = pof_image::pof_checksums(img.buffer, max5000::image_form(), "EPM5032");
  auto file = img.bytes();
  file.resize(sums.end + 1);
  EXPECT_EQ(formats::pof::crc16_x25(std::span(file).first(file.size() - 2)), img.word(sums.end - 1));

  auto load = [](const Image& into, const std::vector<std::uint8_t>& f) {
    Image target(Maker::Altera, into.type.devclass);
    const auto r = max5000::load_image(target.type, target.buffer, f);
    return std::pair(r, target.bytes());
  };
  EXPECT_EQ(load(img, file).first, max5000::LoadResult::Loaded);
  // A name packet of length 14: everything behind it moves to 46.
  const std::string n = "EPM5032-LONG!";
  std::vector<std::uint8_t> longer(24 + n.size() + 1 + (file.size() - 32));
  std::copy(file.begin() + 32, file.end(),
            std::copy(n.begin(), n.end(), std::copy(file.begin(), file.begin() + 24, longer.begin())) + 1);
  longer[20] = 14;
  const auto [r, moved] = load(img, longer);
  EXPECT_EQ(r, max5000::LoadResult::Loaded);
  EXPECT_TRUE(std::equal(file.begin() + 46, file.end(), moved.begin() + 46));
  // Another type's packets are refused.
  EXPECT_EQ(load(Image(Maker::Altera, 0), file).first, max5000::LoadResult::OtherLayout);
  // Tag 17 in place of tag 7.
  auto tag17 = file;
  tag17[46] = 17;
  EXPECT_EQ(load(img, tag17).first, max5000::LoadResult::NotPof);
  // A packet length past the bytes loaded.
  auto cut = file;
  cut.resize(200);
  EXPECT_NE(load(img, cut).first, max5000::LoadResult::Loaded);
  // A packet claiming more cells than its length holds ends the walk there.
  Image bad(Maker::Altera, 1);
  bad.buffer.WriteToBuffer(200, 46 + 10);  // row count 200 of 40 columns in a 40x128 packet
  int visited = 0;
  max5000::walk_cells(bad.buffer, [&](const max5000::Cell&) { return ++visited, true; });
  EXPECT_EQ(visited, 0);
  // A length running past the buffer: no cell.
  Image huge(Maker::Altera, 1);
  huge.buffer.WriteToBuffer(0xFF, 46 + 5);
  visited = 0;
  max5000::walk_cells(huge.buffer, [&](const max5000::Cell&) { return ++visited, true; });
  EXPECT_EQ(visited, 0);
}

}  // namespace
