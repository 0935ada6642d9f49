// The online-gift page of the activity room: four gifts a day after 5, 10, 15 and 20
// minutes online, the three-second draw that flickers the untaken gifts, the online
// wage, and the refresh every 60 s while the page is the chosen tab.

#include <memory>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

// These are item template ids, not picture numbers. _GetItemImage turns an id into its picture,
// and _InitOnlineGiftForm also stores the id as the icon's key, so a tap on an icon can open the
// tip of that item. An id without an item template shows kDefaultPicture.
const int CActivityRoomUI::kPictureIds[CActivityRoomUI::kRandomPictures] = {
    30101, 30102, 30103, 30104, 30105, 30106, 30201, 30202, 30203, 30204, 30301,
    30302, 30303, 1001,  1004,  1007,  1011,  1012,  1014,  1015,  1100,  3011,
    3012,  3013,  3014,  9001,  9005,  9006,  9007,  9008,  9009,
};

namespace {

const char* const kOnlineBox = "onlinegift_form";
const char* const kDefaultPicture = "item_00000.png";
// The formatted labels are held to the size of the buffer they always had.
const size_t kLabelBytes = 255;

template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

typedef void (CObjectBase::*Handler)(CWidget*);
// Listeners take a handler typed on CObjectBase, so the member of the derived class is cast to
// that type here. Calling it is valid only on an object that really is a T, which holds as long as
// `this` is passed along with the handler.
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

void SendEmpty(int id)
{
    CDataBuff request;
    request.PushInt(id);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Widget names count from 1 while the state and reward lists count from 0, hence the i + 1 at
// several callers: list entry 2 belongs to icon3.
std::string Numbered(const char* prefix, int i)
{
    return prefix + std::to_string(i);
}

// A table text that holds up to two integer conversions, both given the value.
std::string TwoNumbers(int id, long long value)
{
    return CutUTF8(FormatUIText(UIText(id), {value, value}), kLabelBytes);
}

}  // namespace

int CActivityRoomUI::_RandomPicture()
{
    // The remainder takes the sign of the dividend, so a negative draw would give a negative
    // index. Turning the sign keeps the index below kRandomPictures: a pick of -5 reads entry 5.
    const long pick = os::lrand48() % kRandomPictures;
    return kPictureIds[pick < 0 ? -pick : pick];
}

// A temporary item of the template in `made`; null, with its log line, for a missing
// template or an object that is no item.
CItem* CActivityRoomUI::_MakeTemporaryItem(int id, std::unique_ptr<ITemplet>& made)
{
    made.reset();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)) : nullptr;
    if (!templet) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_CreateItem get the template info failed!!!");
        return nullptr;
    }
    // Of the template's own class, so an equipment gift opens the equipment tip.
    made.reset(
        templates->CreateObjectBySpcTP(templet->ClassType(), static_cast<unsigned long>(id), ECT_ITEM, nullptr));
    // The pointer returned is only a view of the object in `made`, so it dies with the caller's
    // unique_ptr. An object that fails the cast also stays in `made` and is freed with it.
    CItem* item = dynamic_cast<CItem*>(made.get());
    if (!item)
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_CreateItem malloc memory failed!!!");
    return item;
}

// `name` is an output as well as the source of the return value. It starts as the default picture,
// so an id without an item still gives the icon something to show. The item is destroyed on
// return, after its picture name has been copied.
std::string CActivityRoomUI::_GetItemImage(int id, std::string& name)
{
    name = kDefaultPicture;
    std::unique_ptr<ITemplet> made;
    if (CItem* item = _MakeTemporaryItem(id, made))
        name = item->GetItemImageName();
    return name;
}

