// The rests of the limited boxes, and the cycle of the card offers. Both run on the calendar, so that they go on while
// the game is closed.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/label.h"

namespace qv {

class BoxBtn_Prefab;
class MenuShop_M;

/// A wait of whole days, saved under an id.
struct ShopCooldown {
    int cooldownTime = 0;  ///< Days.
    bool isCooldownActive = false;
    DateTime endTime{};

    /// One whose end cannot be read is over.
    void load(const std::string& id);
    void save(const std::string& id) const;
    void StartCooldown();
    /// Logs the time that is left, if it runs.
    bool isStillRunning(const std::string& id) const;
    bool hasRunOut(const std::string& id) {
        cutToOneWait(id);
        return isCooldownActive && now() >= endTime;
    }
    /// An end further away than one wait, as after the calendar was set back, is cut to one wait from now.
    void cutToOneWait(const std::string& id);
    std::string FormatTimeSpan() const;
};

struct ShopBox : ShopCooldown {
    std::string boxID;
    Ref<BoxBtn_Prefab> _BoxPrefab;
    int maxCollectLimit = 0, currentCollectCount = 0;
};

class BoxTimer_Manager : public Component {
public:
    Ref<MenuShop_M> MenuShop_MScript;

    /// False for a box without a limit, which has no timer.
    bool IsBoxReady(const std::string& boxID) const;
    /// The openings since the last rest.
    int GetBoxLimitCount(const std::string& boxID) const;
    /// Counts an opening, unless the box rests. The one that reaches the limit starts the rest.
    void CollectBoxItem(const std::string& boxID);
    /// On the button of each box that rests, in place of its price.
    void showCountdowns() const;

private:
    void onCreate() override;
    void onStart() override { run(CooldownRoutine()); }
    const ShopBox* FindBox(const std::string& boxID) const;
    static void LoadData(ShopBox& box);
    static void SaveData(const ShopBox& box);
    void ResetBox(ShopBox& box);
    Routine CooldownRoutine();

    std::vector<ShopBox> shopBoxes;
};

class CardTimer_Manager : public Component {
public:
    Ref<MenuShop_M> MenuShop_MScript;
    Ref<Label> _AllCardTimerTxt;

    /// No cycle runs.
    bool IsCardReady() const { return !cycle_.isCooldownActive; }
    /// Starts a cycle, unless one runs.
    void CollectCardItem();

private:
    static constexpr auto cardID = "AllCardItems";

    void onCreate() override { LoadData(); }
    void onStart() override { run(CooldownRoutine()); }
    void LoadData();
    void SaveData() const;
    void UpdateUI() const;
    void ResetCard();
    Routine CooldownRoutine();

    ShopCooldown cycle_;
};

}  // namespace qv
