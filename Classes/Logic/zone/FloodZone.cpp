/*
 * Decodes the zone's messages and acts on them. MsgProc unpacks the payload and hands the JSON
 * text, by sub-kind, to _OnLiveFigures, which publishes the figures and moves the target marks, or
 * to _OnBattleEnd, which stores the result for the getters. The two remembered target ids link one
 * update to the next: the old marks are found through them, both when new targets arrive and when
 * the hero leaves.
 */
#include "Logic/zone/FloodZone.h"

#include <json/json.h>

#include <sstream>

#include "Config/TableColumns.h"
#include "Eneity/Entity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const int kLiveFigures = 1;
const int kBattleEnd = 2;

// A JSON object, or null for a text that does not parse to one.
Json::Value ParseObject(const std::string& text) {
    Json::Value root;
    // The null returned here is harmless to IntOf and TextOf, which test for an object first and
    // give 0 or an empty string.
    if (!ParseJsonText(text, root) || !root.isObject()) return Json::Value();
    return root;
}

// A missing or non-numeric key reads 0.
int IntOf(const Json::Value& root, const char* key) {
    int value = 0;
    if (root.isObject() && root.isMember(key) && JsonNumberToInt(root[key], value)) return value;
    return 0;
}

std::string TextOf(const Json::Value& root, const char* key) {
    if (root.isObject() && root.isMember(key) && root[key].isString()) return root[key].asString();
    return std::string();
}

// A player or the hero on the map, or null.
CEntity* MarkablePlayer(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    // Id 0 stands for no target and is not looked up.
    CEntity* entity = registry && id != 0 ? registry->GetEntity(id) : nullptr;
    if (!entity) return nullptr;
    const EClassType type = entity->ClassType();
    // Other kinds of entity are refused, so an id that belongs to one is neither marked nor
    // unmarked.
    return type == ECT_PLAYER || type == ECT_ROLE ? entity : nullptr;
}

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

}  // namespace

// Works from the last character backwards, so a digit's position gives its weight of 16 to that
// power: "1F" is 15 + 1 * 16 = 31. An empty text gives 0, which MarkablePlayer takes as no target.
unsigned long long hexTodec(const std::string& text) {
    unsigned long long value = 0;
    int position = 0;
    for (std::string::const_reverse_iterator it = text.rbegin(); it != text.rend(); ++it, ++position) {
        const char c = *it;
        unsigned long long digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned long long>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned long long>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned long long>(c - 'A' + 10);
        else
            return 0;  // not an id: no player is marked by a garbled text
        // Shifting a 64-bit value by 64 or more is undefined in C++. Digits further left are
        // therefore still checked for validity but add nothing.
        if (position < 16)  // beyond 64 bits
            value += digit << (4 * position);
    }
    return value;
}

void CFloodZone::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    Post(MsgId::kFloodZoneInfoOpen);
    Post(MsgId::kFloodZoneMatchClose);
}

void CFloodZone::OnLeaveMap()
{
    CZoneBase::OnLeaveMap();
    Post(MsgId::kFloodZoneInfoClose);
    // A target that has already left the entity manager by now is simply skipped, as
    // MarkablePlayer finds nothing.
    _Unmark(m_llTarget1);
    _Unmark(m_llTarget2);
}

int CFloodZone::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    if (length == 0) return 0;
    CDataParse in(payload, length);
    if (id == MsgId::kFloodZoneRewardClosed) {
        const int zone = in.ReadINT();
        if (in.Failed()) {
            Sarnik::CLog::Log("FloodZone.log", "短消息 %u 丢弃", id);
            return 1;
        }
        // The message names the zone whose reward window closed. One for a different zone is
        // consumed without a leave request.
        if (zone == GetZoneID()) {
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
            SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
        }
        return 1;
    }
    if (id != MsgId::kZoneText) {
        // Any other id is logged and still reported as handled.
        Sarnik::CLog::Log("FloodZone.log", "未处理的消息 %u", id);
        return 1;
    }
    const int kind = in.ReadINT();
    const int subKind = in.ReadINT();
    const std::string text = in.ReadString();
    // The three reads must keep the order of the payload; this single check covers them all.
    if (in.Failed()) {
        Sarnik::CLog::Log("FloodZone.log", "短消息 %u 丢弃", id);
        return 1;
    }
    if (kind != kTextKind) return 1;
    if (subKind == kLiveFigures)
        _OnLiveFigures(text);
    else if (subKind == kBattleEnd)
        _OnBattleEnd(text);
    return 1;
}

void CFloodZone::_OnLiveFigures(const std::string& json)
{
    const Json::Value root = ParseObject(json);
    CFloodZoneInfo info;
    info.nAddUpDeath1 = IntOf(root, "S_ADDUPDEATH1");
    info.nAddUpDeath2 = IntOf(root, "S_ADDUPDEATH2");
    info.nAddUpKill1 = IntOf(root, "S_ADDUPKILLNUM1");
    info.nAddUpKill2 = IntOf(root, "S_ADDUPKILLNUM2");
    info.nCurKill1 = IntOf(root, "S_CURKILLNUM1");
    info.nCurKill2 = IntOf(root, "S_CURKILLNUM2");
    info.nGroupMark = IntOf(root, "groupmark");
    info.llTarget1 = hexTodec(TextOf(root, "target_1"));
    info.llTarget2 = hexTodec(TextOf(root, "target_2"));
    info.nZoneModelId = IntOf(root, "zonemodelid");
    m_nGroupMark = info.nGroupMark;
    // Sent before the marks move, so a listener that runs inside the dispatch and asks this zone
    // gets the new group mark but still the previous targets.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(info);
    // Both old marks go before either new one is set: a player moving from one side's
    // target to the other's keeps the new mark.
    _Unmark(m_llTarget1);
    _Unmark(m_llTarget2);
    _Mark(m_llTarget1, info.llTarget1);
    _Mark(m_llTarget2, info.llTarget2);
}

void CFloodZone::_OnBattleEnd(const std::string& json)
{
    const Json::Value root = ParseObject(json);
    // All three values are overwritten, so a key missing from the text sets its value to 0.
    m_llExp = IntOf(root, "exp");
    m_nResult = IntOf(root, "result");
    m_nGroupMark = IntOf(root, "groupmark");
}

void CFloodZone::_Unmark(unsigned long long remembered)
{
    // The remembered id is left as it is; clearing the same player's mark again later does no more
    // than repeat the call.
    if (CEntity* old = MarkablePlayer(remembered)) old->SetMonsterTarget(false);
}

void CFloodZone::_Mark(unsigned long long& remembered, unsigned long long next)
{
    // When the new target is not a player on the map, the old id stays although _Unmark has
    // already taken its mark off. The getters then go on returning the last player marked on that
    // side.
    if (CEntity* target = MarkablePlayer(next)) {
        target->SetMonsterTarget(true);
        remembered = next;
    }
}

} // namespace Dax
