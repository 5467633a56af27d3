/*
 * Cuts words off the front of a line, keeping what is left trimmed at both ends, so that empty()
 * means nothing but blanks remained. It holds a view, so the line's text must outlive it.
 */
#include "play/words.h"

#include "foundation/culture.h"
#include "play/playtest.h"

namespace qv::play {
namespace {

// The carriage return lets lines with Windows endings read like others.
constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

Words::Words(std::string_view line) : left_(trimmed(line)) {}

std::string Words::word(std::string_view what) {
    if (empty()) throw Failure("{} is missing", what);
    // For the last word the search gives npos, and substr then takes all that is left.
    std::string word(left_.substr(0, left_.find_first_of(blanks)));
    left_ = trimmed(left_.substr(word.size()));
    return word;
}

double Words::number(std::string_view what, double least, double most) {
    const std::string text = word(what);
    const std::optional<double> value = parseNumber(text.starts_with('+') ? text.substr(1) : text);
    // Both bounds are allowed values.
    if (!value || *value < least || *value > most) throw Failure("\"{}\" is not {}", text, what);
    return *value;
}

std::string Words::rest() {
    // Leaves nothing behind, so expectEnd() passes afterwards.
    std::string text(std::exchange(left_, {}));
    for (std::size_t place; (place = text.find("\\n")) != text.npos;) text.replace(place, 2, "\n");
    return text;
}

void Words::expectEnd() const {
    if (!empty()) throw Failure("\"{}\" is too much", left_);
}

}  // namespace qv::play
