#pragma once
// One chat record drawn as a line: channel tag, private words, VIP badge or GM tag,
// office tag, the sender's name as a link, the word before the text, then the text with
// its item links, and for low-level heroes an explanation, flowed left to right and
// wrapped into rows of the line's width. The line grows upward: the first row ends at
// the top. Touching the name opens the player menu, touching an item link its tip.
// Main thread only.

#include <string>

#include "Logic/ChatLogic/ChatTypes.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetParam.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CLinkText;
class CStaticText;

struct ChatLineParam : WidgetFormParam {
    int nFontType = 0;
    // Physical pixels; cut to an integer for the layout.
    float fWidth = 0.f;
    // Every field but the sequence number is drawn from; starts cleared.
    SChatBaseInfo record;
};

class CChatLine : public CWidgetForm {
public:
    // Tags of the pieces as they are added to the line.
    enum EPieceTag {
        kTagChannel = 0,
        kTagPrefixOrOffice = 1,
        kTagName = 2,
        kTagSuffixOrTalk = 3,
        kTagText = 4,
        kTagBadge = 5,
        kTagLink = 6,
        kTagGM = 7,
    };

    // Both build a line (autoreleased) or answer null.
    static CChatLine* Node(const ChatLineParam* param);
    static CChatLine* Init(const ChatLineParam* param);

    CChatLine();
    ~CChatLine() override;

    bool MessageProc(unsigned long msgId, const void* payload, unsigned int length) override;

    void SetSenderID(unsigned long long id) { m_ullSenderId = id; }
    // Builds the pieces of the record; withContent false leaves out the text and links.
    void SetLineData(SChatBaseInfo& record, bool withContent);

    void _OnTouchName(CLinkText* link);
    void _OnTouchLink(CLinkText* link);

    // Splits a text into at most three rows for a line of width W, the first starting
    // at pen x0; wrapped tells whether the first row was cut.
    void GetStr(const std::string& text, std::string& first, std::string& second, std::string& third, int x0,
                bool& wrapped) const;

    // Read access (the lists, the strip, tests).
    int GetChannel() const { return m_nChannel; }
    unsigned long long GetSenderID() const { return m_ullSenderId; }
    unsigned long long GetPartnerID() const { return m_ullPartnerId; }
    bool IsOwnLine() const { return m_bOwn; }
    bool IsClientMade() const { return m_bClientMade; }
    int GetLineWidth() const { return m_nWidth; }
    int GetRowGap() const { return m_nRowGap; }
    const std::string& GetContent() const { return m_strContent; }
    const SGoodsInfoRes* GetLinks() const { return m_links; }

    // The channel's colour of the tag, the word before the text and the text.
    static engine::Color3B ChannelColour(int channel);
    // The colour of an item link (item type and template colour, or the link's count).
    static bool LinkColour(int itemType, int defaultColour, int attrCount, engine::Color3B& out);

private:
    CChatLine(const CChatLine&) = delete;
    CChatLine& operator=(const CChatLine&) = delete;

    bool _Init(const ChatLineParam* param);
    // The links call back with the widget that fired.
    void _NameTouched(CWidget* widget);
    void _LinkTouched(CWidget* widget);

    CStaticText* _CreateChannel();
    CStaticText* _CreatePrePlus();
    engine::Sprite* _CreateImage();
    CStaticText* _CreatGM();
    CStaticText* _CreatBanghuiJob();
    CLinkText* _CreateAnotherName();
    CStaticText* _CreateNextPlus();
    CStaticText* _CreatTalk();
    CLinkText* _CreateLinkText(int index);
    CStaticText* CreatOneStatic(std::string text, unsigned char kind);

    // Lays one text segment out from the pen, in rows.
    void _LaySegment(const std::string& segment, unsigned char kind);
    // Moves every widget child up for a new row and follows it with the badge.
    void _UpdateChildrenPos(CWidget* newRow, engine::Sprite* badge);
    // From start: the segment up to the next link mark or the end; mark tells which.
    void _ParseContent(int& start, int& length, bool& mark) const;
    void _Copy(const SGoodsInfoRes* links);
    float _Scale() const;
    // Places a head or row piece at the pen and adds it.
    void _AddAtPen(engine::Node* piece, int z, int tag);

    int m_nFontType = 0;
    float m_fWidth = 0.f;
    int m_nWidth = 0;
    int m_nChannel = CHATCHANNEL_COMMON;
    unsigned long long m_ullSenderId = 0;
    unsigned long long m_ullPartnerId = 0;
    std::string m_strSenderName;
    std::string m_strPartnerName;
    std::string m_strContent;
    bool m_bOwn = false;
    int m_nSenderVip = 0;
    int m_nPartnerVip = 0;
    unsigned char m_byGM = 0;
    SGoodsInfoRes m_links[kChatMaxLinks];
    int m_nPost = 0;
    int m_nRowGap = 0;
    int m_nValueB = 0;
    int m_nFlagE = 0;
    int m_nFlagF = 0;
    // The record is the client's own (system sender): its look, and no menu.
    bool m_bClientMade = false;

    // Layout state of SetLineData.
    float m_fPenX = 0.f;
    float m_fHeight = 0.f;
    engine::Sprite* m_pBadge = nullptr;
};

}  // namespace Dax
