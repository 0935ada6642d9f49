#include "SDK/core/JsonText.h"

#include <json/json.h>

#include <exception>
#include <memory>

namespace Dax {

bool ParseJsonText(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception&) {
        // The reader throws instead of failing on nesting beyond its stack limit.
        out = Json::Value();
        return false;
    }
}

}  // namespace Dax
