/*
 * Works out the directory for recovery copies from the environment and creates it for this user
 * alone. An empty path from the first step makes the second fail with ENOENT.
 */
#include "platform/state_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace korvane::platform {

namespace {

constexpr mode_t kPrivateDirMode = 0700;

bool Failed(std::string* reason, int error) {
    if (reason != nullptr) *reason = std::strerror(error);
    return false;
}

}  // namespace

std::string RecoveryDirectory(const EnvironmentLookup& env) {
    std::string base = env("XDG_STATE_HOME");
    if (base.empty() || base.front() != '/') {
        const std::string home = env("HOME");
        if (home.empty()) return std::string();
        base = JoinPath(home, ".local/state");
    }
    return JoinPath(JoinPath(base, "korvane"), "recovery");
}

bool EnsurePrivateDirectory(const std::string& path, std::string* reason) {
    if (path.empty()) return Failed(reason, ENOENT);
    // Each missing component from the top down.
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = at == std::string::npos ? path : path.substr(0, at);
        // An existing component is accepted here whatever it is and keeps its mode; only the last
        // one is examined below.
        if (!part.empty() && ::mkdir(part.c_str(), kPrivateDirMode) != 0 && errno != EEXIST)
            return Failed(reason, errno);
        if (at == std::string::npos) break;
    }
    struct stat st {};
    // lstat looks at a link itself, so a link to a directory fails the S_ISDIR test.
    if (::lstat(path.c_str(), &st) != 0) return Failed(reason, errno);
    if (!S_ISDIR(st.st_mode)) return Failed(reason, ENOTDIR);
    if (st.st_uid != ::getuid()) return Failed(reason, EACCES);
    // The mask takes in the setuid, setgid and sticky bits, so 01700 is also reset to 0700.
    if ((st.st_mode & 07777) != kPrivateDirMode && ::chmod(path.c_str(), kPrivateDirMode) != 0)
        return Failed(reason, errno);
    return true;
}

}  // namespace korvane::platform
