/*
 * Builds a panel of six product buttons and labels, fills it from the platform's product list and
 * turns a tap into a payment request. Init() must succeed before a tap can arrive, because it
 * binds the widgets and hooks up the listeners. A tap then runs through _Pay0BtnClicked, which
 * reads the product's place from the button's name, to PayBtnClicked, which checks it and starts
 * the payment. Closing only sends a message; the window and its pictures go in the destructor.
 */
#include "Logic/Shop/PayUI.h"

#include <cstdlib>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CPayUI::kLayout = "ui/pay.ui";
const char* const CPayUI::kSheet = "ui/pay.plist";

namespace {

// Order matters: entry i is the label of button i + 1, so "static_txt_300" at index 1 belongs to
// "currency_btn212". The number in a label's name is never read.
const char* const kLabels[CPayUI::kProducts] = {"static_txt_601",  "static_txt_300",  "static_txt_600",
                                                "static_txt_1880", "static_txt_2880", "static_txt_6480"};
// The product's number follows this much of a button's name.
const std::string::size_type kNumberAt = 14;
const int kTestPrice = 6;
const int kFixedChannel = 102;

}  // namespace

CPayUI::CPayUI() {}

// The window closes first, so its widgets are gone before the sprite frames and the texture they
// were drawn from are dropped.
CPayUI::~CPayUI()
{
    engine::Log::print("CPayUI", "CPayUI::~CPayUI()");
    m_window.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/pay.pvr");
}

bool CPayUI::Init()
{
    // A second call leaves the open panel alone, so listeners are not set again and prices are not
    // refreshed.
    if (m_window.GetWindow())
        return true;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("PayUI Init():PayForm创建失败, 缺少资源: pay.plist\n");
        return false;
    }
    // Each kind of missing widget has its own report line.
    if (!m_window.Bind("currency_btn_close_u1", m_pClose)) {
        ReportNoFileInfo("PayUI Init():子控件创建失败, 缺少资源: currency_btn_close_u1\n");
        m_window.Close();
        return false;
    }
    // Names run from "currency_btn211" to "currency_btn216". _Pay0BtnClicked takes the last digit
    // back out, so the prefix here and kNumberAt must change together.
    for (int i = 0; i < kProducts; ++i) {
        const std::string name = "currency_btn21" + std::to_string(i + 1);
        if (!m_window.Bind(name.c_str(), m_pProducts[i])) {
            ReportNoFileInfo("PayUI Init():子控件创建失败, 缺少资源: %s --RT\n", name.c_str());
            m_window.Close();
            return false;
        }
    }
    for (int i = 0; i < kProducts; ++i)
        m_window.Bind(kLabels[i], m_pLabels[i]);
    // The labels are bound without looking at each result; this one check covers them, and the
    // pointers can be used without a null test from here on.
    if (!m_window.AllBound()) {
        ReportNoFileInfo("PayUI Init():子控件创建失败. --RT");
        m_window.Close();
        return false;
    }
    if (!m_window.Place(600))
        return false;
    UITotalByFlurry("wonboshop");
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CPayUI::_CloseBtnClicked));
    for (CButton* b : m_pProducts)
        b->SetEventListener(this, static_cast<WidgetCallBackOf>(&CPayUI::_Pay0BtnClicked));

    CMoneyManager money;
    std::vector<productData> products = money.GetProductList();
    // Without login data the channel counts as 0, which fills the panel with the test product.
    const CLoginData* login = CLoginData::GetInstance();
    const int channel = login ? login->m_nPlatformId : 0;
    if (channel == 0) {
        // All six slots get the same entry, price 6 and a name of "60" plus the gold word. The
        // list is a local copy, so the money manager's own products stay as they were.
        productData test;
        test.price = kTestPrice;
        test.name = "60" + UIText(kGoldWord);
        products.assign(kProducts, test);
    } else if (channel == kFixedChannel && products.size() != static_cast<std::size_t>(kProducts)) {
        // A wrong count is only reported; the slots are still filled below. With four products the
        // last two buttons keep whatever text the layout gave them.
        ReportNoFileInfo("PayUI 充值产品数据错误. --RT");
    }
    // Six slots: a longer list shows its first six.
    for (std::size_t i = 0; i < products.size() && i < static_cast<std::size_t>(kProducts); ++i) {
        m_pProducts[i]->SetText(std::to_string(products[i].price) + UIText(kPriceUnit));
        m_pLabels[i]->SetText(products[i].name);
    }
    CWidgetForm* form = m_window.GetWindow();
    // These two captions are optional: a missing widget, or one of another type, is skipped and
    // the panel still opens.
    if (CStaticText* t = dynamic_cast<CStaticText*>(form->GetChild("static_txt_tzxx")))
        t->SetText(UIText(106620062));
    if (CStaticText* t = dynamic_cast<CStaticText*>(form->GetChild("static_txt_cz")))
        t->SetText(UIText(101010056));
    return true;
}

void CPayUI::_CloseBtnClicked(CWidget* widget)
{
    if (widget && m_pClose)
        ::SendMsg(MsgId::kRechargeClose, nullptr, 0);
}

void CPayUI::_Pay0BtnClicked(CWidget* widget)
{
    if (!widget)
        return;
    const std::string name = widget->GetName();
    engine::Log::print("CPayUI", "当前点击的按钮名字为:%s", name.c_str());
    // "currency_btn21" is 14 characters long, so a name needs at least one more to carry a number.
    if (name.size() <= kNumberAt)
        return;
    // "currency_btn213" gives 3 and so index 2. A tail without digits gives 0 and so index -1,
    // which this range lets through and PayBtnClicked refuses, as it does index 6 from a 7.
    const long number = std::strtol(name.c_str() + kNumberAt, nullptr, 10);
    if (number < 0 || number > kProducts + 1)
        return;
    PayBtnClicked(widget, static_cast<int>(number) - 1);
}

void CPayUI::PayBtnClicked(CWidget* widget, int index)
{
    (void)widget;
    // The product list has six places: another index would pay a product nobody chose.
    if (index < 0 || index >= kProducts) {
        engine::Log::print("CPayUI", "no product %d: nothing paid", index);
        return;
    }
    CMoneyManager money;
    money.ChargeMoneyType(index, 1);
}

}  // namespace Dax
