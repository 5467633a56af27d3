// The addresses of data/services.toml: the gift-code server, the maker's links and the two stores.
#pragma once

#include <string>

#include "engine/core/clock.h"

namespace qv {

class Data;

struct GiftCodeServer {
    std::string GetDataURL, SetDataURL;  ///< Empty when there is none.
    Seconds timeLimit{15};               ///< Of each request.
};

enum class SupportLink { Channel = 0, SocialPage = 1, Email = 2, Chat = 3 };

struct SupportLinks {
    std::string Telegram_Channel, Instagram_Page, Support_Email, Support_Telegram;

    /// Hands the link to the system. False for a number that names none.
    bool open(SupportLink link) const;
};

enum class Market { CaffeBazaar, Myket };

struct OnlineServices {
    /// Throws FatalError.
    static OnlineServices load();
    explicit OnlineServices(const Data& file);

    GiftCodeServer giftCodes;
    SupportLinks support;
    Market market;
    std::string bazaarPage, myketPage;  ///< The game's own.
};

/// Opens a new e-mail in the player's mail program.
void SendEmail(const std::string& toEmail, std::string_view emailSubject, std::string_view emailBody);

}  // namespace qv
