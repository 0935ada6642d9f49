/*
 * Turns gem messages into changes on the hero's gem records and into opening, redrawing or closing
 * two panels. MessageProc hands the payload to the reader for its id; ChooseGemUp, GemUpRet and
 * GemExpExtra take a record in through ReadSlotRecord and put it on the hero with Store before
 * anything else happens. The panels are created only while m_bRoleUIOpen is set, so SetRoleUIOpen
 * has to come before an opening message. HasGemUp weighs the same records against the bag and the
 * gem tables, and OnGemNotifyCheck posts the answer as a reminder.
 */
#include "Logic/EquipLogic/GemLogic.h"

#include <cstdio>
#include <string>

#include "Config/GemDataMgr.h"
#include "Eneity/GemInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Logic/EquipLogic/FirstGemUI.h"
#include "Logic/EquipLogic/GemUpUI.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/ScriptPanelEvent.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/SendMsg.h"

namespace Dax {

// Before C++17 a static constexpr member needs such a definition outside the class as soon as a
// reference is bound to it.
constexpr int CGemLogic::kPresageSubType;
constexpr int CGemLogic::kScriptPanel;
constexpr int CGemLogic::kSlots;
constexpr int CGemLogic::kHoles;
constexpr int CGemLogic::kTopLevel;
constexpr int CGemLogic::kMaterial;

namespace {

const char* const kLog = "GemLogic";
const int kGemFunction = 204;

void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    if (payload)
        SendMsg(id, payload->GetData(), static_cast<unsigned int>(payload->GetLength()));
    else
        SendMsg(id, nullptr, 0);
}

void RaiseUpdate()
{
    CGemInfoUpdate update;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(update);
}

void ForgetAutoBuy()
{
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->ClearAutoBuy();
}

std::string Key(int a, int b) { return std::to_string(a) + "_" + std::to_string(b); }

} // namespace

CGemLogic::CGemLogic()
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kGemAllRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    if (CPresageLogic* presage = CPresageLogic::GetInstance())
        m_listeners.Listen(presage, this, &CGemLogic::OnGemNotifyCheck);
}

CGemLogic::~CGemLogic()
{
    DestroyFirstGemUI();
    DestroyGemUpUI();
    m_listeners.Clear();
}

CGemLogic* CGemLogic::Create() { return new CGemLogic(); }

void CGemLogic::SetRoleUIOpen(bool open) { m_bRoleUIOpen = open; }

int CGemLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    switch (id) {
    case MsgId::kFirstGemOpen:
        CreateFirstGemUI();
        break;
    case MsgId::kFirstGemClose:
        DestroyFirstGemUI();
        break;
    case MsgId::kGemUpClose:
        DestroyGemUpUI();
        break;
    case MsgId::kGemAll:
        GemAllInfo(payload, length);
        break;
    case MsgId::kGemChosen:
        ChooseGemUp(in);
        break;
    case MsgId::kGemUpResult:
        GemUpRet(in);
        break;
    case MsgId::kGemExpExtra:
        GemExpExtra(in);
        break;
    case MsgId::kGemScript:
        _ScriptReply(in);
        break;
    default:
        break;
    }
    return 1;
}

void CGemLogic::Update(float dt)
{
    if (m_pGemUp)
        m_pGemUp->Update(dt);
}

void CGemLogic::CreateFirstGemUI()
{
    if (m_pFirstGem || !m_bRoleUIOpen)
        return;
    m_pFirstGem.reset(new CFirstGemUI());
    m_pFirstGem->Init();
}

void CGemLogic::CreateGemUpUI()
{
    if (m_pGemUp || !m_bRoleUIOpen)
        return;
    m_pGemUp.reset(new CGemUpUI());
    m_pGemUp->Init();
}

void CGemLogic::DestroyFirstGemUI() { m_pFirstGem.reset(); }

void CGemLogic::DestroyGemUpUI() { m_pGemUp.reset(); }

