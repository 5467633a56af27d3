/*
 * Counts the openings of limited boxes and times both their rests and the cycle of card offers.
 * Each wait is kept as a calendar end time and a running flag, saved in the prefs and loaded in
 * onCreate. A routine per manager then looks once a second for a wait that has run out, resets it
 * and refreshes the countdown text. A wait ends through that routine alone: the other methods
 * trust the flag and do not compare the end with the clock. Changes to a box are saved before the
 * shop is asked to redraw.
 */
#include "garage/shop/shop_timers.h"

#include "engine/core/log.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/texts.h"
#include "garage/shop/collect_buttons.h"
#include "garage/shop/menu_shop_m.h"

namespace qv {

// The end is read just for a running wait, so one that is not running keeps the end it had.
// cooldownTime must be set before this call, because the cut at the end measures with it.
void ShopCooldown::load(const std::string& id) {
    isCooldownActive = GetBool(keys::shopTimerRuns(id));
    if (isCooldownActive) endTime = prefs().get(keys::shopTimerEnd(id));
    cutToOneWait(id);
}

// For a wait of 2 days that ends on the 12th, setting the calendar back to the 1st moves the end
// to the 3rd. The new end is saved at once, so that a restart does not bring the old one back.
void ShopCooldown::cutToOneWait(const std::string& id) {
    const DateTime latest = now() + std::chrono::days(cooldownTime);
    if (!isCooldownActive || endTime <= latest) return;
    endTime = latest;
    prefs().set(keys::shopTimerEnd(id), endTime);
}

// Writes the end even when no wait runs. That does no harm, as load ignores it unless the flag is
// set.
void ShopCooldown::save(const std::string& id) const {
    SetBool(keys::shopTimerRuns(id), isCooldownActive);
    prefs().set(keys::shopTimerEnd(id), endTime);
}

// Changes memory only, so the caller has to save afterwards. A day counts as exactly 24 hours from
// now, not as the next midnight.
void ShopCooldown::StartCooldown() {
    isCooldownActive = true;
    endTime = now() + std::chrono::days(cooldownTime);
}

// Reads the flag and not the clock: a wait whose end has just passed still counts as running until
// the routine resets it, up to about a second later.
bool ShopCooldown::isStillRunning(const std::string& id) const {
    if (isCooldownActive) logInfo("{} is on cooldown. Time left: {:.0f}s", id, (endTime - now()).count());
    return isCooldownActive;
}

std::string ShopCooldown::FormatTimeSpan() const {
    return TimeLeft(endTime - now()).countdownText();
}

// Before any onStart, in which a reward may open a box already.
void BoxTimer_Manager::onCreate() {
    for (const BoxesType& record : MenuShop_MScript->ListOf_AllBoxes) {
        if (!record.isLimited()) continue;
        // The wait is the base of ShopBox and comes first in emplace_back, followed by the members
        // in their declared order. Reordering those fields would change what is filled here.
        const ShopCooldown rest{.cooldownTime = record.LimitCollectTimeDate};
        LoadData(shopBoxes.emplace_back(rest, record.ItemID, record.BoxItemPrefab, record.LimitCollectCount));
    }
}

void BoxTimer_Manager::LoadData(ShopBox& box) {
    box.load(box.boxID);
    // At its limit without a rest, as after the limit was lowered, a box would never be ready again.
    const int most = box.isCooldownActive ? box.maxCollectLimit : box.maxCollectLimit - 1;
    // If 5 openings were saved and the limit is now 3, a box that does not rest is set to 2, so
    // its next opening starts the rest. A resting box may keep the full 3.
    box.currentCollectCount = std::clamp(prefs().get(keys::boxOpenings(box.boxID)), 0, most);
    logInfo("[LOAD] {} - Collected: {}/{} | Cooldown Active: {}", box.boxID, box.currentCollectCount,
            box.maxCollectLimit, box.isCooldownActive);
}

void BoxTimer_Manager::SaveData(const ShopBox& box) {
    box.save(box.boxID);
    prefs().set(keys::boxOpenings(box.boxID), box.currentCollectCount);
    logInfo("[SAVE] {} - Collected: {} | Cooldown Active: {} | End Time: {}", box.boxID, box.currentCollectCount,
            box.isCooldownActive, dateTimeText(box.endTime));
}

const ShopBox* BoxTimer_Manager::FindBox(const std::string& boxID) const {
    const auto box = std::ranges::find(shopBoxes, boxID, &ShopBox::boxID);
    return box == shopBoxes.end() ? nullptr : &*box;
}

bool BoxTimer_Manager::IsBoxReady(const std::string& boxID) const {
    const ShopBox* box = FindBox(boxID);
    return box && !box->isCooldownActive;
}

int BoxTimer_Manager::GetBoxLimitCount(const std::string& boxID) const {
    const ShopBox* box = FindBox(boxID);
    return box ? box->currentCollectCount : 0;
}

// With a limit of 3, the third opening raises the count to 3 and starts the rest. Saving comes
// after both, so that the count and the wait are stored together, and the redraw comes last.
void BoxTimer_Manager::CollectBoxItem(const std::string& boxID) {
    const auto box = std::ranges::find(shopBoxes, boxID, &ShopBox::boxID);
    if (box == shopBoxes.end() || box->isStillRunning(boxID)) return;
    ++box->currentCollectCount;
    logInfo("{} collected: {}/{}", boxID, box->currentCollectCount, box->maxCollectLimit);
    if (box->currentCollectCount >= box->maxCollectLimit) box->StartCooldown();
    SaveData(*box);
    MenuShop_MScript->Boxes_Manager();
}

void BoxTimer_Manager::showCountdowns() const {
    for (const ShopBox& box : shopBoxes)
        if (box.isCooldownActive) box._BoxPrefab->showClosed(box.FormatTimeSpan());
}

// Flag and count are cleared together. If the count stayed at the limit, the very next opening
// would start another rest.
void BoxTimer_Manager::ResetBox(ShopBox& box) {
    box.isCooldownActive = false;
    box.currentCollectCount = 0;
    SaveData(box);
    logInfo("{} is now ready for collection.", box.boxID);
    MenuShop_MScript->Boxes_Manager();
}

Routine BoxTimer_Manager::CooldownRoutine() {
    MenuShop_MScript->Boxes_Manager();
    for (;;) {
        // Resets go before the countdowns, because each reset has the box buttons redrawn and the
        // remaining times are then written onto them in the same pass.
        for (ShopBox& box : shopBoxes)
            if (box.hasRunOut(box.boxID)) ResetBox(box);
        showCountdowns();
        co_await wait(1s);
    }
}

void CardTimer_Manager::LoadData() {
    // The length has to be set before the load. With 0 days, load would cut the end of a running
    // cycle to the present moment.
    cycle_.cooldownTime = MenuShop_MScript->CardLimitTime;
    cycle_.load(cardID);
    logInfo("[LOAD] {} | Cooldown Active: {}", cardID, cycle_.isCooldownActive);
}

void CardTimer_Manager::SaveData() const {
    cycle_.save(cardID);
    logInfo("[SAVE] {}  | Cooldown Active: {} | End Time: {}", cardID, cycle_.isCooldownActive,
            dateTimeText(cycle_.endTime));
}

// While a cycle runs, further calls leave its end alone, so later collections do not prolong it.
void CardTimer_Manager::CollectCardItem() {
    if (cycle_.isStillRunning(cardID)) return;
    cycle_.StartCooldown();
    SaveData();
    UpdateUI();
}

void CardTimer_Manager::UpdateUI() const {
    _AllCardTimerTxt->setText(Shaped(cycle_.FormatTimeSpan()) + texts::timeToNewCards);
}

void CardTimer_Manager::ResetCard() {
    cycle_.isCooldownActive = false;
    MenuShop_MScript->ResetCardData();
    logInfo("{} is now ready for collection.", cardID);
}

Routine CardTimer_Manager::CooldownRoutine() {
    MenuShop_MScript->Cards_Manager();
    for (;;) {
        // A cycle that ended while the game was closed is caught in the first pass, right after
        // the offers are drawn.
        if (cycle_.hasRunOut(cardID)) ResetCard();
        UpdateUI();
        co_await wait(1s);
    }
}

}  // namespace qv
