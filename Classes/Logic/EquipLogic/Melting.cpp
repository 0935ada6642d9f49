/*
 * Runs the smelting panel from three pieces of state: the material, the chosen position and the
 * position last sent to the server. An opening message stores the material and shows the page
 * without a piece. Tapping an icon sets the choice and shows the other page. A request notes which
 * position and piece it was sent for, and the result is matched against that note, not against the
 * current choice. Bag, money and equipment events refresh counts, colours and icons. The
 * constructor runs Init, and the message, melt and event handlers do nothing unless it succeeded.
 * Update has to run regularly to free finished effects.
 */
#include "Logic/EquipLogic/Melting.h"

#include <algorithm>

#include "Config/CEquipment.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/COtherShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CMelting::kLayout = "ui/refix_form.ui";
const char* const CMelting::kNoEquipLayout = "ui/refix_form2.ui";
const char* const CMelting::kEquipLayout = "ui/refix_form3.ui";
const char* const CMelting::kNoticeLayout = "ui/refix_form4.ui";
// This key has two uses: it looks up the effect info as it stands, and it becomes the file path
// once Init puts "animation/effect/" before it and "/" after it. kResultEffect is already the full
// path and serves unchanged for both.
const char* const CMelting::kSelectEffect = "ui/5";
const char* const CMelting::kResultEffect = "animation/effect/ui/265/";

namespace {

const char* const kLog = "Melting.log";
const char* const kSheet = "ui/refix.plist";
const char* const kSheetTexture = "ui/refix.pvr";
// The order matters: Init builds m_pBatches in this order, and InitPerIcon passes them to
// SItemIconBoxParam by index.
const char* const kBatchFiles[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
const int kMinAppendLevel = 6;
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

// Maps a material's template id to the id of its effect text. MaterialEffectText treats absence
// from this table as "not a smelting material", so a new material needs a row here before either
// page will fill in its texts.
const std::map<int, int>& Materials()
{
    static const std::map<int, int> table = {
        {17000, 105920102}, {17001, 105920103}, {17002, 105920104}, {17020, 105920105}, {17021, 105920106},
        {17022, 105920107}, {17030, 105920108}, {17031, 105920109}, {17032, 105920110}, {17040, 105920111},
        {17041, 105920112}, {17042, 105920113}, {17060, 105920114}, {17061, 105920115}, {17062, 105920116},
        {17070, 105920117}, {17071, 105920118}, {17072, 105920119}, {17080, 105920120}, {17081, 105920121},
        {17082, 105920122},
    };
    return table;
}

// Gives the text id for an attribute type, or 0 when there is none. Type 15 has no entry, so it
// falls to 0 like other unlisted types, and UpdateHasEquipUI then prints the bare value without a
// name.
int AttributeName(int type)
{
    switch (type) {
    case 8: return 105920134;
    case 9: return 105920135;
    case 10: return 105920136;
    case 11: return 105920137;
    case 12: return 105920138;
    case 13: return 105920139;
    case 14: return 105920140;
    case 16: return 105920141;
    case 17: return 105920142;
    default: return 0;
    }
}

// The fallback is used only when the table or the row is missing; a row whose value is 0 counts as
// a real value and gives 0.
int Constant(int id, int fallback)
{
    CGlobalData* constants = CGlobalData::GetInstance();
    GlobalData* row = constants ? constants->GetGlobalData(id) : nullptr;
    return row ? row->value : fallback;
}

// Looks up a numbered text on a page, so 5 means the child "static_txt5". A null page, a missing
// child and a child of another type all give null, and callers test for that to stop or skip.
CStaticText* PageText(CWidgetForm* page, int n)
{
    return page ? dynamic_cast<CStaticText*>(page->GetChild("static_txt" + std::to_string(n))) : nullptr;
}


// Drops carriage returns and line feeds without putting a space in their place, so "a\r\nb"
// becomes "ab". Working byte by byte does not harm UTF-8 text, because the bytes of its multi-byte
// characters never equal either code.
std::string WithoutLineBreaks(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
    return text;
}

} // namespace

CMelting::CMelting()
{
    m_pWords = CLanguageWords::GetInstance();
    m_bReady = Init();
}

CMelting::~CMelting()
{
    // Listeners go first, so that no bag or hero event can reach the panel while its widgets are
    // being taken down.
    m_listeners.Clear();
    // The icons and the selection effect are children of the window, so their raw pointers are
    // only forgotten here and not deleted.
    m_icons.clear();
    m_pSelectEffect = nullptr;
    m_window.Close();
    m_pNoEquipPage.reset();
    m_pEquipPage.reset();
    // The notice hangs under the widget manager and not under this window, so closing the window
    // does not remove it; it has to be detached from its parent before the reference is dropped.
    if (m_pNotice) {
        if (m_pNotice->getParent())
            m_pNotice->getParent()->removeChild(m_pNotice.get(), true);
        m_pNotice.reset();
    }
    for (engine::SpriteBatch*& batch : m_pBatches)
        batch = nullptr;
    // The flag is set before the layout is loaded, so a panel whose Init failed at a later step
    // still gives back the frames and the texture.
    if (m_bFramesAdded) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    }
    _FreeEffects();
}

