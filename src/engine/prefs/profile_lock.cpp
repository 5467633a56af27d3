#include "engine/prefs/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/error.h"

namespace qv {

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder itself is locked: a lock file could not be made on a read-only disk.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw FatalError("The profile folder {} cannot be used: {}", folder.string(),
                         error ? error.message() : std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor_);
        throw FatalError("Another game is already using the profile {}. Close it, or choose another with --profile.",
                         folder.string());
    }
}

ProfileLock::~ProfileLock() {
    close(descriptor_);
}

}  // namespace qv
