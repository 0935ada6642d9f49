#ifndef VALTO_LOGIC_SETTING_CSYSTEMSETTING_H
#define VALTO_LOGIC_SETTING_CSYSTEMSETTING_H

#include <map>
#include <string>

#include "Engine/Types.h"
#include "Logic/Setting/CExchangeFileMgr.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// Client switch bits: a set bit hides a thing or switches a feature off.
enum CLIENT_VALUE {
    CLIENT_HIDE_PLAYER = 1,
    CLIENT_HIDE_NAME = 2,
    CLIENT_HIDE_HP_WARNING = 4,
    CLIENT_MUSIC_OFF = 8,
    CLIENT_SOUND_OFF = 16,
    CLIENT_HIDE_MONSTER = 32,
    CLIENT_HIDE_SKILL_EFFECT = 64,
    CLIENT_SHAKE_OFF = 128,
    CLIENT_HIDE_GUILD_NAME = 256,
    CLIENT_HIDE_GUILD_PLAYER = 512,
    CLIENT_SWITCH_1024 = 1024,
    CLIENT_NO_EQUIP_PROMPT = 2048,
    CLIENT_KEEP_MAIN_BUTTONS = 4096,
    CLIENT_PLUG_DOUBLE_CLICK = 8192,
    CLIENT_HIDE_ALLY_PLAYER = 16384,
};

// Server switch bits: only stored, shown and reported; the game server acts on them.
enum SERVER_VALUE {
    SERVER_SWITCH_1 = 1,
    SERVER_SWITCH_2 = 2,
    SERVER_SWITCH_4 = 4,
    SERVER_SWITCH_8 = 8,
};

enum EAudioType {
    AUDIO_LOGIN_MUSIC = 0,
    AUDIO_MAP_MUSIC = 1,
    AUDIO_LEVEL_UP = 2,
    AUDIO_TASK_FINISHED = 3,
    AUDIO_DEATH_1 = 4,
    AUDIO_DEATH_2 = 5,
    AUDIO_JUMP_1 = 6,
    AUDIO_JUMP_2 = 7,
    AUDIO_LANDING = 8,
    AUDIO_AUTO_FIGHT = 9,
    AUDIO_DROP = 10,
};

// The client's settings object (one instance): the client and server switch
// words (stored under "ClientSetting" / "ServerSetting" and exchanged with the
// game server), automatic purchases, the design resolution with its UI scale,
// the sound paths and the feature flags of the server's switch list.
class CSystemSetting : public CSingleton<CSystemSetting>
{
public:
    CSystemSetting();
    ~CSystemSetting();

    bool getClientValue(CLIENT_VALUE bit) const { return (m_nClientValue & static_cast<unsigned>(bit)) != 0; }
    void setClientValue(CLIENT_VALUE bit, bool on);
    // Whether the hero exists (the game world installs it): with a hero the
    // background music is the map's, before it the login music.
    typedef bool (*HeroPresentSource)();
    static void SetHeroPresentSource(HeroPresentSource source) { s_pHeroPresent = source; }
    // Told when the low-life warning switch changes, so that the hero shows or
    // cancels its flash (the game world installs it).
    typedef void (*HpWarningSink)();
    static void SetHpWarningSink(HpWarningSink sink) { s_pHpWarning = sink; }
    // Hide or show the names, or the guild names, of every other player at once;
    // the entities sit above the settings, so the game world installs the walk.
    typedef void (*DisplaySink)(bool hide);
    static void SetNameDisplaySinks(DisplaySink names, DisplaySink guildNames)
    {
        s_pNameDisplay = names;
        s_pGuildNameDisplay = guildNames;
    }
    // Hide or show whole entities in view: other players and pets, the hero's guild-mates,
    // the players of allied guilds, the monsters (the game world installs the walks).
    struct SEntityDisplaySinks {
        DisplaySink players = nullptr;
        DisplaySink guildPlayers = nullptr;
        DisplaySink allyPlayers = nullptr;
        DisplaySink monsters = nullptr;
    };
    static void SetEntityDisplaySinks(const SEntityDisplaySinks& sinks) { s_entityDisplay = sinks; }
    // The bit is carried along and not looked at.
    void PlayerNameShow(CLIENT_VALUE bit, bool hide);
    void FactionShow(CLIENT_VALUE bit, bool hide);
    void PlayerShow(CLIENT_VALUE bit, bool hide);
    void FactionPlayerShow(CLIENT_VALUE bit, bool hide);
    void LeaguePlayerShow(bool hide);
    void MonsterShow(CLIENT_VALUE bit, bool hide);
    bool getServerValue(SERVER_VALUE bit) const { return (m_nServerValue & static_cast<unsigned>(bit)) != 0; }
    void setServerValue(SERVER_VALUE bit, bool on);
    unsigned int GetClientWord() const { return m_nClientValue; }
    unsigned int GetServerWord() const { return m_nServerValue; }