// Nodes the layout, checks that each needed widget exists with the right class, and only then uses
// them without further tests. A false return stops _Init, and the form retained so far is given
// back by _Clear.
bool CActivityRoomUI::_InitOnlineGiftForm()
{
    m_pGiftForm = CWidgetForm::Node(kGiftLayout);
    if (!m_pGiftForm) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_InitOnlineGiftForm node the gift ui failed!!!");
        return false;
    }
    // Pairs with Release in _Clear. The form joins a parent only at the end of this method, and
    // not at all when a check fails.
    m_pGiftForm->retain();
    // The widget table in its order: the first one missing is named.
    struct SNeed {
        std::string name;
        bool found;
    };
    std::vector<SNeed> needs;
    needs.push_back({"static_txt2", Child<CStaticText>(m_pGiftForm, "static_txt2") != nullptr});
    needs.push_back({"static_txt3", Child<CStaticText>(m_pGiftForm, "static_txt3") != nullptr});
    for (int i = 1; i <= kGiftCount; ++i)
        needs.push_back({Numbered("icon", i), Child<CIcon>(m_pGiftForm, Numbered("icon", i)) != nullptr});
    for (int i = 1; i <= kGiftCount; ++i) {
        const std::string name = Numbered("onlinegift_icon_received", i);
        needs.push_back({name, Child<CStaticImage>(m_pGiftForm, name) != nullptr});
    }
    for (int i = 1; i <= kGiftCount; ++i) {
        const std::string name = Numbered("onlinegift_frame_loadingup", i);
        needs.push_back({name, Child<CProgressUI>(m_pGiftForm, name) != nullptr});
    }
    needs.push_back({"currency_btn721", Child<CButton>(m_pGiftForm, "currency_btn721") != nullptr});
    for (const char* name : {"static_txt5", "static_txt6", "static_txt8", "static_txt9"})
        needs.push_back({name, Child<CStaticText>(m_pGiftForm, name) != nullptr});
    needs.push_back({"currency_btn211", Child<CButton>(m_pGiftForm, "currency_btn211") != nullptr});
    needs.push_back({"leftday_txt", Child<CStaticText>(m_pGiftForm, "leftday_txt") != nullptr});
    for (const SNeed& need : needs) {
        if (!need.found) {
            Sarnik::CLog::Log(kLog, "Get %s child %s failed!!!", m_pGiftForm->GetName().c_str(), need.name.c_str());
            engine::Log::print("CActivityRoomUI", "Get %s child %s failed!!!", m_pGiftForm->GetName().c_str(),
                               need.name.c_str());
            return false;
        }
    }
    Child<CStaticText>(m_pGiftForm, "static_txt5")->SetColor(255, 255, 0);
    Child<CStaticText>(m_pGiftForm, "static_txt8")->SetColor(255, 255, 0);
    Child<CStaticText>(m_pGiftForm, "static_txt6")->SetColor(30, 144, 255);
    Child<CStaticText>(m_pGiftForm, "static_txt9")->SetColor(30, 144, 255);
    Child<CStaticText>(m_pGiftForm, "leftday_txt")->SetColor(0, 255, 0);
    CButton* take = Child<CButton>(m_pGiftForm, "currency_btn721");
    // Off until _RefreshOnlineGiftForm finds a state of 0, so this button starts no draw before
    // the list of states has arrived.
    take->SetIsEnable(false);
    take->SetEventListener(this, H(&CActivityRoomUI::_OnOnlineGetGiftBtnClicked));
    Child<CButton>(m_pGiftForm, "currency_btn211")
        ->SetEventListener(this, H(&CActivityRoomUI::_OnOnlineGetRewardBtnClicked));
    for (int i = 1; i <= kGiftCount; ++i) {
        CIcon* icon = Child<CIcon>(m_pGiftForm, Numbered("icon", i));
        // Key and picture come from the same id, so the tip fits the picture the icon opens with.
        const int id = _RandomPicture();
        std::string picture;
        icon->SetForeImage(_GetItemImage(id, picture));
        icon->SetForeImageVisible(true);
        icon->setKey(id);
        icon->SetClickOnceListener(this, H(&CActivityRoomUI::_ShowRewardItemTips));
    }
    if (CWidgetForm* box = Child<CWidgetForm>(m_pMainForm, kOnlineBox))
        box->addChild(m_pGiftForm);
    return true;
}

// ---- polling and the draw ----

