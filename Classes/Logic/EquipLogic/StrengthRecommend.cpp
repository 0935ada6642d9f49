/*
 * Shows either one worn piece of equipment or two introductory texts in a side window, as a
 * two-byte message decides. The constructor loads, binds and opens the window and keeps the
 * outcome in m_bInited; UpdateInfo and ToStrength do nothing while that flag is false. UpdateInfo
 * passes the position and kind to ToStrength, which looks the piece up on the role and falls back
 * to _ShowIntro when that position holds none.
 */
#include "Logic/EquipLogic/StrengthRecommend.h"

#include "Config/CEquipment.h"
#include "Eneity/Role/Role.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "Engine/Log.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CStrengthRecommend::kLayout = "ui/qh_form2.ui";

namespace {

const char* const kLog = "StrengthRecommend.log";

} // namespace

CStrengthRecommend::CStrengthRecommend() : CStrengthSidePanel(kLog) { m_bInited = Init(); }

CStrengthRecommend::~CStrengthRecommend() { m_window.Close(); }

bool CStrengthRecommend::Init()
{
    if (!_Load(kLayout))
        return false;
    m_window.Bind("icon1", m_pIcon);
    m_window.Bind("intro1_txt", m_pIntro1);
    m_window.Bind("intro2_txt", m_pIntro2);
    m_window.Bind("currency_grid_min1", m_pCell);
    m_window.Bind("qh_font_tj1", m_pStrengthenCaption);
    m_window.Bind("qh_font_sjtj1", m_pStageUpCaption);
    // One check covers the six bindings above, so the other methods can use the pointers without
    // testing them: with one missing, Init fails and m_bInited stays false.
    if (!m_window.AllBound())
        return _Fail("控件空指针");
    return _Open([this] { SetLanguageWord(); },
                 static_cast<WidgetCallBack>(&CStrengthRecommend::OnBtnCloseClicked));
}

void CStrengthRecommend::SetLanguageWord()
{
    static const struct {
        const char* name;
        int text;
    } kTexts[] = {{"itemintro_txt3", 100210132}, {"itemintro_txt2", 100210133}, {"itemintro_txt1", 100210134},
                  {"qhrule_txt3", 100210135},    {"qhrule_txt2", 100210136},    {"qhrule_txt1", 100210137},
                  {"qhrule_txt", 100210138},     {"static_txt3", 100210139},    {"intro2_txt", 100210140},
                  {"intro1_txt", 100210141},     {"static_txt2", 100210142},    {"static_txt1", 100210143}};
    for (const auto& t : kTexts)
        SetWord(m_window.Find<CStaticText>(t.name), t.text);
}

void CStrengthRecommend::UpdateInfo(const void* payload, unsigned int length)
{
    if (!m_bInited)
        return;
    // A null payload is read as zero bytes, whatever length came with it.
    CDataParse in(payload, payload ? length : 0);
    const int kind = in.ReadUINT8();
    const int value = in.ReadUINT8();
    if (in.Failed()) {
        engine::Log::print(kLog, "63 dropped: %u bytes", length);
        return;
    }
    // Any other kind shows the introduction, and the position read with it is ignored.
    if (kind == 1 || kind == 2)
        ToStrength(value, kind);
    else
        _ShowIntro();
}

void CStrengthRecommend::_ShowIntro()
{
    m_pIcon->setVisible(false);
    m_pCell->setVisible(false);
    m_pIntro1->setVisible(true);
    m_pIntro2->setVisible(true);
}

void CStrengthRecommend::ToStrength(int position, int kind)
{
    if (!m_bInited)
        return;
    CRole* hero = CRole::GetInstance();
    CEquipment* piece = hero ? hero->GetEquipByPositon(position) : nullptr;
    // The icon is switched on only after the lookup, so an empty position never leaves a blank
    // icon on show.
    if (!piece) {
        _ShowIntro();
        engine::Log::print(kLog, "ToStrength() pEquip == NULL, iPos=%d", position);
        return;
    }
    m_pIcon->setVisible(true);
    m_pCell->setVisible(true);
    m_pIntro1->setVisible(false);
    m_pIntro2->setVisible(false);
    m_pIcon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    m_pIcon->SetForeImage(piece->GetItemImageName());
    m_pIcon->SetBackOffPoint(engine::Vec2(0.f, 0.f));
    // The append level is turned into a glow step first; level 5, for example, gives quality 3.
    SetItemColorEff(m_pIcon, GlowQuality(piece->GetAppendLevel()));
    // UpdateInfo lets through kinds 1 and 2 alone, so one caption shows and the other hides.
    m_pStrengthenCaption->setVisible(kind == 1);
    m_pStageUpCaption->setVisible(kind == 2);
}

void CStrengthRecommend::OnBtnCloseClicked(CWidget*) { SendMsg(MsgId::kStrengthRecommendClose, nullptr, 0); }

} // namespace Dax
