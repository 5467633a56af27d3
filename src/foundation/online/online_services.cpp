#include "foundation/online/online_services.h"

#include <fmt/format.h>

#include "engine/core/data.h"
#include "engine/device/device.h"
#include "engine/web/web_request.h"

namespace qv {
namespace {

constexpr auto packageId = "com.StudioDravolen.Quvaro3";

std::string link(const Data& field) {
    if (!field.text().starts_with("https://")) field.fail("must start with https://");
    return field.text();
}

std::string endpoint(const Data& field) {
    std::string url = field.text("");
    if (!url.empty() && !url.starts_with("https://") && !url.starts_with("http://"))
        field.fail("must be empty, or start with https:// or http://");
    return url;
}

}  // namespace

OnlineServices OnlineServices::load() {
    return OnlineServices(Data::load("services.toml"));
}

OnlineServices::OnlineServices(const Data& file) {
    const Data codes = file["giftCodes"], links = file["support"], stores = file["stores"];
    giftCodes = {endpoint(codes["list"]), endpoint(codes["use"]), Seconds(codes["timeLimit"].number(0.1f, 120))};
    support = {link(links["channel"]), link(links["socialPage"]), links["email"].text(), link(links["chat"])};
    market = stores["market"].choice<Market>({"CaffeBazaar", "Myket"});
    bazaarPage = link(stores["CaffeBazaar"]) + "/app/" + packageId;
    myketPage = link(stores["Myket"]) + "/app/" + packageId;
    for (const Data& table : {codes, links, stores}) table.refuseUnread();
}

bool SupportLinks::open(SupportLink link) const {
    switch (link) {
        case SupportLink::Channel: device().openLink(Telegram_Channel); return true;
        case SupportLink::SocialPage: device().openLink(Instagram_Page); return true;
        case SupportLink::Email: SendEmail(Support_Email, "Quvaro 3", ""); return true;
        case SupportLink::Chat: device().openLink(Support_Telegram); return true;
    }
    return false;
}

void SendEmail(const std::string& toEmail, std::string_view emailSubject, std::string_view emailBody) {
    device().openLink(
        fmt::format("mailto:{}?subject={}&body={}", toEmail, escapeForUri(emailSubject), escapeForUri(emailBody)));
}

}  // namespace qv