void CGemLogic::GemAllInfo(const void* payload, unsigned int length)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !hero->GetGemInfo())
        return;
    ApplyAllGemInfo(*hero, payload, length);
}

bool CGemLogic::ReadSlotRecord(CDataParse& in, GemInfo& gem)
{
    // The slot byte comes ahead of the record and is handed to ReadGemInfo. Reading into a local
    // keeps the caller's gem untouched on a failure.
    const uint8_t slot = in.ReadUINT8();
    GemInfo read;
    if (!ReadGemInfo(in, slot, read))
        return false;
    // The map key is slot × 16 + hole: a hole past 4 would land on another slot's record.
    if (read.cEquipPos >= kSlots || read.cPlace >= kHoles)
        return false;
    gem = read;
    return true;
}

bool CGemLogic::Store(const GemInfo& gem)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !hero->GetGemInfo())
        return false;
    hero->AddGemInfo(gem);
    return true;
}

void CGemLogic::ChooseGemUp(CDataParse& in)
{
    GemInfo gem;
    const bool whole = ReadSlotRecord(in, gem);
    // The value of this trailing byte is not used, but reading it lets Failed() catch a message
    // cut off after the record.
    in.ReadUINT8();
    if (!whole || in.Failed()) {
        engine::Log::print(kLog, "%u dropped", MsgId::kGemChosen);
        return;
    }
    if (!Store(gem))
        return;
    // A gem at level 6 has nothing left to feed, so the introductory panel takes the place of the
    // level-up panel.
    if (gem.cLevel == kTopLevel) {
        CreateFirstGemUI();
        DestroyGemUpUI();
        return;
    }
    CreateGemUpUI();
    DestroyFirstGemUI();
    if (m_pGemUp)
        m_pGemUp->UpdataGemUI(gem.cEquipPos, gem.cPlace);
}

// Holes form two groups, 0-2 and 3-4, each walked in a circle. After a successful activation 0
// leads to 1, 1 to 2 and 2 back to 0, while 3 leads to 4 and 4 back to 3. After feeding, exp of 0
// or less moves on: hole 2 at level 5 returns to 0, at level 6 it goes on to 3, and hole 4 at
// level 6 gives 5, which equals kHoles.
int CGemLogic::NextHole(int hole, int level, int exp, int success, int operation)
{
    if (operation == 0 && success == 1)
        return hole == 2 ? 0 : hole == 4 ? 3 : hole + 1;
    if (operation == 1 && exp <= 0) {
        if (hole == 2 && level <= kTopLevel - 1)
            return 0;
        if (hole == 4 && level <= kTopLevel - 1)
            return 3;
        return hole + 1;
    }
    return -1;
}

void CGemLogic::GemUpRet(CDataParse& in)
{
    GemInfo gem;
    const bool whole = ReadSlotRecord(in, gem);
    const int success = in.ReadUINT8();
    const int operation = in.ReadUINT8();
    const int gained = in.ReadINT();
    const int kind = in.ReadUINT8();
    if (!whole || in.Failed()) {
        engine::Log::print(kLog, "%u dropped", MsgId::kGemUpResult);
        return;
    }
    // The record must be on the hero before the panel is redrawn, since UpdataGemUI looks it up
    // there.
    if (!Store(gem))
        return;
    const int next = NextHole(gem.cPlace, gem.cLevel, gem.nValue3, success, operation);
    // A step to another hole drops the automatic purchase setting that CGemUpUI::OnBtnClicked
    // consults.
    if (next >= 0)
        ForgetAutoBuy();
    if (next == kHoles) {
        Post(MsgId::kFirstGemOpen);
        Post(MsgId::kGemUpClose);
        return;
    }
    const int shown = next < 0 ? gem.cPlace : next;
    if (m_pGemUp) {
        m_pGemUp->UpdataGemUI(gem.cEquipPos, static_cast<uint8_t>(shown));
        // Only feeding has a gain to float. The experience left in the record goes along because
        // AddEffetc chooses the level-up animation by it.
        if (operation == 1)
            m_pGemUp->AddEffetc(gained, static_cast<uint8_t>(kind), gem.nValue3);
    }
    RaiseUpdate();
}

