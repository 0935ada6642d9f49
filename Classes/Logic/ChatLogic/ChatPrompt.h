#pragma once
// The main-screen chat strip: while the chat window is closed, three small areas show
// the newest traffic - the chat strip (world, common, team, faction and private lines,
// and the lines the client makes from notices for them), the horn strip (one scrolling
// line per horn message) and the system strip (system notices). Each line fades out
// and then goes; a full strip pushes its oldest line out at once. The strip reads its
// messages itself (the same readers as the chat store) and takes its settings and
// filters from the store. No touches of its own. Main thread only.

#include <list>
#include <string>

#include "Engine/RefPtr.h"
#include "Logic/ChatLogic/ChatTypes.h"
#include "SDK/gui/CWidget.h"

namespace Dax {

class CChatLine;
class CScrollWidget;
class CStaticText;
class CWidgetForm;

class CChatPrompt : public CWidget {
public:
    enum EStrip { kChatStrip = 0, kSystemStrip = 1, kHornStrip = 2, kStripCount = 3 };
    // A strip never keeps more lines than this, whatever the settings say.
    static constexpr int kMostLines = 20;

    struct SStrip {
        engine::RefPtr<CWidgetForm> form;
        CScrollWidget* area = nullptr;
        CWidgetForm* container = nullptr;
        std::list<CChatLine*> lines;  // newest first, each retained
        engine::Vec2 home;            // the form's position as laid out
    };

    CChatPrompt();
    ~CChatPrompt() override;

    // Builds the three strips; false when the store is missing, the strips stand
    // already or a layout cannot be had.
    bool Init();
    void update(float dt) override;
    // 111101, 111103, 109102 true; 109106 and every other id false.
    virtual bool MessageProc(unsigned long id, const void* payload, unsigned int length);

    // Replaces the first occurrence of mark in text by value; nothing when it does not occur.
    static std::string& SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value);
    // The horn's text: the content with each link mark replaced by its item's name.
    static std::string _ParseInfo(const SChatBaseInfo& record);
    static std::string _GetStrByLinkNum(int index, const SGoodsInfoRes* links);
    // A strip's most lines from its setting: 0 or below none, above kMostLines kMostLines.
    static int StripLimit(int setting);

    // Read access (the HUD summary, tests).
    const SStrip& GetStrip(int which) const { return m_strips[which]; }
    int GetLineSpacing() const { return m_nSpacing; }
    int GetLineWidth() const { return m_nWidth; }

private:
    CChatPrompt(const CChatPrompt&) = delete;
    CChatPrompt& operator=(const CChatPrompt&) = delete;

    bool _Init();
    bool _BuildStrip(int which);
    void _OnNewMessage(const void* payload, unsigned int length);
    void _OnPrivateNewMessage(const void* payload, unsigned int length);
    void _OnSystemNotice(const void* payload, unsigned int length);
    void _OnPersonWorldNotice(const void* payload, unsigned int length);
    void _CreatSystemNotice(std::string& text);
    // Shows a record as a chat line on the chat strip; false when it was not added.
    bool _ShowChatRecord(SChatBaseInfo& record);
    // A new empty line of the strip's width (retained), or null.
    CChatLine* _MakeLine();
    // Takes the retained line into a strip, or releases it when the strip shows none.
    bool _AddLine(int which, CChatLine* line);
    void _Update(CWidgetForm* container, CWidget* line);
    bool _IsIgnored(const SChatBaseInfo& record) const;
    bool _FillHornLine(CChatLine* line, const SChatBaseInfo& record);
    CStaticText* _CreateBigHorn();
    CWidget* _CreateName(const std::string& name);
    CStaticText* _CreatTalk();
    CStaticText* _CreateContent(const std::string& text, unsigned char kind);
    float _Scale() const;

    SStrip m_strips[kStripCount];
    int m_nSpacing = 0;  // L
    int m_nWidth = 0;    // W
};

}  // namespace Dax
