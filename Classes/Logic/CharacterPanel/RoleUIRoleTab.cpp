// The role tab: chapter icon, name, marriage line and ring, guild banner, the hero's
// figure and the martial-realm icon; the slot and reel widgets it builds are run by
// RoleUIEquip.cpp.

#include <cstdarg>
#include <cstdio>

#include "Activity/Task/MainTask.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"

namespace Dax {

// Builds the hero's role tab and redraws its figure, guild banner and realm icon. _InitRoleTab
// finds the widgets, fills the head, name and marriage line, wires the clicks and ends with the
// reels and slots; the first required part that fails stops it with false. _ShowPlayer draws the
// figure from the hero's present gear and guild, and OnGuildChanged runs it again for the hero's
// own event. Later methods draw through the widget pointers the build stored, so the build has to
// come first. The free functions take widgets and data as arguments and keep no state, so another
// panel can draw with them.
const char* const kRealmEffectKeys[8] = {"ui/mb_chu", "ui/mb_gao",  "ui/mb_wu",  "ui/mb_xia",
                                         "ui/mb_yi",  "ui/mb_ying", "ui/mb_zun", "ui/mb_sheng"};

namespace {

const char* const kLog = "RoleUILogic.log";

// A sprite from a file of the assets; null (and no engine complaint) when it is missing.
engine::Sprite* FigureSprite(const std::string& path)
{
    engine::Files* files = engine::Files::getInstance();
    // The file is looked up before the sprite is created, so a missing picture ends here as null
    // and the caller decides what to report.
    if (!files || !IsFileExsit(files->fullPathForFilename(path)))
        return nullptr;
    return engine::Sprite::create(path);
}

// A figure picture onto its icon, or the icon hidden with the report ("%s": the path).
void FigurePicture(CIcon* icon, const std::string& path, const char* report)
{
    if (engine::Sprite* sprite = FigureSprite(path)) {
        // An earlier call may have hidden this icon for want of a file, so a picture that loads
        // has to show it again.
        icon->setVisible(true);
        icon->SetForeImage(sprite);
    } else {
        ReportNoFileInfo(report, path.c_str());
        // Hiding the icon also keeps a picture from an earlier call from standing in for the one
        // that failed.
        icon->setVisible(false);
    }
}

void ColourText(CStaticText* text, unsigned char r, unsigned char g, unsigned char b)
{
    if (text)
        text->SetColor(r, g, b);
}

} // namespace

void LogPanelLine(const char* file, const char* format, va_list args)
{
    // A longer line is cut to 511 characters and the closing zero, since vsnprintf never writes
    // past the size it is given.
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    // The finished text goes in as an argument to "%s". Passed as the format itself, a percent
    // sign in a name or path would be read as a conversion.
    Sarnik::CLog::Log(file, "%s", text);
}

void RoleUILog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogPanelLine(kLog, format, args);
    va_end(args);
}

bool RoleUIMissing(const char* widget)
{
    RoleUILog("CRoleUILogic: widget %s missing", widget);
    return false;
}

bool SheetExists(const char* plist)
{
    engine::Files* files = engine::Files::getInstance();
    // Without the engine's file object the sheet counts as absent.
    return files && IsFileExsit(files->fullPathForFilename(plist));
}

// Walks from the task state to the current task, then to its template, and takes the chapter from
// there. `chapter` is written on success alone, so a caller must look at the result before using
// it.
bool HeroMainChapter(int& chapter, void (*log)(const char* format, ...))
{
    CRoleTask* book = CRoleTask::GetInstance();
    if (!book) {
        log("获取主角当前主线任务单键失败...");
        return false;
    }
    const MainTaskInfo* current = book->GetMainTask();
    if (!current) {
        log("获取主角当前主线任务信息失败...");
        return false;
    }
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    ITaskBase* templet =
        tasks ? tasks->GetTaskTempletObj(0, static_cast<unsigned int>(current->taskId)) : nullptr;
    if (!templet) {
        log("获取主角当前具体某个主线任务信息失败...");
        return false;
    }
    // The manager hands out the base type. A template of another kind gives null here and the
    // function returns false without a log line.
    const CMainTask* main = dynamic_cast<const CMainTask*>(templet);
    if (!main)
        return false;
    chapter = main->Get_Chapter();
    return true;
}