// The list owns the show objects, so each is deleted here whether or not it has finished. Update
// does the same one by one for those that are done.
void CMelting::_FreeEffects()
{
    for (COtherShow* show : m_effects)
        delete show;
    m_effects.clear();
}

int CMelting::MaterialEffectText(int templateId)
{
    const auto it = Materials().find(templateId);
    return it == Materials().end() ? 0 : it->second;
}

int CMelting::GoldCost() { return Constant(141, 10); }
int CMelting::MoneyCost() { return Constant(142, 50000); }

// Lays the positions out in rows of five, 70 pixels apart, with the second row below the first.
// Position 1 gives (32, 32); position 7 is column 1, row 1 and gives (102, -38), both before
// PixelToPhysical. Positions count from 1, hence the subtraction.
void CMelting::GridOffset(int position, float& x, float& y)
{
    const int column = (position - 1) % 5;
    const int row = (position - 1) / 5;
    x = PixelToPhysical(32.f + 70.f * column);
    y = PixelToPhysical(32.f - 70.f * row);
}

// Builds the window, pages, icons and listeners, and returns false at the first required part that
// is missing. A second call finds the window already there and returns false without changing
// anything. The result becomes m_bReady in the constructor, so events that arrive while this runs
// are still ignored.
bool CMelting::Init()
{
    if (m_window.GetWindow())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_bFramesAdded = true;
    if (!m_window.Load(kLayout))
        return false;
    // Both pages are held by reference and stay outside the window until _ShowPage puts one into
    // the holder.
    m_pNoEquipPage = CWidgetForm::Node(kNoEquipLayout);
    m_pEquipPage = CWidgetForm::Node(kEquipLayout);
    if (!m_pNoEquipPage || !m_pEquipPage) {
        engine::Log::print(kLog, "a smelting page cannot be read");
        m_window.Close();
        return false;
    }
    m_window.Bind("show_form", m_pPageHolder);
    m_window.Bind("currency_btn_carmine_d1", m_pDetailBtn);
    m_window.Bind("currency_btn411", m_pMeltBtn);
    m_window.Bind("currency_btn_close_d1", m_pCloseBtn);
    m_window.Bind("gold_txt", m_pGoldText);
    m_window.Bind("money_txt", m_pMoneyText);
    m_window.Bind("refix_txt1", m_pHintText);
    m_window.Bind("currency_grid_choose1", m_pChooseSlot);
    m_window.Bind("refix_grid_011", m_pGridOrigin);
    // From here on the bound widgets are used without a null check, so a new binding belongs above
    // this call.
    if (!m_window.Place())
        return false;

    m_pDetailBtn->setVisible(false);
    m_pMeltBtn->setVisible(false);
    // The layout's own wording has to be saved before _ShowHint overwrites it, since it is the
    // fallback when the language table has no text.
    m_strHintLayout = m_pHintText->GetText();
    _ShowHint();
    m_pDetailBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CMelting::OnBtnDetailClicked));
    CStrengthSidePanel::SetWord(m_pDetailBtn, 100210130);
    m_pMeltBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CMelting::OnBtnMeltClicked));
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CMelting::OnBtnCloseClicked));

    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kBatchFiles[i]);
        engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!batch) {
            engine::Log::print(kLog, "%s cannot be read", kBatchFiles[i]);
            return false;
        }
        batch->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_window.GetWindow()->addChild(batch);
        m_pBatches[i] = batch;
    }
    // The icons need the sprite batches and the grid origin, so this loop comes after both are set
    // up.
    for (int position = 1; position <= kPositions; ++position)
        InitPerIcon(position);

    if (CEventDispatcher* hero = dynamic_cast<CEventDispatcher*>(CRole::GetInstance()))
        m_listeners.Listen(hero, this, &CMelting::OnEquipChange);
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CMelting::OnItemChange);
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CMelting::OnMoneyChange);
    }
    SetLanguageWord();

    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kSelectEffect, info);
    m_pSelectEffect =
        CNewAnimation::AnimationWithFile(std::string("animation/effect/") + kSelectEffect + "/", false, true, false);
    if (m_pSelectEffect) {
        m_pSelectEffect->setScale(info.Scale);
        m_pSelectEffect->OnPlay(info.ActionID, 0, -1, 0, 0.1f);
        m_pSelectEffect->setVisible(false);
        m_pSelectEffect->setPosition(engine::Vec2(0.f, 0.f));
        m_pSelectEffect->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_window.GetWindow()->addChild(m_pSelectEffect, 100);
    }
    return true;
}

