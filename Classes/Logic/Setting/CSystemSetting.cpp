/*
 * Keeps the client and server switch words and turns a changed client bit into its effect on
 * music, button sounds, names or the life warning. DataInit is the way in: it resolves the sound
 * paths, takes over both words, saves them if they differ, then runs the listed bits through the
 * setters again. Effects that belong to the game world go through static function pointers, which
 * do nothing until they are installed. The file also works out the interface scale and builds
 * layout and sound paths.
 */
#include "Logic/Setting/CSystemSetting.h"

#include <cctype>

#include "Config/UserDefaultManager.h"
#include "Engine/AudioEngine.h"
#include "Engine/Files.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Indexed by EAudioType from AUDIO_LOGIN_MUSIC (0) to AUDIO_DROP (10), so the order must follow
// the enum and a new type needs its entry at the same place.
const char* const kAudioFiles[] = {
    "music/bgm/login.mp3.bt",   "music/bgm/20001.mp3.bt",   "music/other/502.mp3.bt",
    "music/other/503.mp3.bt",   "music/other/205.mp3.bt",   "music/other/305.mp3.bt",
    "music/other/203.mp3.bt",   "music/other/303.mp3.bt",   "music/other/402.mp3.bt",
    "music/other/403.mp3.bt",   "music/other/diaoluo.mp3.bt",
};

// The order in which DataInit re-applies the stored switches.
const CLIENT_VALUE kClientOrder[] = {
    CLIENT_MUSIC_OFF,         CLIENT_SOUND_OFF,         CLIENT_HIDE_NAME,       CLIENT_HIDE_PLAYER,
    CLIENT_HIDE_MONSTER,      CLIENT_HIDE_HP_WARNING,   CLIENT_HIDE_SKILL_EFFECT, CLIENT_SHAKE_OFF,
    CLIENT_HIDE_GUILD_NAME,   CLIENT_HIDE_GUILD_PLAYER, CLIENT_SWITCH_1024,     CLIENT_NO_EQUIP_PROMPT,
    CLIENT_HIDE_ALLY_PLAYER,
};
const SERVER_VALUE kServerOrder[] = {SERVER_SWITCH_1, SERVER_SWITCH_2, SERVER_SWITCH_4, SERVER_SWITCH_8};

} // namespace

// These hooks are static and start null, so they can be installed before the settings object
// exists; callers test them before use.
CSystemSetting::HeroPresentSource CSystemSetting::s_pHeroPresent = nullptr;
CSystemSetting::HpWarningSink CSystemSetting::s_pHpWarning = nullptr;
CSystemSetting::DisplaySink CSystemSetting::s_pNameDisplay = nullptr;
CSystemSetting::DisplaySink CSystemSetting::s_pGuildNameDisplay = nullptr;
CSystemSetting::SEntityDisplaySinks CSystemSetting::s_entityDisplay;

CSystemSetting::CSystemSetting()
    : m_nClientValue(0), m_nServerValue(0), m_strResolution("1024X768"), m_bLocked(false), m_fScale(1.0f),
      m_bAutoMelt(false), m_bReBuyNotice(true), m_bSellNotice(true), m_bHideVip(false),
      m_bHideMultiRecharge(false), m_bHideBeauty(false), m_bHideUpdate(false), m_bHideFaceBook(false),
      m_bHideSCBZ(false), m_bHideSW(false), m_bHideQXSH(false), m_bHideWJDC(false), m_bFirstShowDownloadUI(true)
{
}

CSystemSetting::~CSystemSetting()
{
}

