/*
 * Handles the server messages of a seven-warrior floor and keeps the map effects for its holes.
 * MsgProc decodes a payload in wire order and acts once the reads it needs have succeeded; a short
 * payload is logged and changes nothing. Appear and leave messages lead to AddHole and DelHole,
 * which share m_holes keyed by object id, and the destructor clears what is left.
 */
#include "Logic/zone/SevenWarrior.h"

#include <string>

#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CSevenWarrior::kHoleEffect = "other/hd";

namespace {

const char* const kLog = "SevenWarrior.log";

void Dropped(unsigned int id) { Sarnik::CLog::Log(kLog, "短消息 %u 丢弃", id); }

} // namespace

CSevenWarrior::CSevenWarrior() : CZoneBase(kType) { ::SendMsg(MsgId::kSevenWarriorClose, nullptr, 0); }

CSevenWarrior::~CSevenWarrior()
{
    // Detaching drops the scene's reference and release() the one AddHole took, so both calls are
    // needed for an effect to go.
    for (auto& hole : m_holes) {
        hole.second->removeFromParentAndCleanup(true);
        hole.second->release();
    }
    m_holes.clear();
}

int CSevenWarrior::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    // An empty payload is ignored for all ids, kZoneRewardItems included, although that case reads
    // nothing from it.
    if (length == 0 || !payload)
        return 0;
    CDataParse in(payload, length);
    switch (id) {
    case MsgId::kFloodZoneRewardClosed: {
        const int zone = in.ReadINT();
        if (in.Failed()) {
            Dropped(id);
            break;
        }
        if (zone == GetZoneID()) {
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
            SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
        }
        break;
    }
    case MsgId::kSceneObjectAppear: {
        const unsigned long long object = in.ReadINT_64();
        const unsigned int kind = in.ReadUINT();
        // Unused fields are still read, because each read moves the position; without this one x
        // and y would come from the wrong bytes.
        in.ReadINT8();
        const short x = in.ReadINT16();
        const short y = in.ReadINT16();
        in.ReadINT();
        in.ReadINT_64();
        if (in.Failed()) {
            Dropped(id);
            break;
        }
        if (kind == kHoleKind)
            AddHole(object, x, y);
        break;
    }
    case MsgId::kSceneObjectLeave: {
        // The whole list is read before any hole goes: a short one removes nothing.
        const short count = in.ReadINT16();
        std::vector<unsigned long long> ids;
        for (short i = 0; i < count && !in.Failed(); ++i)
            ids.push_back(in.ReadINT_64());
        if (in.Failed()) {
            Dropped(id);
            break;
        }
        for (unsigned long long object : ids)
            DelHole(object);
        break;
    }
    case MsgId::kZoneRewardItems:
        if (CRole* hero = CRole::GetInstance())
            if (hero->IsOpenAutoFight())
                hero->EnableAutoFight(false, 0);
        break;
    default:
        break;
    }
    return 0;
}

void CSevenWarrior::AddHole(unsigned long long id, short x, short y)
{
    // A repeated announcement keeps the first effect; overwriting the entry would lose the pointer
    // to a retained node.
    if (m_holes.count(id))
        return;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kHoleEffect, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kHoleEffect + "/");
    if (!show)
        return;
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setScale(info.Scale);
    show->setVisible(true);
    const GameMap* map = GameMap::GetInstance();
    const int height = map ? map->GetYPixelNum() : 0;
    // The message's y runs down from the top while the scene's runs up: on a map 2000 pixels high,
    // y 300 lands at 1700.
    show->setPosition(static_cast<float>(x), static_cast<float>(height - y));
    m_holes[id] = show;
    show->retain();
    if (CSceneMgr* scene = CSceneMgr::GetInstance())
        scene->AddChild(show, ELayer_Map, 0);
}

void CSevenWarrior::DelHole(unsigned long long id)
{
    auto it = m_holes.find(id);
    if (it == m_holes.end())
        return;
    it->second->removeFromParentAndCleanup(true);
    it->second->release();
    m_holes.erase(it);
}

} // namespace Dax
