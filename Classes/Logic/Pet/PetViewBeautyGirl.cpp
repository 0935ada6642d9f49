#include "Logic/Pet/PetViewBeautyGirl.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Director.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/updateGlobal.h"
#include "Message/MsgIds.h"

namespace Dax {

const char* const CPetViewBeautyGirl::kLayout = "ui/petbtn.ui";

namespace {

// Design screen height; layout y is measured from its bottom.
const float kDesignHeight = 640.0f;

bool IsReal(const std::string& conversion) {
    if (conversion.size() < 2) return false;
    const char last = conversion.back();
    return last == 'f' || last == 'F' || last == 'e' || last == 'E' || last == 'g' || last == 'G';
}

}  // namespace

CPetViewBeautyGirl::CPetViewBeautyGirl() {}

CPetViewBeautyGirl::~CPetViewBeautyGirl()
{
    if (m_window.GetWindow()) {
        m_window.Close();
        if (updateGlobal* platform = updateGlobal::getInstance())
            platform->closeWebView();
    }
}

bool CPetViewBeautyGirl::CreateUI(const void* payload, unsigned int length)
{
    if (m_window.GetWindow()) return true;
    if (!m_window.Load(kLayout)) return false;
    if (!m_window.Bind("currency_btn_close_u1", m_pClose) || !m_window.Place()) {
        m_window.Close();
        return false;
    }
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CPetViewBeautyGirl::OnCloseBtnClicked));
    m_pClose->SetText(UIText(kCloseText));
    CDataParse in(payload, length);
    const int petTemplateId = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("248 of %u bytes cut short: no page", length);
        return true;
    }
    OpenWebView(petTemplateId);
    return true;
}

std::string CPetViewBeautyGirl::FillAddress(const std::string& pattern, const std::string& pets, float width,
                                            float height)
{
    const std::vector<std::string> found = UITextConversions(pattern);
    if (found.size() != 4 || found[0] != "%s" || found[1] != "%d" || !IsReal(found[2]) || !IsReal(found[3]))
        return std::string();
    const std::string address =
        FormatUIValues(pattern, {pets, 1, static_cast<double>(width), static_cast<double>(height)});
    return address.size() > kMaxAddress ? std::string() : address;
}

void CPetViewBeautyGirl::OpenWebView(int petTemplateId)
{
    CWidgetForm* form = m_window.GetWindow();
    if (!form) return;
    CBulletin* bulletin = CBulletin::GetInstance();
    const std::string pattern = bulletin ? bulletin->GetViewBeautyUrl() : std::string();
    if (pattern.empty()) return;
    CWidgetForm* area = m_window.Find<CWidgetForm>("form1");
    if (!area) return;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    float scale = settings ? settings->GetScale() : 1.0f;
    engine::Director* director = engine::Director::getInstance();
    if (director && director->getFrameSize().width <= 854.0f) scale /= 1.2f;
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    const std::string list = (pets ? pets->GetOpenPetID() : std::string()) + std::to_string(petTemplateId);
    const float width = area->getContentSize().width;
    const float height = area->getContentSize().height;
    const std::string address = FillAddress(pattern, list, width * scale, height * scale);
    if (address.empty()) {
        ReportNoFileInfo("companion page template unusable (%u bytes): no web view",
                         static_cast<unsigned>(pattern.size()));
        return;
    }
    updateGlobal* platform = updateGlobal::getInstance();
    if (!platform) return;
    platform->openWebView(static_cast<int>((form->getPositionX() + area->getPositionX()) * scale),
                          static_cast<int>((kDesignHeight - form->getPositionY() - area->getPositionY() - height) * scale),
                          static_cast<int>(width * scale), static_cast<int>(height * scale), address);
}

void CPetViewBeautyGirl::OnCloseBtnClicked(CWidget* widget)
{
    (void)widget;
    SendMsg(MsgId::kPetViewBeautyClose, nullptr, 0);
}

} // namespace Dax
