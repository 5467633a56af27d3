// What a screen shows: panels, texts, pictures, prices and bars. In a row or column, a text takes the room it needs.
#pragma once

#include "engine/ui/image.h"
#include "scenes/kit/placing.h"

namespace qv::kit {

/// Opaque; hides the scene and stops pointers.
Image& backdrop(Element parent, std::string name);
/// Dims what is behind it and stops pointers.
Group& shade(Element parent, std::string name);
/// Dark and translucent; stops pointers.
Node& panel(Element parent, std::string name);
/// A lighter tile within a panel or a list.
Node& card(Element parent, std::string name);
/// Gives a node a rounded background with a hairline, and returns the background.
Image& surface(Node& node, Color color, float radius);

/// Makes `name` with a "shade" and a "panel" in it, and returns the panel: a column that starts with the title and is
/// as high as what is put into it.
Node& dialog(Element parent, std::string name, Text title, float width = 360);
/// What shows, hides and animates a dialog.
struct DialogParts {
    Node& root;
    Group &shade, &panel;
    Label& title;
};
DialogParts partsOfDialog(Node& panel);

Label& title(Element parent, std::string name, Text text = {});
Label& label(Element parent, std::string name, Text text = {});
/// Small and faint.
Label& note(Element parent, std::string name, Text text = {});
Label& icon(Element parent, std::string name, Icon icon, float size = 22);
/// A drawing or a texture keeps its shape.
Image& image(Element parent, std::string name, const Sprite& sprite = {}, Color color = Color(1));

Sprite coinSprite();
/// A coin and an amount. It returns the amount's label; place the tag itself, `frameOf(label)`.
Label& priceTag(Element parent, std::string name, Text amount = {});
/// Fills from the right. Returns the image whose fill shows the progress; place the bar itself, `frameOf(image)`.
Image& progressBar(Element parent, std::string name);
/// The node that a priceTag or a progressBar was named for.
inline Node& frameOf(const Widget& part) {
    return *part.node().parent();
}

/// A value and what a change makes of it, read from the right like the line around it: first the value as it is,
/// then an arrow that points on to the left, then the new value. Numbers keep their own order. `change`, the arrow
/// with the new value, is for the rules to hide while nothing changes. In a row, it takes the room it needs.
struct ValueChange {
    Label &before, &after;
    Node& change;
};
ValueChange valueChange(Element parent, std::string name, float size = smallSize);

/// A red dot on the parent's top left corner, with room for a count or a short word.
Label& badge(Element parent, std::string name, Text text = {});

/// Keeps a picture and the label to its left together in the middle of its rectangle. Either may be missing.
class Caption : public Widget {
public:
    Ref<Rect> picture;
    Ref<Label> label;
    /// The picture follows the label, to its left, as a unit word follows an amount.
    bool trailing = false;

    void arrange() override;
};

}  // namespace qv::kit
