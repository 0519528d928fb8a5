#include "platform/dir_scan_drives.hpp"

#include <system_error>
#include <vector>

namespace platform {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 0x20) : c; }

std::vector<std::string> components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// Joins the components, resolving "." and ".." without leaving the root.
std::string normalised(const std::vector<std::string>& parts) {
  std::vector<std::string> kept;
  for (const std::string& p : parts) {
    if (p == ".") continue;
    if (p == "..") {
      if (!kept.empty()) kept.pop_back();
      continue;
    }
    kept.push_back(p);
  }
  std::string joined;
  for (const std::string& p : kept) joined += (joined.empty() ? "" : "\\") + p;
  return joined;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

// dir / name, or dir / the entry whose name equals name but for letter case.
std::filesystem::path child(const std::filesystem::path& dir, const std::string& name) {
  std::error_code ec;
  std::filesystem::path exact = dir / name;
  if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string found = entry.path().filename().string();
    if (same_ignoring_case(found, name)) return dir / found;
  }
  return exact;
}

}  // namespace

int DriveMap::index(char letter) {
  const char u = upper(letter);
  return (u >= 'A' && u <= 'Z') ? u - 'A' : -1;
}

DriveMap::FromEnvironment DriveMap::from_environment(const EnvLookup& env,
                                                     const std::filesystem::path& start_directory) {
  FromEnvironment result;
  DriveMap& map = result.drives;
  map.set_root('C', start_directory);
  map.set_root('Z', "/");
  char first = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string variable = std::string("DEVPROG_DRIVE_") + letter;
    const std::optional<std::string> value = env(variable);
    if (!value || value->empty()) continue;
    std::error_code ec;
    if (!std::filesystem::is_directory(*value, ec)) {
      result.error = variable + ": not a directory: " + *value;
      return result;
    }
    map.set_root(letter, std::filesystem::absolute(*value, ec));
    if (!first) first = letter;
  }
  map.current_ = map.has('C') ? 'C' : first;
  return result;
}

void DriveMap::set_root(char letter, std::filesystem::path root) {
  const int i = index(letter);
  if (i < 0) return;
  roots_[std::size_t(i)] = std::move(root);
  current_dirs_[std::size_t(i)].clear();
}

bool DriveMap::has(char letter) const {
  const int i = index(letter);
  return i >= 0 && roots_[std::size_t(i)].has_value();
}

std::optional<std::filesystem::path> DriveMap::root(char letter) const {
  if (!has(letter)) return std::nullopt;
  return roots_[std::size_t(index(letter))];
}

void DriveMap::chdrive(char letter) {
  if (has(letter)) current_ = upper(letter);
}

std::filesystem::path DriveMap::linux_path(char letter, const std::string& below_root) const {
  std::filesystem::path p = *roots_[std::size_t(index(letter))];
  for (const std::string& part : components(below_root)) p = child(p, part);
  return p;
}

std::optional<std::string> DriveMap::getpath(char letter) const {
  if (!has(letter)) return std::nullopt;
  const std::string& dir = current_dirs_[std::size_t(index(letter))];
  std::error_code ec;
  if (!std::filesystem::is_directory(linux_path(letter, dir), ec)) return std::nullopt;
  return dir;
}

std::optional<std::pair<char, std::string>> DriveMap::absolute(std::string_view dos_path) const {
  char letter = current_;
  if (dos_path.size() >= 2 && dos_path[1] == ':') {
    letter = upper(dos_path[0]);
    dos_path.remove_prefix(2);
  }
  if (!has(letter)) return std::nullopt;
  std::vector<std::string> parts;
  if (dos_path.empty() || (dos_path[0] != '\\' && dos_path[0] != '/'))
    parts = components(current_dirs_[std::size_t(index(letter))]);
  for (std::string& p : components(dos_path)) parts.push_back(std::move(p));
  return std::make_pair(letter, normalised(parts));
}

bool DriveMap::change_directory(std::string_view dos_path) {
  const auto target = absolute(dos_path);
  if (!target) return false;
  std::error_code ec;
  if (!std::filesystem::is_directory(linux_path(target->first, target->second), ec)) return false;
  current_dirs_[std::size_t(index(target->first))] = target->second;
  return true;
}

std::filesystem::path DriveMap::resolve(std::string_view name) const {
  if (!name.empty() && name[0] == '/') return std::filesystem::path(name);
  const auto target = absolute(name);
  if (!target) return {};
  return linux_path(target->first, target->second);
}

}  // namespace platform
