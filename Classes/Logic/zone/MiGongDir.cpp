/*
 * Shows an arrow for a portal number by rebuilding the window from its layout on each OpenUI call.
 * The number is taken from the payload, the arrow is centred on its frame and turned by Rotation,
 * and only then is the window placed. Any failure before that leaves it unplaced.
 */
#include "Logic/zone/MiGongDir.h"

#include <cstring>

#include "Config/LanguageWordsMgr.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

const char* const CMiGongDir::kLayout = "ui/challengethemaze_lbzy.ui";

CMiGongDir::CMiGongDir() {}

CMiGongDir::~CMiGongDir() { CloseUI(); }

// Portal 3 reads index 2 and gives 135 degrees. Outside the range degrees is not written.
bool CMiGongDir::Rotation(int portal, float& degrees)
{
    static const float kTurns[] = {315.f, 45.f, 135.f, 225.f};
    if (portal < 1 || portal > 4)
        return false;
    degrees = kTurns[portal - 1];
    return true;
}

void CMiGongDir::OpenUI(const void* payload, unsigned int length)
{
    int portal = 0;
    if (!payload || length < sizeof portal) {
        Sarnik::CLog::Log("CMiGongDir.log", "短消息 10056 丢弃 (%u 字节)", length);
        return;
    }
    std::memcpy(&portal, payload, sizeof portal);
    // Comes after the length check, so a payload that is too short leaves an open window alone.
    CloseUI();
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", kLayout);
        return;
    }
    if (CStaticText* title = m_window.Find<CStaticText>("static_txt1")) {
        CLanguageWords* words = CLanguageWords::GetInstance();
        title->SetText(words ? words->GetLanguageData(105120005, "Indicate") : "Indicate");
    }
    CStaticImage* frame = m_window.Find<CStaticImage>("currency_frame_91");
    if (!frame) {
        ReportNoFileInfo("获得控件[currency_frame_91]失败");
        return;
    }
    CStaticImage* arrow = m_window.Find<CStaticImage>("currency_icon_jiantou1");
    if (!arrow) {
        ReportNoFileInfo("获得[currency_icon_jiantou1]控件失败");
        return;
    }
    // With the anchor in the middle and honoured for positioning, the arrow turns about its own
    // centre, which the next lines put on the centre of the frame.
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    arrow->ignoreAnchorPointForPosition(false);
    const engine::Size size = frame->getContentSize();
    arrow->setPosition(frame->getPositionX() + size.width / 2, frame->getPositionY() + size.height / 2);
    float degrees = 0.f;
    if (!Rotation(portal, degrees)) {
        ReportNoFileInfo("未知的传送门ID[%d]", portal);
        // The loaded window stays held but unplaced; the next OpenUI or CloseUI releases it.
        return;
    }
    arrow->setRotation(degrees);
    m_window.Place();
}

void CMiGongDir::CloseUI() { m_window.Close(); }

} // namespace Dax