CItemIconBox* CMelting::GetIcon(int position) const
{
    const auto it = m_icons.find(position);
    return it == m_icons.end() ? nullptr : it->second;
}

// Puts an icon at its home cell: the grid origin's position plus the offset of its wearing
// position. It is also the way back for an icon that was moved into the choice slot.
void CMelting::_PlaceAtGrid(CItemIconBox* icon, int position)
{
    if (!icon || !m_pGridOrigin)
        return;
    float x = 0.f, y = 0.f;
    GridOffset(position, x, y);
    const engine::Vec2& origin = m_pGridOrigin->getPosition();
    icon->setPosition(engine::Vec2(origin.x + x, origin.y + y));
}

// Rebuilds the icon of one position from what the hero wears there now. The old icon leaves both
// the form and the map first, so an empty position ends with no map entry and GetIcon returns null
// for it.
void CMelting::InitPerIcon(int position)
{
    CWidgetForm* form = m_window.GetWindow();
    if (!m_pGridOrigin || !form)
        return;
    const auto it = m_icons.find(position);
    if (it != m_icons.end()) {
        form->removeChild(it->second, true);
        m_icons.erase(it);
    }
    CRole* hero = CRole::GetInstance();
    CEquipment* piece = hero ? hero->GetEquipByPositon(position) : nullptr;
    if (!piece)
        return;
    SItemIconBoxParam param(m_pBatches[0], m_pBatches[1], m_pBatches[2], 0.f, 0.f);
    CItemIconBox* icon = CItemIconBox::Node(&param);
    if (!icon)
        return;
    if (!icon->Init(false))
        return;  // autoreleased: nothing holds it
    _PlaceAtGrid(icon, position);
    icon->Binding(piece);
    icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMelting::OnItemClicked));
    form->addChild(icon);
    // The form owns the icon as its parent and the map keeps only a raw pointer, so whoever
    // removes an icon from the form must erase its entry too.
    m_icons[position] = icon;
}

// Looks the piece up afresh on each call instead of keeping a pointer, so a piece taken off in the
// meantime is not used by mistake. Position 0 means no choice and gives null.
CEquipment* CMelting::_ChosenEquip() const
{
    CRole* hero = CRole::GetInstance();
    return hero && m_nChosenPos > 0 ? hero->GetEquipByPositon(m_nChosenPos) : nullptr;
}

int CMelting::_MaterialCount() const
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNum(m_nMaterialId, m_cMaterialBind != 0) : 0;
}

// Returns 1 for a smelt result even when MeltRet drops it, but 0 for an opening message that is
// too short. Before Init has succeeded nothing is taken.
int CMelting::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (!m_bReady)
        return 0;
    if (id == MsgId::kSmeltResult) {
        MeltRet(payload, length);
        return 1;
    }
    if (id != MsgId::kSmeltingOpen)
        return 0;
    CDataParse in(payload, payload ? length : 0);
    const unsigned long long used = in.ReadINT_64();
    const int material = in.ReadINT();
    const signed char bind = in.ReadINT8();
    // The three values are kept in locals until this check, so a short message leaves the previous
    // material untouched.
    if (in.Failed()) {
        engine::Log::print(kLog, "%u dropped: %u bytes", MsgId::kSmeltingOpen, length);
        return 0;
    }
    m_llUsedItem = used;
    m_nMaterialId = material;
    m_cMaterialBind = bind;
    const int count = _MaterialCount();
    if (count < 1)
        SendMsg(MsgId::kSmeltingClose, nullptr, 0);
    m_pMeltBtn->SetText(FormatUIText(UIText(105920123), {count}));
    m_pMeltBtn->SetIsEnable(true);
    UpdateNoEquipUI();
    return 1;
}