void ShowRoleHead(CCheckbox* roleBox, CIcon* chapterIcon, int chapter)
{
    // The check box may be null and is then skipped; the chapter icon is used without a test and
    // must exist.
    if (roleBox) {
        roleBox->SetColor(245, 222, 179);
        roleBox->SetText(UIText(100210032));
    }
    char frame[64];
    // The chapter number picks the picture: chapter 3 gives "task_icon_3_48.png".
    std::snprintf(frame, sizeof frame, "task_icon_%d_48.png", chapter);
    chapterIcon->setVisible(true);
    chapterIcon->SetForeImage(std::string(frame));
    chapterIcon->SetForeImageVisible(true);
}

std::string SpouseLine(const std::string& spouse)
{
    if (spouse.empty())
        return UIText(105820015);
    return FormatUIText(UIText(109620072), std::vector<std::string>{spouse}, 255);
}

void ShowFigure(const SFigureIcons& icons, const std::string* guild, bool male, const CEquipment* weapon,
                const CEquipment* clothes, bool hideOtherWeapon)
{
    if (!guild) {
        icons.flag->setVisible(false);
        icons.guildName->SetText(UIText(105820016));
    } else {
        icons.guildName->SetText(*guild);
        char path[128];
        // The banner number is fixed at 0, so each guild gets the same file,
        // "player_print_qizhi0.pvr.ccz"; the guilds differ by name alone.
        std::snprintf(path, sizeof path, "player/player_print_qizhi/player_print_qizhi%d.pvr.ccz", 0);
        FigurePicture(icons.flag, path, "根据文件[%s]创建旗帜精灵失败");
    }

    if (weapon) {
        // Sex picks the folder and the weapon's resource number ends the file name: a man's weapon
        // with number "12" gives
        // "player/player_print_weaponmale/player_print_weaponmale12.pvr.ccz".
        const std::string path = (male ? "player/player_print_weaponmale/player_print_weaponmale"
                                       : "player/player_print_weaponfamale/player_print_weaponfamale") +
                                 weapon->GetResourceNum() + ".pvr.ccz";
        // The icon of the other sex may still hold the previous player's weapon; unless it is
        // hidden, two weapons would show at once.
        if (hideOtherWeapon)
            (male ? icons.weaponFemale : icons.weaponMale)->setVisible(false);
        FigurePicture(male ? icons.weaponMale : icons.weaponFemale, path, "根据文件[%s]创建武器精灵失败");
    } else {
        // With no weapon worn both icons go, whatever the sex and whatever `hideOtherWeapon` says.
        icons.weaponFemale->setVisible(false);
        icons.weaponMale->setVisible(false);
    }

    // Worn clothes bring a whole body picture by their resource number, for either sex. Without
    // clothes the bare figure is number 1 for a man and 2 for a woman.
    std::string body;
    if (clothes)
        body = "player/player_print_player/player_print_player" + clothes->GetResourceNum() + ".pvr.ccz";
    else
        body = male ? "player/player_print_player/player_print_player1.pvr.ccz"
                    : "player/player_print_player/player_print_player2.pvr.ccz";
    FigurePicture(icons.body, body, "根据文件[%s]创建角色精灵失败");
}

