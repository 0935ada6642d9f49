// The role tab: name, spouse, guild and flag, figure and weapon, the ten worn pieces with
// their markers, the fight-power digits, the chapter and the realm; and the builders of
// temporary pieces from the record's entries, which the other tabs use too.

#include <cstdarg>
#include <cstdio>

#include "Config/CEquipment.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Logic/OtherPlayer/SeeOtherInfoShared.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"

namespace Dax {

namespace {


// The quality colour by the appended count; -1 keeps what the slot has.
int AppendColour(int appended)
{
    // So 0 and 1 give 0, 3 gives 1, 6 gives 4, and 7 or more gives -1.
    if (appended <= 1)
        return 0;
    switch (appended) {
        case 2:
        case 3: return 1;
        case 4: return 2;
        case 5: return 3;
        case 6: return 4;
        default: return -1;
    }
}

// Makes a piece the caller owns from one record entry, or null when the item id has no template or
// the object made is not equipment. The template stays with its manager; the new object is held by
// smart pointers from the start.
CSeeOtherInfo::Piece BuildPiece(const SEquipInfo& entry)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet =
        templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(entry.nItemModelId)) : nullptr;
    if (!templet)
        return nullptr;
    std::unique_ptr<ITemplet> object(templates->CreateObjectBySpcTP(
        templet->ClassType(), static_cast<unsigned long>(static_cast<unsigned int>(entry.nItemModelId)), ECT_ITEM,
        nullptr));
    // dynamic_cast fails on a null object too, so ClassType is not reached without one. Passing
    // both tests is what allows the static_cast below; a rejected object is destroyed on return.
    if (!dynamic_cast<CItem*>(object.get()) || object->ClassType() != ECT_EQUIPMENT)
        return nullptr;
    CSeeOtherInfo::Piece piece(static_cast<CEquipment*>(object.release()));
    const size_t count = entry.vItemAttributes.size();
    // The count goes into one byte, so it is held at 255: 300 attributes are stored as 255, while
    // the loop below still adds them all.
    piece->SetAttributs(static_cast<unsigned char>(count > 255 ? 255 : count));
    // Exactly six attributes mark a full piece; five or seven do not.
    piece->SetFullAppend(count == 6 ? 1 : 0);
    piece->SetIsBind(entry.cItemBind);
    piece->SetIntensifyLV(entry.cItemLevel);
    // Emptied first so that the piece carries just the attributes of the record.
    piece->ClearExpandAttribute();
    for (const SEquipAttribute& a : entry.vItemAttributes)
        piece->AddExpandAttribute(a.cAttributeType, a.cAttributeValue);
    return piece;
}

} // namespace

void SeeOtherLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogPanelLine("SeeOtherInfo.log", format, args);
    va_end(args);
}

engine::SpriteBatch* SeeOtherBatch(const char* file)
{
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::Texture* texture = textures ? textures->addImage(file) : nullptr;
    engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    if (batch)
        batch->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return batch;
}

