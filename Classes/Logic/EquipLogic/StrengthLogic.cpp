/*
 * Routes strengthening messages between the server, the shared cache, the two side panels and the
 * success effect. The constructor requests the state, and the reply comes back through MessageProc
 * into the cache. A strengthen or stage-up result is first checked and read whole by ReadResult;
 * then the piece goes to the hero, its bless record to the cache, and a success starts an
 * animation. Running effects are held in m_effects until Update finds them done or the destructor
 * deletes them, so Update has to be called regularly.
 */
#include "Logic/EquipLogic/StrengthLogic.h"

#include <iostream>

#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Logic/EquipLogic/StrengthPreview.h"
#include "Logic/EquipLogic/StrengthRecommend.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "Engine/Log.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CStrengthLogic::kEffectFolder = "animation/effect/ui/265/";
constexpr int CStrengthLogic::kStrengthenEffectZ;

namespace {

const char* const kLog = "StrengthLogic.log";

// Bytes of a piece record around its appended pairs: instance, template, level, count;
// then bound, expiry, expand flag.
const unsigned int kRecordHead = 8 + 4 + 1 + 2;
const unsigned int kRecordTail = 1 + 8 + 1;
// Outcome, piece id and the three values behind the record.
const unsigned int kResultFields = 1 + 8 + 4 + 4 + 4;

// Takes 20 bytes, 8 + 4 + 4 + 4, in this order. ReadResult and ReadState share it, so a change
// here must also reach kResultFields and the entry size in ReadState.
EquipStrengInfo ReadInfo(CDataParse& in)
{
    EquipStrengInfo info;
    info.equipId = in.ReadINT_64();
    info.strengBless = in.ReadINT();
    info.blessTipFlag = in.ReadINT();
    info.stageUpBless = in.ReadINT();
    return info;
}

} // namespace

CStrengthLogic::CStrengthLogic()
{
    // The request is the message id alone; StrengState handles the answer.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStrengthStateRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

CStrengthLogic::~CStrengthLogic()
{
    DestroyStrengthPreviewUI();
    DestroyStrengthRecommendUI();
    // The list owns its effects: _PlaySuccess adds them, and they are deleted here or in Update.
    for (COtherShow* show : m_effects)
        delete show;
    m_effects.clear();
}

int CStrengthLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kStrengthRecommend:
        // The create call leaves an open panel in place, so a repeated message just refreshes it,
        // and the pointer is sure to be set for UpdateInfo. Dropping the other panel keeps the two
        // from standing together.
        CreateStrengthRecommendUI();
        DestroyStrengthPreviewUI();
        m_pRecommend->UpdateInfo(payload, length);
        break;
    case MsgId::kStrengthRecommendClose:
        DestroyStrengthRecommendUI();
        break;
    case MsgId::kStrengthPreview:
        CreateStrengthPreviewUI();
        DestroyStrengthRecommendUI();
        m_pPreview->UpdateInfo(payload, length);
        break;
    case MsgId::kStrengthPreviewClose:
        DestroyStrengthPreviewUI();
        break;
    case MsgId::kStrengthenResult:
        StrengRet(payload, length);
        break;
    case MsgId::kStageUpResult:
        StageUpRet(payload, length);
        break;
    case MsgId::kStrengthState:
        StrengState(payload, length);
        break;
    case MsgId::kStrengthNotice:
        // The notice is printed to standard output and its payload is not read.
        std::cout << "12.4版本强化结果消息:" << MsgId::kStrengthNotice << std::endl;
        break;
    default:
        break;
    }
    return 1;
}

void CStrengthLogic::Update(float)
{
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        if ((*it)->IsDone()) {
            delete *it;
            // Erase returns the next element, so the iterator is advanced by hand only when
            // nothing was removed.
            it = m_effects.erase(it);
        } else {
            ++it;
        }
    }
}

void CStrengthLogic::CreateStrengthPreviewUI()
{
    if (!m_pPreview)
        m_pPreview.reset(new CStrengthPreview());
}

void CStrengthLogic::DestroyStrengthPreviewUI() { m_pPreview.reset(); }

void CStrengthLogic::CreateStrengthRecommendUI()
{
    if (!m_pRecommend)
        m_pRecommend.reset(new CStrengthRecommend());
}

void CStrengthLogic::DestroyStrengthRecommendUI() { m_pRecommend.reset(); }

