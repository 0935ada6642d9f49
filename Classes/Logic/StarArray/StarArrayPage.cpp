// The star array tab of the legend-weapon window: before activation one form leading to
// the mall, afterwards the grid ring with its stones, the level with fight power and
// attributes, and the next level's preview with its costs.

#include <initializer_list>
#include <memory>
#include <string>

#include "Config/CItem.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Eneity/TempletMgr.h"
#include "Logic/StarArray/LegendPageParts.h"
#include "Logic/StarArray/LegendWeaponUI.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/StarArray/StarGridTips.h"
#include "Logic/StarArray/StartBreakStarArrayUI.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const int kFixedItem = 18324;  // its picture stands on each ring's seventh position
const float kTurnSeconds = 10.f;
const int kEffectZ = 1000;
const size_t kLineBytes = 511;  // a filled text holds what a line of 512 bytes holds

// A UI text with its numbers, held to a line.
std::string Filled(int id, std::initializer_list<long long> numbers)
{
    return CutUTF8(FormatUIText(UIText(id), numbers), kLineBytes);
}

CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Null stands for no manager, no such template, or a template that is not a CItem, so callers
    // need just one check.
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

// Callers read null from d_next_id as "no further level", so a missing row is not reported here.
const SStarArray* Row(int id)
{
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    return data ? data->GetArrayData(id) : nullptr;
}

// Returns a copy, so a loop over its stones is unaffected by later server updates. Without the
// logic object the default record has array id 0, which reads as not activated.
SStarArrayInfo State()
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    return logic ? logic->GetStarArrayInfo().stInfo : SStarArrayInfo();
}

// The container of form 1's or 3's ring; null (reported) without the form or the container.
CWidgetForm* HolderOf(CWidgetForm* form, const char* formName, const char* container)
{
    if (!form) {
        LegendReport("%s == NULL", formName);
        return nullptr;
    }
    return LegendNeed<CWidgetForm>(form, container);
}

// The record of an activated star array; null (reported) before the activation or without its row.
const SStarArray* ActiveRow(const SStarArrayInfo& state)
{
    if (state.nArrayID == 0) {
        LegendReport("星阵未激活");
        return nullptr;
    }
    const SStarArray* row = Row(state.nArrayID);
    if (!row)
        LegendReport("stModelInfo == NULL:%d", state.nArrayID);
    return row;
}

// A text that is there is set; one that is not is reported and skipped.
void Text(CWidgetForm* form, const std::string& name, const std::string& value)
{
    SetWrappedText(form, name.c_str(), value);
}

} // namespace

// _BuildPage gets the activation flag and the addresses of the three form pointers, and its result
// picks the path. The forms' own results are not combined: one that fails does not keep the next
// from being set up.
bool CLegendWeaponUI::InitStarArrayPage()
{
    CWidgetForm** const forms[3] = {&m_pStarForm1, &m_pStarForm2, &m_pStarForm3};
    switch (_BuildPage("star_form", State().nArrayID != 0, "star_main.ui创建失败", "star_form.ui创建失败", forms)) {
        case kPageNone:
            return InitFormNone();
        case kPageForms:
            InitStarForm1();
            InitStarForm2();
            InitStarForm3();
            return true;
        default:
            return false;
    }
}

bool CLegendWeaponUI::InitFormNone() { return _InitNoneForm(UIText(110510017)); }

// Hangs a new ring under the named container with a tag. _RingOf finds it again by the same
// container and tag, so the two calls must agree on both.
bool CLegendWeaponUI::_InitRing(CWidgetForm* form, const char* formName, const char* container, int tag)
{
    CWidgetForm* holder = HolderOf(form, formName, container);
    if (!holder)
        return false;
    CWidgetForm* ring = CWidgetForm::Node("ui/star_turn_form.ui");
    if (!ring) {
        LegendReport("star_turn_form.ui Init Failed!");
        return false;
    }
    holder->addChild(ring, 1, tag);
    // The centred anchor makes the ring turn about its middle. With that anchor, half its own size
    // as position puts its lower left corner on the container's origin: a 200 by 200 ring goes to
    // (100, 100).
    ring->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& size = ring->getContentSize();
    ring->setPosition(size.width / 2, size.height / 2);
    // One full turn takes 10 seconds, 36 degrees a second, repeated until the ring is cleaned up.
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360.f)));
    return true;
}