// Swaps the content of the page holder; null just empties it. The pages survive being removed
// because m_pNoEquipPage and m_pEquipPage hold references to them, so they can be shown again with
// their texts kept.
void CMelting::_ShowPage(CWidgetForm* page)
{
    if (!m_pPageHolder)
        return;
    m_pPageHolder->removeAllChildrenWithCleanup(true);
    if (page)
        m_pPageHolder->addChild(page);
}

// Returns the panel to the state without a chosen piece and describes the current material.
// CloseHasEquipUI has to run before _ShowHint, because it empties the hint text as part of undoing
// the choice.
void CMelting::UpdateNoEquipUI()
{
    CloseHasEquipUI();
    _ShowPage(m_pNoEquipPage.get());
    if (m_pSelectEffect)
        m_pSelectEffect->setVisible(false);
    _ShowHint();
    const int effect = MaterialEffectText(m_nMaterialId);
    if (effect == 0)
        return;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* tpl = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(m_nMaterialId)))
                           : nullptr;
    if (!tpl)
        return;
    // The level is parsed from the item's name, not read from a level field, and is narrowed to
    // eight bits. Returning earlier leaves the level of the previous material in place.
    m_cMaterialLevel = static_cast<unsigned char>(StringToInt(tpl->GetItemName().c_str()));
    CWidgetForm* page = m_pNoEquipPage.get();
    const bool bound = m_cMaterialBind != 0;
    CStaticText* texts[7] = {};
    for (int n = 1; n <= 6; ++n) {
        texts[n] = PageText(page, n);
        // The first missing text ends the filling, so the texts with higher numbers keep what they
        // had.
        if (!texts[n])
            break;
        switch (n) {
        case 1: texts[n]->SetText(FormatUIText(UIText(105920129), {m_cMaterialLevel})); break;
        case 2: texts[n]->SetText(FormatUIWords("+%s", {UIText(effect)})); break;
        case 3: texts[n]->SetText(FormatUIText(UIText(105920124), {m_cMaterialLevel})); break;
        case 4: CStrengthSidePanel::SetWord(texts[n], 105920125); break;
        case 5: texts[n]->SetText(FormatUIText(UIText(105920126), {_MaterialCount()})); break;
        case 6:
            texts[n]->SetText(FormatUIWords("[%s]", {UIText(bound ? 105920127 : 105920128)}));
            texts[n]->SetColor(bound ? kRed : kGreen);
            break;
        }
    }
}

void CMelting::CloseNoEquipUI() { _ShowPage(nullptr); }

void CMelting::_ShowHint()
{
    // A choice empties the hint; without its text in the table it goes back to the layout's.
    const std::string word = UIText(105910004);
    if (word.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", 105910004);
    m_pHintText->SetText(word.empty() ? m_strHintLayout : word);
}

// Undoes the choice: the icon returns to its cell, and the buttons, costs and hint are cleared.
// The icon must be moved before m_nChosenPos is reset, since that is the key it is found by. With
// no choice the key is 0, which has no icon, and the rest still runs.
void CMelting::CloseHasEquipUI()
{
    if (CItemIconBox* icon = GetIcon(m_nChosenPos)) {
        _PlaceAtGrid(icon, m_nChosenPos);
        icon->FlashUI();
    }
    m_nChosenPos = 0;
    // A result still under way belongs to the choice undone here: it finds nothing to change.
    m_nSentPos = 0;
    m_llSentEquip = 0;
    m_pDetailBtn->setVisible(false);
    m_pMeltBtn->setVisible(false);
    m_pHintText->SetText(std::string());
    m_pGoldText->SetText(std::string());
    m_pMoneyText->SetText(std::string());
    _ShowPage(nullptr);
}

// Green means the hero holds at least the cost: with a cost of 10, holding 10 is green and 9 is
// red. Without a bag both amounts count as 0. This changes colours only and does not enable or
// disable the melt button.
void CMelting::_ColourCosts()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    const int gold = bag ? bag->GetGold() : 0;
    const int money = bag ? bag->GetMoney() : 0;
    m_pGoldText->SetColor(gold >= GoldCost() ? kGreen : kRed);
    m_pMoneyText->SetColor(money >= MoneyCost() ? kGreen : kRed);
}

