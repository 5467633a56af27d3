/*
 * Walks the file system one folder at a time and shows the entries in a fixed set of slots.
 * Opening, going up and choosing a folder all lead to enter, which rebuilds the sorted list and
 * returns to the first page; showPage then fills the slots from it. Choosing a file stores its
 * path before the dialog closes, so listeners to closed can already read it.
 */
#include "driving/music/file_picker.h"

#include <strings.h>

#include <algorithm>

namespace qv {

namespace fs = std::filesystem;

std::string shortenedName(std::string_view name) {
    constexpr std::size_t mostLetters = 36;
    // Letters are counted after decoding, so a cut never splits a multi-byte character. A name of
    // 36 letters stays whole; one of 40 becomes its first 35 and an ellipsis.
    std::u32string letters = decodeUtf8(name);
    std::ranges::replace(letters, U'\n', U' ');
    return encodeUtf8(letters.size() > mostLetters ? letters.substr(0, mostLetters - 1) + U'…' : letters);
}

void FilePicker::open(const fs::path& firstFolder, std::string extension) {
    std::error_code ignored;
    extension_ = std::move(extension);
    picked_.reset();
    // A remembered folder is read again too, so changes on the disk and a new extension take
    // effect.
    enter(folder_.empty() ? fs::weakly_canonical(firstFolder, ignored) : folder_);
    dialog->show();
    opened();
}

void FilePicker::close() {
    dialog->hide();
    closed();
}

/// A folder that cannot be read shows as empty.
void FilePicker::enter(fs::path folder) {
    folder_ = std::move(folder);
    entries_.clear();
    std::error_code error, ignored;
    // An error in the middle of the listing ends the loop, and the entries read so far are kept.
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.starts_with('.')) continue;
        // If the type of an entry cannot be read, it counts as a file and must pass the extension
        // test.
        const bool isFile = !entry->is_directory(ignored);
        if (!isFile || strcasecmp(entry->path().extension().c_str(), extension_.c_str()) == 0)
            entries_.push_back({isFile, name});
    }
    // isFile is compared first and false sorts before true, which puts folders ahead of files.
    std::ranges::sort(entries_);
    folderName->setText(shortenedName((folder_.has_filename() ? folder_.filename() : folder_).string()));
    emptyNote->setShown(entries_.empty());
    pager->setShown(pages() > 1);
    page_ = 0;
    showPage();
}

void FilePicker::showPage() {
    pageNumber->setText(fmt::format("{} / {}", page_ + 1, pages()));
    std::size_t index = page_ * slots.size();
    for (const Slot& slot : slots) {
        slot.button->setShown(index < entries_.size());
        // Past the last entry the index stops moving, so the remaining slots are hidden and left
        // unfilled.
        if (index == entries_.size()) continue;
        const Entry& entry = entries_[index++];
        slot.name->setText(shortenedName(entry.name));
        slot.folderIcon->setShown(!entry.isFile);
        slot.fileIcon->setShown(entry.isFile);
    }
}

void FilePicker::turnPage(int by) {
    if (pages() == 0) return;
    // Adding pages() keeps the sum from going negative on a step back: from page 0 of 3, (0 - 1 +
    // 3) % 3 gives 2, the last page.
    page_ = (page_ + by + pages()) % pages();
    showPage();
}

void FilePicker::choose(std::size_t slot) {
    const std::size_t index = page_ * slots.size() + slot;
    if (index >= entries_.size()) return;
    const fs::path path = folder_ / entries_[index].name;
    if (!entries_[index].isFile) return enter(path);
    picked_ = path;
    close();
}

}  // namespace qv
