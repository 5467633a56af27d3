// The exchange with the gift-code server (docs/gift-codes.md), for any panel that has a field to type a code into. The
// panel shows the messages and pays the gift. One request is under way at a time; a call meanwhile does nothing. A code
// collected on this device reads as used from then on, whatever the server says.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "foundation/online/online_services.h"

namespace qv {

class TextField;

/// One record of the server's list.
struct GiftCode {
    std::string name;
    bool isUse = false;
    std::string value;  ///< The coins as the server wrote them.
    int coins = 0;
    std::string car;  ///< A Car_ID, or empty.
};

/// Skips the records that are malformed.
std::vector<GiftCode> parseGiftCodes(std::string_view list);

class GiftCodeExchange : public Component {
public:
    static constexpr int codeLength = 8;

    GiftCodeServer server;
    Ref<TextField> GiftCode_InputF;

    /// Looks the typed code up. It ends in `refused` or `found`.
    void check();
    /// Has the server mark the code that was found as used. It ends in `redeemed`, or in `refused`, after which it can
    /// be tried again.
    void redeem();
    bool isBusy() const { return isBusy_; }

    Signal<> checking;  ///< The list has been asked for.
    Signal<const Text&> refused;
    Signal<const GiftCode&> found;
    Signal<const GiftCode&> redeemed;  ///< Once for each code found: now it is to be paid.

private:
    // Fetching the list, judging the typed code against it, and posting its use.
    Routine GetCodes(std::string code);
    void CheckCodes(const std::string& code, const std::vector<GiftCode>& list);
    Routine SetGiftUse(GiftCode gift);

    std::string LastWrongGiftCode;
    std::optional<GiftCode> found_;
    bool isBusy_ = false;
};

}  // namespace qv