// Binds the whole tab first and tests it once with AllBound. After that test the widgets are used
// without null checks, so a widget added to the tab must be bound before it.
bool CSeeOtherInfo::InitRoleTab()
{
    if (!CLanguageWords::GetInstance() || !m_window.GetWindow()) {
        SeeOtherLog("InitRoleTab m_pSeeOtherInfoForm is null");
        return false;
    }
    CWindowHolder& w = m_window;
    w.Bind("player_btn_juese_u1", m_pRoleBox);
    w.Bind("icon_shenqi", m_pChapterIcon);
    w.Bind("player_frame1", m_pChapterFrame);
    for (int i = 0; i < 10; ++i)
        w.Bind(kFightPowerDigits[i], m_pFightPowerDigit[i]);
    w.Bind("static_txt1", m_pNameText);
    w.Bind("static_txt2", m_pSpouseText);
    w.Bind("static_txt_bhmc_1", m_pGuildNameText);
    w.Bind("player_print_player", m_pFigureIcon);
    w.Bind("player_print_weaponmale", m_pWeaponMaleIcon);
    w.Bind("player_print_weaponfamale", m_pWeaponFemaleIcon);
    w.Bind("player_print_qizhi", m_pFlagIcon);
    for (int i = 0; i < 10; ++i) {
        SSlot& slot = m_pEquipSlot[i];
        // WornSlotNames fills the six names in a fixed order, and the Bind calls below rely on it.
        // Slot i stands for worn position i + 1.
        std::string names[6];
        WornSlotNames(i, names);
        w.Bind(names[0].c_str(), slot.pIcon);
        w.Bind(names[1].c_str(), slot.pStrengthen);
        w.Bind(names[2].c_str(), slot.pFullAppend);
        w.Bind(names[3].c_str(), slot.pPurple);
        w.Bind(names[4].c_str(), slot.pAnchor);
        w.Bind(names[5].c_str(), slot.pBound);
    }
    w.Bind("icon1_wuxuejingjie", m_pRealmIcon);
    if (!w.AllBound()) {
        SeeOtherLog("InitRoleTab member init fail");
        return false;
    }

    ShowRoleHead(m_pRoleBox, m_pChapterIcon, m_stOtherInfo.nChapter);
    for (CStaticImage* digit : m_pFightPowerDigit)
        digit->setVisible(false);
    for (CStaticText* text : {m_pNameText, m_pSpouseText, m_pGuildNameText})
        text->SetColor(240, 230, 140);
    m_pFigureIcon->SetIsPassMsg(true);
    m_pWeaponMaleIcon->SetIsPassMsg(true);
    m_pWeaponFemaleIcon->SetIsPassMsg(true);
    m_pFlagIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSeeOtherInfo::OnFlagIconClicked));
    // The markers' places as laid out, taken before a piece is shown; HideControl puts the markers
    // back from here.
    for (int i = 0; i < 10; ++i)
        m_fullAppendHome[i] = m_pEquipSlot[i].pFullAppend->getPosition();
    for (SSlot& slot : m_pEquipSlot) {
        // The anchor widget serves as a place for the bound marker and is itself hidden below.
        slot.pBound->setPosition(slot.pAnchor->getPosition());
        slot.pIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSeeOtherInfo::OnEquipClicked));
    }
    for (SSlot& slot : m_pEquipSlot)
        for (CStaticImage* marker : {slot.pStrengthen, slot.pFullAppend, slot.pPurple, slot.pBound, slot.pAnchor})
            marker->setVisible(false);
    _ShowRealm();
    return true;
}