void CGemLogic::GemExpExtra(CDataParse& in)
{
    GemInfo gem;
    const bool whole = ReadSlotRecord(in, gem);
    in.ReadINT();
    if (!whole || in.Failed()) {
        engine::Log::print(kLog, "%u dropped", MsgId::kGemExpExtra);
        return;
    }
    Store(gem);
}

void CGemLogic::_ScriptReply(CDataParse& in)
{
    const int number = in.ReadINT();
    const unsigned long long id = in.ReadINT_64();
    if (in.Failed()) {
        engine::Log::print(kLog, "%u dropped", MsgId::kGemScript);
        return;
    }
    char hex[64];
    char decimal[64];
    // The values go out in the reverse of the order they were read: number 7 and id 255 become
    // "ff" and "7". A 64-bit value needs at most 16 hex digits, so the buffers are large enough.
    std::snprintf(hex, sizeof hex, "%llx", id);
    std::snprintf(decimal, sizeof decimal, "%d", number);
    SendScriptPanelEvent(kScriptPanel, "button", {hex, decimal});
}

// One pass over the records picks two candidates: a hole not yet activated, and the activated gem
// with the lowest level below 6. It is enough that one of them can be paid for. A missing manager,
// a closed gem function or missing records give false.
bool CGemLogic::HasGemUp()
{
    CRole* hero = CRole::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    CGemDataMgr* tables = CGemDataMgr::GetInstance();
    CGameGuide* guide = CGameGuide::GetInstance();
    if (!hero || !bag || !tables || !guide || !guide->GetFunIsOpen(kGemFunction) || !hero->GetGemInfo())
        return false;
    int lowest = kTopLevel;
    int lowestType = 0;
    int slot = -1;
    int hole = -1;
    for (const auto& entry : *hero->GetGemInfo()) {
        const GemInfo* gem = entry.second;
        if (!gem || gem->llGemId == 0)
            continue;
        if (gem->cActivated == 1) {
            if (gem->cLevel < lowest) {
                lowest = gem->cLevel;
                lowestType = gem->cValue2;
            }
        } else {
            slot = gem->cEquipPos;
            hole = gem->cPlace;
        }
    }
    const int held = bag->GetItemNumNotExpired(kMaterial);
    // A hole that cannot be paid for yet does not hide a gem the stones can feed.
    if (slot >= 0) {
        // Table keys count from 1, so slot 0, hole 3 looks up "1_4". Holes 0-2 are paid from
        // GetZhenQi(), holes 3 and 4 with the material in the bag.
        if (const GemActiviteData* activation = tables->GetGemActiviteData(Key(slot + 1, hole + 1))) {
            const bool payable = hole <= 2 ? static_cast<unsigned int>(hero->GetZhenQi()) >=
                                                 static_cast<unsigned int>(activation->nZhenQiCost)
                                           : held >= activation->nMaterialCount;
            if (payable)
                return true;
        }
    }
    // lowest is still 6 when no activated gem is below the top level, and then nothing can be fed.
    // Otherwise the row of the gem's present level holds the price: type 3 at level 2 reads "3_2".
    if (lowest < kTopLevel) {
        const GemUpData* up = tables->GetGemUpData(Key(lowestType, lowest));
        return up && held >= up->nMaterialCount;
    }
    return false;
}

void CGemLogic::OnGemNotifyCheck(CProphetNotifyCheck&)
{
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage)
        return;
    CDataBuff payload;
    payload.PushInt(kPresageSubType);
    if (HasGemUp()) {
        payload.PushString(presage->GetShowFormat(kPresageSubType));
        Post(MsgId::kPresageAdd, &payload);
    } else {
        Post(MsgId::kPresageDel, &payload);
    }
}

} // namespace Dax
