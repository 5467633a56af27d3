// The panel's outward side: gift codes, the rating popup and the support links.
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/group.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_record.h"
#include "foundation/car/owned_copies.h"
#include "foundation/online/gift_code_exchange.h"
#include "foundation/online/store_rating.h"
#include "foundation/settings/setting_menu_m.h"
#include "foundation/settings/settings_hubs.h"
#include "foundation/texts.h"
#include "foundation/toast/notification_m.h"
#include "foundation/wallet/enc_val.h"

namespace qv {

void SettingMenu_M::SendNotification(const Text& message) {
    // Outside the garage neither sound nor toast comes, so during a drive the gift code messages
    // go unseen.
    if (!inMenu_Scene) return;
    playSfx(sfx::notification);
    showToast(Current_Notification, *AllNotification_Parrent, Notification_Prefab, message);
}

void SettingMenu_M::Check_GiftCode() {
    giftCodes->check();
}

// A found code is redeemed at once, without asking the player. The gift is handed over only on
// redeemed, not on found, so a code that is found but then refused grants nothing.
void SettingMenu_M::listenToGiftCodes() {
    giftCodes->checking.connect(*this, [this] { SendNotification(texts::checkingGiftCode); });
    giftCodes->refused.connect(*this, [this](const Text& reason) { SendNotification(reason); });
    giftCodes->found.connect(*this, [this](const GiftCode&) { giftCodes->redeem(); });
    giftCodes->redeemed.connect(*this, [this](const GiftCode& gift) { grant(gift); });
}

void SettingMenu_M::grant(const GiftCode& gift) {
    close();
    // It still says that the code is being checked.
    if (Current_Notification) Current_Notification->destroy();

    // A drive has no popup, and takes the server's word for the car.
    GarageSettingsHub* garage = garageHub();
    // In the garage a car name without a record leaves this null: the coins are still paid, but no
    // car is added or shown.
    const CarRecord* car = garage ? garage->FindCarDB_WithName(gift.car) : nullptr;
    if (gift.coins != 0) EncVal::AdVal(static_cast<float>(gift.coins));
    if (car || (!garage && !gift.car.empty())) addOwnedCopy(gift.car);
    playSfx(sfx::freeCoinCollect);

    // These entries carry only a caption and an icon. The coins and the car have been given above,
    // so a drive, which skips both entries, loses nothing. A gift with both shows the coins first.
    if (garage && gift.coins != 0) garage->AddRiwarderd_Items({gift.value, RiwardCoinIcon});
    if (car) garage->AddRiwarderd_Items({car->CarCompanyName + " " + car->CarName, car->CarIcon});
}

void SettingMenu_M::AppRate_Manager(RateCommand ID) {
    switch (ID) {
        case RateCommand::Open: return showRating(true);
        case RateCommand::Close: return showRating(false);
        case RateCommand::Rate:
            // Without a saved market only the log line is skipped; the rating request below is
            // made either way.
            if (const std::optional<Market> market = MultiMarket_Manager::savedMarket())
                logInfo("{}_Comment_and_Rate", market == Market::CaffeBazaar ? "Caffe" : "Myket");
            AppRateManager::Set_App_RateComment();
    }
}

void SettingMenu_M::showRating(bool shown) {
    playSfx(shown ? sfx::buttonClick : sfx::buttonClickBack);
    Rect& body = AppRate_BG->rect();
    // Only opening resets the values. A closing starts from whatever is on screen, so one that
    // interrupts an opening shrinks from the size reached.
    if (shown) {
        AppRate_PopUp->show();
        AppRate_BgBlack->setAlpha(0);
        AppRate_BG->setAlpha(0);
        body.setScale(0);
    }
    const float goal = shown ? 1 : 0;
    tween(AppRate_BgBlack).stop().fade(goal, 0.2s).unscaled();
    tween(AppRate_BG).stop().fade(goal, 0.16s).unscaled();
    // The popup's final state hangs on the longest of the three tweens, 0.3 s against 0.2 s and
    // 0.16 s, so that hiding it does not cut the fades short.
    tween(body).stop().scale(goal, 0.3s).ease(Ease::OutBack).unscaled().onDone([this, shown] {
        AppRate_PopUp->setShown(shown);
    });
}

void SettingMenu_M::Support_Manager(SupportLink type) {
    // The click is heard only when open() reports success.
    if (links.open(type)) playSfx(sfx::selectItemClick);
}

}  // namespace qv
