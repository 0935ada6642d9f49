#include "Logic/DownloadReward/CLoadResRewardUI.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/DownloadReward/LoadResRewardDataMgr.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CLoadResRewardUI::kLayout = "ui/update.ui";
const char* const CLoadResRewardUI::kRowLayout = "ui/update_list.ui";
const char* const CLoadResRewardUI::kContainer = "ui/itemsbar.ui";
const char* const CLoadResRewardUI::kNoticeLayout = "ui/updatehint.ui";
const char* const CLoadResRewardUI::kSheet = "ui/update.plist";
const char* const CLoadResRewardUI::kSheetTexture = "ui/update.pvr";
const char* const CLoadResRewardUI::kReportLine = "资源更新奖励界面有误，请把LoadResRewaodUI.log发给Torvik";

namespace {

const char* const kCloseBtn = "currency_btn_close_u1";
// The tip source of the reward icons.
const int kTipSource = 9;
const char* const kDownloadBtn = "currency_btn411";
const char* const kClaimBtn = "currency_btn412";
const char* const kVersionText = "static_txt3";
const char* const kScrollArea = "flip_area";
const char* const kMarkUp = "currency_icon_up1";
const char* const kMarkDown = "currency_icon_d1";
const char* const kFinishWidget = "update_icon_finish1";
const char* const kStateWidget = "update_icon_ok1";
const char* const kFinishFrame = "update_icon_finish.png";
const char* const kRowTexts[4] = {"static_txt1", "static_txt2", "static_txt3", "static_txt4"};
const char* const kIconSlots[CLoadResRewardUI::kIconsPerRow] = {"icon1", "icon2", "icon3"};
const char* const kIconSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};

struct SLabel {
    const char* name;
    int textId;
};

const SLabel kWindowLabels[] = {
    {"static_txt1", 103010001}, {"static_txt2", 103010002},  {"static_txt4", 103010003},
    {"static_txt6", 103010004}, {"static_txt7", 103010005},  {"static_txt8", 103010006},
    {"static_txt9", 103010007}, {"static_txt10", 103010008}, {"static_txt5", 103010009},
    {kClaimBtn, 103010010},     {kDownloadBtn, 103010011},
};

const int kNothingToDownloadText = 103020001;
const unsigned char kConfirmKind = 2;

struct SState {
    engine::Color3B colour;
    const char* image;
};
const SState kInstalled = {engine::Color3B(0, 255, 0), "update_icon_ok.png"};
const SState kWaiting = {engine::Color3B(255, 255, 255), "update_icon_wait.png"};
const SState kNext = {engine::Color3B(232, 139, 64), "update_icon_can.png"};

typedef void (CObjectBase::*Handler)(CWidget*);

template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

void SetWord(CWidgetForm* form, const char* name, int id)
{
    if (CStaticText* text = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr)
        text->SetText(UIText(id));
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// "15.3M" for 15,345,678 bytes: tenths of a megabyte, cut.
std::string SizeText(int bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<float>(bytes / 100000) / 10.0f);
    return std::string(text) + "M";
}

void SendRequest(int id, const int* value)
{
    CDataBuff request;
    request.PushInt(id);
    if (value)
        request.PushInt(*value);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

} // namespace

CLoadResRewardUI::CLoadResRewardUI()
    : m_pMainForm(nullptr),
      m_pVersionText(nullptr),
      m_pScroll(nullptr),
      m_pLastStateImage(nullptr),
      m_pNoticeForm(nullptr),
      m_nSelected(0),
      m_main(m_pMainForm),
      m_notice(m_pNoticeForm)
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_listeners.Listen(CPresageLogic::GetInstance(), this, &CLoadResRewardUI::CallBackNotifyCheck);
}

CLoadResRewardUI::~CLoadResRewardUI()
{
    CloseUI();
    m_listeners.Clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

void CLoadResRewardUI::CallBackNotifyCheck(CProphetNotifyCheck&) {}

void CLoadResRewardUI::_Report()
{
    ReportNoFileInfo("%s", kReportLine);
}

int CLoadResRewardUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kDownloadNoticeOpen:
        _OpenDownloadNoticeUI();
        break;
    case MsgId::kDownloadNoticeClose:
        _CloseDownloadNoticeUI();
        break;
    case MsgId::kDownloadRewardState:
        _DeadWithMaxIndexMsg(payload, length);
        break;
    default:
        break;
    }
    return 1;
}