bool CLegendWeaponUI::InitStarForm1()
{
    // The ring must hang in its container before the update, which looks it up by tag.
    if (!_InitRing(m_pStarForm1, "m_pStarForm1", "star_turn_form", STARFORM_ONE_TAG))
        return false;
    return UpdateStarForm1();
}

bool CLegendWeaponUI::InitStarForm2()
{
    return _InitStageForm(m_pStarForm2, "m_pStarForm2") && UpdateStarForm2();
}

bool CLegendWeaponUI::InitStarForm3()
{
    if (!_InitRing(m_pStarForm3, "m_pStarForm3", "star_turn_form2", STARFORM_THREE_TAG))
        return false;
    return UpdateStarForm3();
}

// Finds the ring _InitRing added. Null, after a report, when the form, the container or the tagged
// child is missing, so callers simply stop.
CWidgetForm* CLegendWeaponUI::_RingOf(CWidgetForm* form, const char* formName, const char* container, int tag,
                                     const char* tagName)
{
    CWidgetForm* holder = HolderOf(form, formName, container);
    if (!holder)
        return nullptr;
    CWidgetForm* ring = dynamic_cast<CWidgetForm*>(holder->getChildByTag(tag));
    if (!ring)
        LegendReport("%s == NULL", tagName);
    return ring;
}

// Opens the grids a level grants: level 1 changes only the seventh position, level 4 also grids 1
// to 3. With own given, that form's locks are hidden and its icons become clickable too; the
// preview passes null and touches the ring alone. False at the first missing widget, with the
// earlier changes left in place.
bool CLegendWeaponUI::_LightRing(CWidgetForm* ring, int level, CWidgetForm* own)
{
    if (level >= 1 && !LegendPicture(ring, "star_icon_close7", "star_icon_open.png"))
        return false;
    // Grids below the level, up to the first the ring lacks (a ring has six).
    for (int g = 1; g < level; ++g) {
        if (!LegendPicture(ring, LegendName("star_icon_close2%d", g), "star_icon_open2.png"))
            return false;
        if (own) {
            CStaticImage* lock = LegendNeed<CStaticImage>(own, LegendName("star_icon_lock%d", g));
            if (!lock)
                return false;
            lock->setVisible(false);
        }
        for (CWidgetForm* form : {ring, own}) {
            if (!form)
                continue;
            CIcon* icon = LegendNeed<CIcon>(form, LegendName("icon%d", g));
            if (!icon)
                return false;
            // The tag carries the grid number to OnStoneIconClicked, which has no other way to
            // tell the icons apart.
            icon->setTag(g);
            icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendWeaponUI::OnStoneIconClicked));
        }
    }
    return true;
}

// Puts the fixed picture on the seventh position, then draws the set stones. A missing item
// template merely leaves that picture as it was, while a missing icon ends the call.
bool CLegendWeaponUI::_FillRing(CWidgetForm* ring, CWidgetForm* own, int effectTagBase)
{
    CIcon* seventh = LegendNeed<CIcon>(ring, "icon7");
    if (!seventh)
        return false;
    if (CItem* fixed = ItemTemplate(kFixedItem))
        seventh->SetForeImage(fixed->GetItemImageName());
    return _DrawStones(ring, own, effectTagBase);
}

// Draws each set stone on the ring and, if given, on the form's own icons. Bad stone data (grid 0,
// no item template, no effect) ends the drawing but still returns true, so the caller goes on with
// its texts; a missing icon returns false and stops the caller.
bool CLegendWeaponUI::_DrawStones(CWidgetForm* ring, CWidgetForm* own, int effectTagBase)
{
    const SStarArrayInfo state = State();
    for (const auto& entry : state.mapStone) {
        const SStarArrayStoneInfo& stone = entry.second;
        const int g = stone.cIndex;
        if (g == 0) {
            LegendReport("stStoneInfo.cIndex == 0");
            return true;
        }
        CItem* item = ItemTemplate(stone.nItemModel);
        if (!item) {
            LegendReport("pItem == NULL:%d", g);
            return true;
        }
        const std::string picture = item->GetItemImageName();
        CIcon* icon = LegendNeed<CIcon>(ring, LegendName("icon%d", g));
        if (!icon)
            return false;
        icon->SetForeImage(picture);
        icon->setTag(g);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendWeaponUI::OnStoneIconClicked));
        // Updates run repeatedly on the same ring, so the effect is made only if its tag is
        // absent; otherwise copies would pile up. It depends on the grid alone, so a changed stone
        // keeps the effect already playing.
        if (!icon->getChildByTag(effectTagBase + g)) {
            const std::string key = LegendName("ui/star_%d", g);
            SEffectInfo info;
            if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
                effects->GetEffectInfoByKey(key, info);
            // Grid 3 gives the key "ui/star_3" and the folder "animation/effect/ui/star_3/".
            const std::string folder = "animation/effect/" + key + "/";
            CNewAnimation* effect = CNewAnimation::AnimationWithFile(folder, true, true, false);
            if (!effect) {
                LegendReport("effect create failed:%s", folder.c_str());
                return true;
            }
            effect->OnPlay(info.ActionID, 0, -1, 0, 0.2f);
            effect->setVisible(true);
            effect->setScale(info.Scale);
            const engine::Size& size = icon->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            // The tag must be the one tested above, or the next update would add a second effect.
            icon->addChild(effect, kEffectZ, effectTagBase + g);
        }
        if (own) {
            CIcon* mine = LegendNeed<CIcon>(own, LegendName("icon%d", g));
            if (!mine)
                return false;
            mine->SetForeImage(picture);
            mine->setTag(g);
            mine->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendWeaponUI::OnStoneIconClicked));
        }
    }
    return true;
}

