/*
 * Shows the waiting items as a strip of icon boxes and sends the request that collects them.
 * OnOpenUI builds the window on the first call, and every call then has _SetItems read the waiting
 * list anew. A refill builds a new container with three sprite layers, which the boxes draw
 * through. The members keep the old layers until the strip has taken the new container, so layers
 * outlive the boxes that use them. Clicks come back through the two listener methods.
 */
#include "Logic/Package/ProPackageUI.h"

#include <vector>

#include "Activity/Task/RoleTask.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CProPackageUI::kLayout = "ui/bag_numenbag.ui";
const char* const CProPackageUI::kContainer = "ui/itemsbar.ui";

namespace {

const char* const kCollectButton = "currency_btn_long_u1";
const char* const kStrip = "flip_area_huodong";
const char* const kLeftMark = "currency_icon_left1";
const char* const kRightMark = "currency_icon_right1";
// The order matters: _SetItems makes layer i from sheet i, and the three become bottom, middle and
// top.
const char* const kSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
const int kTipSource = 7;

struct SLabel {
    const char* name;
    int textId;
};
const SLabel kLabels[] = {
    {"static_txt_anwz", 100710001},
    {"static_txt_tishi02", 100710002},
    {"static_txt_tishi01", 100710003},
    {"static_txt_biaotou", 100710004},
};

typedef void (CObjectBase::*Handler)(CWidget*);

// Converts a handler of a derived class to the base-class pointer the widgets store; the object
// registered with it must really be a T.
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

engine::SpriteBatch* MakeLayer(const char* sheet)
{
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(sheet);
    return texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
}

} // namespace

// m_pForm is declared before m_window, so it is already null when the holder receives it. Swapping
// the declarations would break that order.
CProPackageUI::CProPackageUI() : m_window(m_pForm) {}

CProPackageUI::~CProPackageUI()
{
    OnCloseUI();
}

void CProPackageUI::OnOpenUI()
{
    if (_InitMainUI())
        _SetItems();
}

void CProPackageUI::OnCloseUI()
{
    // The strip belongs to the window, so its pointer is dropped before the window closes; the
    // layers follow last, once the boxes are gone.
    m_pStrip = nullptr;
    m_window.Close();
    _ReleaseLayers();
}

void CProPackageUI::_ReleaseLayers()
{
    m_pBottom = nullptr;
    m_pMiddle = nullptr;
    m_pTop = nullptr;
}

bool CProPackageUI::_InitMainUI()
{
    if (m_pForm)
        return true;
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", kLayout);
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();
    for (const SLabel& label : kLabels) {
        CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild(label.name));
        if (!text)
            continue;
        // A missing label is skipped and an empty text keeps the layout's words; neither stops the
        // window.
        const std::string words = UIText(label.textId);
        if (words.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", label.textId);
        else
            text->SetText(words);
    }
    CButton* collect = m_window.Find<CButton>(kCollectButton);
    CScrollWidget* strip = m_window.Find<CScrollWidget>(kStrip);
    // Unlike the labels, these two controls are required, so the window is given up without them.
    if (!collect || !strip) {
        ReportNoFileInfo("[%s]缺少控件 领取按钮[%d] 滚动区[%d]", kLayout, collect != nullptr, strip != nullptr);
        m_window.Close();
        return false;
    }
    collect->SetEventListener(this, H(&CProPackageUI::_OnReceiveRewardBtnClick));
    if (!m_window.Place())
        return false;
    // Set last, after placing succeeded: _SetItems takes a null strip to mean there is nothing to
    // fill.
    m_pStrip = strip;
    return true;
}

void CProPackageUI::_SetItems()
{
    if (!m_pStrip)
        return;
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", kContainer);
        return;
    }
    engine::SpriteBatch* layers[3] = {nullptr, nullptr, nullptr};
    // All three layers must exist before the strip is touched; a failure here leaves its present
    // content standing.
    for (int i = 0; i < 3; ++i) {
        layers[i] = MakeLayer(kSheets[i]);
        if (!layers[i]) {
            ReportNoFileInfo("根据文件[%s]创建SpriteBatchNode失败", kSheets[i]);
            return;
        }
    }
    CRoleTask* tasks = CRoleTask::GetInstance();
    const std::vector<ItemInfo*> waiting = tasks ? tasks->GetAbleActList() : std::vector<ItemInfo*>();
    if (waiting.empty())
        return;

    for (engine::SpriteBatch* layer : layers) {
        layer->setAnchorPoint(engine::Vec2(0, 0));
        container->addChild(layer);
    }

    const int items = static_cast<int>(waiting.size());
    // Rounds up to whole pages: 7 items give (7 + 5) / 6 = 2 pages and 12 cells, 6 items give one
    // page.
    const int pages = (items + kCellsPerPage - 1) / kCellsPerPage;
    const int cells = pages * kCellsPerPage;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    for (int i = 0; i < cells; ++i) {
        // The position is the cell's centre: box 0 at 37, box 1 at 111, all at height 37. Since it
        // comes from i, a box that fails leaves a gap and does not shift the others.
        SItemIconBoxParam param(layers[0], layers[1], layers[2], (static_cast<float>(i) + 0.5f) * kCellSize,
                                kCellSize / 2.0f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box || !box->Init(false)) {
            ReportNoFileInfo("创建ItemIconBox失败");
            continue;
        }
        // Cells beyond the list stay as empty boxes without a listener, filling up the last page.
        if (i < items) {
            box->SetClickOnceListener(this, H(&CProPackageUI::_OnItemClick));
            const ItemInfo* record = waiting[static_cast<size_t>(i)];
            // A record without a usable template leaves its box unbound yet clickable, which is
            // why _OnItemClick tests the item.
            CItem* item = templates && record ? dynamic_cast<CItem*>(templates->GetTempletObj(
                                                    ECT_ITEM, static_cast<unsigned int>(record->nTemplateId)))
                                              : nullptr;
            if (item)
                box->Binding(item);
        }
        container->addChild(box);
    }

    // Sizes and steps in design pixels, converted as the boxes' positions are.
    container->setContentSize(engine::Size(PixelToPhysical(static_cast<float>(cells * kCellSize)),
                                           PixelToPhysical(static_cast<float>(kCellSize))));
    container->setPosition(0.0f, 0.0f);
    m_pStrip->SetContainerMark(m_window.Find<CStaticImage>(kLeftMark), m_window.Find<CStaticImage>(kRightMark));
    m_pStrip->SetContainer(container);
    // The previous content is gone with its boxes: its layers may go now.
    m_pBottom = layers[0];
    m_pMiddle = layers[1];
    m_pTop = layers[2];
    // One step is one page, 6 * 74 = 444 design pixels, so the 888 pixels of a 12-cell strip make
    // two steps.
    m_pStrip->SetMinDistance(engine::Size(PixelToPhysical(static_cast<float>(kCellsPerPage * kCellSize)),
                                          PixelToPhysical(static_cast<float>(kCellSize))));
}

void CProPackageUI::_OnReceiveRewardBtnClick(CWidget*)
{
    // The bag message goes out locally before the server request, which holds nothing but its id.
    // The strip is not changed here.
    const unsigned char toggle = 1;
    SendMsg(MsgId::kBagOpen, &toggle, 1);
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kProPackageCollect));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void CProPackageUI::_OnItemClick(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (item && tips)
        tips->ShowTips(item, kTipSource, 0);
}

} // namespace Dax
