/*
 * Explains why a serial device that is present cannot be opened, in one of two ways. The first
 * compares the device's owning group with this account and session, and GroupOfDevice feeds
 * NotAllowedText. The second looks for UUCP-style lock files: FindPortLock goes through
 * LockFileNames, LockPid and ProgramOf and feeds LockedText. No state is kept between calls, so
 * each call reads the file system and process tables afresh.
 */
#include "platform/PortAccess.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quillon {
namespace {

namespace fs = std::filesystem;

bool SessionHasGroup(gid_t gid) {
  // The effective group counts as held even if getgroups does not list it.
  if (getegid() == gid) return true;
  // A first call with size zero only asks for the count, and a failure or an empty list means the
  // group is not held.
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  // Only the entries returned are checked, and a result of -1 on failure skips the loop.
  const int got = getgroups(count, groups.data());
  for (int i = 0; i < got; ++i)
    if (groups[static_cast<size_t>(i)] == gid) return true;
  return false;
}

std::string LockName(const std::string& path) {
  // Example: /dev/ttyUSB0 gives LCK..ttyUSB0, and /dev/serial/by-id/x gives LCK..serial_by-id_x.
  std::string name = path.starts_with("/dev/") ? path.substr(5) : path;
  for (char& c : name)
    if (c == '/') c = '_';
  return "LCK.." + name;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lock's process number: decimal text, perhaps padded with blanks (the UUCP form and the
// one Qt writes), or four bytes of a binary number (the oldest form).
long LockPid(const std::string& contents) {
  size_t at = contents.find_first_not_of(' ');
  if (at != std::string::npos && std::isdigit(static_cast<unsigned char>(contents[at]))) {
    long pid = 0;
    for (; at < contents.size() && std::isdigit(static_cast<unsigned char>(contents[at])); ++at) {
      pid = pid * 10 + (contents[at] - '0');
      // A number past a billion is taken as no process, which also keeps the sum from overflowing
      // a long.
      if (pid > 1'000'000'000) return 0;
    }
    // Four binary bytes may start with a digit's byte; text goes on with a line end or blank.
    const bool text = at == contents.size() || contents[at] == '\n' || contents[at] == ' ';
    // Four bytes that begin with digits but are not followed by an end, a line break or a blank
    // fall through and are read again as binary.
    if (text || contents.size() != 4) return pid;
  }
  if (contents.size() == 4) {
    int32_t pid = 0;
    std::memcpy(&pid, contents.data(), sizeof pid);
    // Zero or a negative number means no readable process.
    return pid > 0 ? pid : 0;
  }
  return 0;
}

std::string ProgramOf(long pid) {
  std::string name = ReadFile("/proc/" + std::to_string(pid) + "/comm");
  while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
  return name;
}

}  // namespace

DeviceGroup GroupOfDevice(const std::string& device) {
  DeviceGroup group;
  struct stat status {};
  // A device that cannot be stat'ed yields an unnamed group with both flags false, which
  // NotAllowedText treats like root's.
  if (::stat(device.c_str(), &status) != 0) return group;
  group.rootOnly = status.st_gid == 0;
  if (const struct group* entry = ::getgrgid(status.st_gid)) {
    group.name = entry->gr_name;
    // joinedNotActive is set only when the account appears in the group's member list while the
    // session lacks the group.
    const struct passwd* me = ::getpwuid(::getuid());
    if (me != nullptr && !SessionHasGroup(status.st_gid)) {
      for (char** member = entry->gr_mem; *member != nullptr; ++member)
        if (std::strcmp(*member, me->pw_name) == 0) group.joinedNotActive = true;
    }
  }
  return group;
}

std::string NotAllowedText(const DeviceGroup& group) {
  // An unnamed group is handled like root's, because there is no group name to offer.
  if (group.rootOnly || group.name.empty())
    return " may not be used by this account: only root may open it.";
  if (group.joinedNotActive)
    return " may not be used by this session yet: this account was added to the group " +
           group.name + ", which may use it, after logging in. Log out and log in again.";
  return " may not be used by this account. Members of the group " + group.name +
         " may use it; join it with\n\nsudo usermod -aG " + group.name +
         " $USER\n\nthen log out and log in again.";
}

std::vector<std::string> LockFileNames(const std::string& device) {
  std::vector<std::string> names{LockName(device)};
  std::error_code error;
  // If the path cannot be resolved, or its target gives the same lock name, only the name as given
  // is kept.
  const fs::path target = fs::canonical(device, error);
  if (!error && LockName(target.string()) != names.front())
    names.push_back(LockName(target.string()));
  return names;
}

std::optional<PortLock> FindPortLock(const std::string& device,
                                     const std::vector<std::string>& dirs) {
  // Each name is sought in every directory before the next name, and the first regular file found
  // is returned even when its process number cannot be read.
  for (const std::string& name : LockFileNames(device)) {
    for (const std::string& dir : dirs) {
      const std::string path = (fs::path(dir) / name).string();
      std::error_code error;
      if (!fs::is_regular_file(path, error)) continue;
      PortLock lock;
      lock.path = path;
      lock.pid = LockPid(ReadFile(path));
      if (lock.pid > 0) {
        // Signal 0 only probes the process, and EPERM means the process exists but belongs to
        // another user.
        lock.running = ::kill(static_cast<pid_t>(lock.pid), 0) == 0 || errno == EPERM;
        if (lock.running) lock.program = ProgramOf(lock.pid);
      }
      return lock;
    }
  }
  return std::nullopt;
}

std::string LockedText(const PortLock& lock) {
  const std::string remove = ": remove that file (sudo rm " + lock.path + ") and try again.";
  // With no process number, the text can only point at the file itself.
  if (lock.pid == 0)
    return " is marked in use by the lock file " + lock.path + ", which names no process" + remove;
  const std::string process = "process " + std::to_string(lock.pid);
  if (lock.running)
    return " is in use by another program: " + process +
           (lock.program.empty() ? "" : " (" + lock.program + ")") + " holds its lock file " +
           lock.path + ".";
  return " is marked in use by the lock file " + lock.path + ", left behind by " + process +
         ", which no longer runs" + remove;
}

}  // namespace quillon
