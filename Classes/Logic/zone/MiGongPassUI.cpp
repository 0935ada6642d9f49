/*
 * Fills and shows the pass window from one packed reward record, and sends the requests that leave
 * the maze. OpenUI unpacks the record, loads the layout, sets the fixed words, binds the widgets,
 * then writes the values and places the window last. A failure on the way returns early, leaving
 * the window unplaced. The record's id is kept in m_llId because the quit button needs it after
 * the record itself is gone.
 */
#include "Logic/zone/MiGongPassUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Sprite.h"
#include "Logic/zone/MiGong.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CMiGongPassUI::kLayout = "ui/challengethemaze_pass.ui";

namespace {

// Above it the figure earns the better texts.
const int kGoodPass = 3;

// Uses the fallback when the word table does not exist, so TimeText works without one.
const char* Word(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, fallback) : fallback;
}

void SendRequest(CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

} // namespace

// All four pointers must be bound; OpenUI calls this only after _BindAll has succeeded.
void CMiGongPassUI::SImgGroup::SetVisible(bool flag)
{
    grid->setVisible(flag);
    icon->setVisible(flag);
    label->setVisible(flag);
    value->setVisible(flag);
}

CMiGongPassUI::CMiGongPassUI() {}

CMiGongPassUI::~CMiGongPassUI() { CloseUI(); }

// 3725 gives 1 hour, 2 minutes and 5 seconds. Both limits are exclusive, so 3600 reads as 60
// minutes and 60 as 60 seconds. Parts that come to zero are left out, and raising the input to at
// least 1 keeps the text from ending up without a number.
std::string CMiGongPassUI::TimeText(int usedSeconds)
{
    std::string text = Word(105120006, "Used time:");
    int t = usedSeconds < 1 ? 1 : usedSeconds;
    if (t > 3600) {
        text += std::to_string(t / 3600) + Word(106120004, "H");
        t %= 3600;
    }
    if (t > 60) {
        text += std::to_string(t / 60) + Word(106120003, "M");
        t %= 60;
    }
    if (t != 0)
        text += std::to_string(t) + Word(106120002, "S");
    return text;
}

// The division drops the remainder: 25999 shows as 2 and the unit word, while 10000 is still
// written out in full.
std::string CMiGongPassUI::ExperienceText(int experience)
{
    if (experience <= 10000)
        return std::to_string(experience);
    return std::to_string(experience / 10000) + UIText(103920028);
}

template <class T>
bool CMiGongPassUI::_Need(const char* name, const char* kind, T*& slot)
{
    if (m_window.Bind(name, slot))
        return true;
    ReportNoFileInfo("根据[%s]获得控件[%s]失败", name, kind);
    return false;
}

// Stops at the first widget that is missing, so one failure is logged and the slots after it are
// not bound. Needs a loaded window.
bool CMiGongPassUI::_BindAll()
{
    static const char* const kText = "CStaticText";
    static const char* const kImage = "CStaticImage";
    return _Need("static_txt2", kText, m_pResult) && _Need("static_txt5", kText, m_pTime) &&
           _Need("static_txt3", kText, m_pFigure) && _Need("static_txt4", kText, m_pAfter) &&
           _Need("currency_grid_11", kImage, m_gold.grid) && _Need("currency_income_lijing1", kImage, m_gold.icon) &&
           _Need("static_txt10", kText, m_gold.label) && _Need("static_txt7", kText, m_gold.value) &&
           _Need("currency_grid_12", kImage, m_exp.grid) && _Need("currency_income_exp1", kImage, m_exp.icon) &&
           _Need("static_txt11", kText, m_exp.label) && _Need("static_txt8", kText, m_exp.value) &&
           _Need("currency_grid_13", kImage, m_qi.grid) && _Need("currency_income_zhenqi1", kImage, m_qi.icon) &&
           _Need("static_txt12", kText, m_qi.label) && _Need("static_txt9", kText, m_qi.value) &&
           _Need("static_txt13", kText, m_pClosing) && _Need("currency_btn411", "CButton", m_pQuit);
}