// Changes the word before the effect runs, so a hook that reads getClientValue sees the new state.
// Nothing is saved here: the caller must use SavaData to report and store the change. Bits that
// reach the default case change the word alone.
void CSystemSetting::setClientValue(CLIENT_VALUE bit, bool on)
{
    if (on)
        m_nClientValue |= static_cast<unsigned>(bit);
    else
        m_nClientValue &= ~static_cast<unsigned>(bit);
    switch (bit) {
    case CLIENT_MUSIC_OFF: {
        engine::AudioEngine* audio = engine::AudioEngine::getInstance();
        if (on) {
            audio->stopBackgroundMusic();
        } else if (!audio->isBackgroundMusicPlaying()) {
            const int music = s_pHeroPresent && s_pHeroPresent() ? AUDIO_MAP_MUSIC : AUDIO_LOGIN_MUSIC;
            // A lookup with find adds no entry for a path that was never resolved; the player then
            // gets an empty string.
            auto it = m_audioPaths.find(music);
            audio->playBackgroundMusic(it != m_audioPaths.end() ? it->second : std::string(), true);
        }
        break;
    }
    case CLIENT_SOUND_OFF:
        // The bit means "off" while the button flag means "play", hence the inversion. The flag is
        // static and so is shared by the buttons.
        CButton::m_bPlayAudio = !on;
        break;
    case CLIENT_HIDE_HP_WARNING:
        if (s_pHpWarning)
            s_pHpWarning();
        break;
    case CLIENT_HIDE_NAME:
        PlayerNameShow(bit, on);
        break;
    case CLIENT_HIDE_GUILD_NAME:
        FactionShow(bit, on);
        break;
    default:
        break;
    }
}

void CSystemSetting::PlayerNameShow(CLIENT_VALUE bit, bool hide)
{
    (void)bit;
    if (s_pNameDisplay)
        s_pNameDisplay(hide);
}

void CSystemSetting::FactionShow(CLIENT_VALUE bit, bool hide)
{
    (void)bit;
    if (s_pGuildNameDisplay)
        s_pGuildNameDisplay(hide);
}

void CSystemSetting::PlayerShow(CLIENT_VALUE bit, bool hide)
{
    (void)bit;
    if (s_entityDisplay.players)
        s_entityDisplay.players(hide);
}

void CSystemSetting::FactionPlayerShow(CLIENT_VALUE bit, bool hide)
{
    (void)bit;
    if (s_entityDisplay.guildPlayers)
        s_entityDisplay.guildPlayers(hide);
}

void CSystemSetting::LeaguePlayerShow(bool hide)
{
    if (s_entityDisplay.allyPlayers)
        s_entityDisplay.allyPlayers(hide);
}

void CSystemSetting::MonsterShow(CLIENT_VALUE bit, bool hide)
{
    (void)bit;
    if (s_entityDisplay.monsters)
        s_entityDisplay.monsters(hide);
}

void CSystemSetting::setServerValue(SERVER_VALUE bit, bool on)
{
    if (on)
        m_nServerValue |= static_cast<unsigned>(bit);
    else
        m_nServerValue &= ~static_cast<unsigned>(bit);
}

// For example, client word 10 is 8 + 2: the music stops and the names are hidden, while the other
// listed bits are applied as cleared.
void CSystemSetting::DataInit(int client, int server)
{
    // Runs before the lock test and before the switches: a locked object still gets its paths, and
    // clearing CLIENT_MUSIC_OFF below may need one to start the music.
    InitAudioPath();
    if (m_bLocked)
        return;
    // An unchanged pair is neither sent nor written again. Stored words of 0 and 0 on a new object
    // therefore cause no message.
    if (static_cast<unsigned>(client) != m_nClientValue || static_cast<unsigned>(server) != m_nServerValue) {
        m_nClientValue = static_cast<unsigned>(client);
        m_nServerValue = static_cast<unsigned>(server);
        SavaData();
    }
    // Runs even when the words were equal, because the hooks and the audio state may not yet
    // reflect them.
    for (CLIENT_VALUE bit : kClientOrder)
        setClientValue(bit, getClientValue(bit));
    for (SERVER_VALUE bit : kServerOrder)
        setServerValue(bit, getServerValue(bit));
}

void CSystemSetting::DataInitFromStore()
{
    int client = 0;
    int server = 0;
    CUserDefaultManager* store = CUserDefaultManager::ShareUserDefault();
    if (store) {
        client = store->getIntegerForKey("ClientSetting", 0);
        server = store->getIntegerForKey("ServerSetting", 0);
    }
    DataInit(client, server);
}