// Set once, from the record present when the window is built.
void CSeeOtherInfo::_ShowRealm()
{
    // Realm 0 or less shows a still picture. Realms 1 to 8 take the effect key one place lower, so
    // realm 3 reads kRealmEffectKeys[2].
    const int realm = m_stOtherInfo.nRealmLevel;
    if (realm <= 0) {
        m_pRealmIcon->SetForeImage(std::string("player_btn_chu_u.png"));
        return;
    }
    // The old effect leaves first and its pointer is cleared, so if the new one cannot be made no
    // pointer to a removed node stays behind.
    if (m_pRealmEffect)
        m_pRealmEffect->removeFromParentAndCleanup(true);
    m_pRealmEffect = nullptr;
    m_pRealmIcon->SetForeImage(std::string());
    const std::string key = realm <= 8 ? kRealmEffectKeys[realm - 1] : "";
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    m_pRealmEffect = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/");
    if (!m_pRealmEffect)
        return;
    m_pRealmEffect->setScale(info.Scale);
    m_pRealmEffect->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    m_pRealmEffect->setVisible(true);
    m_pRealmEffect->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The effect goes to the centre of the icon: an icon of 40 x 40 at (200, 100) puts it at (220,
    // 120).
    const engine::Size& size = m_pRealmIcon->getContentSize();
    const engine::Vec2& at = m_pRealmIcon->getPosition();
    m_pRealmEffect->setPosition(engine::Vec2(at.x + size.width / 2.f, at.y + size.height / 2.f));
    m_pRoleForm->addChild(m_pRealmEffect, 100);
}

void CSeeOtherInfo::ShowRoleDataToUI()
{
    if (!CLanguageWords::GetInstance() || !m_pNameText || !m_pSpouseText) {
        SeeOtherLog("ShowRoleDataToUI member is null");
        return;
    }
    m_pNameText->SetText(m_stOtherInfo.strPlayername);
    m_pNameText->SetColor(240, 230, 140);
    m_pSpouseText->SetColor(240, 230, 140);
    m_pSpouseText->SetText(SpouseLine(m_stOtherInfo.strSpouseName));
    // Must come before the pieces are shown: a position with no piece is not touched by
    // ShowEquipByPos and would go on showing the previous player's icon.
    HideControl();
    for (int p = 1; p <= 10; ++p)
        ShowEquipByPos(p);
    ShowPlayer();
    _ShowFightPower();
}

void CSeeOtherInfo::_ShowFightPower()
{
    for (CStaticImage* digit : m_pFightPowerDigit)
        if (digit)
            digit->setVisible(false);
    const std::string digits = m_stOtherInfo.nFightPower > 0 ? std::to_string(m_stOtherInfo.nFightPower) : "";
    // Digits fill the pictures from the left: 4096 uses the first four and leaves six hidden. A
    // value of 0 or less shows none, and digits past the tenth are dropped.
    for (size_t i = 0; i < digits.size() && i < 10; ++i) {
        CStaticImage* picture = m_pFightPowerDigit[i];
        if (!picture)
            continue;
        picture->SetImage(std::string("currency_no_2_") + digits[i] + ".png");
        picture->setVisible(true);
    }
}

void CSeeOtherInfo::HideControl()
{
    for (int i = 0; i < 10; ++i) {
        SSlot& slot = m_pEquipSlot[i];
        for (CWidget* w : {static_cast<CWidget*>(slot.pIcon), static_cast<CWidget*>(slot.pStrengthen),
                           static_cast<CWidget*>(slot.pFullAppend), static_cast<CWidget*>(slot.pBound)})
            if (w)
                w->setVisible(false);
        // A piece without +10 moved it into the +10 marker's place; the next piece may have both.
        if (slot.pFullAppend)
            slot.pFullAppend->setPosition(m_fullAppendHome[i]);
    }
}

// Builds the entries one after another as temporary pieces until one of the wanted kind is found;
// the first match wins and a later duplicate is ignored. Entries past the tenth give null and are
// skipped.
void CSeeOtherInfo::ShowEquipByPos(int position)
{
    for (size_t i = 0; i < m_stOtherInfo.vEquipInfo.size(); ++i) {
        Piece piece = GetEquipByPos(static_cast<int>(i));
        if (piece && piece->GetKind() == position) {
            ShowSingleEquip(position, std::move(piece));
            return;
        }
    }
}

// Takes the piece over and frees it on return, so it is lent to ShowWornPiece by reference.
// Positions 1 to 10 map to slots 0 to 9.
void CSeeOtherInfo::ShowSingleEquip(int position, Piece piece)
{
    if (position < 1 || position > 10 || !piece)
        return;
    SSlot& slot = m_pEquipSlot[position - 1];
    if (!slot.pIcon)
        return;
    ShowWornPiece(slot.pIcon, slot.pStrengthen, slot.pFullAppend, slot.pBound, *piece,
                  AppendColour(piece->GetAppendLevel()));
}

void CSeeOtherInfo::ShowPlayer()
{
    if (!CLanguageWords::GetInstance() || !m_pFlagIcon || !m_pGuildNameText || !m_pFigureIcon)
        return;
    // A guild id of 0 sends a null name. Otherwise the address of this local copy's name is
    // passed, which is valid until the function returns. Of the sex field just the low byte
    // counts.
    const OtherGuildInfo guild = m_stOtherInfo.stGuildInfo;
    // The panel shows one player after another: the last one's weapon of the other sex goes.
    ShowFigure({m_pFlagIcon, m_pGuildNameText, m_pFigureIcon, m_pWeaponMaleIcon, m_pWeaponFemaleIcon},
               guild.llGuildId == 0 ? nullptr : &guild.strGuildName, (m_stOtherInfo.nSex & 0xFF) == 1,
               GetEquipTempletByPos(1), GetEquipTempletByPos(2), true);
}

// index is a place in the record's list, not a worn position; GetEquipByPosTmp is the one that
// takes a position.
CSeeOtherInfo::Piece CSeeOtherInfo::GetEquipByPos(int index) const
{
    const std::vector<SEquipInfo>& list = m_stOtherInfo.vEquipInfo;
    if (index < 0 || index > 9 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    return BuildPiece(list[static_cast<size_t>(index)]);
}

// Looks by worn position 1 to 10, which is compared with the kind of each built piece. The result
// belongs to the caller. Position 0, which GetWearPositionByIcon returns for an unknown icon,
// gives null.
CSeeOtherInfo::Piece CSeeOtherInfo::GetEquipByPosTmp(int position) const
{
    if (position < 1 || position > 10)
        return nullptr;
    for (const SEquipInfo& entry : m_stOtherInfo.vEquipInfo) {
        Piece piece = BuildPiece(entry);
        if (piece && piece->GetKind() == position)
            return piece;
    }
    return nullptr;
}

// Returns the manager's own template and not a copy, so the caller must not delete it. Nothing of
// the entry but its item id is used, and the accepted positions are 0 to 9.
CEquipment* CSeeOtherInfo::GetEquipTempletByPos(int position) const
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates || position < 0 || position > 9)
        return nullptr;
    for (const SEquipInfo& entry : m_stOtherInfo.vEquipInfo) {
        CEquipment* templet = dynamic_cast<CEquipment*>(
            templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(entry.nItemModelId)));
        if (templet && templet->GetKind() == position)
            return templet;
    }
    return nullptr;
}

