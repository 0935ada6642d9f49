#pragma once
// The phone binding companion panel: the player types a phone number, asks the web
// service on the game server's host for a code by text message, types the code and has
// it checked, then claims the companion over the game connection. The UI hub makes
// the object with itself; 10072 {Int32 kind, float x, float y} opens the window, 10073
// closes it, and the resend countdown lives on between openings. The number and the
// code are the player's: no log line carries them.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class HttpResponse;
class Object;
}

class CNewAnimation;

namespace Dax {

class CButton;
class CEditbox;
class CStaticText;
class CWidget;

// Reads 137251 whole; false, with `state` untouched, for a short message.
bool ReadPhoneVerifyState(const void* payload, unsigned int length, int& state);

class CGetBeautyByPhoneUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/vavoz_signin_zzsj.ui"
    // The longest address sent, counted after its scheme.
    static const std::size_t kMaxUrl = 255;
    static const float kResendSeconds;  // 180
    static const int kPhonePlaceholder = 105610032;
    static const int kCodePlaceholder = 105610033;

    // The web service's scheme and host ("http://host[:port]"); empty, the default,
    // is plain HTTP to the connected game server's address.
    static void SetServiceBase(const std::string& base);
    static std::string GetServiceBase();
    // The connected game server's address; the world installs it.
    static void SetHostSource(std::string (*source)());

    // The result code of a reply body: the integer between the body's first ':' and
    // its first ',' (which must follow it), in a body holding "RES", read as atoi reads
    // it; false when the body has none or the code lies outside the int range.
    static bool ReadReplyCode(const std::string& body, int& code);

    CGetBeautyByPhoneUI();
    ~CGetBeautyByPhoneUI() override;

    // Opens the window from its payload; false when it cannot.
    bool CreateUI(const void* payload, unsigned int length);
    void CloseUI();
    // 137251: the phone verification state.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void OnBtnClicked(CWidget* widget);
    void OnEditPhoneNumGetFocus(CWidget* widget);
    void OnEditPhoneNumLoseFocus(CWidget* widget);
    void OnEditPhoneCodeGetFocus(CWidget* widget);
    void OnEditPhoneCodeLoseFocus(CWidget* widget);
    void OnGetPhoneCodeCallback(engine::Object* sender, engine::HttpResponse* response);
    void OnVerifyResultCallback(engine::Object* sender, engine::HttpResponse* response);
    void OnGetPhoneCode(const std::string& body);
    void OnVerifyResult(const std::string& body);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    bool IsOpen() const { return m_window.IsPlaced(); }
    float GetCountdown() const { return m_fCountdown; }
    const std::string& GetPhoneNumber() const { return m_strPhone; }

private:
    CGetBeautyByPhoneUI(const CGetBeautyByPhoneUI&) = delete;
    CGetBeautyByPhoneUI& operator=(const CGetBeautyByPhoneUI&) = delete;

    void InitUIText();
    void InitUIEventHandler();
    void SetBeautyAnimation();
    void OnBtnClose();
    void OnBtnGetPhoneCode();
    void OnBtnVerify();
    void OnBtnGetBeauty();
    void ReadVerifyState(const void* payload, unsigned int length);
    void _SendBind(const std::string& number);
    bool _Send(const std::string& url, bool codeRequest);
    void _Raise(CEditbox* box, int placeholder);
    void _Lower(CEditbox* box, int placeholder);
    static std::string ConvertNumber(int value);

    int m_nKind = -1;
    CWindowHolder m_window;
    CStaticText* m_pDesc = nullptr;
    CStaticText* m_pHint120 = nullptr;
    CStaticText* m_pHint110 = nullptr;
    CEditbox* m_pPhone = nullptr;
    CEditbox* m_pCode = nullptr;
    CButton* m_pGetCode = nullptr;
    CButton* m_pVerify = nullptr;
    CButton* m_pClose = nullptr;
    CButton* m_pClaim = nullptr;
    CNewAnimation* m_pFigure = nullptr;
    CWidgetForm* m_pFigureArea = nullptr;
    engine::Vec2 m_restPos;
    std::string m_strPhone;
    float m_fCountdown = -1.f;
};

} // namespace Dax
