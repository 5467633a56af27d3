// The SQLite file behind the saved keys.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/prefs/pref_key.h"

namespace qv {

using PrefValues = std::unordered_map<std::string, PrefValue>;

struct SaveFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Everything here reports failure by SaveFileError.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path file);
    ~SaveFile();

    /// Changes nothing on the disk, so it works on a full or read-only one. No file gives no values.
    PrefValues read() const;
    /// Brings the `changed` keys into line with `values`, all of them or none, and waits for the disk.
    void write(const PrefValues& values, const std::set<std::string>& changed);
    /// Gives the file a name that is not in use, and returns it.
    std::filesystem::path moveAside();

private:
    class Connection;

    void create(const PrefValues& values) const;

    std::filesystem::path file_;
    std::unique_ptr<Connection> writer_;
};

}  // namespace qv