// Redraws the form of the current level: ring and locks first, then the note lines, the stones,
// the warning button and the three lines at the top numbers. Each missing ring, row or icon ends
// it early, leaving the later parts as they were.
bool CLegendWeaponUI::UpdateStarForm1()
{
    CWidgetForm* ring = _RingOf(m_pStarForm1, "m_pStarForm1", "star_turn_form", STARFORM_ONE_TAG, "STARFORM_ONE_TAG");
    if (!ring)
        return false;
    const SStarArrayInfo state = State();
    const SStarArray* row = ActiveRow(state);
    if (!row)
        return false;
    const int level = row->d_star_level;
    if (!_LightRing(ring, level, m_pStarForm1))
        return false;
    // Blanks the note lines first, so that a note written for an earlier level does not stay
    // beside the new one.
    for (int i = 4; i <= 9; ++i)
        Text(m_pStarForm1, LegendName("static_txt%d", i), std::string());
    // Form 3 reads an array id as level times ten plus stars. From 42 to 50 the gap is 8, so level
    // 4 writes its note into static_txt7; from 41 to 42 the gap is 1 and no note appears.
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    // Table values: their sums are taken in 64 bits.
    if (data && static_cast<long long>(data->GetNextArrayId(state.nArrayID)) - state.nArrayID > 7)
        Text(m_pStarForm1, LegendName("static_txt%d", static_cast<long long>(level) + 3), UIText(108220005));
    if (!_FillRing(ring, m_pStarForm1, kEffectTagOne))
        return false;
    CButton* warning = LegendNeed<CButton>(m_pStarForm1, "currency_btn_warning_u1");
    if (!warning)
        return false;
    warning->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnWarningBtnClicked));
    warning->setVisible(level <= 1);
    // Starts empty, and all three are written below, so lines that do not apply are cleared. Past
    // level 1 without a next row, all three end up blank.
    std::string texts[3];
    if (level == 1) {
        // The cast drops the fraction and the division rounds down: 200000 seconds show as 2 days,
        // and anything under 86400 as 0.
        const long long days = static_cast<long long>(state.dRemainTime) / 86400;
        texts[0] = Filled(110510001, {days});
        texts[1] = UIText(110510002);
        texts[2] = UIText(110510003);
    } else if (Row(row->d_next_id)) {
        texts[1] =
            Filled(110520001, {static_cast<long long>(level) + 1, static_cast<long long>(row->d_open_grid) + 1});
    }
    for (int i = 0; i < 3; ++i)
        Text(m_pStarForm1, LegendName("static_txt%d", i + 1), texts[i]);
    return true;
}

// The last digit of the id is the number of full stars: 42 fills the first two marks and leaves
// the third empty. Any digit above 2 leaves the pictures unchanged, reported only if the caller
// asks for it. False means just a missing mark.
bool CLegendWeaponUI::_StarMarks(CWidgetForm* form, int id, bool reportOther, int reportId)
{
    CStaticImage* marks[3] = {};
    for (int i = 0; i < 3; ++i) {
        marks[i] = LegendNeed<CStaticImage>(form, LegendName("currency_icon_emptystar%d", i + 1));
        if (!marks[i])
            return false;
        // An earlier update may have hidden the marks, so they are shown again before their
        // pictures are chosen.
        marks[i]->setVisible(true);
    }
    const int full = id % 10;
    if (full < 0 || full > 2) {
        if (reportOther)
            LegendReport("这都能错：%d", reportId);
        return true;
    }
    for (int i = 0; i < 3; ++i)
        marks[i]->SetImage(i < full ? "currency_icon_fullstar.png" : "currency_icon_emptystar.png");
    return true;
}

