/*
 * Wraps a parsed TOML tree in small values that know their file, path and line, so that a failed
 * check can say where it happened. parse makes the root, operator[] and items step down from it
 * through child, and the typed readers check kind and range. All values from one parse share a
 * File, which keeps the tree alive and records the fields that were asked for. refuseUnread
 * compares that record with the tree, so it belongs after the last read.
 */
#include "engine/core/data.h"

#include <toml++/toml.h>

#include <charconv>
#include <unordered_set>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace qv {
namespace {

constexpr float largestCoordinate = 1e6f;

// Restores the type that value_ has lost. A null gives an empty view, for which every type test is
// false, so the readers refuse a missing value without testing for it.
toml::node_view<const toml::node> view(const void* value) {
    return toml::node_view<const toml::node>(static_cast<const toml::node*>(value));
}

}  // namespace

struct Data::File {
    std::string name;
    toml::table root;
    std::unordered_set<const void*> asked;
};

Data Data::load(const std::filesystem::path& file) {
    return parse(readAsset(dataPath(file)), ("data" / file).string());
}

Data Data::parse(std::string_view toml, std::string fileName) {
    Data data;
    data.file_ = std::make_shared<File>(std::move(fileName));
    try {
        data.file_->root = toml::parse(toml);
    } catch (const toml::parse_error& error) {
        throw FatalError("{}:{}: {}", data.file_->name, error.source().begin.line, error.description());
    }
    // Converted to the base class before it becomes a void pointer, because view casts back to
    // exactly that type.
    data.value_ = static_cast<const toml::node*>(&data.file_->root);
    return data;
}

Data Data::child(const void* value, std::string path) const {
    Data child;
    child.file_ = file_;
    child.value_ = value;
    child.path_ = std::move(path);
    // A missing value has no place of its own, so it reports the line of the value it was looked
    // for in.
    child.line_ = value ? static_cast<int>(view(value).node()->source().begin.line) : line_;
    return child;
}

Data Data::operator[](std::string_view field) const {
    // A missing table is let through: its fields are missing too, and the fault appears only when
    // one is read without a fallback.
    if (exists() && !view(value_).is_table()) failKind("a table");
    const toml::node* value = view(value_)[field].node();
    // Recorded by address in the shared File, so a read through any copy counts.
    file_->asked.insert(value);
    return child(value, path_.empty() ? std::string(field) : fmt::format("{}.{}", path_, field));
}

std::vector<Data> Data::items() const {
    if (!exists()) return {};
    const toml::array* list = view(value_).as_array();
    if (!list) failKind("a list");
    std::vector<Data> items;
    // The size before the push is the item's index, so the first item of "lamp" has the path
    // "lamp[0]".
    for (const toml::node& item : *list) items.push_back(child(&item, fmt::format("{}[{}]", path_, items.size())));
    return items;
}

std::vector<Data> Data::items(int least, int most) const {
    std::vector<Data> found = items();
    // A missing list counts as empty: it passes when `least` is 0 and is otherwise reported as
    // missing.
    if (std::ssize(found) < least || std::ssize(found) > most)
        failKind(least == most ? fmt::format("a list of {} items", least)
                               : fmt::format("a list of {} to {} items", least, most));
    return found;
}

std::vector<std::string> Data::fields() const {
    if (!exists()) return {};
    const toml::table* table = view(value_).as_table();
    if (!table) failKind("a table");
    std::vector<std::string> names;
    for (const auto& [name, value] : *table) names.emplace_back(name.str());
    // The parser's table is ordered by key, so the names are sorted again by where their values
    // begin.
    std::ranges::sort(names, std::less<>(), [&](const std::string& name) { return table->get(name)->source().begin; });
    return names;
}

std::string Data::text() const {
    if (!view(value_).is_string()) failKind("a text");
    return view(value_).as_string()->get();
}

bool Data::boolean() const {
    if (!view(value_).is_boolean()) failKind("true or false");
    return view(value_).as_boolean()->get();
}

int Data::integer(int least, int most) const {
    // Exact, so 2.0 is refused rather than converted. The range is checked at 64 bits, before the
    // value is narrowed to int.
    const auto value = view(value_).value_exact<std::int64_t>();
    if (!value || *value < least || *value > most) failKind(fmt::format("a whole number from {} to {}", least, most));
    return static_cast<int>(*value);
}

float Data::number(float least, float most) const {
    // Whole numbers such as 3 are accepted too. A text or a missing value becomes NaN, as does a
    // number too large for the comparison below.
    const double exact = view(value_).value<double>().value_or(NAN);
    // Compared as a float, so that a value written the same as a limit is within it.
    const float value = std::abs(exact) < 1e38 ? static_cast<float>(exact) : NAN;
    // Written as a negated range because every comparison with NaN is false, so NaN is refused
    // here.
    if (!(value >= least && value <= most)) failKind(fmt::format("a number from {} to {}", least, most));
    return value;
}

Vec2 Data::vec2() const {
    const std::vector<Data> parts = items(2, 2);
    Vec2 vector;
    for (int i = 0; i < 2; ++i) vector[i] = parts[i].number(-largestCoordinate, largestCoordinate);
    return vector;
}

Vec3 Data::vec3() const {
    const std::vector<Data> parts = items(3, 3);
    Vec3 vector;
    for (int i = 0; i < 3; ++i) vector[i] = parts[i].number(-largestCoordinate, largestCoordinate);
    return vector;
}

Color Data::color() const {
    const std::string code = view(value_).value_or(std::string());
    const char* end = code.data() + code.size();
    std::uint32_t hex = 0;
    // The conversion has to reach the end of the text: "#ff88zz" stops at the first z and is
    // refused.
    if ((code.size() != 7 && code.size() != 9) || code[0] != '#' || std::from_chars(&code[1], end, hex, 16).ptr != end)
        failKind("a colour such as \"#ff8800\"");
    // Of eight digits the last two are alpha: "#ff880080" gives the colour ff8800 with alpha 128 /
    // 255, about 0.5.
    return code.size() == 7 ? rgb(hex) : rgb(hex >> 8, (hex & 255) / 255.f);
}

int Data::indexAmong(std::initializer_list<std::string_view> names) const {
    const auto match = std::ranges::find(names, view(value_).value_or(std::string()));
    if (match == names.end()) failKind(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(match - names.begin());
}

void Data::refuseUnread() const {
    if (view(value_).is_array())
        for (const Data& item : items()) item.refuseUnread();
    if (!view(value_).is_table()) return;
    for (const std::string& name : fields()) {
        // Looked up before the next line, because operator[] marks the field as asked for and
        // would hide the answer.
        const bool asked = file_->asked.contains(view(value_)[name].node());
        const Data field = (*this)[name];
        if (!asked) field.fail("is not a known field");
        field.refuseUnread();
    }
}

void Data::fail(std::string_view problem) const {
    throw FatalError("{}:{}: {} {}", file_->name, line_, path_, problem);
}

void Data::failKind(std::string_view expected) const {
    // A missing field gives, for example, "data/lamps.toml:4: lamp[0].watts is missing; it must be
    // a number from 0 to 500".
    fail(fmt::format("{}must be {}", exists() ? "" : "is missing; it ", expected));
}

}  // namespace qv