bool CRoleUILogic::_InitRoleTab()
{
    m_pChapterIcon = _Find<CIcon>("icon_shenqi");
    if (!m_pChapterIcon)
        return RoleUIMissing("icon_shenqi");
    // The head needs a chapter, so a hero without a readable main-story task fails the whole tab
    // here, before the name and figure widgets are looked up.
    int chapter = 0;
    if (!HeroMainChapter(chapter, RoleUILog))
        return false;

    CCheckbox* roleBox = _Find<CCheckbox>("player_btn_juese_u1");
    if (!roleBox)
        return RoleUIMissing("player_btn_juese_u1");
    ShowRoleHead(roleBox, m_pChapterIcon, chapter);
    m_pChapterIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnIcon));

    CRole* hero = CRole::GetInstance();
    CStaticText* name = _Find<CStaticText>("static_txt1");
    if (!name)
        return RoleUIMissing("static_txt1");
    // A missing hero gives an empty name and does not stop the build.
    name->SetText(hero ? hero->GetName() : std::string());
    ColourText(name, 240, 230, 140);

    CStaticText* marriage = _Find<CStaticText>("static_txt2");
    if (!marriage)
        return RoleUIMissing("static_txt2");
    ColourText(marriage, 240, 230, 140);
    const SMarryInfo marry = hero ? hero->GetMarryInfo() : SMarryInfo();
    marriage->SetText(SpouseLine(marry.strName));

    m_pGuildName = _Find<CStaticText>("static_txt_bhmc_1");
    if (!m_pGuildName)
        return RoleUIMissing("static_txt_bhmc_1");
    ColourText(m_pGuildName, 240, 230, 140);

    m_pRingIcon = _Find<CIcon>("ring_icon");
    // The ring is optional: a layout without "ring_icon", or a hero whose nValue2 is not positive,
    // skips the block and the build goes on.
    if (m_pRingIcon && marry.nValue2 > 0) {
        CTempletMgr* templates = CTempletMgr::GetInstance();
        CItem* ring = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(
                                      ECT_ITEM, static_cast<unsigned int>(marry.nValue2)))
                                : nullptr;
        m_pRingIcon->SetImage(ring ? ring->GetItemImageName() : std::string());
        // The key carries the ring's template id to OnRingIconClicked, which looks the template up
        // again instead of holding a pointer to it.
        m_pRingIcon->setKey(marry.nValue2);
        m_pRingIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::OnRingIconClicked));
    }

    m_pBodyIcon = _Find<CIcon>("player_print_player");
    m_pWeaponMaleIcon = _Find<CIcon>("player_print_weaponmale");
    m_pWeaponFemaleIcon = _Find<CIcon>("player_print_weaponfamale");
    m_pFlagIcon = _Find<CIcon>("player_print_qizhi");
    // One test covers the four icons, and the chain below names the first that is missing in the
    // order they were looked up.
    if (!m_pBodyIcon || !m_pWeaponMaleIcon || !m_pWeaponFemaleIcon || !m_pFlagIcon)
        return RoleUIMissing(!m_pBodyIcon ? "player_print_player"
                             : !m_pWeaponMaleIcon ? "player_print_weaponmale"
                             : !m_pWeaponFemaleIcon ? "player_print_weaponfamale"
                                                    : "player_print_qizhi");
    m_pFlagIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnFlagIconClicked));
    m_pBodyIcon->SetIsPassMsg(true);
    m_pWeaponMaleIcon->SetIsPassMsg(true);
    m_pWeaponFemaleIcon->SetIsPassMsg(true);

    if (!_BuildReels(m_pRoleForm))
        return false;
    return _InitSlots();
}

// Gathers the hero's guild, sex, weapon and clothes and hands them to ShowFigure. It returns
// without drawing when there is no hero or when the flag, guild name or body widget has not been
// found.
void CRoleUILogic::_ShowPlayer()
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pFlagIcon || !m_pGuildName || !m_pBodyIcon)
        return;
    CGuildManager* guilds = CGuildManager::GetInstance();
    // A null guild pointer is how ShowFigure learns that the hero has no guild, so a missing
    // manager draws the same as no guild.
    const UIGuildInfo* guild = guilds ? guilds->GetGuildInfo() : nullptr;
    // The hero's sex does not change: the other weapon icon is left as it is.
    ShowFigure({m_pFlagIcon, m_pGuildName, m_pBodyIcon, m_pWeaponMaleIcon, m_pWeaponFemaleIcon},
               guild ? &guild->strGuildName : nullptr, hero->GetSex() == 1, hero->GetEquipByPositon(WEAR_WEAPON),
               hero->GetEquipByPositon(WEAR_CLOTHES), false);
}

