#pragma once
// The hero's guild: its record from the server, the join applications and invitations
// waiting for an answer, the planted banners and the banner configuration, and the
// guild questions of the rest of the client (the hero's guild and office, a guild's
// display name, another guild's relation to the hero's). Owns the guild window object
// for its whole life; guild messages it does not handle itself go on to that object.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Logic/Guild/GuildRecords.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CGuildUI;
class CWidget;

class CGuildManager : public CObjectBase, public CSingleton<CGuildManager> {
public:
    // Office codes of GetCurrentPower.
    enum {
        kPlainMember = 0,
        kLeader = 1,
        kViceLeader = 2,
    };
    // Relation codes of GetBangYuMine.
    enum {
        kOwnGuild = 0,
        kAllied = 1,
        kEnemy = 2,
        kNoRelation = 4,
    };
    static const char* const kInviteLayout;   // "ui/faction_yaoqing.ui", both answer dialogs
    static const char* const kFlagConfigFile; // "Config/database/qizhi.xml"

    // Creates the guild window object (nothing shown) and asks for the server's guild list.
    CGuildManager();
    ~CGuildManager() override;

    void Update(float dt);

    // Client 10007-10018, 10020-10024, 149101, 149102 and module 121; true when handled
    // here or handed to the guild window object.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // ---- the hero's guild ----
    // 0 without a record.
    unsigned long long GetCurrentGuildID() const;
    unsigned long long GetMyGuildID() const { return GetCurrentGuildID(); }
    // kLeader, kViceLeader or kPlainMember (also without a record).
    int GetCurrentPower() const;
    // The hero's guild record, null while the hero has none.
    const UIGuildInfo* GetGuildInfo() const { return m_pGuildInfo.get(); }
    UIGuildInfo* GetGuildInfo() { return m_pGuildInfo.get(); }
    // A guild of the guild window's list; null for id 0 or a guild not listed.
    const UIGuildInfo* GetGuildInfo(unsigned long long guildId) const;
    // The hero's guild name; empty without a record.
    const std::string& GetBangName() const;
    // A guild's display name: the king's prefix 101720063 or 101720066, then its name;
    // from the short names when it is not listed; empty for a guild known nowhere.
    std::string GetBangName(unsigned long long guildId) const;
    // The display name of a listed guild (else empty) and its relation to the hero's guild.
    std::string GetBangYuMine(unsigned long long guildId, int& relation) const;
    // The office title of a player of the king's guild for the chat; empty otherwise.
    std::string GetBangMessForChat(unsigned long long guildId, unsigned long long playerId) const;
    // The player is in the guild window's member list.
    bool isMyMember(unsigned long long playerId) const;
    // Pending invitations, applications and diplomacy requests.
    int InviteNum() const;
    int ApplyNum() const;
    int waijiaoNum() const;
    // Type 1 adds the guild to the hero's allies, type 2 to its enemies, dated now; an
    // existing entry stays. Nothing without a record.
    void DealFriendGuild(unsigned long long guildId, int type);
    // The guild window object (always there while the manager lives, unless its
    // creation failed).
    CGuildUI* GetGuildUI() const { return m_pGuildUI.get(); }

    // 121390: the hero's guild record.
    void PushCurrentMess(const void* payload, unsigned int length);
    // 121122: the short guild names.
    void DealShortGuildInfo(const void* payload, unsigned int length);
    const std::map<unsigned long long, GuildShortInfo>& GetShortGuildInfos() const { return m_mapShortNames; }