void CLoadResRewardUI::_DeadWithMaxIndexMsg(const void* payload, unsigned int length)
{
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    const int index = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("138104长度不足[%u]", length);
        return;
    }
    if (CLoadResRewardDataMgr* table = CLoadResRewardDataMgr::GetInstance())
        table->SetAlreadyMaxRewardIndex(index);
    _RefreshRewardImg();
}

void CLoadResRewardUI::OpenUI()
{
    _Init();
    _AddEachItem();
    _RefreshRewardImg();
}

void CLoadResRewardUI::CloseUI()
{
    m_pVersionText = nullptr;
    m_pScroll = nullptr;
    m_pLastStateImage = nullptr;
    m_icons.clear();
    m_main.Close();
    _CloseDownloadNoticeUI();
}

bool CLoadResRewardUI::_Init()
{
    if (m_pMainForm)
        return true;
    if (!m_main.Load(kLayout)) {
        _Report();
        return false;
    }
    CButton* close = m_main.Find<CButton>(kCloseBtn);
    CButton* download = m_main.Find<CButton>(kDownloadBtn);
    CButton* claim = m_main.Find<CButton>(kClaimBtn);
    CStaticText* version = m_main.Find<CStaticText>(kVersionText);
    CScrollWidget* scroll = m_main.Find<CScrollWidget>(kScrollArea);
    if (!close || !download || !claim || !version || !scroll) {
        _Report();
        m_main.Close();
        return false;
    }
    scroll->SetContainerMark(m_main.Find<CStaticImage>(kMarkUp), m_main.Find<CStaticImage>(kMarkDown));
    CWidgetForm* form = m_main.GetWindow();
    for (const SLabel& label : kWindowLabels)
        SetWord(form, label.name, label.textId);
    close->SetEventListener(this, H(&CLoadResRewardUI::_OnCloseBtnClick));
    download->SetEventListener(this, H(&CLoadResRewardUI::_OnDownloadBtnClick));
    claim->SetEventListener(this, H(&CLoadResRewardUI::_OnRewardBtnClick));
    if (!m_main.Place()) {
        _Report();
        return false;
    }
    m_pVersionText = version;
    m_pScroll = scroll;
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->SetFirstShowDownloadUI(false);
    return true;
}

CWidgetForm* CLoadResRewardUI::_Container() const
{
    return m_pScroll ? m_pScroll->GetContainer() : nullptr;
}

