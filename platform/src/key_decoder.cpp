// Byte-stream decoder of terminal keystrokes.
#include "platform/key_decoder.hpp"

#include <array>
#include <charconv>

#include "platform/code_page.hpp"

namespace platform {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr BiosKey kShiftTab{0x00, 0x0F};

struct FinalKey {
  char final_byte;
  BiosKey key;
};

// CSI and SS3 finals without parameters (both forms are sent, by cursor-key mode).
constexpr std::array<FinalKey, 6> kCursorFinals{{
    {'A', keys::Up}, {'B', keys::Down}, {'C', keys::Right}, {'D', keys::Left}, {'H', keys::Home}, {'F', keys::End},
}};

// SS3 only: F1-F4 and the application keypad.
constexpr std::array<FinalKey, 20> kSs3Finals{{
    {'P', keys::F1}, {'Q', keys::F2}, {'R', keys::F3}, {'S', keys::F4}, {'M', keys::Enter},
    {'j', {'*', 0x37}}, {'k', {'+', 0x4E}}, {'m', {'-', 0x4A}}, {'n', {'.', 0x53}}, {'o', {'/', 0x35}},
    {'p', {'0', 0x52}}, {'q', {'1', 0x4F}}, {'r', {'2', 0x50}}, {'s', {'3', 0x51}}, {'t', {'4', 0x4B}},
    {'u', {'5', 0x4C}}, {'v', {'6', 0x4D}}, {'w', {'7', 0x47}}, {'x', {'8', 0x48}}, {'y', {'9', 0x49}},
}};

// CSI n ~ (vt220, xterm, rxvt, Linux console).
struct TildeKey {
  int number;
  BiosKey key;
};
constexpr std::array<TildeKey, 18> kTildeKeys{{
    {1, keys::Home}, {2, keys::Ins}, {3, keys::Del}, {4, keys::End}, {5, keys::PgUp}, {6, keys::PgDn},
    {7, keys::Home}, {8, keys::End}, {11, keys::F1}, {12, keys::F2}, {13, keys::F3}, {14, keys::F4},
    {15, keys::F5}, {17, keys::F6}, {18, keys::F7}, {19, keys::F8}, {20, keys::F9}, {21, keys::F10},
}};

// Linux console F1-F5: ESC [ [ A .. E.
constexpr std::array<BiosKey, 5> kLinuxFunctionKeys{keys::F1, keys::F2, keys::F3, keys::F4, keys::F5};

template <typename Table>
std::optional<BiosKey> find_final(const Table& table, std::uint8_t final_byte) {
  for (const FinalKey& entry : table) {
    if (std::uint8_t(entry.final_byte) == final_byte) return entry.key;
  }
  return std::nullopt;
}

// Parameters that leave a key unmodified: none, or "1".
bool plain(const std::string& parameters) { return parameters.empty() || parameters == "1"; }

bool parameter_byte(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }
bool final_byte(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

int utf8_continuations(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

}  // namespace

void KeyDecoder::emit(std::optional<BiosKey> key) {
  if (key) {
    emit(*key);
  } else {
    ignore();
  }
}

std::optional<DecodedKey> KeyDecoder::next() {
  if (out_.empty()) return std::nullopt;
  DecodedKey key = out_.front();
  out_.pop_front();
  return key;
}

void KeyDecoder::feed(std::uint8_t byte) {
  switch (state_) {
    case State::Ground:
      ground(byte);
      break;
    case State::Escape:
      if (byte == '[' || byte == 'O') {
        state_ = byte == '[' ? State::Csi : State::Ss3;
        parameters_.clear();
        overlong_ = false;
      } else {
        emit(keys::Esc);
        state_ = State::Ground;
        ground(byte);
      }
      break;
    case State::Csi:
    case State::Ss3:
      sequence_byte(byte);
      break;
    case State::LinuxFunction:
      state_ = State::Ground;
      if (byte >= 'A' && byte <= 'E') {
        emit(kLinuxFunctionKeys[byte - 'A']);
      } else if (final_byte(byte)) {
        ignore();
      } else {
        ignore();
        ground(byte);
      }
      break;
    case State::Utf8:
      utf8_byte(byte);
      break;
  }
}

void KeyDecoder::timeout() {
  if (state_ == State::Escape) {
    emit(keys::Esc);
  } else if (state_ != State::Ground) {
    ignore();
  }
  state_ = State::Ground;
}

void KeyDecoder::ground(std::uint8_t byte) {
  if (byte == kEsc) {
    state_ = State::Escape;
  } else if (byte == 0x7F || byte == 0x08) {
    emit(keys::Backspace);
  } else if (byte < 0x80) {
    emit(key_for_char(byte));
  } else if (int more = utf8_continuations(byte); more > 0) {
    state_ = State::Utf8;
    continuation_left_ = more;
    code_point_ = byte & (0x3F >> more);
  } else {
    ignore();
  }
}

void KeyDecoder::sequence_byte(std::uint8_t byte) {
  if (state_ == State::Csi && byte == '[' && parameters_.empty()) {
    state_ = State::LinuxFunction;
  } else if (parameter_byte(byte)) {
    if (parameters_.size() < kLongestParameters) {
      parameters_ += char(byte);
    } else {
      overlong_ = true;
    }
  } else if (final_byte(byte)) {
    if (state_ == State::Csi) {
      finish_csi(byte);
    } else {
      finish_ss3(byte);
    }
    state_ = State::Ground;
  } else {
    // A control byte breaks the sequence off; the byte itself still counts.
    ignore();
    state_ = State::Ground;
    ground(byte);
  }
}

void KeyDecoder::finish_csi(std::uint8_t final) {
  if (overlong_) return ignore();
  if (final == 'Z' && plain(parameters_)) return emit(kShiftTab);
  if (final == '~') {
    int number = 0;
    const char* end = parameters_.data() + parameters_.size();
    auto [stop, error] = std::from_chars(parameters_.data(), end, number);
    if (error == std::errc{} && stop == end) {
      for (const TildeKey& entry : kTildeKeys) {
        if (entry.number == number) return emit(entry.key);
      }
    }
    return ignore();
  }
  if (!plain(parameters_)) return ignore();
  emit(find_final(kCursorFinals, final));
}

void KeyDecoder::finish_ss3(std::uint8_t final) {
  if (overlong_ || !parameters_.empty()) return ignore();
  if (auto key = find_final(kCursorFinals, final)) return emit(*key);
  emit(find_final(kSs3Finals, final));
}

void KeyDecoder::utf8_byte(std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    ignore();
    state_ = State::Ground;
    ground(byte);
    return;
  }
  code_point_ = code_point_ << 6 | (byte & 0x3F);
  if (--continuation_left_ > 0) return;
  state_ = State::Ground;
  if (auto code = unicode_to_cp437(code_point_)) {
    emit(key_for_char(*code));
  } else {
    ignore();
  }
}

}  // namespace platform