// Makes the tapped piece the choice. Tapping the piece already chosen does nothing, and one with
// append level 5 is turned away with a notice while 6 passes. A refused tap leaves the earlier
// choice as it was.
void CMelting::OnItemClicked(CWidget* widget)
{
    if (!m_bReady)
        return;
    CItemIconBox* tapped = dynamic_cast<CItemIconBox*>(widget);
    CEquipment* piece = tapped ? dynamic_cast<CEquipment*>(tapped->GetBindingItem()) : nullptr;
    if (!piece || piece->GetKind() == m_nChosenPos)
        return;
    if (piece->GetAppendLevel() < kMinAppendLevel) {
        SendNoticeMsg(1, UIText(105920143).c_str());
        return;
    }
    // The earlier icon goes home before m_nChosenPos is overwritten, because afterwards its
    // position would no longer be known.
    if (CItemIconBox* before = GetIcon(m_nChosenPos)) {
        _PlaceAtGrid(before, m_nChosenPos);
        before->FlashUI();
    }
    // The piece's kind serves as its wearing position here, so it has to match the key under which
    // InitPerIcon stored the icon.
    m_nChosenPos = piece->GetKind();
    if (m_pSelectEffect) {
        m_pSelectEffect->setVisible(true);
        // The marker takes the icon's position before the icon moves to the slot, so it stays on
        // the grid cell the piece came from.
        m_pSelectEffect->setPosition(tapped->getPosition());
    }
    const engine::Vec2& slot = m_pChooseSlot->getPosition();
    tapped->setPosition(engine::Vec2(slot.x + PixelToPhysical(32.f), slot.y + PixelToPhysical(32.f)));
    tapped->FlashUI();
    m_pDetailBtn->setVisible(true);
    m_pMeltBtn->setVisible(true);
    _ColourCosts();
    m_pGoldText->SetText(FormatUIText(UIText(105920144), {GoldCost()}));
    m_pMoneyText->SetText(FormatUIText(UIText(105920145), {MoneyCost()}));
    m_pHintText->SetText(std::string());
    UpdateHasEquipUI(false);
}

// Redraws the page of the chosen piece. With compare set it returns the earlier text of an
// attribute line that changed, and an empty string if none did; when several lines changed, the
// last one wins. The comparison is made with the texts on the page, so they must still show the
// old values when it is called.
std::string CMelting::UpdateHasEquipUI(bool compare)
{
    CloseNoEquipUI();
    _ShowPage(m_pEquipPage.get());
    CEquipment* piece = _ChosenEquip();
    if (!piece)
        return std::string();
    CWidgetForm* page = m_pEquipPage.get();
    CStaticText* first = PageText(page, 1);
    if (!first)
        return std::string();
    first->SetText(FormatUIText(UIText(105920129), {m_cMaterialLevel}));
    const int effect = MaterialEffectText(m_nMaterialId);
    if (effect == 0)
        return std::string();
    const bool bound = m_cMaterialBind == 1 || piece->GetIsBind() == 1;
    // Texts 3 and 8 are missing from this list because SetLanguageWord fills them once with fixed
    // words; attribute lines start at 9.
    for (int n : {2, 4, 5, 6, 7}) {
        CStaticText* text = PageText(page, n);
        if (!text)
            return std::string();
        switch (n) {
        case 2: text->SetText(FormatUIWords("+%s", {UIText(effect)})); break;
        case 4: text->SetText(FormatUIText(UIText(105920130), {m_cMaterialLevel})); break;
        case 5: CStrengthSidePanel::SetWord(text, 105920131); break;
        case 6: text->SetText(FormatUIText(UIText(105920124), {m_cMaterialLevel})); break;
        case 7:
            if (bound)
                CStrengthSidePanel::SetWord(text, 105920133);
            else
                text->SetText(std::string());
            break;
        }
    }
    std::string changed;
    int n = 0;
    // Attributes with value 0 take no line, so the shown ones close up: values 0, 30 and 12 fill
    // texts 9 and 10 with 30 and 12. The counter moves only after a line is written, so once a
    // text is missing the remaining entries look for that same one and are skipped.
    for (const auto& entry : piece->GetExpandAttrValue()) {
        if (entry.second == 0)
            continue;
        const int name = AttributeName(entry.first);
        const std::string line = (name ? UIText(name) : std::string()) + IntToString(entry.second);
        CStaticText* text = PageText(page, n + 9);
        if (!text)
            continue;
        if (compare && text->GetText() != line)
            changed = text->GetText();
        text->SetText(line);
        ++n;
    }
    return changed;
}