void CLoadResRewardUI::_AddEachItem()
{
    if (!m_pScroll)
        return;
    m_pScroll->removeAllChildrenWithCleanup(true);
    m_icons.clear();
    m_pLastStateImage = nullptr;
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container) {
        _Report();
        return;
    }
    CLoadResRewardDataMgr* table = CLoadResRewardDataMgr::GetInstance();
    std::vector<LoadRewardData*> empty;
    std::vector<LoadRewardData*>& rows = table ? table->GetRewardList() : empty;
    const int current = table ? table->GetCurVersionId() : 0;
    int shown = static_cast<int>(rows.size());
    if (shown > kMaxRows) {
        ReportNoFileInfo("资源更新奖励只显示前%d行,共%d行", kMaxRows, shown);
        shown = kMaxRows;
    }

    bool matched = false;
    int i = 0;
    for (; i < shown; ++i) {
        const LoadRewardData* stage = rows[static_cast<size_t>(i)];
        CWidgetForm* row = CWidgetForm::Node(kRowLayout);
        if (!row) {
            _Report();
            break;
        }
        row->SetName("item" + std::to_string(i));
        // A loaded widget carries a running widget id as its tag, which could equal a
        // claimed mark's or an icon's; rows are found by name, so they give it up.
        row->setTag(engine::Node::kInvalidTag);
        CStaticText* texts[4];
        bool complete = true;
        for (int t = 0; t < 4; ++t) {
            texts[t] = Child<CStaticText>(row, kRowTexts[t]);
            complete = complete && texts[t];
        }
        CStaticImage* finish = Child<CStaticImage>(row, kFinishWidget);
        CStaticImage* state = Child<CStaticImage>(row, kStateWidget);
        CWidget* slots[kIconsPerRow];
        for (int s = 0; s < kIconsPerRow; ++s) {
            slots[s] = Child<CWidget>(row, kIconSlots[s]);
            complete = complete && slots[s];
        }
        if (!complete || !finish || !state) {
            _Report();
            break;
        }
        finish->setVisible(false);
        texts[0]->SetText(stage->version);
        texts[1]->SetText(SizeText(stage->size));
        texts[2]->SetText(IntToString(stage->level));
        texts[3]->SetText(stage->description);

        const float rowY = PixelToPhysical(static_cast<float>(i * kRowHeight));
        row->setPosition(0.0f, rowY);
        container->addChild(row);
        m_pLastStateImage = state;

        // The row's claimed mark: the container's child with the row's position as tag.
        if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(kFinishFrame)) {
            mark->setAnchorPoint(engine::Vec2(0, 0));
            mark->setPosition(finish->getPositionX(), rowY + finish->getPositionY());
            container->addChild(mark, 1, i);
        } else {
            _Report();
        }

        // The row's three sheets: icon backs, item pictures, icon fronts.
        engine::SpriteBatch* batches[3] = {nullptr, nullptr, nullptr};
        bool sheets = true;
        for (int b = 0; b < 3; ++b) {
            engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kIconSheets[b]);
            batches[b] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
            if (!batches[b]) {
                sheets = false;
                continue;
            }
            batches[b]->setAnchorPoint(engine::Vec2(0, 0));
            container->addChild(batches[b]);
        }
        if (!sheets)
            _Report();

        const size_t icons = stage->rewards.size() < static_cast<size_t>(kIconsPerRow)
                                 ? stage->rewards.size()
                                 : static_cast<size_t>(kIconsPerRow);
        for (size_t j = 0; j < icons && sheets; ++j) {
            CWidget* slot = slots[j];
            SItemIconBoxParam param(batches[0], batches[1], batches[2],
                                    slot->getPositionX() + slot->getContentSize().width / 2,
                                    rowY + slot->getPositionY() + slot->getContentSize().height / 2);
            CItemIconBox* box = CItemIconBox::Node(&param);
            if (!box || !box->Init(false)) {
                _Report();
                continue;
            }
            box->Binding(stage->rewards[j]);
            const int tag = i * 10 + static_cast<int>(j) + kIconTagBase;
            box->setTag(tag);
            box->SetClickOnceListener(this, H(&CLoadResRewardUI::OnIconClick));
            container->addChild(box);
            m_icons[tag] = stage->rewards[j];
        }
        if (stage->index == current) {
            m_nSelected = i > 0 ? i - 1 : 0;
            matched = true;
        }
    }
    if (!matched)
        m_nSelected = shown - 1;

    container->setContentSize(engine::Size(PixelToPhysical(static_cast<float>(kContainerWidth)),
                                           PixelToPhysical(static_cast<float>(i * kRowHeight))));
    container->setPosition(0.0f, m_pScroll->getContentSize().height - container->getContentSize().height);
    m_pScroll->SetContainer(container);
    m_pScroll->SetDirection(1);
    std::string version;
    if (m_pVersionText && CLoadResRewardDataMgr::InstalledBaseVersion(version))
        m_pVersionText->SetText(version);
}

void CLoadResRewardUI::_RefreshRewardImg()
{
    CWidgetForm* container = _Container();
    CLoadResRewardDataMgr* table = CLoadResRewardDataMgr::GetInstance();
    if (!container || !table)
        return;
    std::vector<LoadRewardData*>& rows = table->GetRewardList();
    const int current = table->GetCurVersionId();
    const int claimed = table->GetAlreadyMaxRewardIndex();
    const int shown = static_cast<int>(rows.size()) < kMaxRows ? static_cast<int>(rows.size()) : kMaxRows;
    for (int i = 0; i < shown; ++i) {
        const LoadRewardData* stage = rows[static_cast<size_t>(i)];
        if (engine::Node* mark = container->getChildByTag(i))
            mark->setVisible(stage->index <= claimed);
        const SState& look = stage->index <= current ? kInstalled : (i == m_nSelected ? kNext : kWaiting);
        CWidgetForm* row = dynamic_cast<CWidgetForm*>(container->GetChild("item" + std::to_string(i)));
        CStaticImage* state = Child<CStaticImage>(row, kStateWidget);
        CStaticText* texts[4] = {nullptr, nullptr, nullptr, nullptr};
        bool complete = state != nullptr;
        for (int t = 0; t < 4; ++t) {
            texts[t] = Child<CStaticText>(row, kRowTexts[t]);
            complete = complete && texts[t];
        }
        if (!complete) {
            _Report();
            continue;
        }
        for (CStaticText* text : texts)
            text->SetColor(look.colour);
        if (m_pLastStateImage)
            state->SetImage(look.image);
    }
}

