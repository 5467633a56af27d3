// Reads the TOML files of data/. Every read is checked, and a fault throws a FatalError that names the file, the line
// and the field.
//
//     const Data file = Data::load("lamps.toml");
//     for (const Data& lamp : file["lamp"].items())
//         add(lamp["id"].text(), lamp["watts"].number(0, 500), lamp["lit"].boolean(false));
//     file.refuseUnread();
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qv {

/// One value of a file, or the place where one is missing.
class Data {
public:
    /// A file of data/, or any file by its absolute path.
    static Data load(const std::filesystem::path& file);
    static Data parse(std::string_view toml, std::string fileName);

    /// A field of a table. It need not exist.
    Data operator[](std::string_view field) const;
    bool exists() const { return value_ != nullptr; }
    /// The items of a list; none when the field is missing.
    std::vector<Data> items() const;
    /// The same, for a list that must have from `least` to `most` items.
    std::vector<Data> items(int least, int most) const;
    /// The names in a table, in the order of the file; none when the field is missing.
    std::vector<std::string> fields() const;

    // A value is required, unless the call gives a fallback. Ranges include both ends.

    std::string text() const;
    std::string text(std::string fallback) const { return exists() ? text() : std::move(fallback); }
    bool boolean() const;
    bool boolean(bool fallback) const { return exists() ? boolean() : fallback; }
    int integer(int least, int most) const;
    int integer(int least, int most, int fallback) const { return exists() ? integer(least, most) : fallback; }
    float number(float least, float most) const;
    float number(float least, float most, float fallback) const { return exists() ? number(least, most) : fallback; }
    Vec2 vec2() const;
    Vec3 vec3() const;
    /// "#rrggbb" or "#rrggbbaa".
    Color color() const;
    Color color(Color fallback) const { return exists() ? color() : fallback; }
    /// The place of the text among `names`, as an enumeration whose members are in the same order.
    template <class Enum>
    Enum choice(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(indexAmong(names));
    }

    /// Reports a fault of this value, such as an id that is used twice.
    [[noreturn]] void fail(std::string_view problem) const;
    /// Fails on the first field below this table that nothing has asked for: as a rule a misspelt one.
    void refuseUnread() const;

private:
    struct File;

    Data child(const void* value, std::string path) const;
    int indexAmong(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void failKind(std::string_view expected) const;

    std::shared_ptr<File> file_;
    const void* value_ = nullptr;  ///< The parser's node, whose header is too slow to include everywhere.
    std::string path_;
    int line_ = 1;
};

}  // namespace qv
