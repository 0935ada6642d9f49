#include "Logic/Cloak/LegendReminders.h"

#include <json/json.h>

#include <memory>

#include "Config/TableColumns.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/SendMsg.h"

namespace Dax {

void PostLegendReminder(int sub, const std::string& text) {
    CPresageLogic* presage = CPresageLogic::GetInstance();
    CDataBuff buff;
    buff.PushInt(sub);
    buff.PushString(text);
    const bool listed = presage && presage->HasItem(sub);
    ::SendMsg(listed ? MsgId::kPresageText : MsgId::kPresageAdd, buff.GetData(),
              static_cast<unsigned int>(buff.GetLength()));
}

void PostLegendReminderGone(int sub) {
    CDataBuff buff;
    buff.PushInt(sub);
    ::SendMsg(MsgId::kPresageDel, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

bool ParseLegendNeeds(const std::string& text, std::vector<SLegendNeed>& out) {
    out.clear();
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isArray()) return false;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& pair = root[i];
        if (!pair.isArray() || pair.size() < 2) continue;
        SLegendNeed need = {0, 0};
        JsonNumberToInt(pair[0], need.nItemId);
        JsonNumberToInt(pair[1], need.nCount);
        out.push_back(need);
    }
    return true;
}

}  // namespace Dax