void CLoadResRewardUI::_OnDownloadBtnClick(CWidget*)
{
    CLoadResRewardDataMgr* table = CLoadResRewardDataMgr::GetInstance();
    std::vector<LoadRewardData*>* rows = table ? &table->GetRewardList() : nullptr;
    const bool selected = rows && m_nSelected >= 0 && m_nSelected < static_cast<int>(rows->size());
    if (selected && (*rows)[static_cast<size_t>(m_nSelected)]->index <= table->GetCurVersionId()) {
        CReportMessageEvent event;
        event.nType = 1;
        event.strText = UIText(kNothingToDownloadText);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(event);
    } else {
        SendMsg(MsgId::kDownloadRewardClose, nullptr, 0);
        SendMsg(MsgId::kRepairUpdate, nullptr, 0);
    }
    CMoneyManager money;
    money.CloseUser();
}

void CLoadResRewardUI::_OnRewardBtnClick(CWidget*)
{
    CLoadResRewardDataMgr* table = CLoadResRewardDataMgr::GetInstance();
    if (!table)
        return;
    std::vector<LoadRewardData*>& rows = table->GetRewardList();
    const int count = static_cast<int>(rows.size());
    if (m_nSelected < 0 || m_nSelected >= count) {
        _Report();
        return;
    }
    if (m_nSelected == count - 1)
        return;
    const int current = table->GetCurVersionId();
    const int stage = (m_nSelected == 0 && rows[0]->index == current)
                          ? rows[0]->index
                          : rows[static_cast<size_t>(m_nSelected + 1)]->index;
    SendRequest(MsgId::kDownloadRewardClaim, &stage);
    SendRequest(MsgId::kDownloadRewardRequest, nullptr);
}

void CLoadResRewardUI::_OnCloseBtnClick(CWidget*)
{
    CLoadResRewardDataMgr* table = CLoadResRewardDataMgr::GetInstance();
    std::vector<LoadRewardData*>* rows = table ? &table->GetRewardList() : nullptr;
    const bool selected = rows && m_nSelected >= 0 && m_nSelected < static_cast<int>(rows->size());
    if (selected && (*rows)[static_cast<size_t>(m_nSelected)]->index <= table->GetCurVersionId()) {
        SendMsg(MsgId::kDownloadRewardClose, nullptr, 0);
        return;
    }
    SendMsg(MsgId::kConfirmNotice, &kConfirmKind, 1);
}

CItem* CLoadResRewardUI::ItemOfIcon(int tag) const
{
    std::map<int, CItem*>::const_iterator it = m_icons.find(tag);
    return it == m_icons.end() ? nullptr : it->second;
}

void CLoadResRewardUI::OnIconClick(CWidget* widget)
{
    CItem* item = widget ? ItemOfIcon(widget->getTag()) : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, kTipSource, 0);
}

bool CLoadResRewardUI::_OpenDownloadNoticeUI()
{
    if (m_pNoticeForm) {
        _Report();
        return false;
    }
    if (!m_notice.Load(kNoticeLayout)) {
        _Report();
        return false;
    }
    CButton* download = m_notice.Find<CButton>(kDownloadBtn);
    CButton* ignore = m_notice.Find<CButton>(kClaimBtn);
    CStaticText* first = m_notice.Find<CStaticText>("static_txt1");
    CStaticText* second = m_notice.Find<CStaticText>("static_txt2");
    if (!download || !ignore || !first || !second) {
        _Report();
        m_notice.Close();
        return false;
    }
    first->SetText(UIText(103010012));
    second->SetText(UIText(103010013));
    download->SetText(UIText(103010014));
    ignore->SetText(UIText(103010015));
    download->SetEventListener(this, H(&CLoadResRewardUI::_OnNoticeLoadBtnClick));
    ignore->SetEventListener(this, H(&CLoadResRewardUI::_OnNoticeIgnoreBtnClick));
    if (!m_notice.Place()) {
        _Report();
        return false;
    }
    return true;
}

void CLoadResRewardUI::_CloseDownloadNoticeUI()
{
    m_notice.Close();
}

void CLoadResRewardUI::_OnNoticeLoadBtnClick(CWidget*)
{
    SendMsg(MsgId::kDownloadNoticeClose, nullptr, 0);
    SendMsg(MsgId::kDownloadRewardClose, nullptr, 0);
    SendMsg(MsgId::kRepairUpdate, nullptr, 0);
}

void CLoadResRewardUI::_OnNoticeIgnoreBtnClick(CWidget*)
{
    SendMsg(MsgId::kDownloadNoticeClose, nullptr, 0);
    SendMsg(MsgId::kDownloadRewardClose, nullptr, 0);
}

} // namespace Dax
