// A list as JSON text and back: an object whose one field, "Items", holds it. A record takes part by declaring its
// fields with NLOHMANN_DEFINE_TYPE_INTRUSIVE. Nothing in the game saves a list this way; it is there for whatever
// needs to.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qv {

struct JsonUtilityArrays {
    /// Empty for a text that holds no such list.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        try {
            return nlohmann::json::parse(json).at("Items").get<std::vector<T>>();
        } catch (const nlohmann::json::exception&) {
            return {};
        }
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        constexpr int indent = 4, oneLine = -1;
        const nlohmann::json wrapper{{"Items", array}};
        return wrapper.dump(prettyPrint ? indent : oneLine, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace qv