    // Takes both words from the stored settings or from the server (125101).
    void DataInit(int client, int server);
    // DataInit with the words of the stored settings (0 when absent).
    void DataInitFromStore();
    // The login and update screens' start: the login music, looping, unless switch 8 is set.
    void PlayLoginMusic();
    // Reports both words to the game server (125202) and stores them.
    void SavaData();

    void setLocked(bool locked) { m_bLocked = locked; }
    bool isLocked() const { return m_bLocked; }

    bool getAutoBuyItem(int templateId) const;
    void setAutoBuyItem(int templateId, bool on) { m_autoBuy[templateId] = on; }
    void ClearAutoBuy() { m_autoBuy.clear(); }

    void setResolutionSize(const engine::Size& size);
    engine::Size getResolutionSize() const { return m_resolutionSize; }
    std::string getResolution() const { return m_strResolution; }
    void SetScale(int width, int height);
    float GetScale() const { return m_fScale; }

    void InitAudioPath();
    // Valid while the object lives; a type without a path gives the drop sound.
    const char* GetAudioPath(int type);
    std::string getSkillSound(const std::string& name);

    void setAutoMelt(bool v) { m_bAutoMelt = v; }
    bool getAutoMelt() const { return m_bAutoMelt; }
    void setReBuyNotice(bool v) { m_bReBuyNotice = v; }
    bool getReBuyNotice() const { return m_bReBuyNotice; }
    void setSellNotice(bool v) { m_bSellNotice = v; }
    bool getSellNotice() const { return m_bSellNotice; }
    void setHideVip(bool v) { m_bHideVip = v; }
    bool getHideVip() const { return m_bHideVip; }
    void setHideMultiRecharge(bool v) { m_bHideMultiRecharge = v; }
    bool getHideMultiRecharge() const { return m_bHideMultiRecharge; }
    void SetHideBeauty(bool v) { m_bHideBeauty = v; }
    bool GetHideBeauty() const { return m_bHideBeauty; }
    void SetHideUpdate(bool v) { m_bHideUpdate = v; }
    bool GetHideUpdate() const { return m_bHideUpdate; }
    void SetHideFaceBook(bool v) { m_bHideFaceBook = v; }
    bool GetHideFaceBook() const { return m_bHideFaceBook; }
    void SetHideSCBZ(bool v) { m_bHideSCBZ = v; }
    bool GetHideSCBZ() const { return m_bHideSCBZ; }
    void SetHideSW(bool v) { m_bHideSW = v; }
    bool GetHideSW() const { return m_bHideSW; }
    void SetHideQXSH(bool v) { m_bHideQXSH = v; }
    bool GetHideQXSH() const { return m_bHideQXSH; }
    void SetHideWJDC(bool v) { m_bHideWJDC = v; }
    bool GetHideWJDC() const { return m_bHideWJDC; }
    void SetFirstShowDownloadUI(bool v) { m_bFirstShowDownloadUI = v; }
    bool GetFirstShowDownloadUI() const { return m_bFirstShowDownloadUI; }
    void SetCreateUserName(const std::string& name) { m_strCreateUserName = name; }
    std::string GetCreateUserName() const { return m_strCreateUserName; }

private:
    static HeroPresentSource s_pHeroPresent;
    static HpWarningSink s_pHpWarning;
    static DisplaySink s_pNameDisplay;
    static DisplaySink s_pGuildNameDisplay;
    static SEntityDisplaySinks s_entityDisplay;
    unsigned int m_nClientValue;
    unsigned int m_nServerValue;
    std::string m_strResolution;
    engine::Size m_resolutionSize;
    std::map<int, bool> m_autoBuy;
    bool m_bLocked;
    std::map<int, std::string> m_audioPaths;
    float m_fScale;
    bool m_bAutoMelt;
    bool m_bReBuyNotice;
    bool m_bSellNotice;
    bool m_bHideVip;
    bool m_bHideMultiRecharge;
    bool m_bHideBeauty;
    bool m_bHideUpdate;
    bool m_bHideFaceBook;
    bool m_bHideSCBZ;
    bool m_bHideSW;
    bool m_bHideQXSH;
    bool m_bHideWJDC;
    bool m_bFirstShowDownloadUI;
    std::map<std::string, std::string> m_skillSounds;
    std::string m_strCreateUserName;

    CSystemSetting(const CSystemSetting&) = delete;
    CSystemSetting& operator=(const CSystemSetting&) = delete;
};

// The layout path of the current resolution: "ui/<resolution>" followed by the
// part of path from its first "/" up to the first white space.
std::string ConvertUIFile(const char* path);

} // namespace Dax

#endif