bool CStrengthLogic::ReadResult(const void* payload, unsigned int length, SStrengthResult& out)
{
    // A null payload is given length 0, whatever length the caller passed, so nothing is read
    // through it.
    CDataParse in(payload, payload ? length : 0);
    in.ReadINT_64();
    in.ReadINT();
    in.ReadINT8();
    // Example for the check below: 3 pairs need 15 + 6 + 10 + 21 = 52 bytes, so a length of 51 is
    // refused. Failed is tested first because length - kRecordHead is unsigned and would wrap for
    // a message shorter than the head.
    const short pairs = in.ReadINT16();
    // The pairs are skipped by their width, whatever the template: the count must leave
    // room for the rest of the record and the result behind it.
    if (in.Failed() || pairs < 0 ||
        static_cast<unsigned long long>(pairs) * 2 + kRecordTail + kResultFields > length - kRecordHead)
        return false;
    for (short i = 0; i < pairs; ++i) {
        in.ReadUINT8();
        in.ReadUINT8();
    }
    in.ReadUINT8();
    in.ReadINT_64();
    in.ReadINT8();
    SStrengthResult result;
    result.cOutcome = in.ReadUINT8();
    result.info = ReadInfo(in);
    if (in.Failed())
        return false;
    // Written after the last check, so a refused message leaves the caller's struct untouched.
    out = result;
    return true;
}

bool CStrengthLogic::ReadState(const void* payload, unsigned int length, std::list<EquipStrengInfo>& out)
{
    out.clear();
    CDataParse in(payload, payload ? length : 0);
    const short count = in.ReadINT16();
    // The size of one ReadInfo entry. Three entries need 2 + 60 = 62 bytes; the test runs before
    // the loop, so a count too big for the message builds no list.
    const unsigned int entry = 8 + 4 + 4 + 4;
    if (in.Failed() || (count > 0 && static_cast<unsigned long long>(count) * entry > length - 2))
        return false;
    std::list<EquipStrengInfo> read;
    for (short i = 0; i < count; ++i)
        read.push_back(ReadInfo(in));
    if (in.Failed())
        return false;
    // Entries are gathered in a local list and handed over complete; a failure midway leaves out
    // empty.
    out.swap(read);
    return true;
}

void CStrengthLogic::StrengRet(const void* payload, unsigned int length) { _ApplyResult(payload, length, true); }

void CStrengthLogic::StageUpRet(const void* payload, unsigned int length) { _ApplyResult(payload, length, false); }

// Shared by both result messages. The flag picks the id that is logged and the effect's draw
// order; the parsing is the same.
void CStrengthLogic::_ApplyResult(const void* payload, unsigned int length, bool strengthen)
{
    SStrengthResult result;
    if (!ReadResult(payload, length, result)) {
        engine::Log::print(kLog, "%u dropped: %u bytes", strengthen ? MsgId::kStrengthenResult : MsgId::kStageUpResult,
                          length);
        return;
    }
    if (CRole* hero = CRole::GetInstance()) {
        // The piece reader stops early for a template it does not know; the result was
        // already taken from its own place.
        CDataParse record(payload, length);
        hero->_AddEquipment(record, 1);
    }
    // Done whatever the outcome, so a failed attempt also renews the bless record. Only outcome 1
    // goes on to the effect.
    if (CGlobalInstanceMsg* cache = CGlobalInstanceMsg::GetInstance())
        cache->AddEquipStrengInfo(result.info.equipId, result.info);
    if (result.cOutcome == 1)
        _PlaySuccess(strengthen);
}

void CStrengthLogic::_PlaySuccess(bool strengthen)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kEffectFolder, info);
    CNewAnimation* player = CNewAnimation::AnimationWithFile(kEffectFolder, false, true, false);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (player && scene) {
        const engine::Size& size = scene->getContentSize();
        player->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // With the anchor at top centre, the animation hangs down from a point 50 converted pixels
        // above the middle of the scene.
        player->setPosition(engine::Vec2(size.width / 2, size.height / 2 + PixelToPhysical(50.f)));
        // The show is made before the player joins the scene, so without a show nothing is added.
        // A strengthen effect gets kStrengthenEffectZ, a stage-up effect the scene's default
        // order.
        if (CAniOtherShow* show = CAniOtherShow::create(player)) {
            if (strengthen)
                scene->addChild(player, kStrengthenEffectZ);
            else
                scene->addChild(player);
            m_effects.push_back(show);
            player->setScale(info.Scale);
            show->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.2f);
        }
    }
    // Outside the block above: auto-buy is cleared on success even when no animation could be
    // played.
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->ClearAutoBuy();
}

void CStrengthLogic::StrengState(const void* payload, unsigned int length)
{
    std::list<EquipStrengInfo> entries;
    if (!ReadState(payload, length, entries)) {
        engine::Log::print(kLog, "%u dropped: %u bytes", MsgId::kStrengthState, length);
        return;
    }
    CGlobalInstanceMsg* cache = CGlobalInstanceMsg::GetInstance();
    // Entries are added one by one under their piece id; the cache is not emptied first.
    for (EquipStrengInfo& info : entries)
        if (cache)
            cache->AddEquipStrengInfo(info.equipId, info);
}

} // namespace Dax