bool CLegendWeaponUI::UpdateStarForm2()
{
    // Without the form (another tab shows) its first lookup reports the missing form.
    const SStarArrayInfo state = State();
    const SStarArray* row = ActiveRow(state);
    if (!row)
        return false;
    const SStarArray* next = Row(row->d_next_id);
    const int level = row->d_star_level;
    // The two pictures count differently: level 4 uses star_print_4.png but currency_level_3.png.
    if (!LegendPicture(m_pStarForm2, "star_print_11", LegendName("star_print_%d.png", level)) ||
        !LegendPicture(m_pStarForm2, "currency_level_01",
                       LegendName("currency_level_%d.png", static_cast<long long>(level) - 1)))
        return false;
    // Stars appear only from level 4 on and only while a next row exists; at the last row they are
    // hidden whatever the id says.
    if (level < 4 || !next) {
        if (!LegendHideStarMarks(m_pStarForm2))
            return false;
    } else if (!_StarMarks(m_pStarForm2, state.nArrayID, false, state.nArrayID)) {
        return false;
    }
    // With no next row there is nothing to advance to, so the stage-up controls go.
    if (!next && !_HideStageUp(m_pStarForm2))
        return false;
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    if (!LegendFightDigits(m_pStarForm2, logic ? logic->GetFightPower(state.nArrayID) : 0))
        return false;
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    const SCommonAttr* attr = attrs ? attrs->GetCommAttrByID(row->d_attr_id) : nullptr;
    if (!attr) {
        LegendReport("升阶数据错误：%d", row->d_attr_id);
        return false;
    }
    // GetAttrAdd hands over ownership, and the unique_ptr frees the sums on every return. Its
    // limit is exclusive: level 4 sums grids 1 to 3, the same grids _LightRing opens.
    std::unique_ptr<SStarArrayStone> add(logic ? logic->GetAttrAdd(level) : nullptr);
    if (!add) {
        LegendReport("GetAttrAdd == NULL");
        return false;
    }
    auto plus = [](int v) { return "+" + std::to_string(v); };
    const struct {
        int line, text;
        int value;  // -1: the text alone
        std::string addition;
    } kLines[] = {{7, 110520010, attr->nMaxHP, plus(add->d_attr[0])},  {6, 110520011, attr->nValue8, std::string()},
                  {5, 110520012, attr->nAttack, plus(add->d_attr[1])}, {4, 110520013, attr->nDefence, plus(add->d_attr[2])},
                  {3, 110520014, attr->nValue6, plus(add->d_attr[3])}, {2, 110520015, attr->nValue7, plus(add->d_attr[4])},
                  {1, 110520009, -1, plus(add->d_attr[5])}};
    for (const auto& l : kLines) {
        Text(m_pStarForm2, LegendName("static_txt%d", l.line),
             l.value < 0 ? UIText(l.text) : Filled(l.text, {static_cast<long long>(l.value)}));
        Text(m_pStarForm2, LegendName("addstatic_txt%d", l.line), l.addition);
    }
    return true;
}