// The confirmation is skipped only when the settings exist and auto melt is on; without settings
// the notice opens.
void CMelting::OnBtnMeltClicked(CWidget*)
{
    if (!m_bReady)
        return;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!settings || !settings->getAutoMelt()) {
        OpenNoticUI();
        return;
    }
    _SendMelt();
}

// Sends the message id, the piece's instance id, the material's instance id and a zero byte, in
// that order. The position and piece are noted before sending, since MeltRet accepts a result only
// for them. A second request overwrites the note of the first.
void CMelting::_SendMelt()
{
    CEquipment* piece = _ChosenEquip();
    CBackPackage* bag = CBackPackage::GetInstance();
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kSmeltRequest));
    m_nSentPos = piece ? m_nChosenPos : 0;
    m_llSentEquip = piece ? piece->GetItemInstanceID() : 0;
    request.PushUInt64(m_llSentEquip);
    request.PushUInt64(bag ? bag->GetItemInstId(m_nMaterialId, m_cMaterialBind != 0) : 0);
    request.PushChar(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Builds a new notice each time, after detaching the old one, which may still hang hidden under
// the widget manager. Its texts name the piece and material of this moment, whereas confirming
// reads the choice again in _SendMelt.
void CMelting::OpenNoticUI()
{
    if (m_pNotice) {
        if (m_pNotice->getParent())
            m_pNotice->getParent()->removeChild(m_pNotice.get(), true);
        m_pNotice.reset();
    }
    m_pNotice = CWidgetForm::Node(kNoticeLayout);
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    if (!m_pNotice || !registry) {
        m_pNotice.reset();
        return;
    }
    registry->addChild(m_pNotice.get());
    m_pNotice->setVisible(true);
    CWidgetForm* notice = m_pNotice.get();
    auto text = [notice](const char* name) { return dynamic_cast<CStaticText*>(notice->GetChild(name)); };
    CStrengthSidePanel::SetWord(text("static_txt1"), 105910019);
    if (CEquipment* piece = _ChosenEquip())
        if (CStaticText* t = text("static_txt2"))
            t->SetText(FormatUIWords(UIText(105920100), {piece->GetItemName()}));
    if (const int effect = MaterialEffectText(m_nMaterialId))
        if (CStaticText* t = text("static_txt4"))
            t->SetText(FormatUIWords(UIText(105920101), {UIText(effect)}));
    CStrengthSidePanel::SetWord(text("static_txt5"), 105910020);
    CStrengthSidePanel::SetWord(text("static_txt6"), 105910021);
    auto button = [notice](const char* name) { return dynamic_cast<CButton*>(notice->GetChild(name)); };
    if (CButton* confirm = button("currency_btn411")) {
        CStrengthSidePanel::SetWord(confirm, 106620004);
        confirm->SetEventListener(this, static_cast<WidgetCallBack>(&CMelting::OnBtnConfirmClicked));
    }
    if (CButton* cancel = button("currency_btn412")) {
        CStrengthSidePanel::SetWord(cancel, 106620059);
        cancel->SetEventListener(this, static_cast<WidgetCallBack>(&CMelting::CloseNoticeUI));
    }
    if (CButton* close = button("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CMelting::CloseNoticeUI));
    if (CCheckbox* box = dynamic_cast<CCheckbox*>(notice->GetChild("currency_checkbox_grid11")))
        box->SetEventListener(this, static_cast<WidgetCallBack>(&CMelting::OnNoticeChecked));
}

void CMelting::OnBtnConfirmClicked(CWidget* widget)
{
    _SendMelt();
    CloseNoticeUI(widget);
}

// Only hides the notice, so the button whose click is being handled stays alive. The form itself
// goes when the next notice opens or the panel is destroyed.
void CMelting::CloseNoticeUI(CWidget*)
{
    if (m_pNotice)
        m_pNotice->setVisible(false);
}

// The setting changes at the tick itself, so it stays changed even if the notice is then
// cancelled.
void CMelting::OnNoticeChecked(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (box && settings)
        settings->setAutoMelt(box->GetIsSelected());
}

// Only announces the wish to close; the panel does not take itself down here.
void CMelting::OnBtnCloseClicked(CWidget*) { SendMsg(MsgId::kSmeltingClose, nullptr, 0); }

void CMelting::OnBtnDetailClicked(CWidget*)
{
    CEquipment* piece = _ChosenEquip();
    if (piece && CTipsMgr::GetInstance())
        CTipsMgr::GetInstance()->ShowTips(piece, 0, 0);
}

// Walks the whole message once to prove it is complete before the piece is touched. It fills out
// only on success, so the caller's value is unchanged when this returns false.
bool CMelting::ReadMeltResult(const void* payload, unsigned int length, SMeltResult& out)
{
    CDataParse in(payload, payload ? length : 0);
    in.ReadINT_64();
    in.ReadINT();
    in.ReadINT();
    in.ReadINT();
    // The header before this point is one 64-bit and three 32-bit values, so the piece's record
    // starts at byte 20. MeltRet opens a second reader there.
    const unsigned int record = in.GetLength();
    in.ReadINT8();
    in.ReadINT8();
    in.ReadINT8();
    in.ReadINT8();
    in.ReadINT();
    // The count is taken as unsigned, so a stored -1 reads as 65535 and would need 524280 bytes to
    // follow. Each pair is two 32-bit values, so 3 pairs need 24 bytes.
    const unsigned short pairs = static_cast<unsigned short>(in.ReadINT16());
    // The pairs must be there whole: the piece reader would stop at the first short one
    // and take what follows as the rest of the record.
    if (in.Failed() || static_cast<unsigned long long>(pairs) * 8 > length - in.GetLength())
        return false;
    for (unsigned int i = 0; i < pairs; ++i) {
        in.ReadINT();
        in.ReadINT();
    }
    in.ReadINT8();
    in.ReadString();
    SMeltResult result;
    result.recordOffset = record;
    result.effect = in.ReadUINT8();
    in.ReadINT();
    in.ReadINT();
    if (in.Failed())
        return false;
    out = result;
    return true;
}

// Applies a result to the piece and then redraws, in that order: after SetChangeData the piece has
// the new values while the page still shows the old ones, which is how UpdateHasEquipUI finds the
// text to return.
void CMelting::MeltRet(const void* payload, unsigned int length)
{
    SMeltResult result;
    if (!ReadMeltResult(payload, length, result)) {
        engine::Log::print(kLog, "%u dropped: %u bytes", MsgId::kSmeltResult, length);
        return;
    }
    // The result belongs to the piece the request was sent for, wherever the choice has
    // moved since; once the choice was undone it belongs to nothing.
    CRole* hero = CRole::GetInstance();
    CEquipment* piece = hero && m_nSentPos > 0 ? hero->GetEquipByPositon(m_nSentPos) : nullptr;
    // The position alone is not enough, because another piece may have been put on there since the
    // request; the instance id tells them apart.
    if (!piece || piece->GetItemInstanceID() != m_llSentEquip)
        return;
    CDataParse record(static_cast<const char*>(payload) + result.recordOffset, length - result.recordOffset);
    piece->SetChangeData(&record);
    const std::string old = UpdateHasEquipUI(true);
    AddEffetc(result.effect, old);
}

// Plays the result animation and lets a text rise over the running scene. Both hang under the
// scene, not the window, and their show objects go into m_effects for Update to free. The effect
// number from the message is not used; the text comes from the current material. An unknown
// material still gets the animation but no text.
void CMelting::AddEffetc(int, const std::string& old)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kResultEffect, info);
    CNewAnimation* player = CNewAnimation::AnimationWithFile(kResultEffect, false, true, false);
    if (player && scene) {
        const engine::Size& size = scene->getContentSize();
        player->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        player->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        if (CAniOtherShow* show = CAniOtherShow::create(player)) {
            scene->addChild(player, 999);
            m_effects.push_back(show);
            player->setScale(info.Scale);
            show->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.2f);
        }
    }
    const int effect = MaterialEffectText(m_nMaterialId);
    if (effect == 0 || !scene)
        return;
    const std::string gain = UIText(effect);
    // With an earlier line "X 30" and gain "Y" the text reads "X 30 => +Y". With no earlier line
    // the gain stands on both sides, "+Y => +Y".
    const std::string text = WithoutLineBreaks(old.empty() ? FormatUIWords("+%s => +%s", {gain, gain})
                                                           : FormatUIWords("%s => +%s", {old, gain}));
    const engine::Size& size = scene->getContentSize();
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(20.f));
    engine::MoveBy* rise = engine::MoveBy::create(1.5f, engine::Vec2(0.f, 150.f));
    if (!label || !rise)
        return;
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2 - PixelToPhysical(50.f)));
    if (COtherShow* show = COtherShow::create(label)) {
        scene->addChild(label, 999);
        show->RunAction(rise);
        m_effects.push_back(show);
    }
}

