// The development tab's window: building, wiring, page switching, the refresh on 10020
// and the teardown.

#include "Logic/Guild/CGuildGrow.h"

#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildUI.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"

namespace Dax {

using namespace guildgrow;

const char* const CGuildGrow::kLayout = "ui/faction_fazhan.ui";
const char* const CGuildGrow::kNoticeLayout = "ui/faction_fazhan_gonggao.ui";
const char* const CGuildGrow::kChoiceLayout = "ui/faction_fazhan_shangjiao.ui";
const char* const CGuildGrow::kTipsLayout = "ui/faction_qi_tips.ui";
const char* const CGuildGrow::kContainerLayout = "ui/hintmap_huadong.ui";
const char* const CGuildGrow::kFlagRowLayout = "ui/faction_fazhan_bangqiancha_btn.ui";
const char* const CGuildGrow::kRelationRowLayout = "ui/faction_fazhan_waijiao_btn.ui";
const char* const CGuildGrow::kRequestLayout = "ui/faction_waijiao.ui";
const char* const CGuildGrow::kFindLayout = "ui/faction_chazhao.ui";
const char* const CGuildGrow::kFindRowLayout = "ui/faction_chazhao_btn.ui";

namespace {

const char* const kLogTag = "CGuildGrow";

const struct {
    const char* name;
    int text;
} kCaptions[] = {
    {"currency_btn216", 102510045},        {"currency_btn412", 102510046}, {"currency_btn411", 102510047},
    {"static_txt38", 102510048},           {"static_txt37", 102510049},    {"static_txt36", 102510050},
    {"static_txt35", 102510051},           {"static_txt34", 102510052},    {"static_txt33", 102510053},
    {"currency_bangqishengji", 102510059}, {"currency_waijiao", 102510054}, {"static_txt50", 102510055},
    {"static_txt49", 102510056},           {"static_txt31", 102510057},    {"static_txt29", 102510058},
    {"currency_btn215", 102510059},        {"currency_btn214", 102510060}, {"currency_btn213", 102510062},
    {"static_txt20", 102510065},           {"static_txt19", 102510066},    {"currency_bangqiancha", 102510067},
    {"static_txt15", 102510068},           {"static_txt13", 102510069},    {"currency_btn212", 102510070},
    {"static_txt12", 102510071},           {"static_txt10", 102510072},    {"static_txt7", 102510073},
    {"static_txt6", 102510074},            {"static_txt5", 102510075},     {"static_txt4", 102510076},
    {"static_txt3", 102510077},            {"static_txt", 102510078},      {"currency_banggong", 102510079},
    {"currency_btn211", 102510080},        {"static_txt8", 102510081},     {"static_txt22", 102510063},
    {"static_txt21", 102510064},
};

// The widgets the tab wires; a layout without one of them still opens, the step skipped.
const char* const kWired[] = {"lable",           "currency_btn411", "currency_btn412",     "currency_btn211",
                              "edit_box2",       "edit_box",        "icon",                "icon2",
                              "icon3",           "currency_frame_96", "currency_btn212",   "currency_btn213",
                              "batch_btn_reduce_u1", "batch_btn_add_u1", "currency_btn216", "currency_btn214",
                              "currency_btn215"};

template <class F>
WidgetCallBackOf Cb(F f)
{
    return static_cast<WidgetCallBackOf>(f);
}

}  // namespace

CGuildGrow::CGuildGrow() {}

CGuildGrow::~CGuildGrow()
{
    m_pGuildRecord = nullptr;
    m_pMemberRecord = nullptr;
    m_pGuildMap = nullptr;
    m_strLastNotice.clear();
    m_strCurPageName.clear();
    _ClearRequests();
    if (m_main.GetWindow())
        closeUI();
    // The request panel and the search form are windows of their own.
    clearWaijiaoTiXinForm();
    CloseWaJiaoAddForm();
}

void CGuildGrow::_ClearRequests()
{
    for (auto& entry : m_requests)
        delete entry.second;
    m_requests.clear();
    for (auto& entry : m_declarations)
        delete entry.second;
    m_declarations.clear();
}

const UIGuildInfo* CGuildGrow::_Guild()
{
    CGuildManager* guilds = CGuildManager::GetInstance();
    m_pGuildRecord = guilds ? guilds->GetGuildInfo() : nullptr;
    return m_pGuildRecord;
}

bool CGuildGrow::_CanBuild()
{
    _Guild();
    return m_main.GetWindow() && m_pGuildRecord && m_pMemberRecord;
}

void CGuildGrow::OpenUI(CWidgetForm* page)
{
    _Guild();
    if (m_main.GetWindow())
        closeUI();
    if (!page || !m_main.Load(kLayout))
        return;
    m_pParentForm = page;
    page->addChild(m_main.GetWindow());
    // The planted banners; the answer ends with the development refresh.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHubGuildRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));

    CWidgetForm* form = m_main.GetWindow();
    std::string missing;
    for (const char* name : kWired)
        if (!form->GetChild(name))
            missing += std::string(missing.empty() ? "" : ", ") + name;
    if (!missing.empty())
        engine::Log::print(kLogTag, "%s lacks %s", kLayout, missing.c_str());
    for (const auto& caption : kCaptions)
        Show(form, caption.name, UIText(caption.text));
    _WireMain();
}

void CGuildGrow::_WireMain()
{
    CWidgetForm* form = m_main.GetWindow();
    CGuildManager* guilds = CGuildManager::GetInstance();
    const int office = guilds ? guilds->GetCurrentPower() : 0;
    if (CTab* tab = Child<CTab>(form, "lable")) {
        tab->SetEventListener(this, Cb(&CGuildGrow::OnClickMainTab));
        for (const char* name : {"currency_banggong", "currency_bangqiancha", "currency_bangqishengji",
                                 "currency_waijiao", "currency_btn216"})
            if (CStaticText* caption = Child<CStaticText>(form, name))
                caption->SetColor(245, 222, 179);
    }
    const struct {
        const char* name;
        WidgetCallBackOf listener;
    } officeButtons[] = {
        {"currency_btn411", Cb(&CGuildGrow::OnClickJieChuWaiJiao)},
        {"currency_btn412", Cb(&CGuildGrow::OnClickAddWaiJiao)},
        {"currency_btn211", Cb(&CGuildGrow::OnClickModifyNotice)},
    };
    for (const auto& b : officeButtons)
        if (CButton* button = Child<CButton>(form, b.name)) {
            button->SetIsEnable(office > 0);
            button->SetEventListener(this, b.listener);
        }
    if (CEditbox* name = Child<CEditbox>(form, "edit_box2")) {
        name->SetText(GetCurrentBangName());
        name->SetColor(255, 255, 255);
        name->SetReturnWidth(name->getContentSize().width);
        name->SetDetachListener(this, Cb(&CGuildGrow::OnDetachEditboxGname));
    }
    CEditbox* editor = nullptr;
    if (CScrollWidget* area = Child<CScrollWidget>(form, "edit_box")) {
        if (!m_notice.Load(kNoticeLayout))
            return;
        CWidgetForm* notice = m_notice.GetWindow();
        const engine::Size& view = area->getContentSize();
        notice->setPositionY(view.height - notice->getContentSize().height);
        area->SetContainer(notice);
        area->SetDirection(1);
        area->SetMinDistance(engine::Size(view.width, PixelToPhysical(22)));
        editor = Child<CEditbox>(notice, "static_txt1");
    } else {
        editor = Child<CEditbox>(form, "edit_box");
    }
    if (editor) {
        const std::string& bulletin = m_pGuildRecord ? m_pGuildRecord->strGuildBulletin : std::string();
        editor->SetText(bulletin);
        if (bulletin.empty()) {
            editor->SetText(UIText(101720117));
            editor->SetMaxTextNum(120);
        }
        editor->SetReturnWidth(editor->getContentSize().width);
        editor->SetEventListener(this, static_cast<ObjectTextHandler>(&CGuildGrow::OnClickCreateEditbox));
        editor->SetDetachListener(this, Cb(&CGuildGrow::OnDetachEditbox));
    }
    const char* const stockIcons[] = {"icon", "icon2", "icon3"};
    for (int i = 0; i < 3; ++i)
        if (CIcon* icon = Child<CIcon>(form, stockIcons[i])) {
            unsigned int stock = 0;
            if (m_pGuildRecord)
                stock = i == 0 ? m_pGuildRecord->nDragon : i == 1 ? m_pGuildRecord->nWhiteTiger : m_pGuildRecord->nSuzaku;
            icon->SetText(std::to_string(stock));
            icon->SetClickOnceListener(this, Cb(&CGuildGrow::onClickIcon));
        }
    if (CButton* b = Child<CButton>(form, "currency_frame_96"))
        b->SetEventListener(this, Cb(&CGuildGrow::OnClickOpenChioce));
    if (CButton* b = Child<CButton>(form, "currency_btn212"))
        b->SetEventListener(this, Cb(&CGuildGrow::OnClickSubmitGong));
    if (CButton* plant = Child<CButton>(form, "currency_btn213")) {
        const bool officer = m_pMemberRecord && (m_pMemberRecord->office == 1 || m_pMemberRecord->office == 2);
        if (guilds && guilds->IsChaQi() && officer)
            plant->SetEventListener(this, Cb(&CGuildGrow::OnClickAnChaGuildFlag));
        else
            plant->SetIsEnable(false);
        plant->SetText(UIText(101720116));
    }
    if (CButton* reduce = Child<CButton>(form, "batch_btn_reduce_u1")) {
        reduce->SetIsEnable(false);
        reduce->SetEventListener(this, Cb(&CGuildGrow::OnClickReduceInGong));
        m_pReduceButton = reduce;
    }
    if (CButton* add = Child<CButton>(form, "batch_btn_add_u1")) {
        add->SetEventListener(this, Cb(&CGuildGrow::OnClickAddInGong));
        m_pAddButton = add;
    }
    if (CButton* disband = Child<CButton>(form, "currency_btn216")) {
        disband->setVisible(office == 1);
        disband->SetIsEnable(office == 1);
        if (office == 1)
            disband->SetEventListener(this, Cb(&CGuildGrow::showBangJieShang));
    }
    if (CButton* b = Child<CButton>(form, "currency_btn214"))
        b->SetEventListener(this, Cb(&CGuildGrow::OnClickModifyGuildName));
    if (CButton* b = Child<CButton>(form, "currency_btn215"))
        b->SetEventListener(this, Cb(&CGuildGrow::OnClickGuildUP));
    showBangGong();
}

void CGuildGrow::OnClickMainTab(CWidget* box)
{
    if (!box)
        return;
    m_strCurPageName = box->GetName();
    UpdataGuanXIUI();
}

void CGuildGrow::UpdataGuanXIUI()
{
    if (m_strCurPageName == "currency_bangqiancha")
        showBangAnCha();
    else if (m_strCurPageName == "currency_waijiao")
        showWaiJiao();
    showBangUp();
    showBangGong();
}

void CGuildGrow::FlushUI(const void* payload, unsigned int length)
{
    CDataParse parse(payload, length, true);
    const int kind = parse.ReadINT();
    parse.ReadINT();
    parse.ReadINT();
    if (parse.Failed()) {
        engine::Log::print(kLogTag, "refresh request of %u bytes dropped", length);
        return;
    }
    if (kind == Guild_Class_Grow)
        UpdataGuanXIUI();
}

void CGuildGrow::CloseDataUI()
{
    engine::RemoveAndRelease(m_relationHighlight);
    guildgrow::ReleaseRows(m_rows);
    m_list.Close();
}

void CGuildGrow::closeUI()
{
    m_tips.Close();
    clearWaijiaoTiXinForm();
    CloseWaJiaoAddForm();
    closeGongTypeFrom();
    CloseDataUI();
    m_notice.Close();
    m_nSortKey = 1;
    m_nGongType = 5;
    m_main.Close();
    m_pParentForm = nullptr;
    m_pAddButton = nullptr;
    m_pReduceButton = nullptr;
}

void CGuildGrow::_Highlight(CWidget* line, engine::RefPtr<engine::NinePatch>& slot, int z)
{
    engine::RemoveAndRelease(slot);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("currency_btn2.png");
    if (!frame || !line)
        return;
    const engine::Rect& rect = frame->getRect();
    engine::NinePatch* mark = engine::NinePatch::createWithSpriteFrame(
        frame, engine::Rect(rect.origin.x + PixelToPhysical(3), rect.origin.y + PixelToPhysical(3),
                            PixelToPhysical(24), PixelToPhysical(24)));
    if (!mark)
        return;
    mark->setContentSize(line->getContentSize());
    mark->setAnchorPoint(engine::Vec2(0, 0));
    slot = mark;
    line->addChild(mark, z);
}

}  // namespace Dax