void CMiGongPassUI::OpenUI(const void* payload, unsigned int length)
{
    CMiGong::SRewardInfo reward;
    if (!reward.Unpack(payload, length)) {
        Sarnik::CLog::Log("CMiGongPassUI.log", "短消息 10054 丢弃 (%u 字节)", length);
        return;
    }
    // Only a valid record gets this far, so a short payload leaves the present window and its id
    // untouched.
    CloseUI();
    m_llId = reward.id;
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", kLayout);
        return;
    }
    // A missing widget or empty word is tolerated here and the layout's text stays. Three of these
    // names are required by _BindAll as well, so their absence ends the opening there.
    const struct {
        const char* name;
        int id;
    } optional[] = {{"static_txt3", 105110001}, {"static_txt4", 105110002}, {"static_txt6", 105110003},
                    {"currency_btn411", 105110007}};
    for (const auto& o : optional) {
        CStaticText* text = m_window.Find<CStaticText>(o.name);
        if (!text)
            continue;
        const std::string word = UIText(o.id);
        if (word.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", o.id);
        else
            text->SetText(word);
    }
    if (!_BindAll())
        return;

    // A figure of 3 still gets the plain texts, 4 the better ones; the result line and the closing
    // line both follow this flag.
    const bool good = reward.passFigure > kGoodPass;
    m_pResult->SetText(UIText(good ? 105120002 : 105120001));
    m_pTime->SetText(TimeText(reward.usedSeconds));

    // The figure in large digits after its label; the next label follows them.
    CWidgetForm* form = m_window.GetWindow();
    // Starts at the right edge of the label, measured after its text was set above; setting the
    // text later could leave the digits misplaced.
    float x = m_pFigure->getPositionX() + m_pFigure->getContentSize().width;
    const float y = m_pFigure->getPositionY() + PixelToPhysical(6.f);
    for (char c : IntToString(reward.passFigure)) {
        const std::string name = std::string("currency_num_levelup_") + c + ".png";
        engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(name);
        if (!digit) {
            ReportNoFileInfo("根据[%s]创建精灵图片", name.c_str());
            // x has not moved yet, so the following digits close up over the missing one.
            continue;
        }
        digit->setAnchorPoint(m_pFigure->getAnchorPoint());
        digit->setPosition(x, y);
        form->addChild(digit);
        x += digit->getContentSize().width;
    }
    m_pAfter->setPositionX(x + PixelToPhysical(10.f));

    m_gold.label->SetText(UIText(105110004));
    // An amount of zero or less hides the whole line, and its value text is then not written. The
    // experience and true qi lines follow the same rule.
    m_gold.SetVisible(reward.boundGold > 0);
    if (reward.boundGold > 0)
        m_gold.value->SetText(std::to_string(reward.boundGold));
    m_exp.label->SetText(UIText(105110005));
    m_exp.SetVisible(reward.experience > 0);
    if (reward.experience > 0)
        m_exp.value->SetText(ExperienceText(reward.experience));
    m_qi.label->SetText(UIText(105110006));
    m_qi.SetVisible(reward.trueQi > 0);
    if (reward.trueQi > 0)
        m_qi.value->SetText(std::to_string(reward.trueQi));
    m_pClosing->SetText(UIText(good ? 105120003 : 105120004));

    m_pQuit->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMiGongPassUI::OnClickQuitZoneBtn));
    // The message below goes out only once the window is really placed.
    if (!m_window.Place())
        return;
    ::SendMsg(MsgId::kFuncNpcClose, nullptr, 0);
}

void CMiGongPassUI::CloseUI() { m_window.Close(); }

void CMiGongPassUI::OnClickQuitZoneBtn(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kMazePassClose, nullptr, 0);
    // Quit and leave are two separate requests, each in its own buffer that begins with its
    // message number; the quit goes first and carries m_llId.
    CDataBuff quit;
    quit.PushInt(static_cast<int>(MsgId::kMazeQuitRequest));
    quit.PushUInt64(static_cast<unsigned long long>(m_llId));
    quit.PushString(std::string());
    SendRequest(quit);
    CDataBuff leave;
    leave.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
    SendRequest(leave);
}

} // namespace Dax
