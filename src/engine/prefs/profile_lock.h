// Keeps a profile folder to one running game. The system lets go of the lock however the process ends.
#pragma once

#include <filesystem>

namespace qv {

class ProfileLock {
public:
    /// Makes the folder if need be. Throws FatalError when it cannot be had.
    explicit ProfileLock(const std::filesystem::path& folder);
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    int descriptor_ = -1;
};

}  // namespace qv
