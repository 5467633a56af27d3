// Where the game's own files are.
#pragma once

#include <filesystem>
#include <string>

namespace qv {

/// A file of data/. The environment variable QUVARO_DATA names another folder to use in its place.
std::filesystem::path dataPath(const std::filesystem::path& relative);
/// A file that the build put beside the programs' folder, such as "fonts/regular.ttf".
std::filesystem::path builtPath(const std::filesystem::path& relative);
/// The whole of a file that the game cannot do without. Throws FatalError.
std::string readAsset(const std::filesystem::path& file);

}  // namespace qv