    // ---- join applications and invitations ----
    // 121104 and 121105.
    void PlayerJoinApply(const void* payload, unsigned int length);
    void DealYaoQingMess(const void* payload, unsigned int length);
    // Null for id 0 or a player without a pending entry.
    const GuildApplyAdd* GetApplyByUserId(unsigned long long playerId) const;
    const GuildInviteAdd* GetInviteByUserId(unsigned long long playerId) const;
    void DelApplyByUserID(unsigned long long playerId);
    void DelInviteByUserID(unsigned long long playerId);
    const std::map<unsigned long long, GuildApplyAdd>& GetApplies() const { return m_mapApplies; }
    const std::map<unsigned long long, GuildInviteAdd>& GetInvites() const { return m_mapInvites; }
    // The answer dialogs show the pending entry of the smallest player id.
    void OpenApplyUI();
    void OpenInviteUI();
    void closeApplyUI();
    void closeInviteUI();
    CWidgetForm* GetApplyWindow() const { return m_applyDialog.GetWindow(); }
    CWidgetForm* GetInviteWindow() const { return m_inviteDialog.GetWindow(); }
    unsigned long long GetCurrentApplicant() const { return m_llCurApplicant; }
    unsigned long long GetCurrentInviter() const { return m_llCurInviter; }
    void OnApplyOK(CWidget* widget);
    void OnApplyCancel(CWidget* widget);
    void OnAcceptPlayerJion(CWidget* widget);
    void OnAcceptPlayerJUJUE(CWidget* widget);
    void OnSeePlayerMess(CWidget* widget);

    // ---- banners ----
    // The banner-planting war is on while the server's value is above 0 (149102).
    bool IsChaQi() const { return m_bChaQi; }
    unsigned int GetChaQiValue() const { return m_nChaQiValue; }
    // The banner description of the last 149101.
    const std::string& GetStrGuildDis() const { return m_strGuildDis; }
    // The planted banners in message order; guild 0 is not kept.
    const std::vector<GuildFlagInfo>& GetFlagInfoList() const { return m_vecFlags; }
    // The first listed banner on a map; null for a map id of 0 or below or none there.
    const GuildFlagInfo* GetFlagInfoByID(int mapId) const;
    // A banner level's configuration, loaded again while none is loaded; null for a
    // level of 0 or less or one the file lacks.
    const GuildFlagUpdata* GetFlagData(int level);
    // The number of listed banners of a guild; 0 for guild 0.
    int GetTotalFlagNums(unsigned long long guildId) const;
    // Loads "Config/database/qizhi.xml" into the banner configuration.
    void ReadUpData();
    // 149101: the banner list and description.
    void PreaseOpenGuildFlagToClient(const void* payload, unsigned int length);

    // ---- direct state for callers that predate the guild messages ----
    void SetMyGuild(unsigned long long guildId, const std::string& name);
    void SetCurrentPower(int power);
    void SetShortGuildName(unsigned long long guildId, const std::string& name);
    void SetFlagInfo(const GuildFlagInfo& info);
    void SetRelations(const std::set<unsigned long long>& allied, const std::set<unsigned long long>& enemies);
    void SetGuildInfo(const UIGuildInfo& info);
    void ClearGuildInfo();
    void SetChaQiCount(int count);

private:
    CGuildManager(const CGuildManager&) = delete;
    bool _BuildAnswerDialog(CWindowHolder& dialog, const std::string& name, unsigned short level,
                            const std::string& question, WidgetCallBack accept, WidgetCallBack refuse);
    void _AnswerApply(CWidget* widget, bool yes);

    CGuildManager& operator=(const CGuildManager&) = delete;

    std::unique_ptr<CGuildUI> m_pGuildUI;
    std::unique_ptr<UIGuildInfo> m_pGuildInfo;
    CWindowHolder m_applyDialog;
    std::map<unsigned long long, GuildApplyAdd> m_mapApplies;
    std::vector<GuildFlagInfo> m_vecFlags;
    std::string m_strGuildDis;
    bool m_bChaQi = false;
    unsigned int m_nChaQiValue = 0;
    std::map<unsigned long long, GuildShortInfo> m_mapShortNames;
    std::map<unsigned long long, GuildInviteAdd> m_mapInvites;
    CWindowHolder m_inviteDialog;
    unsigned long long m_llCurInviter = 0;
    unsigned long long m_llCurApplicant = 0;
    std::map<int, GuildFlagUpdata> m_mapFlagData;
    std::map<unsigned long long, int> m_mapFlagCounts;
    bool m_bOpenOnJoin = false;

    // Kept only for the direct setters.
    int m_nPower = 0;
};

}  // namespace Dax