// Deletes the shows that are done. Erasing returns the next entry, so the iterator is advanced by
// hand only when nothing was erased.
void CMelting::Update(float)
{
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        if ((*it)->IsDone()) {
            delete *it;
            it = m_effects.erase(it);
        } else {
            ++it;
        }
    }
}

// Fills the words that do not depend on a material or a piece. The numbered texts that do are left
// to UpdateNoEquipUI and UpdateHasEquipUI.
void CMelting::SetLanguageWord()
{
    CWidgetForm* form = m_window.GetWindow();
    const struct {
        const char* name;
        int text;
    } fixed[] = {{"name_txt", 105910001}, {"name_txt1", 105910002}, {"refix_txt", 105910003}};
    for (const auto& f : fixed)
        CStrengthSidePanel::SetWord(form ? dynamic_cast<CStaticText*>(form->GetChild(f.name)) : nullptr, f.text);
    if (m_pHintText)
        _ShowHint();
    // Text ids run along with the numbers: text 7 takes 105910005 and text 19 takes 105910017.
    for (int n = 7; n <= 19; ++n)
        CStrengthSidePanel::SetWord(PageText(m_pNoEquipPage.get(), n), 105910005 + n - 7);
    CStrengthSidePanel::SetWord(PageText(m_pEquipPage.get(), 3), 105910018);
    CStrengthSidePanel::SetWord(PageText(m_pEquipPage.get(), 8), 105920146);
}