void CActivityRoomUI::_GetOnlineWageInfo(CWidget*)
{
    // The online tab, update (with a null widget) and _SelectPage all come through here; the
    // widget is not used. A countdown that is still running is left alone, so a tap on the tab
    // asks at once without moving the next timed request.
    SendEmpty(152204);
    m_bPolling = true;
    if (m_fPollCountdown <= 0.f)
        m_fPollCountdown = 60.f;
}

// Going to a code tab stops the polling. With the countdown put at 50, a return to the online tab
// sends its own request at once and the first timed one follows about 50 seconds later.
void CActivityRoomUI::_OnActivityTabClicked(CWidget*)
{
    m_bPolling = false;
    m_fPollCountdown = 50.f;
}

void CActivityRoomUI::update(float dt)
{
    if (m_bPolling) {
        if (m_fPollCountdown < 0.f) {
            _GetOnlineWageInfo(nullptr);
            m_fPollCountdown = 60.f;
        } else {
            m_fPollCountdown -= dt;
        }
    }
    // The pictures change whenever more than 0.3 s has built up in the shuffle timer, so at most
    // nine changes fit into the 3 s. This runs beside the polling and does not depend on it.
    if (m_bDrawing && m_fDrawCountdown > 0.f) {
        if (m_fShuffleTimer > 0.3f) {
            _SelectRandomImg();
            m_fShuffleTimer = 0.f;
        }
        m_fShuffleTimer += dt;
        m_fDrawCountdown -= dt;
    } else if (m_bDrawing) {
        // The draw request leaves only now, when the countdown has run out. Clearing m_bDrawing in
        // the same step keeps the next frame from sending it again.
        SendEmpty(152205);
        m_bDrawing = false;
        m_fShuffleTimer = -1.f;
    }
}

// Only arms the timers; update runs the flicker and sends 152205 at its end. The button goes off
// at once so that a second tap does not restart the countdown.
void CActivityRoomUI::_OnOnlineGetGiftBtnClicked(CWidget*)
{
    m_fDrawCountdown = 3.f;
    m_bDrawing = true;
    m_fShuffleTimer = 0.f;
    if (CButton* take = Child<CButton>(m_pGiftForm, "currency_btn721"))
        take->SetIsEnable(false);
    if (CListenProphetNotifyCheck* checker = CListenProphetNotifyCheck::GetInstance())
        checker->SendDelPresageMsg(26);
}

void CActivityRoomUI::_OnOnlineGetRewardBtnClicked(CWidget* widget)
{
    // One tap sends one request, because the button is disabled without waiting for an answer.
    // _RefreshOnlineGiftForm later works out again whether it may be pressed.
    SendEmpty(152202);
    if (CButton* button = dynamic_cast<CButton*>(widget))
        button->SetIsEnable(false);
}

void CActivityRoomUI::_SelectRandomImg()
{
    if (!m_pMainForm || !Child<CWidgetForm>(m_pMainForm, kOnlineBox)) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_SelectRandomImg the m_pActivityRoomForm or m_pOnlineForm is NULL");
        return;
    }
    // Finds the span from the first to the last state of 0. States 1, 1, 0, 0 give 2 and 3, so
    // icon3 and icon4 change. Without a 0 both stay at -1 and the range test below returns, as it
    // does for an index above 3, which has no icon.
    int first = -1;
    int last = -1;
    for (size_t i = 0; i < m_wageInfo.states.size(); ++i) {
        if (m_wageInfo.states[i] != 0)
            continue;
        if (first < 0)
            first = static_cast<int>(i);
        last = static_cast<int>(i);
    }
    if (first < 0 || first > 3 || last < 0 || last > 3)
        return;
    for (int i = first; i <= last; ++i) {
        CIcon* icon = Child<CIcon>(m_pGiftForm, Numbered("icon", i + 1));
        if (!icon)
            continue;
        std::string picture;
        // Only the picture changes here. The key gets its reward id in _ReadGetGiftInfo or in the
        // refresh.
        icon->SetForeImage(_GetItemImage(_RandomPicture(), picture));
        icon->SetForeImageVisible(true);
    }
}

