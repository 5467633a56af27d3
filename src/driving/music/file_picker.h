// Lets the player walk through the machine's folders and choose one file. It shows a page of entries at a time, so a
// folder of any size costs the same to draw.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/label.h"

namespace qv {

/// A file's name, cut to what a label has room for.
std::string shortenedName(std::string_view name);

class FilePicker : public Component {
public:
    struct Slot {
        Ref<Node> button, folderIcon, fileIcon;
        Ref<Label> name;
    };

    Ref<Node> dialog;
    std::vector<Slot> slots;  ///< One page.
    Ref<Label> folderName, pageNumber;
    Ref<Node> emptyNote, pager;
    Signal<> opened, closed;

    /// Lists folders, and the files that end in `extension` (with its dot) in either case. It starts in `firstFolder`
    /// the first time, and later where it was left.
    void open(const std::filesystem::path& firstFolder, std::string extension);
    bool isOpen() const { return dialog->isShown(); }
    /// Once it has closed; nothing when it was cancelled.
    const std::optional<std::filesystem::path>& picked() const { return picked_; }

    /// Enters the folder in that slot, or picks the file.
    void choose(std::size_t slot);
    void goUp() { enter(folder_.parent_path()); }
    /// Past the last page comes the first.
    void turnPage(int by);
    void close();

private:
    struct Entry {
        bool isFile;
        std::string name;

        auto operator<=>(const Entry&) const = default;
    };

    void enter(std::filesystem::path folder);
    void showPage();
    int pages() const { return static_cast<int>((entries_.size() + slots.size() - 1) / slots.size()); }

    std::filesystem::path folder_;
    std::string extension_;
    std::vector<Entry> entries_;  ///< Folders first.
    int page_ = 0;
    std::optional<std::filesystem::path> picked_;
};

}  // namespace qv
