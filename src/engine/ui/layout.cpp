/*
 * Places the shown children that do not ignore layout, by rewriting their anchors, size and
 * position. Both layouts first set their own length if they hug, then measure the spare room from
 * the result, so that order matters.
 */
#include "engine/ui/layout.h"

namespace qv {
namespace {

std::vector<Rect*> itemsOf(const Node& node) {
    std::vector<Rect*> items;
    for (Node& child : node.children())
        if (Rect* rect = child.get<Rect>(); rect && child.isShown() && !rect->ignoresLayout) items.push_back(rect);
    return items;
}

float lengthOf(int count, float each, float spacing) {
    return count * each + std::max(count - 1, 0) * spacing;
}

}  // namespace

void Stack::arrange() {
    const int along = axis(), across = 1 - along;
    const std::vector<Rect*> items = itemsOf(node());
    float needed = style.padding.total()[along] + lengthOf(std::ssize(items), 0, style.spacing), growth = 0;
    for (const Rect* item : items) {
        growth += item->grow;
        if (item->grow == 0) needed += item->size()[along];
    }
    if (style.hugs) rect().setExtent(along, needed);
    const float spare = rect().extent()[along] - needed;

    const bool fromEnd = start == Side::Right || start == Side::Top;
    float cursor = (fromEnd ? style.padding.topRight() : style.padding.bottomLeft())[along];
    // Growing items take all the spare room, so alignment counts only when there are none.
    if (growth == 0) cursor += spare * style.align;
    for (Rect* item : items) {
        Vec2 size = item->size(), corner = style.padding.bottomLeft(), anchorMin(0), anchorMax(1);
        // In 300 units with spacing 8, one fixed item of 100 leaves 192, which two items with grow
        // 1 and 3 would share as 48 and 144 but for their extra spacing.
        if (item->grow > 0) size[along] = std::max(spare, 0.f) * item->grow / growth;
        anchorMin[along] = anchorMax[along] = fromEnd;
        // From the far end offsets are negative: a cursor of 10 and a length of 50 give -60, so
        // the item ends 10 inside the edge.
        corner[along] = fromEnd ? -cursor - size[along] : cursor;
        if (size[across] > 0) {
            anchorMin[across] = anchorMax[across] = 0.5f;
            // Centres it in the padded room: paddings of 10 and 20 around a size of 100 give -55,
            // a middle 5 units towards the larger padding.
            corner[across] -= (size[across] + style.padding.total()[across]) / 2;
        } else {
            size[across] = -style.padding.total()[across];
        }
        item->setAnchors(anchorMin, anchorMax).setSize(size);
        item->setPosition(corner + size * item->pivot());
        cursor += size[along] + style.spacing;
    }
}

void Grid::arrange() {
    const std::vector<Rect*> items = itemsOf(node());
    // At least 1, so that the division below cannot be by zero.
    const Vec2 step = glm::max(cell + style.spacing, 1.f);
    const float width = rect().extent().x - style.padding.total().x;
    // The last cell needs no spacing after it, hence the one added: 208 units hold two cells of
    // 100 with spacing 8, as 216 / 108. The small extra absorbs rounding errors.
    const int columns = std::max(static_cast<int>((width + style.spacing + 0.01f) / step.x), 1);
    const int rows = (std::ssize(items) + columns - 1) / columns;
    if (style.hugs) rect().setExtent(1, lengthOf(rows, cell.y, style.spacing) + style.padding.total().y);

    const Vec2 anchor = fromRight ? anchor::topRight : anchor::topLeft;
    const float indent = (fromRight ? style.padding.right : style.padding.left) +
                         (width - lengthOf(columns, cell.x, style.spacing)) * style.align;
    for (int i = 0; Rect * item : items) {
        const Vec2 away = Vec2(indent, style.padding.top) + Vec2(i % columns, i / columns) * step;
        item->setAnchors(anchor, anchor).setSize(cell);
        item->setPosition(Vec2(fromRight ? -away.x - cell.x : away.x, -away.y - cell.y) + cell * item->pivot());
        ++i;
    }
}

}  // namespace qv
