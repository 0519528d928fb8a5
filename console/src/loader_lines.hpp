#pragma once
// The physical lines of a hexadecimal file, and the digit table of its records.

#include <array>
#include <optional>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/loader_io.hpp"

namespace console::detail {

// Lines end at CR, LF or CR LF; a line longer than the limit is given cut (the rest of
// it is skipped) and flagged.
class LineReader {
 public:
  LineReader(ByteSource& source, std::size_t limit);

  struct Line {
    std::string_view text;
    bool cut = false;       // longer than the limit
    bool terminated = true; // ended by CR or LF (else by the end of the file)
    std::uint64_t number = 0;
  };
  // False at the end of the file.
  bool next(Line& line);

 private:
  bool refill();  // false when nothing more came
  void skip_rest_of_line();

  ByteSource& source_;
  std::size_t limit_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  bool eof_ = false;
  bool after_cr_ = false;  // a LF right after CR belongs to the same line end
  bool skip_rest_ = false; // the last line was given cut before its end
  std::uint64_t number_ = 0;
};

// 0-15 for hexadecimal digits (either case), 0xFF for anything else.
inline constexpr std::array<std::uint8_t, 256> kHexDigit = [] {
  std::array<std::uint8_t, 256> t{};
  for (auto& v : t) v = 0xFF;
  for (int c = 0; c < 10; ++c) t[std::size_t('0' + c)] = std::uint8_t(c);
  for (int c = 0; c < 6; ++c) {
    t[std::size_t('A' + c)] = std::uint8_t(10 + c);
    t[std::size_t('a' + c)] = std::uint8_t(10 + c);
  }
  return t;
}();

// The value of the n digits at text[at...]; false when one is no digit or the text is short.
inline bool hex_field(std::string_view text, std::size_t at, std::size_t n, std::uint32_t& value) {
  if (text.size() < at + n) return false;
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t d = kHexDigit[std::uint8_t(text[at + i])];
    if (d > 15) return false;
    v = (v << 4) | d;
  }
  value = v;
  return true;
}

// count bytes from the digit pairs at text[at...]; false on a character that is no digit.
inline bool hex_bytes(std::string_view text, std::size_t at, std::size_t count, std::uint8_t* out) {
  const char* p = text.data() + at;
  for (std::size_t i = 0; i < count; ++i, p += 2) {
    const std::uint8_t hi = kHexDigit[std::uint8_t(p[0])], lo = kHexDigit[std::uint8_t(p[1])];
    if ((hi | lo) > 15) return false;
    out[i] = std::uint8_t(hi << 4 | lo);
  }
  return true;
}

// Keeps the first problem of a load.
inline void note(LoadResult& result, LoadProblemKind kind, std::uint64_t line) {
  if (result.problem.kind == LoadProblemKind::None) result.problem = LoadProblem{kind, line};
}

// The problems at the end of a load that the records alone do not show.
void finish(LoadResult& result, const ByteSource& source, bool any_record);

constexpr std::size_t kCharacterRecord = 1024;  // characters after the lead character
constexpr std::size_t kLineRead = 1022;         // a 1023-character line read, less its LF

// Hands each record of the file to record (false: an end record, the load ends): locate
// gives a line's record text from its lead character on, or nothing. Records longer than
// the record buffer are told and skipped.
template <class Locate, class Record>
void read_records(ByteSource& source, bool character, LoadResult& result, Locate locate, Record record) {
  LineReader lines(source, character ? kLineRead + kCharacterRecord : kLineRead);
  LineReader::Line line;
  bool any_record = false;
  while (lines.next(line)) {
    const std::optional<std::string_view> r = locate(line.text);
    if (!r) continue;
    any_record = true;
    if (line.cut || (character && r->size() > kCharacterRecord + 1)) {
      note(result, LoadProblemKind::LineTooLong, line.number);
      continue;
    }
    if (!record(*r, line.number)) break;
  }
  finish(result, source, any_record);
}

// Runs of consecutive offsets stored as one span each.
class RunStore {
 public:
  explicit RunStore(LoadSink& sink) : sink_(sink) {}
  void add(std::uint32_t offset, std::uint8_t byte) {
    if (count_ && (offset != first_ + count_ || count_ == sizeof bytes_)) flush();
    if (!count_) first_ = offset;
    bytes_[count_++] = byte;
  }
  void flush() {
    if (count_) sink_.store(first_, std::span<const std::uint8_t>(bytes_, count_));
    count_ = 0;
  }

 private:
  LoadSink& sink_;
  std::uint32_t first_ = 0;
  std::size_t count_ = 0;
  std::uint8_t bytes_[256];
};

// The data bytes of a record whose first byte has file address first, at offsets from
// the file address start: a record that ends below start is skipped, bytes above end
// set hexerr; the result's end follows the highest offset stored.
inline void store_from_start(RunStore& runs, LoadResult& result, std::uint32_t first, std::uint32_t count,
                             const std::uint8_t* bytes, std::uint32_t start, std::uint32_t end,
                             bool skip_below_start) {
  if (first + count < start) return;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t absolute = first + i;
    if (absolute < start && skip_below_start) continue;
    const std::uint32_t at = absolute - start;
    if (at > end) {
      result.hexerr = true;
      continue;
    }
    runs.add(at, bytes[i]);
    if (at > result.end) result.end = at;
  }
}

}  // namespace console::detail