// Previews the next level: stars, costs, pictures and a ring lit as that level would have it.
// Costs come from the logic object, the look from the row of the next id. Texts already set stay
// when a later picture or row is missing.
bool CLegendWeaponUI::UpdateStarForm3()
{
    CWidgetForm* ring =
        _RingOf(m_pStarForm3, "m_pStarForm3", "star_turn_form2", STARFORM_THREE_TAG, "STARFORM_THREE_TAG");
    if (!ring)
        return false;
    // Checked before anything is changed, since the results of the star calls further down are not
    // looked at.
    for (int i = 1; i <= 3; ++i)
        if (!LegendNeed<CStaticImage>(m_pStarForm3, LegendName("currency_icon_emptystar%d", i)))
            return false;
    const SStarArrayInfo state = State();
    if (state.nArrayID == 0) {
        LegendReport("星阵未激活");
        return false;
    }
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    const int nextId = data ? data->GetNextArrayId(state.nArrayID) : 0;
    const SStarArray* row = Row(state.nArrayID);
    if (!row) {
        LegendReport("获取星阵模板数据失败");
        return false;
    }
    // The current row decides whether stars show, but the next id supplies their number; the
    // current id serves only for the report.
    if (row->d_show_stars == 0) {
        LegendHideStarMarks(m_pStarForm3);
    } else {
        _StarMarks(m_pStarForm3, nextId, true, state.nArrayID);
    }
    const SStarArray* next = Row(row->d_next_id);
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    Text(m_pStarForm3, "static_txt1", UIText(next ? 109610023 : 110510027));
    // The logic calls fill these through references. Without a logic object they stay 0 and both
    // conditions count as unmet.
    int item = 0, need = 0, money = 0;
    const bool enough = logic && logic->IsItemMeetingCondition(item, need);
    CItem* material = ItemTemplate(item);
    const std::string materialName = material ? material->GetItemName() : std::string();
    std::string itemLine = FormatUIValues(UIText(109610012), {need, materialName}, kLineBytes);
    // At the last level the material line is replaced by a fixed text, and the money line below
    // becomes empty.
    if (!next)
        itemLine = UIText(110520054);
    LegendCostLine(m_pStarForm3, "static_txt2", itemLine, enough);
    const bool rich = logic && logic->IsMoneyMettinCondition(money);
    LegendCostLine(m_pStarForm3, "static_txt3",
                   next ? Filled(109610013, {static_cast<long long>(money)}) : std::string(), rich);
    // A next id of 52 gives 52 / 10 = 5, hence star_print_5.png and currency_level_4.png, the same
    // offset of one as in form 2.
    if (!LegendPicture(m_pStarForm3, "star_print_11", LegendName("star_print_%d.png", nextId / 10)) ||
        !LegendPicture(m_pStarForm3, "currency_level_01", LegendName("currency_level_%d.png", nextId / 10 - 1)))
        return false;
    const SStarArray* shown = Row(nextId);
    if (!shown) {
        LegendReport("stModelInfo == NULL:%d", nextId);
        return false;
    }
    // The grids are lit for the next level, while the stones drawn are those set now. The null own
    // form leaves form 3's own widgets alone.
    return _LightRing(ring, shown->d_star_level, nullptr) && _FillRing(ring, nullptr, kEffectTagThree);
}

// Takes the tab down from the outside in: the break panel, created on form 2, and the other
// windows go before the forms they belong with.
void CLegendWeaponUI::ClearStarUI()
{
    CloseStarBreakUI();
    CloseWarningUI();
    delete m_pStarGridTips;
    m_pStarGridTips = nullptr;
    // The forms are children of the page, so their pointers are only dropped here; removing the
    // children below releases them. Clearing the pointers makes a later update report a missing
    // form instead of touching a removed one.
    m_pFormNone = nullptr;
    m_pStarForm1 = m_pStarForm2 = m_pStarForm3 = nullptr;
    // Only the children go; the "star_form" container stays for the next _BuildPage. The cleanup
    // flag also stops the rings' endless turning.
    if (CWidgetForm* main = m_window.GetWindow())
        if (CWidgetForm* page = dynamic_cast<CWidgetForm*>(main->GetChild("star_form")))
            page->removeAllChildrenWithCleanup(true);
}

void CLegendWeaponUI::OnStoneIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    CDataBuff payload;
    // Sends the grid number set as the icon's tag; a sender that is not a CIcon counts as grid 1.
    payload.PushInt(icon ? icon->getTag() : 1);
    SendMsg(MsgId::kStarGridTipOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// One button serves two tabs, so the page type decides: the star array opens its break panel, the
// hidden weapon page sends its request at once, and other pages do nothing.
void CLegendWeaponUI::OnStageUpBtnClicked(CWidget*)
{
    if (m_ePageType == EPAGE_STAR_ARRAY) {
        // One break panel at a time: a further click is reported and ignored while the pointer is
        // set, which keeps the first panel from being lost.
        if (m_pStarBreakUI) {
            LegendReport("the break Form is not null!!!");
            return;
        }
        m_pStarBreakUI = CStartBreakStarArrayUI::CreateUI(m_pStarForm2);
        if (!m_pStarBreakUI)
            LegendReport("create break form failed!!!");
    } else if (m_ePageType == EPAGE_HIDDEN_WEAPON) {
        CDataBuff request;
        // The request consists of the message id alone, as a 32-bit integer, with no fields after
        // it.
        request.PushInt(static_cast<int>(MsgId::kHiddenWeaponBreak));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
}

} // namespace Dax