void CRoleUILogic::OnGuildChanged(CPlayerGuildChanged& event)
{
    CRole* hero = CRole::GetInstance();
    // The event names the player it is about; a change for anyone else leaves the hero's figure as
    // it is.
    if (hero && event.llPlayerId == hero->GetEntityID())
        _ShowPlayer();
}

void CRoleUILogic::OnRingIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    // The build sets a key above zero together with the click handler, so another value means
    // there is no ring to look up.
    if (!icon || icon->getKey() <= 0)
        return;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* ring = templates ? dynamic_cast<CItem*>(
                                  templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(icon->getKey())))
                            : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (ring && tips)
        tips->ShowRingTips(ring, 14);
}

void CRoleUILogic::_OnIcon(CWidget*)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(std::string("ShenQi"));
}

void CRoleUILogic::_OnFlagIconClicked(CWidget* widget)
{
    // The guild-flag tip belongs to the tips manager; it opens below the banner.
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (widget && tips)
        tips->ShowRoleUIGuildFlagTips(GuildFlagTipPoint(*widget));
}

void CRoleUILogic::SetRealmIconVisible()
{
    CRole* hero = CRole::GetInstance();
    if (!m_pRealmIcon || !hero)
        return;
    // Level 49 still hides the icon and level 50 is the first to show it.
    if (hero->GetLevel() <= 49) {
        m_pRealmIcon->setVisible(false);
        return;
    }
    _ShowRealm();
}

// The realm icon shown with the hero's realm: its effect, or the beginner's picture.
void CRoleUILogic::_ShowRealm()
{
    CRole* hero = CRole::GetInstance();
    if (!m_pRealmIcon || !hero)
        return;
    m_pRealmIcon->setVisible(true);
    const int realm = hero->GetRealmInfo().nRealmLevel;
    // Realm levels 1 to 8 have an effect key; any other value gets the plain picture and must not
    // reach the array index below.
    if (realm < 1 || realm > 8) {
        m_pRealmIcon->SetForeImage(std::string("player_btn_chu_u.png"));
        return;
    }
    // Levels count from 1 and the array from 0: level 3 reads entry 2, "ui/mb_wu". The old effect
    // goes in and the new one replaces it in the member, so repeated calls do not pile effects on
    // the icon.
    m_pRealmEffect = CreateRealmSelectEffect(m_pRealmEffect, m_pRealmIcon, kRealmEffectKeys[realm - 1]);
    if (m_pRealmEffect) {
        const engine::Size& size = m_pRealmIcon->getContentSize();
        // The effect is created at 0,0 of the icon, so it is moved to the middle here: an icon of
        // 80 by 60 puts it at 40,30.
        m_pRealmEffect->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }
}

COneAnimationShow* CRoleUILogic::CreateRealmSelectEffect(COneAnimationShow* old, CWidget* parent,
                                                        const std::string& key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    // `old` is taken off its parent before the new effect is loaded, so it is gone even when null
    // comes back. The caller has to overwrite its pointer with the result in either case.
    if (old)
        old->removeFromParentAndCleanup(true);
    // The key is a folder below "animation/effect/": "ui/mb_wu" gives
    // "animation/effect/ui/mb_wu/".
    COneAnimationShow* effect = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/");
    if (!effect)
        return nullptr;
    effect->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    effect->setScale(info.Scale);
    effect->setVisible(true);
    effect->setPosition(engine::Vec2(0.f, 0.f));
    if (!parent) {
        RoleUILog("CRoleUILogic::CreateRealmSelectEffect the m_pTopForm is NULL!!!");
        return nullptr;
    }
    parent->addChild(effect, 10010);
    return effect;
}

void CRoleUILogic::OnRealmIconClick(CWidget*)
{
    // The panel is opened first and its page chosen after, because the second message picks a page
    // in the panel that the first one opens.
    SendMsg(MsgId::kOpenSkillPanel, nullptr, 0);
    CDataBuff page;
    page.PushShort(4);
    SendMsg(MsgId::kSelectSkillTab, page.GetData(), static_cast<unsigned int>(page.GetLength()));
}

} // namespace Dax