CSeeOtherInfo::Piece CSeeOtherInfo::GetHorseEquipByPos(int index) const
{
    const std::vector<SEquipInfo>& list = m_stOthersHorseInfo.vEquipInfo;
    if (index < 0 || index > 3 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    return BuildPiece(list[static_cast<size_t>(index)]);
}

// index is the slot, kind minus 20, so index 1 finds kind 21; GetHorseEquipByPos takes a place in
// the list instead.
CSeeOtherInfo::Piece CSeeOtherInfo::GetHorseEquipByPosTmp(int index) const
{
    if (index < 0 || index > 3)
        return nullptr;
    for (const SEquipInfo& entry : m_stOthersHorseInfo.vEquipInfo) {
        Piece piece = BuildPiece(entry);
        if (piece && piece->GetKind() - 20 == index)
            return piece;
    }
    return nullptr;
}

int CSeeOtherInfo::GetWearPositionByIcon(CIcon* icon) const
{
    if (!icon) {
        SeeOtherLog("GetWearPositionByIcon paramter:pIcon is null");
        return 0;
    }
    // Slot i answers i + 1, which keeps 0 free to mean that the icon is none of the ten.
    for (int i = 0; i < 10; ++i)
        if (m_pEquipSlot[i].pIcon == icon)
            return i + 1;
    return 0;
}

void CSeeOtherInfo::OnEquipClicked(CWidget* widget)
{
    if (!widget) {
        SeeOtherLog("OnEquipClicked pWidget is null");
        return;
    }
    Piece piece;
    // An icon outside the ten slots gives position 0, then a null piece, and so no tip.
    if (CIcon* icon = dynamic_cast<CIcon*>(widget))
        piece = GetEquipByPosTmp(GetWearPositionByIcon(icon));
    CTipsMgr* tips = CTipsMgr::GetInstance();
    // Origin 11: no comparison with the hero's own piece.
    if (piece && tips)
        tips->ShowTips(piece.get(), 11, 0);
}

void CSeeOtherInfo::OnFlagIconClicked(CWidget* widget)
{
    if (!widget) {
        SeeOtherLog("OnFlagIconClicked pWidget is null");
        return;
    }
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowRoleUIGuildFlagTips(GuildFlagTipPoint(*widget));
}

} // namespace Dax
