#include "Logic/Tips/ShenQiTips.h"

#include "Activity/Task/ShenQiData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// A child this show cannot do without, looked up for the call only: the holder clears
// bound pointers when the window closes, which must not reach a finished call's locals.
template <class T>
void Need(const CWindowHolder& window, const char* name, T*& slot, bool& found) {
    slot = window.Find<T>(name);
    found = found && slot;
}

const int kOperation = 1025;

void Operator(int kind) {
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus) return;
    COperatorEvent event;
    event.nOperateId = kOperation;
    event.nValue = kind;
    bus->DispatchEvent(event);
}

}  // namespace

CShenQiTips::CShenQiTips() = default;
CShenQiTips::~CShenQiTips() { CloseTips(); }

bool CShenQiTips::ShowTips() {
    if (IsOpen()) return true;
    if (!m_window.Load("ui/task_shenqi_tips.ui")) return false;
    CShenQiData* chapters = CShenQiData::GetInstance();
    if (!chapters) {
        m_window.Close();
        return false;
    }
    CStaticText* head[4] = {};
    bool found = true;
    Need(m_window, "static_txt1", head[0], found);
    Need(m_window, "static_txt2", head[1], found);
    Need(m_window, "static_txt3", head[2], found);
    Need(m_window, "static_txt4", head[3], found);
    if (!found) {
        m_window.Close();
        return false;
    }
    head[0]->SetText(UIText(101420100));
    head[1]->SetText(UIText(101420101));
    head[2]->SetText(FormatUIText("(%d)", {chapters->GetShenQiNum()}));
    head[3]->SetText(UIText(101420102));

    ChapterData sum;
    chapters->GetSumData(sum);
    // The 8th and the 10th sums have no line; shown lines pack upwards from txt5.
    static const struct {
        int value;
        int text;
    } kLines[] = {{0, 101420103}, {1, 101420104}, {2, 101420105}, {3, 101420106},
                  {4, 101420107}, {5, 101420108}, {6, 101420109}, {8, 101420110}};
    int row = 5;
    for (const auto& line : kLines) {
        const int value = sum.nValue[line.value];
        if (value <= 0) continue;
        const std::string name = "static_txt" + std::to_string(row++);
        CStaticText* text = m_window.Find<CStaticText>(name.c_str());
        if (!text) {
            m_window.Close();
            return false;
        }
        // The table's text is a template for the one number, never a printf format.
        text->SetText(FormatUIText(UIText(line.text), {value}));
    }
    for (const auto& tail : {std::make_pair("static_txt13", 101420111), std::make_pair("static_txt14", 101420112)}) {
        CStaticText* text = m_window.Find<CStaticText>(tail.first);
        if (!text) {
            m_window.Close();
            return false;
        }
        text->SetReturnWidth(PixelToPhysical(370));
        text->SetText(UIText(tail.second));
    }
    if (!m_window.Place(100)) return false;
    Operator(1);
    return true;
}

void CShenQiTips::CloseTips() {
    if (!m_window.GetWindow()) return;
    const bool wasOpen = IsOpen();
    m_window.Close();
    if (wasOpen) Operator(2);
}

bool CShenQiTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