// Change type 0 rebuilds the icon from what the hero wears, so the hero must already hold the new
// piece when the event comes. Type 1 removes the icon; other types and positions outside 1 to 10
// are ignored.
void CMelting::OnEquipChange(CRoleEquipChanged& event)
{
    if (!m_bReady || event.wearPosition < 1 || event.wearPosition > kPositions)
        return;
    if (event.changeType == 0) {
        InitPerIcon(event.wearPosition);
        return;
    }
    if (event.changeType != 1)
        return;
    const auto it = m_icons.find(event.wearPosition);
    if (it != m_icons.end()) {
        if (CWidgetForm* form = m_window.GetWindow())
            form->removeChild(it->second, true);
        // The entry must be gone before UpdateNoEquipUI runs, because CloseHasEquipUI looks up the
        // chosen icon and would otherwise move one that has left the form.
        m_icons.erase(it);
    }
    if (event.wearPosition == m_nChosenPos)
        UpdateNoEquipUI();
}

// Keeps the material count current on the melt button and on the page without a piece. That page
// is updated even while it is not shown, so it is right when it comes back.
void CMelting::OnItemChange(CCBackPackItemUpdate&)
{
    if (!m_bReady)
        return;
    const int count = _MaterialCount();
    m_pMeltBtn->SetIsEnable(count != 0);
    m_pMeltBtn->SetText(FormatUIText(UIText(105920123), {count}));
    if (CStaticText* text = PageText(m_pNoEquipPage.get(), 5))
        text->SetText(FormatUIText(UIText(105920126), {count}));
}

void CMelting::OnMoneyChange(CCMoneyUpdate&)
{
    if (m_bReady)
        _ColourCosts();
}

} // namespace Dax
