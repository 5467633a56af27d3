/*
 * Joins relative names to the folders the game reads from, and loads a whole file as bytes or
 * throws.
 */
#include "engine/core/assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace qv {

std::filesystem::path dataPath(const std::filesystem::path& relative) {
    const char* chosen = std::getenv("QUVARO_DATA");
    // An empty variable counts as unset. An absolute `relative` replaces the folder entirely, as
    // the path operator / does.
    return (chosen && *chosen ? chosen : builtPath("data")) / relative;
}

std::filesystem::path builtPath(const std::filesystem::path& relative) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder / relative;
}

std::string readAsset(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Opening a directory can succeed on Linux, so that case is tested separately.
    if (!in || std::filesystem::is_directory(file)) throw FatalError("{}: the file cannot be read", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace qv
