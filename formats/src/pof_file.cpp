#include "formats/pof_file.hpp"

#include <algorithm>
#include <string>

namespace formats::pof {
namespace {

std::uint32_t little(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | bytes[at + std::size_t(i)];
  return v;
}

void put_little(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t v, int width) {
  for (int i = 0; i < width; ++i) bytes[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

constexpr std::size_t kNameLength = 12;
constexpr std::string_view kFamilyPrefix = "EPM7";
constexpr std::size_t kFuseHead = 17;       // bytes read after a tag byte 17
constexpr std::size_t kFuseMarkAt = 15;     // of those, the one that reads 1 before fuse data
constexpr std::array<std::uint8_t, 6> kTerminator{0x08, 0x00, 0x02, 0x00, 0x00, 0x00};

char upper(std::uint8_t c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c); }

bool matches(std::string_view name, std::string_view pattern) {
  if (name.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  return true;
}

// The bytes of a file in order, never past its end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> file) : file_(file) {}
  std::optional<std::uint8_t> next() {
    if (at_ >= file_.size()) return std::nullopt;
    return file_[at_++];
  }
  bool at_end() const { return at_ >= file_.size(); }

 private:
  std::span<const std::uint8_t> file_;
  std::size_t at_ = 0;
};

// The name that starts with `first`: twelve characters, or fewer when the file ends or
// the family prefix does not follow.
std::string collect_name(Reader& in, std::uint8_t first) {
  std::string name(1, upper(first));
  while (name.size() < kNameLength) {
    const auto c = in.next();
    if (!c) return name;
    name += upper(*c);
    const std::size_t pos = name.size() - 1;
    if (pos < kFamilyPrefix.size() && name[pos] != kFamilyPrefix[pos]) return name;
  }
  in.next();  // the byte after the twelfth is dropped (the 13th of "EPM7128SQC100")
  return name;
}

}  // namespace

std::uint16_t crc16_x25(std::span<const std::uint8_t> bytes) {
  std::uint16_t crc = 0xFFFF;
  for (std::uint8_t b : bytes) {
    crc ^= b;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? std::uint16_t((crc >> 1) ^ 0x8408) : std::uint16_t(crc >> 1);
  }
  return std::uint16_t(~crc);
}

std::optional<Packet> packet_at(std::span<const std::uint8_t> file, std::size_t offset) {
  if (offset > file.size() || file.size() - offset < 6) return std::nullopt;
  Packet p;
  p.tag = std::uint16_t(little(file, offset, 2));
  p.length = little(file, offset + 2, 4);
  if (file.size() - offset - 6 < p.length) return std::nullopt;
  p.data = file.subspan(offset + 6, p.length);
  p.next = offset + 6 + p.length;
  return p;
}

bool has_magic(std::span<const std::uint8_t> file) {
  return file.size() >= 4 && file[0] == 'P' && file[1] == 'O' && file[2] == 'F' && file[3] == 0;
}

ScanResult scan(std::span<const std::uint8_t> file, std::span<const NamePattern> patterns, const FuseEnd& fuse_end,
                std::span<std::uint8_t> image) {
  std::fill(image.begin(), image.end(), 0);
  ScanResult r;
  Reader in(file);
  for (char c : std::string_view("POF"))
    if (in.next() != std::uint8_t(c)) return r;
  std::optional<std::uint32_t> end;  // the last fuse byte of the recognised device
  while (const auto b = in.next()) {
    if (*b == 'E' || *b == 'e') {
      const std::string name = collect_name(in, *b);
      for (const NamePattern& p : patterns)
        if (matches(name, p.pattern)) {
          r.pof_type = p.pof_type;
          break;
        }
      if (r.pof_type) {
        end = fuse_end(*r.pof_type);
        if (!end) {
          r.status = ScanStatus::Refused;
          return r;
        }
      }
    } else if (*b == kTagFuseData && r.pof_type) {
      std::array<std::uint8_t, kFuseHead> head{};
      std::size_t got = 0;
      while (got < head.size())
        if (const auto h = in.next()) head[got++] = *h;
        else break;
      if (got < head.size() || head[kFuseMarkAt] != 1) continue;
      if (image.empty()) break;
      const std::size_t last = std::min<std::size_t>(*end, image.size() - 1);
      while (r.fuse_bytes <= last)
        if (const auto f = in.next()) image[r.fuse_bytes++] = *f;
        else break;
      r.status = r.fuse_bytes > last ? ScanStatus::Loaded : ScanStatus::EndsInsideData;
      return r;
    }
  }
  r.status = r.pof_type ? ScanStatus::NoFuseData : ScanStatus::NotPof;
  return r;
}

std::array<std::uint8_t, kHeaderBytes> header(const HeaderTemplate& t) {
  std::array<std::uint8_t, kHeaderBytes> h{};
  std::span<std::uint8_t> s(h);
  h[0] = 'P', h[1] = 'O', h[2] = 'F';
  put_little(s, 4, 0x00010000, 4);
  put_little(s, 8, 6, 4);
  put_little(s, 12, 1, 2);
  put_little(s, 18, kTagName, 2);
  put_little(s, 20, t.name_length, 4);
  std::copy_n(t.device.begin(), std::min<std::size_t>(t.device.size(), 13), h.begin() + 24);
  put_little(s, 38, 5, 2);
  put_little(s, 40, 2, 4);
  put_little(s, 46, kTagFuseData, 2);
  put_little(s, 48, t.data_length, 4);
  put_little(s, 58, t.bit_count, 4);
  put_little(s, 62, 1, 2);
  return h;
}

std::vector<std::uint8_t> file_image(std::span<const std::uint8_t, kHeaderBytes> head,
                                     std::span<const std::uint8_t> fuse) {
  std::vector<std::uint8_t> f(head.size() + fuse.size() + kTerminator.size());
  std::copy(kTerminator.begin(), kTerminator.end(),
            std::copy(fuse.begin(), fuse.end(), std::copy(head.begin(), head.end(), f.begin())));
  const std::uint16_t crc = crc16_x25(f);
  f.push_back(std::uint8_t(crc));
  f.push_back(std::uint8_t(crc >> 8));
  return f;
}

}  // namespace formats::pof
