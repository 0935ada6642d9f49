/*
 * Turns the open and close messages into a countdown window and runs it down through Update.
 * Opening checks the payload and finds the pet before it touches the window, and sets m_fLeft only
 * as its last step, so a refused message starts no count. From then on m_fLeft is both the time
 * remaining and the sign that a count is running. m_pTime points at a control of the loaded
 * window, so it is cleared when that window is closed or its setup fails.
 */
#include "Logic/Pet/PetReliveUILogic.h"

#include <cmath>
#include <limits>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Pet.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"
#include "Message/MsgIds.h"

namespace Dax {

const char* const CPetReliveUILogic::kLayout = "ui/petrevive.ui";

namespace {

const int kTimeText = 104720100;
// The time text was written into a 128-byte buffer.
const std::size_t kTimeBytes = 127;
// The text is redrawn about once a second; one timer for the whole process.
float s_textTimer = 0.0f;

}  // namespace

CPetReliveUILogic::CPetReliveUILogic() {}

CPetReliveUILogic::~CPetReliveUILogic()
{
    m_window.Close();
}

int CPetReliveUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kPetReliveOpen)
        _OnOpenReliveCDUI(payload, length);
    else if (id == MsgId::kPetReliveClose)
        _OnCloseReliveCDUI(payload, length);
    return 1;
}

long long CPetReliveUILogic::WholeSeconds(float seconds)
{
    // 2^63 is the first float past the range; below it the cast is defined.
    const float limit = 9223372036854775808.0f;
    // Written as a negated comparison so that NaN, which fails every ordering test, also gives 0
    // and never reaches the cast.
    if (!(seconds > 0.0f)) return 0;
    if (seconds >= limit) return std::numeric_limits<long long>::max();
    return static_cast<long long>(seconds);
}

void CPetReliveUILogic::_ShowTime(float seconds)
{
    if (!m_pTime) return;
    const long long whole = WholeSeconds(seconds);
    // Fractions are dropped before the split: 125.7 becomes 125, shown as 2 minutes and 5 seconds.
    m_pTime->SetText(CutUTF8(FormatUIText(UIText(kTimeText), {whole / 60, whole % 60}), kTimeBytes));
}

void CPetReliveUILogic::_OnOpenReliveCDUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned int templateId = in.ReadUINT();
    // The seconds come in host byte order.
    const float seconds = in.ReadFLOAT();
    if (in.Failed()) {
        ReportNoFileInfo("246 of %u bytes cut short, dropped", length);
        return;
    }
    if (templateId == 0 || !std::isfinite(seconds) || !(seconds > 0.0f)) {
        ReportNoFileInfo("开启宠物复活倒计时UI, 参数异常-模板ID[%u] 倒计时[%.2f]", templateId,
                         static_cast<double>(seconds));
        return;
    }
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CPet* pet = templates ? dynamic_cast<CPet*>(templates->GetTempletObj(ECT_PET, templateId)) : nullptr;
    if (!pet) {
        ReportNoFileInfo("根据模板ID[%u]获得宠物模板对象失败", templateId);
        return;
    }
    // A window still open from an earlier message is kept along with its bound text, and only the
    // count starts over.
    if (!m_window.GetWindow()) {
        if (!m_window.Load(kLayout)) {
            ReportNoFileInfo("开启宠物复活倒计时UI失败 ui文件[%s]", "petrevive.ui");
            return;
        }
        if (!m_window.Bind("static_txt", m_pTime)) {
            ReportNoFileInfo("定位宠物复活倒计时UI的文本控件失败");
            m_window.Close();
            m_pTime = nullptr;
            return;
        }
        if (!m_window.Place()) {
            m_pTime = nullptr;
            return;
        }
    }
    if (engine::Sprite* head = engine::Sprite::create(pet->GetHeadImage())) {
        head->setPosition(engine::Vec2(m_pTime->getPositionX() + PixelToPhysical(6.0f),
                                       m_pTime->getPositionY() + PixelToPhysical(18.0f)));
        head->setScale(0.75f);
        m_window.GetWindow()->addChild(head, 0);
    }
    // Draws the starting value at once; otherwise the text would wait for the timer in Update.
    _ShowTime(seconds);
    m_fLeft = seconds;
}

void CPetReliveUILogic::_OnCloseReliveCDUI(const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    m_window.Close();
    m_pTime = nullptr;
    m_fLeft = 0.0f;
}

void CPetReliveUILogic::Update(float dt)
{
    if (!(m_fLeft > 0.0f)) return;
    s_textTimer += dt;
    m_fLeft -= dt;
    // Tested before the redraw, so a finished count closes the window instead of drawing a zero or
    // negative time.
    if (m_fLeft <= 0.0f) {
        _OnCloseReliveCDUI(nullptr, 0);
        return;
    }
    if (s_textTimer > 1.0f && m_pTime) {
        // Dropping the excess over one second shifts only the moment of the next redraw; the time
        // shown comes from m_fLeft, so no error builds up.
        s_textTimer = 0.0f;
        _ShowTime(m_fLeft);
    }
}

} // namespace Dax