void CActivityRoomUI::_ShowRewardItemTips(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon || icon->getKey() == 0)
        return;
    std::unique_ptr<ITemplet> made;
    CItem* item = _MakeTemporaryItem(icon->getKey(), made);
    // The tip copies what it shows, so the temporary goes right after.
    if (CTipsMgr* tips = item ? CTipsMgr::GetInstance() : nullptr)
        tips->ShowTips(item, kTipSource, 0);
}

// ---- the answers ----

bool CActivityRoomUI::ReadWageHead(CDataParse& in, SWageInfo& head)
{
    // The reads follow the order and width of the fields in the message, so moving one of them
    // shifts all that come after it. Whether the data was long enough is judged once, by the
    // return value.
    head.strDate = in.ReadString();
    head.nDayCount = in.ReadINT();
    head.nOnlineSeconds = in.ReadINT();
    head.nThird = in.ReadINT();
    head.cFirstFlag = in.ReadUINT8();
    head.cSecondFlag = in.ReadUINT8();
    head.nFourth = in.ReadINT();
    head.nFifth = in.ReadINT();
    head.states.clear();
    // A negative count is treated as an empty list. The Failed test in the loop stops it where the
    // data ends, so a count of 30000 with three numbers behind it does not run 30000 times.
    int n = in.ReadINT16();
    if (n < 0)
        n = 0;
    for (int i = 0; i < n && !in.Failed(); ++i)
        head.states.push_back(in.ReadINT());
    return !in.Failed();
}

void CActivityRoomUI::_ReadWageInfo(const void* payload, unsigned int length)
{
    // All fields are read into locals, and m_wageInfo is touched only after the last one
    // succeeded, so a short message leaves the page with its previous data. A null payload is
    // parsed as zero bytes.
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    SWageInfo head;
    const bool headRead = ReadWageHead(in, head);
    std::vector<SFruitRewardinfo*> received;
    const bool listRead = headRead && ReadFruitRewardList(in, received);
    if (!listRead || in.Failed()) {
        // The list may have broken off with some entries already made. They are raw pointers,
        // which the vector would not delete.
        ClearFruitInfo(received);
        engine::Log::print("CActivityRoomUI", "152102 of %u bytes ends inside its fields: dropped", length);
        return;
    }
    const std::string& date = head.strDate;
    const int dayCount = head.nDayCount;
    const int online = head.nOnlineSeconds;
    const int third = head.nThird;
    const unsigned char firstFlag = head.cFirstFlag;
    const unsigned char secondFlag = head.cSecondFlag;
    const int fourth = head.nFourth;
    const int fifth = head.nFifth;
    std::vector<int>& states = head.states;
    m_wageInfo.strDate = date;
    m_wageInfo.nDayCount = dayCount;
    m_wageInfo.nOnlineSeconds = online;
    m_wageInfo.nThird = third;
    m_wageInfo.cFirstFlag = firstFlag;
    m_wageInfo.cSecondFlag = secondFlag;
    m_wageInfo.nFourth = fourth;
    m_wageInfo.nFifth = fifth;
    m_wageInfo.states.swap(states);
    // The old rewards must go before the swap: afterwards they would sit in the local vector,
    // which deletes no raw pointers when it ends.
    ClearFruitInfo(m_wageInfo.received);
    m_wageInfo.received.swap(received);
    _RefreshOnlineGiftForm();
}

void CActivityRoomUI::_Darken(CIcon* icon, CStaticImage* stamp)
{
    // The visible stamp doubles as the mark that this icon is already dark. Without the test each
    // refresh would lay one more half-transparent layer over it.
    if (stamp->isVisible())
        return;
    const engine::Size size = icon->getContentSize();
    if (engine::ColorLayer* dark = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 160), size.width, size.height))
        icon->addChild(dark, 4, kDarkTag);
    stamp->setVisible(true);
}

