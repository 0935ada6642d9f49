/*
 * Shows a tip window about the player's guild banner: its name, leader, creation date, level, hit
 * points and the bonuses it grants. ShowTips loads the layout, lets _Init fill it from the guild,
 * banner template and flag records, and only then places and positions it. A failure on the way
 * closes the window again, so it is either complete or absent. The close button does not close it
 * directly but sends a message.
 */
#include "Logic/CharacterPanel/RoleUIGuildFalgTips.h"

#include <ctime>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Guild/CGuildManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLayout = "ui/player_qi_tips.ui";
const char* const kLog = "CRoleUILogic.log";
const int kZOrder = 800;

// Captions that do not depend on the guild, as pairs of widget name and text id. _Init fails if
// one of these widgets is missing from the layout.
const struct {
    const char* name;
    int text;
} kLabels[] = {
    {"static_txt31", 100210111}, {"static_txt19", 100210112}, {"static_txt18", 100210113},
    {"static_txt11", 100210114}, {"static_txt9", 100210115},  {"static_txt7", 100210116},
    {"static_txt5", 100210117},  {"static_txt3", 100210118},  {"static_txt", 100210119},
    {"static_txt12", 101110024}, {"static_txt14", 101110023}, {"static_txt16", 101320009},
};

} // namespace

// Formats the stamp as a local date. tm_year counts from 1900 and tm_mon from 0, so 2024 is passed
// as 24 and January as 1. A stamp that cannot be converted gives an empty string.
std::string GetGuildTimeString(unsigned int time)
{
    const std::time_t stamp = static_cast<std::time_t>(time);
    std::tm local = {};
    if (!localtime_r(&stamp, &local))
        return std::string();
    return FormatUIText(UIText(101720125), {local.tm_year + 1900 - 2000, local.tm_mon + 1, local.tm_mday});
}

engine::Vec2 GuildFlagTipPoint(const CWidget& icon)
{
    engine::Vec2 point = icon.convertToWorldSpaceAR(icon.getPosition());
    point.y += PixelToPhysical(-100.f);
    return point;
}

CRoleUIGuildFalgTips::CRoleUIGuildFalgTips() {}

CRoleUIGuildFalgTips::~CRoleUIGuildFalgTips()
{
    CloseTips();
}

// _Init searches the loaded window for its children, so Load must come first; if _Init fails,
// Place is not tried.
bool CRoleUIGuildFalgTips::ShowTips(const engine::Vec2& point)
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "%s", "没有找到显示旗帜TIPS的UI文件...");
        return false;
    }
    if (!_Init() || !m_window.Place(kZOrder)) {
        m_window.Close();
        return false;
    }
    m_window.GetWindow()->setPosition(point);
    return true;
}

bool CRoleUIGuildFalgTips::_Init()
{
    CGuildManager* guilds = CGuildManager::GetInstance();
    const UIGuildInfo* guild = guilds ? guilds->GetGuildInfo() : nullptr;
    if (!guild)
        return false;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Banner templates lie 100 apart from 2900 by level: level 0 is 2900 and level 3 is 3200. The
    // template supplies the hit points shown.
    CMonster* banner = templates ? dynamic_cast<CMonster*>(templates->GetTempletObj(
                                       ECT_MONSTER, 2900u + 100u * static_cast<unsigned int>(guild->cBannerLevel)))
                                 : nullptr;
    if (!banner)
        return false;
    // The button is optional: without it the tip still opens.
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleUIGuildFalgTips::_OnCloseBtnClick));

    // Without a record for the level (level 0 has none) the banner grants the fixed values.
    int attack = 50, defence = 20, life = 180, exp = 1000, meditation = 1000;
    if (const GuildFlagUpdata* row = guilds->GetFlagData(guild->cBannerLevel)) {
        attack = row->atk;
        defence = row->def;
        life = row->maxhp;
        exp = row->expcof;
        meditation = row->dazuocof;
    }
    // The last two values are stored in hundredths of a percent, so the default 1000 shows as 10%.
    // The division drops the remainder: 1050 also shows as 10%.
    const std::pair<const char*, std::string> values[] = {
        {"static_txt2", guild->strGuildBanner},
        {"static_txt4", guild->strBangZhuName},
        {"static_txt6", GetGuildTimeString(guild->nCreateTime)},
        {"static_txt8", std::to_string(guild->cBannerLevel) + "级"},
        {"static_txt10", std::to_string(banner->GetHP())},
        {"static_txt13", "+" + std::to_string(attack)},
        {"static_txt15", "+" + std::to_string(defence)},
        {"static_txt17", "+" + std::to_string(life)},
        {"static_txt20", std::to_string(exp / 100) + "%"},
        {"static_txt32", std::to_string(meditation / 100) + "%"},
    };
    // A missing value widget is skipped, unlike a missing caption below, which makes the whole tip
    // fail.
    for (const auto& v : values)
        if (CStaticText* text = m_window.Find<CStaticText>(v.first))
            text->SetText(v.second);
    for (const auto& label : kLabels) {
        CStaticText* text = m_window.Find<CStaticText>(label.name);
        if (!text) {
            Sarnik::CLog::Log(kLog, "%s", "CRoleUIGuildFalgTips::_Init get the child failed!!!");
            return false;
        }
        text->SetText(UIText(label.text));
    }
    return true;
}

void CRoleUIGuildFalgTips::CloseTips()
{
    m_window.Close();
}

// Sends the request to close all tips, with no payload, and leaves m_window untouched here.
void CRoleUIGuildFalgTips::_OnCloseBtnClick(CWidget*)
{
    SendMsg(MsgId::kCloseAllTips, nullptr, 0);
}

} // namespace Dax
