#include "platform/dir_scan.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

char fold(char c) { return (c >= 'a' && c <= 'z') ? char(c - 0x20) : c; }

bool match_from(std::string_view mask, std::string_view name) {
  while (!mask.empty()) {
    const char m = mask.front();
    if (m == '*') {
      mask.remove_prefix(1);
      for (std::size_t skip = 0; skip <= name.size(); ++skip)
        if (match_from(mask, name.substr(skip))) return true;
      return false;
    }
    if (m == '?') {
      mask.remove_prefix(1);
      if (!name.empty() && name.front() != '.' && match_from(mask, name.substr(1))) return true;
      // none, where the name's part ends
      return (name.empty() || name.front() == '.') && match_from(mask, name);
    }
    if (name.empty() || fold(name.front()) != fold(m)) return false;
    mask.remove_prefix(1);
    name.remove_prefix(1);
  }
  return name.empty();
}

DirEntry entry_of(const std::string& name, const struct stat& st, bool dot_entry) {
  DirEntry e;
  e.name = name;
  if (S_ISDIR(st.st_mode))
    e.attribute = kAttrDirectory;
  else if (S_ISREG(st.st_mode))
    e.attribute = kAttrArchive;
  else
    e.attribute = kAttrSystem;
  if (!dot_entry && !name.empty() && name[0] == '.') e.attribute |= kAttrHidden;
  if (!(st.st_mode & S_IWUSR)) e.attribute |= kAttrReadOnly;
  e.time = dos_time(st.st_mtime);
  e.date = dos_date(st.st_mtime);
  if (S_ISREG(st.st_mode))
    e.size = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : std::uint32_t(st.st_size);
  return e;
}

}  // namespace

bool dos_match(std::string_view mask, std::string_view name) {
  while (!mask.empty() && mask.back() == ' ') mask.remove_suffix(1);
  if (match_from(mask, name)) return true;
  if (name.find('.') != std::string_view::npos) return false;
  const std::string dotted = std::string(name) + ".";
  return match_from(mask, dotted);
}

std::uint16_t dos_date(std::time_t when) {
  struct tm t{};
  if (!localtime_r(&when, &t)) return 0x21;  // 1 January 1980
  const int year = std::clamp(t.tm_year + 1900, 1980, 2107);
  if (year != t.tm_year + 1900) return year == 1980 ? 0x21 : std::uint16_t((127 << 9) | (12 << 5) | 31);
  return std::uint16_t(((year - 1980) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
}

std::uint16_t dos_time(std::time_t when) {
  struct tm t{};
  if (!localtime_r(&when, &t)) return 0;
  return std::uint16_t((t.tm_hour << 11) | (t.tm_min << 5) | (std::min(t.tm_sec, 59) / 2));
}

DirScan scan_directory(const std::filesystem::path& directory, std::string_view mask,
                       std::uint8_t search_attribute, bool with_dot_entries) {
  DirScan scan;
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) {
    scan.error = directory.string() + ": " + std::generic_category().message(errno);
    return scan;
  }
  const auto wanted = [&](const DirEntry& e) {
    return (e.attribute & (kAttrHidden | kAttrSystem | kAttrDirectory) & ~search_attribute) == 0 &&
           dos_match(mask, e.name);
  };
  while (const dirent* d = ::readdir(dir)) {
    const std::string name = d->d_name;
    const bool dot_entry = name == "." || name == "..";
    if (dot_entry && !with_dot_entries) continue;
    struct stat st{};
    const std::string full = (directory / name).string();
    if (::stat(full.c_str(), &st) != 0 && ::lstat(full.c_str(), &st) != 0) continue;
    DirEntry e = entry_of(name, st, dot_entry);
    if (wanted(e)) scan.entries.push_back(std::move(e));
  }
  ::closedir(dir);
  std::sort(scan.entries.begin(), scan.entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return scan;
}

}  // namespace platform