void CActivityRoomUI::_RefreshOnlineGiftForm()
{
    if (!m_pMainForm || !m_pGiftForm) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_RefreshOnlineGiftForm the %s or %s form pointer is null!!!",
                          "activity", "gift");
        return;
    }
    const int m = m_wageInfo.nOnlineSeconds / 60;
    const int A = m_wageInfo.nDayCount;
    if (CStaticText* minutes = Child<CStaticText>(m_pGiftForm, "static_txt2"))
        minutes->SetText(UIText(102820008) + std::to_string(m) + UIText(102820009));

    CStaticText* next = Child<CStaticText>(m_pGiftForm, "static_txt3");
    CProgressUI* bars[kGiftCount];
    bool barsThere = true;
    for (int i = 0; i < kGiftCount; ++i) {
        bars[i] = Child<CProgressUI>(m_pGiftForm, Numbered("onlinegift_frame_loadingup", i + 1));
        barsThere = barsThere && bars[i];
    }
    if (next && barsThere) {
        // s counts the finished five-minute steps and is 0 to 3 while a gift is still ahead. At m
        // = 12, s is 2: left is 15 - 12 = 3, gift is 3, the first two bars are full and the third
        // stands at (1200 - 1000) / 5 = 40 percent.
        const int s = m / 5;
        int left = 0;
        int gift = 0;
        if (s >= 0 && s <= 3) {
            left = 5 * (s + 1) - m;
            gift = s + 1;
            for (int i = 0; i < s; ++i)
                bars[i]->SetPercentage(100.f);
            bars[s]->SetPercentage(static_cast<float>(100 * m - 500 * s) / 5.f);
        }
        // From minute 20 on, s is at least 4, so left and gift keep their 0 and the second branch
        // fills all the bars.
        if (left > 0 && gift >= 1 && gift <= 4) {
            next->SetText(UIText(102820010) + std::to_string(left) + UIText(102820011) + std::to_string(gift) +
                          UIText(102820012));
        } else if (m > 19) {
            next->SetText(UIText(102820013));
            for (CProgressUI* bar : bars)
                bar->SetPercentage(100.f);
        }
        // Runs last because its text replaces the one set above. Starting from true means that an
        // empty list also counts as all taken.
        bool allTaken = true;
        for (int state : m_wageInfo.states)
            allTaken = allTaken && state == 1;
        if (allTaken)
            next->SetText(UIText(102820001));
    }

    if (CStaticText* date = Child<CStaticText>(m_pGiftForm, "static_txt5")) {
        // Expects a day and a time parted by a space, the day being three parts joined by hyphens.
        // In other forms `parts` stays too short and the label is blanked.
        const std::vector<std::string> halves = StrSplit(m_wageInfo.strDate, " ");
        std::vector<std::string> parts;
        if (halves.size() > 1)
            parts = StrSplit(halves[0], "-");
        if (parts.size() > 2)
            date->SetText(FormatUIText(UIText(102820014), {parts[0], parts[1], parts[2]}, kLabelBytes));
        else
            date->SetText(std::string());
    }
    if (CStaticText* days = Child<CStaticText>(m_pGiftForm, "static_txt6"))
        days->SetText(TwoNumbers(102820015, A));
    if (CStaticText* third = Child<CStaticText>(m_pGiftForm, "static_txt8"))
        third->SetText(TwoNumbers(102820016, m_wageInfo.nThird / 60));
    if (CStaticText* fourth = Child<CStaticText>(m_pGiftForm, "static_txt9"))
        fourth->SetText(TwoNumbers(102820017, m_wageInfo.nFourth));

    CButton* take = Child<CButton>(m_pGiftForm, "currency_btn721");
    // One state of 0 is enough to enable the button, and the break keeps the hint from being added
    // again for each further 0. With no 0 in the list the button stays as it was.
    for (int state : m_wageInfo.states) {
        if (state != 0)
            continue;
        if (take) {
            take->SetIsEnable(true);
            if (HeroBelowHintLevel())
                take->AddHintEffect(static_cast<E_HINT_EFFECT_TYPE>(1), true);
        }
        break;
    }

    // The place in the list decides the icon here: entry 0 goes to icon1, entry 1 to icon2.
    // Picture and key are both replaced, so the tip now shows the reward.
    for (int i = 0; i < kGiftCount && i < static_cast<int>(m_wageInfo.received.size()); ++i) {
        CIcon* icon = Child<CIcon>(m_pGiftForm, Numbered("icon", i + 1));
        CStaticImage* stamp = Child<CStaticImage>(m_pGiftForm, Numbered("onlinegift_icon_received", i + 1));
        const SFruitRewardinfo* reward = m_wageInfo.received[static_cast<size_t>(i)];
        if (!icon || !stamp || !reward)
            continue;
        std::string picture;
        icon->SetForeImage(_GetItemImage(reward->nItemId, picture));
        icon->SetForeImageVisible(true);
        icon->setKey(reward->nItemId);
        icon->SetIsEnable(true);
        _Darken(icon, stamp);
    }

    if (CStaticText* leftDays = Child<CStaticText>(m_pGiftForm, "leftday_txt")) {
        // Counts down to the next multiple of 30: day 29 leaves 1, day 30 starts again at 30, day
        // 31 leaves 29.
        leftDays->SetText(UIText(102820018) + std::to_string(30 - (A % 30)) + UIText(102820019));
        CButton* wage = Child<CButton>(m_pGiftForm, "currency_btn211");
        // Either clause is enough. Day 45 passes by the first if the second flag is 0 and nFifth
        // is above 0. Day 30 fails A > 30 but passes by the second if the first flag is 0. Day 12
        // passes neither.
        const bool can = (m_wageInfo.cSecondFlag == 0 && A > 30 && m_wageInfo.nFifth > 0) ||
                         (A % 30 == 0 && m_wageInfo.cFirstFlag == 0);
        if (wage) {
            wage->SetIsEnable(can);
            if (can && HeroBelowHintLevel())
                wage->AddHintEffect(static_cast<E_HINT_EFFECT_TYPE>(0), true);
        }
    }
}

