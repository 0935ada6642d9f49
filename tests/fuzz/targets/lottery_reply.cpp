// The lottery's code reply, whatever the activity server sends: a reply that is not a
// JSON object keeps the codes and the point count; an object sets the three from its
// text members only, and the point count is the number its "point" text reads as.

#include <json/json.h>

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "Logic/Promotion/PlatformActivity.h"
#include "Utility/Utility.h"

namespace {

Dax::CPlatformActivity* Activity()
{
    static Dax::CPlatformActivity* s_activity = [] {
        fuzz::SetUpEngine();
        return new Dax::CPlatformActivity();
    }();
    return s_activity;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CPlatformActivity* activity = Activity();
    activity->ParseInfoRet("{\"key\":\"kept\",\"point\":\"7\",\"key2\":\"kept2\"}");
    const std::string text(reinterpret_cast<const char*>(data), size);
    activity->ParseInfoRet(text);

    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    const bool object = !text.empty() && reader->parse(text.data(), text.data() + text.size(), &root, &errors) &&
                        root.isObject();
    if (!object) {
        fuzz::Check(activity->GetRoleKey() == "kept" && activity->GetAccountKey() == "kept2" && activity->GetPoint() == 7,
                    "a reply that is no object changed the codes");
    } else {
        const Json::Value& key = root["key"];
        const Json::Value& point = root["point"];
        const Json::Value& key2 = root["key2"];
        fuzz::Check(activity->GetRoleKey() == (key.isString() ? key.asString() : std::string()), "role code");
        fuzz::Check(activity->GetAccountKey() == (key2.isString() ? key2.asString() : std::string()), "account code");
        fuzz::Check(activity->GetPoint() == ::StringToInt(point.isString() ? point.asCString() : ""), "point count");
        fuzz::Reached();
    }
    fuzz::AfterInput();
    return 0;
}
