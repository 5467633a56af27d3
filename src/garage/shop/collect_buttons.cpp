/*
 * Fills the views of boxes and card offers from their data, and turns over the cards that come out
 * of a box. Both kinds of button share a price bar whose mark, text and colour follow the way of
 * paying, and both report a tap with their id through chosen. Offers and turned cards write their
 * copies with the same running count. A card from a box must be laid before it is turned, since
 * lay stores the count and the colours that the turn brings out.
 */
#include "garage/shop/collect_buttons.h"

#include <numeric>

#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/texts.h"

namespace qv {
namespace {

constexpr Seconds countingTime = 1s;

void countCopies(Label& label, int from, int to, Seconds duration) {
    const auto show = [&label](float value) { label.setText(copiesText(int(std::lround(value)))); };
    // Written at once, so that the old text is gone before the tween's first step. Values are
    // rounded as it runs: from 0 to 3, the middle 1.5 shows as "×2".
    show(float(from));
    tween(label).stop().count(float(from), float(to), duration, show);
}

}  // namespace

std::string copiesText(int copies) {
    return fmt::format("×{}", copies);
}

void CollectBtn::showPrice(CollectType type, const std::string& figure) const {
    CoinIcon->setShown(type == CollectType::Coin);
    AdsIcon->setShown(type == CollectType::Free);
    paidUnit->setShown(type == CollectType::Paid);
    // For a free item the figure is ignored.
    _PriceTxt->setText(type == CollectType::Free ? Text(texts::freeOfCharge) : Text(figure));
    // The type's number is the index, so the colours must stand in the order of CollectType; at
    // throws for a number beyond the three.
    priceBar->setColor(barColors.at(int(type)));
}

void CollectBtn::showClosed(Text reason) const {
    for (const Ref<Node>& mark : {CoinIcon, AdsIcon, paidUnit}) mark->hide();
    _PriceTxt->setText(std::move(reason));
    priceBar->setColor(closedColor);
}

void CollectBtn::choose(const std::string& id) const {
    playSfx(sfx::selectItemClick);
    chosen(id);
}

void BoxBtn_Prefab::LoadBoxValue(const BoxesType& box, int openings) {
    _BoxID = box.ItemID;
    _TitleTxt->setColor(box.ItemColor).setText(box.Title);
    _ItemIcon->setSprite(box.Icon_Close);
    // With 2 openings of 5 the description is headed by a line "2/5"; a box without a limit gets
    // no such line.
    const std::string tally = box.isLimited() ? fmt::format("{}/{}\n", openings, box.LimitCollectCount) : "";
    _DescriptionTxt->setText(tally + box.Description);
    for (const RiwardsType& row : _RiwardsType) {
        // Adds up all counts of all entries of the row's group: {2, 1} and {3} give 6. A group
        // that adds up to 0 has its row hidden.
        int copies = 0;
        for (const BoxRiwardsValue& value : box.RiwardCardsValues)
            if (value.GroupType == row.GroupType) copies += std::reduce(value.CardCount.begin(), value.CardCount.end());
        row.CardObject->setShown(copies > 0);
        row.CardCount->setText(copiesText(copies));
    }
    // The stars' type serves as a number: 2 shows the first two stars and hides the rest.
    for (int i = 0; const Ref<Node>& star : _Stars_List) star->setShown(i++ < int(box.StageStarsType));
    showPrice(box.BoxCollectType, groupedText(box.Price));
}

void CardBtn_Prefab::LoadCardValue(const CardType& slot, const Card* card) {
    _CardID = slot.CardID;
    _TitleTxt->setText(slot.Title);
    face->node().setShown(card);
    emptyMark->setShown(!card);
    CardCount_Txt->node().setShown(card);
    // Hidden first, because CheckItemBuyed only ever shows it.
    BuyedItem->hide();
    if (!card) return showClosed("—");

    face->show(*card);
    const bool isPaid = slot.CardCollectType == CollectType::Paid;
    showPrice(slot.CardCollectType, isPaid ? groupedText(slot.Price) : std::to_string(slot.Price));
    // The full number is written even when the view is not live and no count will run.
    CardCount_Txt->setText(copiesText(slot.RiwardCardVal));
    if (isLive()) AnimateNumber(0, slot.RiwardCardVal, countingTime);
    // Comes last, as for a bought offer it replaces the price and hides the number set above.
    CheckItemBuyed();
}

void CardBtn_Prefab::CheckItemBuyed() const {
    if (prefs().get(keys::OfferSlot{_CardID}.taken) != Flag::Yes) return;
    BuyedItem->show();
    CardCount_Txt->node().hide();
    showClosed(texts::offerBought);
}

void CardBtn_Prefab::AnimateNumber(int from, int to, Seconds duration) const {
    countCopies(*CardCount_Txt, from, to, duration);
    Rect& number = CardCount_Txt->rect();
    // A pulse cut short would leave the number enlarged, so it is stopped and the scale set back
    // before the next one.
    tween(number).stop();
    number.setScale(1);
    sequence(number).then(tween(number).scale(1.2f, 0.1s)).then(tween(number).scale(1, 0.1s));
}

void ShopCardBtnInput::lay(const Card& card, int count) {
    Count = count;
    face->show(card);
    face->node().hide();
    back->setColor(colorOf(card.group));
    // With alpha 0 the glow stays unseen until the turn sets it to 1.
    glow->setColor(withAlpha(colorOf(card.group), 0));
}

Routine ShopCardBtnInput::turnOver() {
    // Nearly no width and a little extra height, like a card seen from its edge. The sides are
    // swapped at this scale, where the change hardly shows.
    constexpr Vec2 edgeOn{0.02f, 1.12f};
    co_await tween(back->rect()).scale(edgeOn, 0.08s);
    back->node().hide();
    face->node().show();
    Rect& front = rectOf(face->node());
    front.setScale(edgeOn);
    tween(front).scale(1, 0.3s).ease(Ease::OutBack);
    glow->setAlpha(1);
    tween(glow).fade(0.4f, 0.9s);
    AnimateNumber(0, Count, countingTime);
}

void ShopCardBtnInput::AnimateNumber(int from, int to, Seconds duration) const {
    countCopies(*Count_Txt, from, to, duration);
    tween(Count_Txt->rect()).shakeScale({.strength = 0.3f, .frequency = 13, .fades = false}, duration);
}

}  // namespace qv