void CActivityRoomUI::_ReadGetGiftInfo(const void* payload, unsigned int length)
{
    // Reads into locals and commits at the end, as _ReadWageInfo does, so a short message keeps
    // the numbers and rewards of the previous draw.
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    std::vector<int> numbers;
    int n = in.ReadINT16();
    if (n < 0)
        n = 0;
    for (int i = 0; i < n && !in.Failed(); ++i)
        numbers.push_back(in.ReadINT());
    std::vector<SFruitRewardinfo*> rewards;
    const bool listRead = !in.Failed() && ReadFruitRewardList(in, rewards);
    if (!listRead || in.Failed()) {
        ClearFruitInfo(rewards);
        engine::Log::print("CActivityRoomUI", "152103 of %u bytes ends inside its fields: dropped", length);
        return;
    }
    m_drawNumbers.swap(numbers);
    ClearFruitInfo(m_drawRewards);
    m_drawRewards.swap(rewards);

    for (size_t i = 0; i < m_drawNumbers.size(); ++i) {
        // v is the gift counted from 1, and its reward has the same index in the other list:
        // numbers 2, 3 put reward 0 on icon2 and reward 1 on icon3. A number outside 1 to 4, or
        // without a reward at its index, is passed over.
        const int v = m_drawNumbers[i];
        if (v < 1 || v > 4 || i >= m_drawRewards.size())
            continue;
        CIcon* icon = Child<CIcon>(m_pGiftForm, Numbered("icon", v));
        CStaticImage* stamp = Child<CStaticImage>(m_pGiftForm, Numbered("onlinegift_icon_received", v));
        if (!icon || !stamp)
            continue;
        std::string picture;
        icon->SetForeImage(_GetItemImage(m_drawRewards[i]->nItemId, picture));
        icon->SetForeImageVisible(true);
        icon->SetIsEnable(true);
        icon->setKey(m_drawRewards[i]->nItemId);
        _Darken(icon, stamp);
    }
    CStaticText* next = Child<CStaticText>(m_pGiftForm, "static_txt3");
    CButton* take = Child<CButton>(m_pGiftForm, "currency_btn721");
    if (m_pMainForm && m_pGiftForm && next && take) {
        // Looks at the last number alone: a 4 there brings up the same text that the refresh shows
        // when all is taken.
        if (!m_drawNumbers.empty() && m_drawNumbers.back() == 4)
            next->SetText(UIText(102820001));
        // m_wageInfo is not changed here, so the next 152102 message decides, through the refresh,
        // whether the button comes on again.
        take->SetIsEnable(false);
    }
}

}  // namespace Dax
