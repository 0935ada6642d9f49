#include "Logic/AutoMachine/AutoMachineRule.h"

#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

CAutoMachineRule::CAutoMachineRule() { Init(); }

CAutoMachineRule::~CAutoMachineRule() {}

void CAutoMachineRule::Init() {
    m_nRevertHpPercent = 50;
    m_nRevertMpPercent = 50;
    m_nRevertSpPercent = 50;
    m_bAutoSell = false;
    m_nAutoSellItemColor = 1;
    m_nAutoSellItemLv = 3;
    m_eAutoMachineType = EAutoPlug_ViewSize;
    m_bAutoBackCity = false;
    m_bAutoRelive = false;
    m_bAutoPickUpMoney = true;
    m_bAutoPickUpMedcine = true;
    m_bAutoPickUpTaskItem = true;
    m_bAutoPickUpEquip = true;
    m_bAutoPickUpStuff = true;
    m_bAutoPickUpOther = true;
    m_PlugBasicPos = PathSeek::Position(0, 0);
    m_fPlugBasicPosPixelX = 0.0f;
    m_fPlugBasicPosPixelY = 0.0f;
    m_nDefaultMonsterTempId = 0;
}

bool CAutoMachineRule::InitByParser(CDataParse& in) {
    const unsigned int flags = in.ReadUINT();
    const unsigned char hp = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log("AutoMachineRule.log", "CAutoMachineRule::InitByParser short record dropped");
        return false;
    }
    if (hp == 0) {
        // The server holds no settings for this hero: it gets the client's.
        m_bAutoSell = (flags & kFlagAutoSell) != 0;
        m_bAutoBackCity = (flags & kFlagBackCity) != 0;
        m_bAutoRelive = (flags & kFlagRelive) != 0;
        m_nRevertHpPercent = 50;
        SaveDataByServer();
        return true;
    }
    const unsigned char mp = in.ReadUINT8();
    const unsigned char sp = in.ReadUINT8();
    const unsigned char color = in.ReadUINT8();
    const unsigned char level = in.ReadUINT8();
    in.ReadINT();  // the constant 1 the client writes
    const unsigned char type = in.ReadUINT8();
    const unsigned char pickUp = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log("AutoMachineRule.log", "CAutoMachineRule::InitByParser short record dropped");
        return false;
    }
    m_bAutoSell = (flags & kFlagAutoSell) != 0;
    m_bAutoBackCity = (flags & kFlagBackCity) != 0;
    m_bAutoRelive = (flags & kFlagRelive) != 0;
    m_nRevertHpPercent = hp;
    m_nRevertMpPercent = mp;
    m_nRevertSpPercent = sp;
    m_nAutoSellItemColor = color;
    m_nAutoSellItemLv = level;
    m_eAutoMachineType = static_cast<EAutoPlugType>(type);
    _SetPickUpBits(pickUp);
    if (m_bAutoSell && CRole::GetInstance())
        CRole::GetInstance()->EnableAutoSell(true);
    return true;
}

bool CAutoMachineRule::SaveDataByServer() {
    unsigned int flags = 0;
    if (m_bAutoSell) flags |= kFlagAutoSell;
    if (m_bAutoBackCity) flags |= kFlagBackCity;
    if (m_bAutoRelive) flags |= kFlagRelive;
    CDataBuff buff;
    buff.PushInt(MsgId::kAutomationRulesSave);
    buff.PushInt(static_cast<int>(flags));
    buff.PushChar(static_cast<char>(m_nRevertHpPercent));
    buff.PushChar(static_cast<char>(m_nRevertMpPercent));
    buff.PushChar(static_cast<char>(m_nRevertSpPercent));
    buff.PushChar(static_cast<char>(m_nAutoSellItemColor));
    buff.PushChar(static_cast<char>(m_nAutoSellItemLv));
    buff.PushInt(1);
    buff.PushChar(static_cast<char>(m_eAutoMachineType & 0xFF));
    buff.PushChar(static_cast<char>(_GetPickUpBits()));
    buff.PushInt(0);
    SendMsgToServer(buff.GetData(), static_cast<unsigned int>(buff.GetLength()), 0);
    return true;
}

void CAutoMachineRule::SetPlugBasicPos(PathSeek::Position tile) {
    m_PlugBasicPos = tile;
    float px = 0.0f;
    float py = 0.0f;
    GameMap* map = GameMap::GetInstance();
    // Tiles outside the 16-bit range cannot be on any map.
    const bool inRange = tile.x >= 0 && tile.y >= 0 && tile.x <= 0xFFFF && tile.y <= 0xFFFF;
    if (!map || !inRange ||
        map->ConvertTileToPixel(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y), px, py) != 0) {
        ReportNoFileInfo("将[%d %d]转换为像素坐标失败", tile.x, tile.y);
        return;
    }
    m_fPlugBasicPosPixelX = px;
    m_fPlugBasicPosPixelY = py;
}

void CAutoMachineRule::_SetPickUpBits(unsigned char bits) {
    m_bAutoPickUpMoney = (bits & 1) != 0;
    m_bAutoPickUpMedcine = (bits & 2) != 0;
    m_bAutoPickUpTaskItem = (bits & 4) != 0;
    m_bAutoPickUpEquip = (bits & 8) != 0;
    m_bAutoPickUpStuff = (bits & 16) != 0;
    m_bAutoPickUpOther = (bits & 32) != 0;
}

unsigned char CAutoMachineRule::_GetPickUpBits() const {
    unsigned char bits = 0;
    if (m_bAutoPickUpMoney) bits |= 1;
    if (m_bAutoPickUpMedcine) bits |= 2;
    if (m_bAutoPickUpTaskItem) bits |= 4;
    if (m_bAutoPickUpEquip) bits |= 8;
    if (m_bAutoPickUpStuff) bits |= 16;
    if (m_bAutoPickUpOther) bits |= 32;
    return bits;
}

}  // namespace Dax