void CSystemSetting::SavaData()
{
    // The order is message id, client word, server word. The words travel as signed ints with the
    // same bits.
    CDataBuff request;
    request.PushInt(MsgId::kSwitchWordsRequest);
    request.PushInt(static_cast<int>(m_nClientValue));
    request.PushInt(static_cast<int>(m_nServerValue));
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));

    CUserDefaultManager* store = CUserDefaultManager::ShareUserDefault();
    if (store) {
        store->setIntegerForKey("ClientSetting", static_cast<int>(m_nClientValue));
        store->setIntegerForKey("ServerSetting", static_cast<int>(m_nServerValue));
        store->saveData();
    }
}

// An id that was never set counts as off, and the lookup does not add it to the map.
bool CSystemSetting::getAutoBuyItem(int templateId) const
{
    auto it = m_autoBuy.find(templateId);
    return it != m_autoBuy.end() && it->second;
}

void CSystemSetting::setResolutionSize(const engine::Size& size)
{
    m_resolutionSize = size;
    SetScale(static_cast<int>(size.width), static_cast<int>(size.height));
    // The folder name is fixed whatever size is passed; the size affects the scale alone. After
    // this call ConvertUIFile builds paths under "ui/960X640" instead of the initial
    // "ui/1024X768".
    m_strResolution = "960X640";
}

void CSystemSetting::SetScale(int width, int height)
{
    if (width > 0 && height > 0) {
        float sx = static_cast<float>(width) / 960.0f;
        float sy = static_cast<float>(height) / 640.0f;
        m_fScale = sx < sy ? sx : sy;
    }
}

void CSystemSetting::InitAudioPath()
{
    engine::Files* files = engine::Files::getInstance();
    for (int type = AUDIO_LOGIN_MUSIC; type <= AUDIO_DROP; ++type)
        m_audioPaths[type] = files->fullPathForFilename(kAudioFiles[type]);
}

void CSystemSetting::PlayLoginMusic()
{
    if (!getClientValue(CLIENT_MUSIC_OFF))
        engine::AudioEngine::getInstance()->playBackgroundMusic(GetAudioPath(AUDIO_LOGIN_MUSIC), true);
}

const char* CSystemSetting::GetAudioPath(int type)
{
    auto it = m_audioPaths.find(type);
    // The index operator creates an empty entry if the drop sound was not resolved either, so the
    // result is never null.
    if (it == m_audioPaths.end())
        return m_audioPaths[AUDIO_DROP].c_str();
    return it->second.c_str();
}

// Each name is looked up on disk once and then served from the map, so a file added later under
// the same name is not looked up again.
std::string CSystemSetting::getSkillSound(const std::string& name)
{
    auto it = m_skillSounds.find(name);
    if (it != m_skillSounds.end())
        return it->second;
    std::string path = engine::Files::getInstance()->fullPathForFilename("music/skill/" + name + ".mp3.bt");
    m_skillSounds[name] = path;
    return path;
}

// With the initial resolution, "ui/options.ui" becomes "ui/1024X768/options.ui". A null path, one
// without a slash or one that starts with a slash gives just the folder.
std::string ConvertUIFile(const char* path)
{
    std::string result = "ui/";
    CSystemSetting* settings = CSystemSetting::GetInstance();
    result += settings ? settings->getResolution() : std::string("1024X768");
    if (!path)
        return result;
    std::string p(path);
    size_t slash = p.find('/');
    if (slash == std::string::npos || slash == 0)
        return result;
    size_t end = slash;
    // The cast is needed because isspace is undefined for negative values, which bytes above 127
    // can be where char is signed.
    while (end < p.size() && !std::isspace(static_cast<unsigned char>(p[end])))
        ++end;
    std::string tail = p.substr(slash, end - slash);
    if (tail.size() > 127)
        tail.resize(127);
    return result + tail;
}

} // namespace Dax
