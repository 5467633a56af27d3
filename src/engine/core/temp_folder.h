// A new, empty folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"

namespace qv {

class TempFolder {
public:
    TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
    /// Makes `parent` too, if need be. Throws FatalError.
    explicit TempFolder(const std::filesystem::path& parent) {
        std::error_code ignored;
        std::filesystem::create_directories(parent, ignored);
        std::string pattern = parent / "quvaro-XXXXXX";
        if (!mkdtemp(pattern.data())) throw FatalError("The temporary folder {} cannot be made.", pattern);
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qv
