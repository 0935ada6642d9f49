#ifndef VALTO_MESSAGE_MSGIDS_H
#define VALTO_MESSAGE_MSGIDS_H

// Every message id the client posts, handles or sends, in one place, so that
// an id has one name and two owners cannot pick the same number by accident.
// Client-internal ids are small numbers and 10000-10160; server ids are
// module * 1000 + number (101-199 from the server, 201-299 to it). All of
// them share the main queue. The comments say who posts an id or what it does.
// Self-contained on purpose: every layer above the SDK may include it.
namespace MsgId {

enum : unsigned int {
    // ---- client messages: the kernel's control ids (CMainLogic::MessageProc) ----
    kExit = 2,               // exit request; handled, then passed to the world
    kGameConnected = 3,      // connect to a game server succeeded
    kGameConnectFailed = 4,  // connect to a game server failed or was refused
    kGameDisconnected = 5,   // game-server connection lost (the game world posts kNetworkError)
    kEnterGame = 6,          // login road: switch to the game world
    kLeaveGame = 7,          // back to the login world (logout, kick-off, leaving)
    kRepairUpdate = 8,       // download-reward panel: repair update
    kUpdateDone = 9,         // update screen: outcome (success, path, from app, version)
    kFirstMap = 11,          // login road to the game world: the first map id, host byte order
    kEndFrame = 12,          // ends this frame's draining; never handled
    kReopenLogin = 13,       // the login module opens its window again
    kNetworkError = 17,      // the network-error dialog (CDisplacement)
    kNoticeClose = 20,       // the notice box closes its window
    kYesNoClose = 21,        // the question box closes its window
    kServerList = 22,        // the server-list document arrived (success, text)
    kExitConfirmed = 23,     // the exit question was answered: save and end
    kLeaveUpdate = 24,       // the player leaves the update screen: save and end
    kMemoryShort = 51,       // the memory monitor found memory short
    kDazuoPanelOpen = 152,   // the hero began meditating: open the meditation panel
    kDazuoPanelClose = 153,  // the hero's meditation ended: close the panel
    kSitTypeChanged = 154,   // a meditation began, changed or was refused: the sit type (8-bit)
    kDazuoPartnerClose = 195, // a double cultivation began: the partner chooser closes
    kDeleteBullet = 198,     // a projectile's flight ended: its 32-bit serial in the temporary list
    kChangeMap = 199,        // the game world loads the hero's map again
    kMapLoaded = 298,        // the game world reported the map loaded: slower heartbeat
    kSettingToggle = 175,    // the UI hub opens the options panel, or closes it when open
    kSettingClose = 176,     // the UI hub closes the options panel
    kMemNoticeOpen = 473,    // the UI hub opens the low-memory notice
    kTeamMapLists = 315,     // the hero's team list was replaced (the team windows redraw it)
    kTeamPanelOpen = 454,    // the hero is in a team: open or refresh the team panel
    kTeamPanelClose = 455,   // the hero left its team: close the team panel
    kDownloadReward = 481,   // a map's resources are missing: offer the download
    kAccount = 531,          // the platform SDK's login result
    kCancelLogin = 532,      // the platform SDK's login was cancelled
    kLoginConnected = 10000,      // connect to the login server succeeded
    kLoginConnectFailed = 10001,  // connect to the login server failed or was refused
    kLoginDisconnected = 10002,   // login-server connection lost
    kBulletinOpen = 10026,        // the bulletin opens (32-bit 0, 32-bit 1)
    kLeaveWorld = 10043,          // the game world saves, says goodbye and posts 7, 12, 13
    kResume = 10071,              // posted by OnPause, handled as OnResume

    // ---- the login server ----
    kLoginRequest = 10003,     // sign-in request
    kLoginReply = 10004,       // sign-in reply
    kAfterEntryReport = 10005, // sent after entering a game server, on a short connection
    kServerRoles = 10006,      // the account's roles per server

    // ---- game-server messages the kernel and the game world handle or send ----
    kHeartbeatReply = 100108,     // server time, spare word, answer flag
    kLoadingDone = 100204,        // request: flag byte 0, visible width and height
    kLeaving = 100205,            // request: the id alone
    kHeartbeatRequest = 100206,   // request, written by the connection's codec
    kHeartbeatAnswer = 100212,    // request: the id alone, when the reply asks for it
    kHeroData = 103107,           // the hero's own record: the UI hub starts
    kDownloadRewardRequest = 138205, // request: the id alone, the resource-download reward state
    kPetCallOut = 110201,         // request
    kSwitchWords = 125101,        // the client and server switch words
    kSwitchWordsRequest = 125202, // request: both switch words
    kAutomationRules = 131101,    // the automatic-play rules
    kShopFollowUp = 136104,       // the shop's answer; a non-zero value asks for 136203
    kShopFollowUpRequest = 136203,
    kJadeSealPosition = 146111,   // x, y as 16-bit values
    kPickUpGoods = 104212,        // goods picked up: off the map, then to the bag
    kScriptPanels = 148102,       // script panel entries
    kScriptPanelAnswer = 148201,  // request: one per entry

    // ---- a player avatar's messages (CPlayer::MessageProc) ----
    kGuildRelationsChanged = 10019, // the guild feature: the hero's guild relations changed
    kBeastList = 10149,             // the four-beasts feature: n "type_level" strings
    kBeastChange = 10150,           // the four-beasts feature: type, level
    kPlayerAppear = 101101,         // a player comes into view: its appear record
    kPlayerJump = 101112,
    kPlayerBlockStart = 101113,     // the inner-force shield goes up
    kPlayerBlockStop = 101114,
    kPlayerWeapon = 101118,
    kPlayerArmor = 101119,
    kPlayerDirection = 101127,
    kPlayerJumpRevise = 101135,
    kPlayerSexChange = 101138,
    kPlayerHP = 103101,
    kPlayerRevive = 103102,
    kPlayerLevel = 103104,
    kPlayerMP = 103105,
    kPlayerSP = 103106,
    kPlayerHPMax = 103109,
    kPlayerMPMax = 103110,
    kPlayerSPMax = 103111,
    kPlayerMoveSpeed = 103112,
    kPlayerDeath = 103115,
    kPlayerPKMode = 103118,
    kPlayerRename = 103127,         // player id, new name, 8-bit result (1 renamed)
    kRenameWindowClose = 276,       // the hero's rename went through: the rename window closes
    kPlayerEquipAdd = 106101,
    kPlayerEquipRemove = 106102,
    kPlayerEffect = 115106,         // success grid, head countdown, revive offer
    kPlayerTeam = 118105,
    kPlayerGuild = 121392,
    kPlayerDazuo = 136102,          // sit-down broadcast
    kPlayerArrow = 151106,
    kRealmFirst = 158101,           // 158101-158103: the realm effect is refreshed
    kRealmLast = 158103,
    kPlayerHiddenWeapon = 162102,
    kPlayerAmulet = 166104,
    kPlayerCloak = 170104,
    kPlayerStarArray = 173104,

    // ---- the game singletons' own messages and requests ----
    kPresageAdd = 411,              // 32-bit reminder id, string text: add a to-do reminder
    kPresageDel = 413,              // 32-bit reminder id: remove it
    kCloseAllTips = 19,             // no payload: every open tip closes
    kNoticeClient = 109101,         // 8-bit notice type, string text, 16-bit count, strings
    kFriendsListRequest = 119201,   // request: 8-bit 0, the hero's friend list
    kAutomationRulesSave = 131201,  // request: the automatic-play rules

    // ---- pets on the map (CPet::MessageProc, the appear record) ----
    kPetOwnerRename = 280,          // a player's name changed: 64-bit player id, new name
    kPetAppear = 101104,            // a pet comes into view: its appear record
    kPetJump = 101133,              // pet id, stage, take-off and landing points
    kPetMoveTo = 101134,            // handled as the movers' slide (101128)
    kPetAttr = 110105,              // pet id, attribute kind, new value

    // ---- a monster's messages (CMonster::MessageProc) ----
    kMonsterDelete = 494,           // a monster asks to be deleted: 32-bit class type, 64-bit id
    kMonsterAppear = 101102,        // a monster comes into view: its appear record
    kMonsterHP = 114101,            // id, HP
    kMonsterMP = 114102,
    kMonsterSP = 114103,
    kMonsterHPMax = 114104,         // id, max HP, HP
    kMonsterMPMax = 114105,
    kMonsterSPMax = 114106,
    kMonsterMoveSpeed = 114107,
    kMonsterDeath = 114108,         // id, 8-bit kind, 64-bit killer
    kMonsterRelive = 114109,        // an appear record
    kMonsterSpeak = 114110,         // id, text

    // ---- area-of-interest records the game world handles (CGameWorldRecords.cpp) ----
    kGoodsAppear = 101103,          // dropped goods come into view: the goods record
    kPlayerLeave = 101105,          // removal list: 16-bit count, 64-bit ids
    kMonsterLeave = 101106,
    kGoodsLeave = 101107,
    kPetLeave = 101108,
    kAreaBatch = 101125,            // twelve sections of records and removal lists
    kNpcAppear = 101129,            // the NPC record, its last field 16 bits
    kNpcLeave = 101130,
    kSceneObjectAppear = 101131,    // id, kind, 8-bit, x, y (16 each), 32-bit, 64-bit
    kSceneObjectLeave = 101132,

    // ---- the hero (CRole::MessageProc, its enter data and its requests) ----
    kHeroReady = 128,               // posted after the hero's enter data
    kTransferEnded = 192,           // the task logic resets its automatic fighting
    kNpcTalkValue = 193,            // 32-bit value of 140102
    kNpcTalkEnd = 194,
    kHeroLevelUp = 281,             // 32-bit new level, while the hero is on the map
    kBecomeStrong = 489,            // string attacker name, 32-bit attacker kind
    kHeroTransferMap = 100113,      // 32-bit map id
    kHeroStopMoveAnswer = 101116,
    kHeroTransferStart = 101117,    // 8-bit, 32-bit map id
    kHeroTransferEnd = 101120,      // line, x, y
    kHeroTransferFailed = 101126,
    kHeroMoveTo = 101128,
    kHeroFightResult = 102102,
    kHeroMoveRequest = 101201,
    kHeroJumpRequest = 101202,
    kHeroStopRequest = 101205,      // 16-bit x, 16-bit y: tile * 25 + 12
    kHeroDirectionRequest = 101213, // 8-bit server direction
    kRideRequest = 126202,          // 16-bit mount, 8-bit 1
    kHeroExperience = 103103,
    kHeroTrueQi = 103113,
    kHeroAttrList = 103119,
    kHeroFightState = 103120,
    kHeroFightFlag = 103121,        // 8-bit, nothing further
    kHeroQuiet1 = 103122,           // no payload, nothing to do
    kHeroQuiet2 = 103123,
    kHeroVipTransfers = 103132,
    kHeroVipBuffReport = 103214,    // request: the id alone (also sent when the map panel opens)
    kCellTimeQuery = 104208,        // request: 32-bit cell
    kHeroLevelReport = 104217,      // request: 32-bit 1
    kHeroSkills = 107101,
    kHeroSkillAdd = 107102,
    kHeroSkillLevelUp = 107105,
    kHeroSkillChange = 107107,
    kHeroShortCuts = 108101,
    kHeroShortCutAdd = 108102,
    kHeroShortCutDel = 108103,
    kHeroBuffs = 113101,
    kLongYuanData = 115101,
    kLongYuanLight = 115102,
    kLongYuanQuery = 115201,        // request: the id alone
    kTeamInfoQuery = 118211,        // request: the id alone, when in a team
    kTeamListQuery = 118212,        // request: one empty string
    kTeamPlayersQuery = 118213,     // request: one empty string
    kServerFightPower = 127201,     // 32-bit fight power
    kRequestSitdown = 136201,
    kNpcTalk = 140102,
    kNpcTalkOver = 140103,
    kGuideQuery = 146203,           // request: the id alone
    kArrowQuery = 151201,           // request: the id alone
    kHorseWeaponQuery = 155201,     // request: the id alone, with a mount weapon
    kHiddenWeaponQuery = 162201,    // request: the id alone
    kAmuletQuery = 166201,          // request: the id alone
    kHeroDataQuery = 169206,        // request: the id alone

    // ---- the hero's target, skills and shortcuts ----
    kHeroSkillLearned = 219,        // 32-bit skill id of a new skill
    kHeroDefaultSkill = 232,        // 32-bit default skill id, after the shortcut list
    kHeroShortCutAdded = 233,       // 32-bit object id of an added shortcut
    kHeroTargetRequest = 102203,    // request: 32-bit target kind, 64-bit target id
    kHeroShortCutRemove = 108202,   // request: 64-bit shortcut id

    // ---- the skill tips and the skill-book entry ----
    kSkillLevelUpRequest = 107202,  // request: 32-bit skill id
    kSkillSetDefault = 107203,      // request: 32-bit skill id, the hero's default skill
    kSkillShortCutPut = 108201,     // request: 32-bit type 2, 64-bit skill instance, 32-bit skill id, 32-bit slot
    kSkillShortCutMove = 108203,    // request: 64-bit shortcut id, 32-bit slot

    // ---- the realm break-through panel (CStartBreakRealm) ----
    kBreakRealmOpen = 210,          // float x, float y: the skill book makes the panel there
    kBreakRealmClose = 211,         // no payload: the skill book deletes the panel
    kRealmBlessTipOpen = 214,       // 32-bit source (0 the panel's icon, 1 the book's close)
    kQuickBuyOpen = 59,             // 32-bit item template, 32-bit missing count: the quick-buy dialog
    kQuickBuyClose = 60,            // no payload: the hub deletes the quick-buy dialog
    kRealmBreakRequest = 158201,    // request: 32-bit 0, one break-through attempt
    kShopBuyRequest = 105201,       // request: 32-bit seller, goods, count, currency, item, the entry's six prices

    // ---- the skill book (CSkillUI), its pages and panels ----
    kCloseSkillPanel = 208,         // no payload: the hub deletes the skill book
    kZhenQiPathOpen = 212,          // no payload: the ways-to-get-true-qi panel
    kZhenQiPathClose = 213,         // no payload: the hub deletes that panel
    kRealmBlessTipClose = 215,      // no payload: the hub deletes the bless tip
    kNewSkillNext = 220,            // no payload: the new-skill notice shows the next or goes
    kStarMapTip = 115104,           // from the server: 8-bit star map, 8-bit state
    kLongYuanLightRequest = 115202, // request: 8-bit star map, 8-bit star
    kStarMapTipRequest = 115204,    // request: 8-bit star map
    kRealmStrongRequest = 158202,   // request: the id alone, one strengthening
    kRaceIslandEnter = 157201,      // request: 32-bit 0, enter the contest island
    kCountryWarEnter = 146201,      // request: 8-bit 1, enter the country war

    // ---- the flood zone (CFloodZone) ----
    kFloodZoneRewardClosed = 380,   // the reward window closed: 32-bit zone id
    kFloodZoneInfoOpen = 390,       // the hub creates the flood-zone information display
    kFloodZoneInfoClose = 391,      // the hub destroys it
    kFloodZoneMatchClose = 394,     // the hub destroys the matching window
    kZoneText = 103130,             // 32-bit kind, 32-bit sub kind, string JSON text
    kLeaveZoneRequest = 128204,     // request: the id alone

    // ---- the hero's reminder taps ----
    kOpenSkillPanel = 207,          // no payload
    kSelectSkillTab = 209,          // 16-bit tab of the skill panel
    kOpenVipPanel = 485,            // no payload: the become-VIP panel

    // ---- errands, jumps and shields (the actions of Classes/Activity) ----
    kNpcFuncWindow = 183,           // 32-bit NPC template, 32-bit 0: the NPC's function window
    kNpcTaskWindow = 184,           // 32-bit NPC template, 32-bit task id: the NPC's task window
    kNpcSpeech = 185,               // 64-bit NPC id: that NPC says its line
    kSiegeCarWindow = 448,          // 32-bit NPC template, 32-bit 0: the country war's siege-car window
    kShieldDown = 306,              // no payload: the hero's inner-force shield went down
    kPickRequest = 104211,          // request: 64-bit dropped item id
    kSitdownInvite = 136202,        // request: 64-bit invited player id
    kNpcTalkRequest = 140201,       // request: 64-bit NPC or gathering point instance id

    // ---- chase-and-attack blows (CRoleFightActivity) ----
    kAttackMonster = 102201,        // request: 32-bit skill, 32-bit wire direction, 64-bit target
    kAttackPlayer = 102202,         // request: as 102201
    kAttackPet = 102204,            // request: as 102201, then the pet owner's 64-bit id

    // ---- the map change and the hero's travel to another map ----
    kMapLoadedReport = 101207,      // request: 32-bit visible width, 32-bit visible height

    // ---- auto-play: its windows, potions, revival and selling ----
    kPlugSetOpen = 187,             // the hub creates the auto-play settings window
    kPlugSetClose = 188,            // the hub deletes it
    kAutoSellSetOpen = 189,         // the hub creates the sell filter window
    kAutoSellSetClose = 190,        // the hub deletes it
    kPlugSetSellSummary = 191,      // the settings window refreshes its sell summary
    kAutoSellBagOpen = 237,         // the auto-sell confirmation opens (or auto-sell starts)
    kAutoSellBagClose = 238,        // the auto-sell confirmation closes
    kPlugSetSellCancelled = 239,    // the settings window's auto-sell box follows the rules again
    kReviveRequest = 103202,        // request: 32-bit item template, 8-bit way (1: with the item)
    kUseItemRequest = 104203,       // request: 64-bit item instance, 32-bit count
    kSellItemRequest = 105202,      // request: 64-bit item instance
    kSellItemsRequest = 105207,     // request: 16-bit count, that many 64-bit item instances
    kBackCityRequest = 131202,      // request: 32-bit item template, 8-bit 1

    // ---- the meditation panels (meditation: Classes/Logic/DaZuo) ----
    kDazuoCandidate = 196,          // 8-bit 1 add / 0 remove, 64-bit player id: the partner chooser's list
    kNingDanOpen = 10130,           // the hub opens the zhenqi condensing panel
    kNingDanClose = 10131,          // the hub deletes it
    kNingQuanLuClose = 10133,       // the hub deletes the pill-use notice
    kQuickBuy = 171,                // 32-bit item template or special kind, 32-bit gold-mall page: the quick-buy dialog
    kDazuoIncome = 136103,          // 32-bit seconds, experience and zhenqi of the running meditation
    kPillNotice = 136105,           // string player name, 32-bit pill level, 32-bit unused
    kPillNoticeClose = 136106,      // no payload read: the pill-use notice closes
    kCondenseRequest = 136205,      // request: 32-bit count of pills to condense

    // ---- the target portrait and the nearby list (hudnear: Classes/Logic/OthersHead) ----
    kOthersHeadClose = 166,         // no payload: the hub closes the target portrait
    kNearListAway = 295,            // no payload: the nearby button slides off, its list closes
    kNearListBack = 296,            // no payload: the nearby button slides back

    // ---- the login module (CLogin) ----
    kCloseLogin = 14,               // close the login windows (posted on 100102)
    kLeaveNewRole = 302,            // the new-role window's return: back to the server selection
    kSdkLogin = 530,                // start the platform SDK login
    kShowNewRole = 10074,           // the showcase ended: show the new-role window
    kRoleList = 100101,             // 16-bit count, the roles
    kEnterAccepted = 100102,        // 32-bit map id
    kLoggedInElsewhere = 100103,    // text
    kNewRoleRefused = 100104,       // 8-bit code
    kRoleDeleted = 100105,          // 64-bit role id
    kEnterRefused = 100106,         // 8-bit code
    kRoleDeleteResult = 100109,     // 64-bit role id, name, 32-bit, 8-bit result
    kNewRoleId = 100110,            // id of a new role
    kChooseRole = 100202,           // request: 64-bit role id
    kCreateRole = 100203,           // request: name, gender, flag, picture name
    kDeleteRole = 100207,           // request: 64-bit role id
    kGameLogin = 100208,            // request: the signed game-server login

    // ---- the download reward (the reward window and its notice) ----
    kDownloadRewardClose = 482,        // no payload: the reward window closes
    kDownloadNoticeOpen = 483,         // no payload: the download notice opens
    kDownloadNoticeClose = 484,        // no payload: the download notice closes
    kConfirmNotice = 10083,            // 8-bit kind: the universal confirmation notice
    kDownloadRewardState = 138104,     // 32-bit highest stage index whose reward was claimed
    kDownloadRewardClaim = 138204,     // request: 32-bit stage index whose reward is claimed

    // ---- the showcase (CExhibit, job exhibit) ----
    kExhibitSkillGrid = 231,        // 32-bit n: the hub selects skill grid n (the showcase passes it on)
    kExhibitEnded = 10075,          // no payload: the showcase has ended, its owner may delete it
    // ---- hub routing: ids the UI hub's route tables name (CGameUILogicRoutes.cpp) ----
    kReviveWindowClose = 201,       // no payload: the death panel closes ("revive" in the exclusion registry)
    kHudExpand = 301,               // no payload: the HUD collapse switch expands the HUD
    kChatNotice = 109102,           // 8-bit notice kind first; the hub sees kinds 6, 30-34
    kRankingRequest = 142201,       // request: 8-bit 1, the ranking lists
    kRankTaskRequest = 147202,      // request: the id alone, the hero's VIP state (147101 answers; the rank panel reads it)

    // ---- the UI hub's start-up and reactions (hubcore) ----
    kToBeVipBtnOpen = 267,             // no payload: the become-VIP button of the HUD appears
    kToBeVipBtnClose = 268,            // no payload: the become-VIP button goes
    kHubGuildRequest = 149201,         // request: the id alone: the guild state, at the hub's start and once the server placed the hero
    kMultiChargeRequest = 199201,      // request: the id alone, the cumulative-recharge state

    // ---- the hub's panel catalogue (hubcat) ----
    kHudRaise = 284,                   // no payload: the HUD pieces along the lower edge move up
    kHudLower = 285,                   // no payload: they move back down
    kSandFieldHelpList = 175203,       // request: 32-bit zone id whose help-request list is wanted

    // ---- the panels the hub names (shellsB): reminders ----
    kPresageListChanged = 414,         // 32-bit kind (1 added, 2 removed, 3 text), two button images, 32-bit sub type
    // ---- the map panel, its region window and tooltips (CMaplogic, CMapShowTips) ----
    kMapPanelToggle = 132,          // no payload: opens the map panel, or closes it when open
    kMapPanelClose = 133,           // no payload
    kMapPanelRefresh = 134,         // no payload: shows the hero's map again
    kMapButtonTapped = 136,         // no payload: the HUD's map button was tapped
    kMapTipClose = 138,             // no payload
    kMapTipShow = 139,              // text, 32-bit x, 32-bit y
    kMonsterTipShow = 140,          // 32-bit monster template id, 32-bit x, 32-bit y
    kMapPanelMapChanged = 141,      // no payload: the new map's loading screen closed
    kMonsterTipClose = 142,         // no payload
    kRegionHintClose = 200,         // no payload
    kRegionHintOpen = 251,          // 32-bit region map id
    kRegionTravel = 101210,         // request: 32-bit region map id
    kTeamPosition = 118112,         // 64-bit member id, 16-bit x, 16-bit y (map pixels), 8-bit

    // ---- the hero's control buttons of the HUD (hudctl: fight mode, shield, jump, auto-fight, meditate, mount) ----
    kPKModeListToggle = 242,        // no payload: the fight-mode button opens the list, or closes it
    kPKModeListClose = 243,         // no payload: the fight-mode list closes
    kFightModeRequest = 103204,     // request: 32-bit mode (0 peace, 1 team, 2 guild, 3 all), 32-bit 1; a revive confirms with peace
    kShieldUp = 101203,             // request: the id alone, raise the inner-force shield
    kShieldDownRequest = 101204,    // request: the id alone, drop it
    kRideState = 126103,            // 64-bit entity id, 16-bit mount id, 8-bit 1 mounted / 0 dismounted
    // ---- the HUD's popups, level-up banner and fight counters (hudpop) ----
    // (48, kRowCharacterTap, with a payload is the popups' quick wear: 32-bit type, 64-bit id,
    // 32-bit kind, 32-bit x, 32-bit y, string picture)
    kCharacterPanelClose = 49,      // no payload
    kCharacterPanelPage = 50,       // 16-bit page of the character panel
    kBuffFlight = 177,              // 32-bit x, 32-bit y, string picture: flies to the buff bar
    kLevelUpDone = 282,             // no payload: the level-up banner's time is up
    kNewEquipPrompt = 286,          // 64-bit instance, 32-bit gain, 3 x 32-bit attribute kinds
    kNewEquipClose = 287,           // no payload
    kNewItemPrompt = 299,           // 64-bit instance id
    kNewItemClose = 300,            // no payload
    kGodTreeOpen = 497,             // no payload
    kBatchUseOpen = 10048,          // 64-bit instance id, float x, float y (-10: the dialog's own place)
    kFightBatter = 141101,          // 8-bit type, 32-bit seconds, 32-bit value, 32-bit count
    kFightBatterEnd = 141102,       // not read
    // ---- the map-name cluster, the line list and the small HUD buttons (hudmap) ----
    kLineListToggle = 135,          // no payload: the hub makes the line list, or deletes it when there
    kChatToggle = 146,              // bool: a ring was on the chat button
    kChatArrived = 150,             // bool: the ring plays endlessly (channel 2)
    kFirstRechargeOpen = 262,       // no payload
    kFlowersPanelOpen = 39,         // no payload
    kFlowersPanelClose = 40,        // no payload
    kFlowersRankingArrived = 41,    // no payload: the flower logic holds a new 176101
    kFlowersReceiverChosen = 42,    // 64-bit player id, string name: the flower picker's choice
    kGuildApplyOpen = 10021,        // no payload: the guild's join-application window
    kGuildInviteOpen = 10023,       // no payload: the guild's invitation window
    kMultiRechargeOpen = 10125,     // no payload
    kPresageText = 412,             // 32-bit reminder id, string text: change its text
    kMapTextsHide = 291,            // no payload: the map-name texts and line button step back
    kMapTextsShow = 292,            // no payload
    kSurveyButtonMake = 427,        // no payload
    kSurveyButtonDrop = 428,        // no payload
    kLineListAsk = 101211,          // request: the id alone
    kLineList = 101124,             // 16-bit n, then n 32-bit values: the map's server lines
    kLineChoose = 101212,           // request: 32-bit line number (1-based)
    kRenameCardInfo = 103219,       // request: the id alone

    // ---- the function-button row, collapse switch, player head, experience bar (hudrow) ----
    kRowCharacterTap = 48,          // no payload (from the row): toggles the character panel
    kRowTaskTap = 155,              // 32-bit page, 32-bit mode: mode 1 toggles the task panel
    kRowTeamTap = 311,              // no payload: toggles the panel of teams
    kRowFriendTap = 10046,          // no payload: opens the friend panel
    kRowGuildTap = 10014,           // no payload: the guild manager opens the guild panel
    kRowVipShopTap = 169,           // 32-bit tab, 32-bit 0: toggles the VIP shop on the tab
    kRowGodTreeTap = 197,           // no payload: the hub takes no action
    kShortcutBarSwitch = 222,       // no payload: the ten skill grids flip their enabled state
    kHeroInBattle = 229,            // no payload: the hero entered battle
    kHeroOutOfBattle = 230,         // no payload: the hero left battle
    kMainButtonsAsk = 235,          // 32-bit mode, bool through-switch, 16-bit unused: the row
    kMainButtonsGone = 236,         // no payload: the row has slid away, the hub deletes it
    kHudCollapse = 293,             // no payload: the HUD pieces on the hide/show list go
    kHudShowAgain = 294,            // no payload: they come back
    kRowFunctionUnlocked = 297,     // 32-bit function id: the row inserts its button
    kCountryPanelOpen = 303,        // no payload
    kCountryPanelPage = 304,        // 16-bit page
    kHubFunctionUnlocked = 309,     // 32-bit function id: the activity hub opens on it
    kCycleActivityAside = 159,      // bool: the recurring-activity panel moves out (1) or back
    kHolidayButtonClose = 408,      // no payload
    kDiscountButtonClose = 424,     // no payload
    kSocialButtonOpen = 32,         // no payload
    kSocialButtonClose = 33,        // no payload
    kPkModeListClose = 234,         // no payload: the HUD collapses; an open fight-mode list closes
    kTaskTrackerShow = 452,         // no payload
    kReminderButtonOpen = 395,      // no payload
    kCycleActivityOpen = 10100,     // no payload: the recurring-activity button appears
    kCycleActivityClose = 10101,    // no payload
    kOpenServerOpen = 10102,        // no payload: the open-server activity button appears
    kOpenServerClose = 10103,       // no payload
    kActivityListRequest = 138202,  // request: the id alone, the operational activity list
    // ---- the NPC dialogs and the player interaction menu (hudnpc) ----
    kFuncNpcClose = 181,               // no payload: the function-NPC dialog goes
    kTaskNpcClose = 182,               // no payload: the task-NPC dialog goes
    kBagOpen = 143,                    // no payload or bool 1: the bag window opens when it is not open
    kNpcShopOpen = 167,                // 32-bit NPC template, 32-bit shop model, 32-bit 0, 32-bit 0
    kWarehouseOpen = 10064,            // 32-bit NPC template: the warehouse window opens
    kPrivateChatOpen = 149,            // string player name, 64-bit player id: a private chat
    kStallView = 10032,                // 64-bit player id, string player name: that player's stalls
    kMainTaskHandIn = 120202,          // request: byte 0, 64-bit 0, 32-bit main task id
    kPlayerRecordRequest = 103203,     // request: 64-bit player id, byte 0 or 1
    kTeamInvite = 118216,              // request: 64-bit player id, 32-bit 0
    kGuildInvite = 121205,             // request: 64-bit guild id, 64-bit player id
    kMarryPropose = 163201,            // request: 64-bit player id
    kTradeLaunch = 122201,             // request: 64-bit player id
    kFriendAdd = 119202,               // request: 8-bit list kind + 1, 64-bit player id
    // ---- the activity hub, its entries, the activity button, clock and memory notice (hudact) ----
    kActivityHubClose = 310,        // no payload: the hub's window closes (the object stays)
    kActivityGlow = 528,            // bool: the activity button's ring on or off
    kCycleZoneOpened = 529,         // 32-bit zone id: 3002 and 3003 mark the hub's dungeon entry
    kOpenServerOver = 10141,        // no payload: the hub's first entry takes its later look
    kMemNoticeClose = 474,          // no payload: the low-memory notice goes
    kChallengeInfoAsk = 144201,     // request: the id alone (the activity button's tap)
    kClassicBattleInfoAsk = 165201, // request: the id alone, the classic-battle information
    kPromoterAsk = 198201,          // request: 32-bit 0, the promoter list
    // ---- the chat store: what it reads and posts (chatstore) ----
    kChatLineArrived = 111101,      // chat line: sender, channel, content, link list, flags
    kPrivateLineArrived = 111103,   // private line: the chat line's fields in another order
    kPlayerRenamed = 103144,        // string old name, string new name
    kPersonalWorldNotice = 109106,  // 8-bit notice kind, text, 16-bit n, n parameters
    kChatPlayerRenamed = 151,       // string old name, string new name: for the chat window
    kChatListsChanged = 244,        // empty: the chat lists changed; 32-bit 1: the system list

    // ---- the item-use dispatcher, the batch-use dialog and the notice dialog (baguse) ----
    kRenameOpen = 275,              // no payload: the rename dialog
    kPetWindowOpen = 216,           // no payload: the pet window
    kSmeltingOpen = 70,             // 64-bit instance, 32-bit template, 8-bit bind flag
    kCollectAlbum = 111,            // 32-bit template, 8-bit count: the album submits that many
    kAmuletWindowPage = 399,        // 32-bit page of the amulet window
    kAmuletAppraisalOpen = 401,     // 32-bit template, 64-bit instance
    kHiddenSkillLearnOpen = 417,    // 32-bit template, 64-bit instance
    kOpenLegendUI = 74,             // 32-bit tab of the legend-weapon hub
    kStarStoneCombineOpen = 80,     // 32-bit stone template: the star stone combining panel
    kCloakStoneCombineOpen = 101,   // 32-bit stone template: the cloak stone combining panel
    kGoldSpendConfirm = 491,        // 32-bit kind, 32-bit cost, the kind's data (11: 64-bit instance)
    kFourBeastsOpen = 10142,        // no payload
    kFourBeastsPage = 10146,        // 32-bit beast page 1-4
    kBatchUseClose = 10049,         // no payload
    kConfirmNoticeEnd = 10084,      // no payload: the hub deletes the confirm notice
    kShopCatalogueRequest = 105206, // request: 32-bit shop type, 8-bit page, 8-bit refresh flag
    kCloakStoneSet = 170203,        // request: 64-bit stone instance
    kStarStoneSet = 173203,         // request: 64-bit stone instance

    // ---- the bag model and its server messages (bagmodel: CBackPackage) ----
    // (104203 kUseItemRequest, 104208 kCellTimeQuery, 104212 kPickUpGoods, 104217
    // kHeroLevelReport and 105202 kSellItemRequest stand above)
    kGotGoods = 368,                // 32-bit template id: goods just obtained fly to the bag button
    kBagItemList = 104101,          // 32-bit open cells, 16-bit n, n item records
    kBagItemAdded = 104102,         // one item record, 8-bit prompt flag
    kBagItemChanged = 104103,       // 64-bit instance, 32-bit template, count, target cell, change data
    kBagItemRemoved = 104104,       // 64-bit instance
    kBagMoney = 104105,             // 32-bit money
    kBagGold = 104106,              // 32-bit gold
    kBagItemUsed = 104107,          // 64-bit, the low 32 bits the used template
    kBagCellTime = 104109,          // 32-bit cell, 32-bit seconds until it opens
    kBagCellOpened = 104110,        // 32-bit open cells, 32-bit result (1 success)
    kBagBindGold = 104111,          // 32-bit bound gold
    kBagQuiet1 = 104113,            // nothing read
    kBagQuiet2 = 104114,            // 32-bit, ignored
    kBagReputation = 104116,        // 32-bit reputation
    kBagUseRecords = 104117,        // 16-bit n, n x (template, use limit, times used)
    kBagGotGoodsList = 104214,      // 32-bit reason, 16-bit n, n x (64-bit, template, 32-bit, 32-bit)
    kBagListRequest = 104201,       // request: the id alone
    kBagMoveRequest = 104202,       // request: 64-bit instance, 32-bit target cell, 32-bit count
    kBagSortRequest = 104205,       // request: the id alone
    kBagGoldCellsRequest = 104207,  // request: 32-bit last cell to open
    kBagDiscardRequest = 104209,    // request: 32-bit cell
    kBagTimeUpRequest = 104213,     // request: 8-bit 0 (the bag)

    // ---- the bag's item prompts and goods fly (bagprompt: CBackPackage prompts) ----
    // (286 kNewEquipPrompt, 299 kNewItemPrompt, 235 kMainButtonsAsk and 368 kGotGoods
    // stand above)
    kBagRareItemNotice = 10085,     // 32-bit bag cell: the bag window opens on the rare item
    kTaskReport = 120102,           // 8-bit 1 when a task is reported finished, then the task's data

    // ---- the cell-opening dialogs and the provisional package (opencell) ----
    kOpenCellClose = 145,           // no payload: the bag window deletes its cell-opening dialog
    kGoldShortTip = 320,            // 32-bit gold shortfall: the not-enough-gold tip
    kProPackageOpen = 259,          // no payload: the provisional package window opens or refreshes
    kProPackageClose = 261,         // no payload: the provisional package window closes
    kProPackageList = 120103,       // 16-bit n, n waiting item records (n 0: the window closes)
    kProPackageEnd = 120108,        // no payload: the waiting items are gone
    kProPackageCollect = 120205,    // request: the id alone (collect every waiting item)

    // ---- the chat window, its lists and item links (chatwin: Classes/Logic/ChatLogic) ----
    kChatWinClose = 147,            // no payload: the hub deletes the chat window
    kChatWinItemLink = 148,         // 64-bit item instance, 32-bit bag cell, string item name
    kChatWinLine = 111201,          // request: 32-bit channel, string private name, string text, 16-bit n, n links
    kChatWinDebugCommand = 200201,  // request: string "&" and the debug command

    // ---- chat debug commands, mail and the bulletin board (chatmisc) ----
    kBulletinClose = 10027,         // no payload: the bulletin board closes
    kMailOpen = 10028,              // no payload: the mail window opens while mails are listed
    kMailClose = 10029,             // no payload: the mail window closes
    kCmdEntityShow = 10109,         // 32-bit players, 32-bit monsters: the count overlay opens
    kCmdEntityHide = 10110,         // no payload: the count overlay closes
    kCmdEntityChange = 10111,       // 32-bit players, 32-bit monsters: the counts changed
    kMailList = 124101,             // 8-bit result, 16-bit count, the entries
    kMailDetail = 124102,           // 8-bit result, one mail with its attachments
    kMailCollectAnswer = 124103,    // 8-bit result (read, not used)
    kMailChanged = 124110,          // the mails changed: the list is asked again
    kMailListAsk = 124151,          // request: the id alone
    kMailDetailAsk = 124152,        // request: 64-bit mail id
    kMailCollect = 124153,          // request: 64-bit mail id, 64-bit all ones

    // ---- the become-stronger panel and the luck draw (strong: Classes/Logic/BecomeStrong, DianJiangChun) ----
    kBecomeStrongClose = 490,       // no payload: the hub deletes the become-stronger panel
    kLuckDrawOpen = 499,            // no payload: the hub makes the luck-draw panel anew
    kLuckDrawPaidChange = 500,      // no payload: change luck by spending the item
    kLuckDrawClose = 501,           // no payload: the hub deletes the luck-draw panel
    kLuckDrawState = 116101,        // 3 x 32-bit, 4 x 8-bit counts, 16-bit n, n x 32-bit slot ids
    kLuckDrawAsk = 116201,          // request: the id alone, the draw state
    kLuckDrawRoll = 116202,         // request: the id alone, draw
    kLuckDrawChangeLuck = 116203,   // request: the id alone, change luck
    kLuckDrawReceive = 116204,      // request: the id alone, receive the reward
    // ---- the death and revive dialog (die: Classes/ShowObject/PlayerDieUI) ----
    kReturnCityRequest = 103201,    // request: the id alone: revive in the city
    // ---- the bag window, its actions and states (bagwin: CBackPackageUILogic) ----
    // (143 kBagOpen, 281 kHeroLevelUp, 167 kNpcShopOpen, 10048 kBatchUseOpen, 10064
    // kWarehouseOpen, 10083 kConfirmNotice and 10085 kBagRareItemNotice stand above)
    kBagWinClose = 144,             // no payload: the bag window closes
    kBagWinRecharge = 173,          // no payload: the recharge panel
    kBagWinStallOpen = 10030,       // no payload: the stall window opens
    kBagWinStallOn = 10036,         // no payload: stall shelving (while the window is open)
    kBagWinStallOff = 10037,        // no payload: back from stall shelving
    kBagWinTradeOn = 10038,         // no payload: trade shelving
    kBagWinTradeOff = 10039,        // no payload: back to normal
    kBagWinTradeMask = 10040,       // 8-bit in, 64-bit instance id, 32-bit cell (1-140)
    kBagWinStallOffer = 10041,      // 64-bit instance id: the stall's on-shelf panel
    kBagWinStallOfferClose = 10042, // no payload: the stall's on-shelf panel closes
    // ---- the warehouse, its window and split editor (store: Classes/Logic/Stock) ----
    kStoreClose = 10065,            // no payload: the warehouse window closes
    kStoreSplitOpen = 10066,        // 64-bit instance, 32-bit source (1 warehouse, 2 bag): the count editor
    kStoreSplitClose = 10067,       // no payload: the count editor closes
    kStoreCellDialogClose = 10068,  // no payload: the warehouse's cell-opening dialog goes
    kStoreBagState = 10069,         // 32-bit bag window state: 5 warehouse, 4 split mode, 0 normal
    kStoreContent = 112100,         // 32-bit opened cells, 16-bit n, n item records
    kStoreItemAdded = 112101,       // one item record
    kStoreItemChanged = 112102,     // 64-bit instance, 32-bit template, 32-bit count, 32-bit target cell, change data
    kStoreItemRemoved = 112103,     // 64-bit instance
    kStoreNextCell = 112105,        // 32-bit next cell, 32-bit seconds left
    kStoreCellOpened = 112106,      // 32-bit last cell opened, 32-bit result (1 success)
    kStoreOpenRequest = 112200,     // request: 32-bit NPC id
    kStoreMoveRequest = 112201,     // request: 64-bit instance, 32-bit target cell, 32-bit count, 32-bit NPC id
    kStoreSortRequest = 112202,     // request: 32-bit 0
    kStoreGoldCellsRequest = 112203,  // request: 32-bit last cell to open, 32-bit NPC id
    kStoreCellTimeRequest = 112204,   // request: 32-bit cell (opened + 1), 32-bit NPC id
    kStorePutRequest = 112206,      // request: 32-bit bag cell, 32-bit NPC id
    kStoreTakeRequest = 112207,     // request: 32-bit warehouse cell, 32-bit NPC id
    // ---- drag and drop between windows (drag: the drop rules) ----
    // (10083 kConfirmNotice, 104202 kBagMoveRequest, 104203 kUseItemRequest, 104209
    // kBagDiscardRequest, 105202 kSellItemRequest, 112206 kStorePutRequest and 112207
    // kStoreTakeRequest stand above)
    kSellConfirm = 73,                // 64-bit item instance: the shop's sell confirmation
    kDragTakeOffRequest = 106202,     // request: 64-bit equipment instance
    kTradeIntoItem = 122205,          // request: 16-bit trade slot, 64-bit item instance
    kTradeRemoveItem = 122206,        // request: 64-bit item instance
    // ---- the tip manager and the equipment tip (tipsmgr: Classes/Logic/Tips) ----
    // (19 kCloseAllTips, 148 kChatWinItemLink, 10083 kConfirmNotice, 104203
    // kUseItemRequest, 104209 kBagDiscardRequest and 106202 kDragTakeOffRequest stand above)
    kTouchDownNotice = 10007,         // no payload: every touch-down; features close their pop-ups
    kShopBuyShown = 205,              // 64-bit item instance: the NPC shop buys the shown piece or item (0: the catalogue's), or rebuys it
    // ---- the dungeon description window (tips2a: Classes/Logic/Tips/ZoneDescTips) ----
    // (128204 kLeaveZoneRequest stands above)
    kZoneDescOpen = 52,               // 32-bit zone id, 8-bit flag (not 0: the leave buttons show)
    kZoneDescClose = 53,              // no payload: the hub deletes the window
    // ---- the to-do reminders: list, checker, panel and button (presage) ----
    kPresagePanelOpen = 409,        // 32-bit sub type: the to-do panel opens on it (or refreshes)
    kPresagePanelClose = 410,       // no payload: the to-do panel closes
    kPresageButtonHide = 396,       // no payload: the reminder button goes away
    kPresageClassicBattle = 359,    // no payload: the classic battle opens its window
    kPresagePalaceHunt = 307,       // no payload: the palace treasure-hunt window
    kPresageLoginGift = 322,        // no payload: the login-gift window
    kPresageActivityRoom = 288,     // no payload: the activity room
    kPresageActivityTab = 290,      // 32-bit tab of the activity room
    kPresageSevenWarrior = 10076,   // no payload: the seven-warrior window
    kPresageRaceIsland = 515,       // no payload: to the contest island
    kPresageConsumeClose = 492,     // no payload: the gold-spend confirmation closes
    kPalaceHuntState = 143103,      // Int32, Int32 task id, UInt8, UInt8 throws left, ...
    kPalaceHuntAsk = 143202,        // request: the id alone
    // The treasure-hunt board's own messages.
    kPalaceHuntClose = 308,         // no payload: the treasure-hunt board closes
    kPalaceHuntStep = 143101,       // Int8 direction, UInt8 cell, Int32, Int8 follow-up: one step
    kPalaceHuntThrow = 143102,      // UInt8 number, UInt8 throws left, Int32 seconds since a free throw
    kPalaceHuntFork = 143105,       // UInt8 fork id, Int8 direction chosen
    kPalaceHuntReward = 143106,     // Int32 cell kind, Int16 n, n reward records, Int32 buff id
    kPalaceHuntThrowAsk = 143201,   // request: the id alone (throw the die)
    kPalaceHuntTaskEnd = 143203,    // request: UInt8 mode (0 hand in, 1 pay), Int32 task id
    kWageState = 152102,            // the activity room's wage state (its reader)
    kWageAsk = 152204,              // request: the id alone
    kZoneRewardAsk = 128214,        // request: Int32 1, the zone reward
    kMountStageAsk = 126209,        // request: the id alone, from the mount reminder row
    // ---- the automatic task doing (autotask) ----
    kRankTaskPanelOpen = 113,       // no payload: the military-rank panel opens and asks for its data
    kDailyTaskFly = 120210,         // request: 32-bit map, column, row, server line
    kConquerTaskFly = 120211,       // request: 64-bit task instance, 32-bit map, column, row, server line
    kTreasureHuntFly = 120212,      // request: 64-bit task instance, 32-bit map, column, row, server line
    // ---- the task book: its server messages and what it posts ----
    kRankInfo = 117101,             // Int32 rank level, Int32 rank exp, Int32 today's rank exp
    kRankChange = 117102,           // Int32 rank exp, Int32 change, Int32 today's rank exp
    kRankTaskMark = 117103,         // Int64, Int32, Int32 (read only)
    kTaskList = 120101,             // the login snapshot of every task list
    kMainTaskUpdate = 120104,       // the current main task's record
    kDailyTaskUpdate = 120105,      // Int32 daily tasks accepted today, the daily record
    kConquerTaskUpdate = 120106,    // three Int32 conquer counters, one conquer record
    kConquerTaskCombined = 120107,  // Int64 instance of the conquer task a combine removed
    kConquerTaskList = 120109,      // three Int32 conquer counters, Int16 n, n conquer records
    kTargetMonster = 120110,        // one target-monster status
    kTreasureHuntTask = 120111,     // one palace-hunt record
    kTargetMonsterList = 120113,    // Int16 n, n target-monster statuses
    kRankTaskLists = 120114,        // Int16 n, n open rank tasks, Int16 m, m finished ids
    kRankTaskProgress = 120115,     // one open rank task
    kRankTaskFinished = 120116,     // Int32 rank task id, Int32
    kTaskValue = 120117,            // Int32 (read only)
    kTaskValues = 120118,           // Int32, Int32 (read only)
    kTaskRewardPrompt = 240,        // Bool conquer, Int32 id, String item name, String picture
    kTaskTrackAni = 375,            // Bool: the tracker's task animation
    kRankTaskNotice = 115,          // Int32 rank task id: the rank-task notice opens
    kKillBossActivity = 460,        // no payload: to the field-boss panel
    // ---- the task dialogs, the gathering bar and the one-key daily panel (taskdialogs) ----
    kTaskRequestOpen = 161,         // Int32 request kind, String title, String cost line
    kTaskRequestClose = 162,        // no payload
    kCombineAskOpen = 163,          // Bool: the combine check box is ticked (may be absent)
    kCombineAskClose = 164,         // no payload
    kTaskRewardPromptClose = 241,   // no payload
    kOneKeyDailyOpen = 156,         // no payload
    kOneKeyDailyClose = 157,        // no payload
    kTaskWindowClose = 160,         // no payload
    kRankTaskNoticeClose = 116,     // no payload
    kConquerCombine = 120208,       // request: UInt64 conquer task instance, Int8 check box flag
    kConquerFastFinish = 120213,    // request: UInt64 conquer task instance
    kRankTaskPaidFinish = 120214,   // request: Int32 military-rank task id
    kDailyHarder = 120203,          // request: Int32 daily template id
    kDailyEasier = 120204,          // request: Int32 daily template id
    kDailyPaidFinish = 120206,      // request: Int32 daily template id, Int8 2 one, 1 all
    kDungeonActivitySpend = 128213, // request: the id alone, before a kind-3 confirmed spend

    // ---- the battle skill grid and its slot swap panel ----
    kSkillSwapOpen = 10081,         // 32-bit slot, 32-bit skill id: a long press asks for the swap panel
    kSkillSwapClose = 10082,        // no payload: the swap panel closes, the grid hides its warning frames
    kCoupleRescue = 163218,         // request: the id alone (couple skill 25005)
    // ---- the military-rank panel and its notice (ranktask) ----
    kRankTaskPanelClose = 114,      // no payload: the military-rank panel closes
    kRankVipRewardState = 147101,   // the hero's VIP state: Int32 VIP type, Int32 seconds left, Int32 daily reward (1: ready), UInt8 top-VIP reward (1: ready)
    kActivityRewardCollect = 138201, // request: Int32 activity id, Int32, Int32
    kRankOpenVipRewards = 487,      // no payload: asks the VIP reward state and opens its window
    kRankFieldBossList = 456,       // no payload: the field-boss list panel
    kRankStoryDungeon = 369,        // no payload: the story dungeon panel, or closes it
    kRankDungeonActivity = 467,     // no payload: the dungeon activity panel
    // ---- the dungeon activity panel and the field-boss list ----
    kRankDungeonActivityClose = 468, // no payload: the dungeon activity panel closes
    kZoneActivityEnter = 128211,    // request: Int8 kind (0 single, 1 group, 2 flood queue), Int32 zone id
    kZoneNoTimeFinish = 128215,     // request: Int32 zone id, after a confirmed no-time payment
    kFieldBossAsk = 114203,         // request: Int16 n, n Int32 boss ids
    kFieldBossClose = 457,          // no payload: the field-boss list closes
    // ---- the amulet ----
    kAmuletRecord = 166101,          // the hero's amulet record: 64-bit, five Int32, Int16 count, the skills
    kAmuletLevelUpResult = 166102,   // Int8 result, Int32 bless value, bless gain, second gain, bless seconds
    kAmuletSkillSet = 166103,        // UInt8 slot, Int16 count, the skills (UInt8 slot, Int32 id, Int32 level)
    kAmuletAppraisalAnswer = 166105, // Int8 flag (0 changed), Int32 old book, Int32 new book
    kAmuletStageUp = 166202,         // request: UInt8 automatic-purchase flag
    kAmuletStudy = 166203,           // request: 64-bit book instance
    kAmuletAppraise = 166204,        // request: 64-bit book instance
    kVipShopClose = 170,             // no payload: the hub closes the VIP shop
    kAmuletWindowClose = 400,        // no payload: the amulet window closes
    kAmuletAppraisalClose = 402,     // no payload: the appraisal panel closes
    kAmuletAppraisalResult = 403,    // Int32 mode, then the mode's fields: the appraisal result panel
    kAmuletResultClose = 404,        // no payload: the appraisal result panel closes
    // ---- the amulet window and its panels ----
    kAmuletMateShow = 330,           // no payload: the marriage logic fills the window's spouse page
    kAmuletMateRemove = 331,         // no payload: the marriage logic removes its spouse page
    kAmuletBuyClose = 10134,         // no payload: the amulet window closes its purchase panel
    kAmuletStudyOpen = 10135,        // Int32 book template, UInt64 book instance: the study panel
    kAmuletStudyClose = 10136,       // no payload: the study panel closes
    kAmuletCloseHintClose = 10137,   // no payload: the close confirmation closes
    kAmuletLostHintClose = 10138,    // no payload: the countdown dialog closes
    kWeddingNoticeClose = 358,       // no payload: the wedding notice closes
    kWeddingList = 163108,           // the wedding list
    kWeddingListQuery = 163211,      // request: the id alone

    // ---- the pets ----
    kPetGained = 218,                // Int32 template: a new pet joined the hero
    kPetReliveOpen = 246,            // Int32 template, float seconds: the revive countdown
    kPetReliveClose = 247,           // no payload: the revive countdown closes
    kPetViewBeautyClose = 249,       // no payload: the companion web page closes
    kFirstRechargeClose = 263,       // no payload: the first-recharge window closes
    kFirstRechargeButtonOff = 264,   // no payload: the first-recharge button goes
    kPetChooseSkill = 110205,        // request: the pet's chosen skill

    // ---- the pet window ----
    kPetWindowClose = 217,           // no payload: the pet window closes
    kPetViewBeautyOpen = 248,        // Int32 template: the companion web page opens
    kPetRest = 110202,               // request: 64-bit instance id, the pet rests
    kPetFit = 110204,                // request: 64-bit instance id, one fit
    kPetAppoint = 110207,            // request: Int32 template, the pet is appointed
    kPetTrain = 110209,              // request: 64-bit instance id, one spirit training
    // ---- the companion panels ----
    kCompanionChoiceOpen = 10058,    // no payload: the companion choice panel
    kCompanionChoiceClose = 10059,   // no payload
    kCompanionSignOpen = 10060,      // Int32 kind, float x, float y: the sign-in companion panel
    kCompanionSignClose = 10061,     // no payload
    kCompanionBuyOpen = 10062,       // float x, float y: the companion purchase panel
    kCompanionBuyClose = 10063,      // no payload
    kCompanionPhoneOpen = 10072,     // Int32 kind, float x, float y: the phone binding window
    kCompanionPhoneClose = 10073,    // no payload
    kSignRecord = 152101,            // Int32 year, month, today, Int16 n, n x Int32 signed days, ...
    kSignRecordAsk = 152201,         // request: the id alone
    kSignToday = 152206,             // request: the id alone
    kSignClaim = 152207,             // request: Int8 claim byte
    kPhoneClaim = 137101,            // request: string code ("-1": the phone companion)
    kPhoneBind = 137102,             // request: string account, UInt64 hero, string number ("-1": ask)
    kPhoneVerifyState = 137251,      // Int8, Int8 state, string, Int64, string, Int32 x2, string, Int32 x2

    // ---- equipment growth: strengthening, gems, smelting, the album ----
    kGemNothing = 54,               // no payload: the gem logic does nothing with it
    kFirstGemOpen = 55,             // no payload: the first-gem panel opens
    kFirstGemClose = 56,            // no payload: the first-gem panel closes
    kGemIgnored = 57,               // no payload: ignored
    kGemUpClose = 58,               // no payload: the gem level-up panel closes
    kStrengthLogicOpen = 61,        // no payload: the role panel opened, the strengthening logic is made
    kStrengthLogicClose = 62,       // no payload: the role panel closed, the logic goes
    kStrengthRecommend = 63,        // 8-bit kind, 8-bit position: the recommendation shows
    kStrengthRecommendClose = 64,   // no payload
    kStrengthPreview = 65,          // 8-bit mode (1 strengthen, 2 stage-up), 8-bit wear position 1-10
    kStrengthPreviewClose = 66,     // no payload
    kAutoStrengthConfirmed = 67,    // no payload: the role panel starts its automatic mode
    kStrengthBlessOpen = 68,        // no payload: the bless warning opens
    kStrengthBlessClose = 69,       // no payload: the bless warning closes
    kSmeltingClose = 71,            // no payload: the hub deletes the smelting panel
    kCollectAlbumClose = 112,       // no payload: the album window closes
    kStrengthenResult = 130101,     // the worn piece's record, outcome, the piece's bless record
    kStageUpResult = 130102,        // as 130101, for a stage-up
    kStrengthenError = 130103,      // 8-bit, 32-bit, string: the role panel stops its automatic mode
    kStrengthState = 130104,        // 16-bit count, count × (64-bit piece, three 32-bit values)
    kStrengthNotice = 130105,       // not read
    kStrengthenRequest = 130201,    // request: 64-bit piece, 8-bit 0
    kStageUpRequest = 130202,       // request: 64-bit piece, 8-bit 0
    kStrengthStateRequest = 130204, // request: the id alone
    kGemAll = 132101,               // every gem record
    kGemChosen = 132102,            // 8-bit slot, a record, 8-bit
    kGemUpResult = 132103,          // 8-bit slot, a record, success, operation, 32-bit gain, 8-bit kind
    kGemExpExtra = 132104,          // 8-bit slot, a record, 32-bit
    kGemNotice = 132105,            // ignored
    kGemScript = 132106,            // 32-bit number, 64-bit id: answered with a script panel event
    kGemAllRequest = 132201,        // request: the id alone
    kGemSlotRequest = 132202,       // request: 8-bit slot
    kGemUpRequest = 132203,         // request: 8-bit slot
    kCollectProgress = 153101,      // the album's progress
    kCollectSubmitPage = 153201,    // request: 32-bit page type 1-8, hand in the page's fragments
    kCollectSubmitItem = 153202,    // request: 32-bit item template, 32-bit count to hand in
    kSmeltResult = 154101,          // the smelted piece's change record
    kSmeltRequest = 154201,         // request: 64-bit worn piece, 64-bit material, 8-bit 0

    // ---- the legend weapons: star array, hidden weapon, cloak and bow ----
    kCloseLegendUI = 75,            // no payload: the legend-weapon window closes
    kStarBreakClose = 76,           // no payload: the star break panel closes
    kStarLevelUp = 77,              // Int8 result, Int32 bless, Int32 bless gained, Int32 experience gained
    kStarGridTipOpen = 78,          // Int32 grid: the star grid tip
    kStarGridTipClose = 79,         // no payload
    kStarStoneCombineClose = 81,    // no payload: the star stone combining panel closes
    kStarStoneListClose = 82,       // no payload
    kStarStoneListOpen = 83,        // no payload
    kStarStoneSelect = 84,          // Int32 stone template
    kStarBlessTipsOpen = 85,        // no payload: the star bless-value warning
    kStarBlessTipsClose = 86,       // no payload
    kLegendWarningClose = 87,       // no payload: the remaining-time warning closes
    kStarArrayChanged = 88,         // no payload: the star array forms redraw
    kStarBreakStop = 89,            // no payload: the star break panel stops its attempts
    kHiddenStageUpResult = 90,      // Int8 result, Int32 bless, Int32 bless gained, Int32 experience, Int8 effect
    kHiddenBreakStop = 91,          // no payload
    kHiddenBreakOpen = 92,          // no payload: the hidden-weapon break panel
    kHiddenBreakClose = 93,         // no payload
    kHiddenBlessTipsOpen = 94,      // no payload
    kHiddenBlessTipsClose = 95,     // no payload
    kCloakLevelUp = 96,             // Int8 result, Int32 bless, Int32 bless gained, Int32 experience gained
    kCloakBreakStop = 97,           // no payload
    kCloakBreakClose = 98,          // no payload
    kCloakBlessTipsOpen = 99,       // no payload
    kCloakBlessTipsClose = 100,     // no payload
    kCloakStoneCombineClose = 102,  // no payload
    kCloakStoneListClose = 103,     // no payload
    kCloakStoneListOpen = 104,      // no payload
    kCloakStoneSelect = 105,        // Int32 stone template
    kCloakWarningOpen = 106,        // no payload
    kCloakWarningClose = 107,       // no payload
    kCloakChanged = 108,            // no payload: the cloak forms redraw
    kCloakPage109 = 109,            // no payload: posted by the cloak page
    kCloakGridTipClose = 110,       // no payload: posted by the cloak grid tip
    kArrowPanelToggle = 397,        // no payload: the bow panel opens, or closes when open
    kArrowPanelClose = 398,         // no payload
    kHiddenIcoOpen = 419,           // no payload: the hidden-weapon HUD icon
    kSevenWarriorRefresh = 10078,   // no payload: the seven-warrior panel refreshes its search
    kStarArrayInfo = 173101,        // UInt64 role, Int32 array, Int32 seconds, Int32 bless, Int32 bless seconds, Int16 n stones
    kStarArrayLevelUpResult = 173102, // UInt8 result, Int32 bless, Int32 gained, Int32 experience, Int32 bless seconds
    kStarStoneSetResult = 173103,   // UInt8 result, Int16 n stones, UInt64 item
    kStarStoneCombineResult = 173105, // UInt8 result
    kStarArrayQuery = 173201,       // request: the id alone
    kStarArrayLevelUp = 173202,     // request: UInt8 flag
    kStarStoneCombine = 173204,     // request: Int32 stone template, UInt8 mode
    kHiddenWeaponInfo = 162101,     // Int64, Int16 level, Int16 layer, Int8 flag, Int32 seconds, Int32 bless, Int32, Int32, Int16 n skills
    kHiddenWeaponBless = 162103,    // Int32 bless
    kHiddenWeaponStageUp = 162104,  // Int8 result, Int32 bless, Int32 gained, Int32 experience, Int8 effect
    kHiddenWeaponError = 162106,    // Int8, Int32, string
    kHiddenWeaponSkills = 162107,   // Int8 position, Int16 n skills
    kHiddenWeaponIco = 162108,      // Int32 skill index, Int32 count
    kHiddenWeaponThrow = 162109,    // Int32, Int32, Int64 entity
    kHiddenWeaponResist = 162110,   // Int32, Int64 entity
    kHiddenWeaponBreak = 162203,    // request: the id alone
    kHiddenWeaponStageUpReq = 162204, // request: Int8 mode
    kCloakInfo = 170101,            // Int64 player, Int32 cloak, Int32 seconds, Int32 bless, Int32 bless seconds, Int16 n stones
    kCloakLevelUpResult = 170102,   // Int8 result, Int32 bless, Int32 gained, Int32 experience, Int32 bless seconds
    kCloakStoneSetResult = 170103,  // Int8 result, Int16 n stones, Int64
    kCloakMessage105 = 170105,      // ignored
    kCloakQuery = 170201,           // request: the id alone
    kCloakLevelUpReq = 170202,      // request: UInt8 flag
    kCloakStoneCombine = 170204,    // request: Int32 stone template, UInt8 flag
    kArrowInfo = 151101,            // Int32, Int32 level, Int32 group, Int32 lit, Int32, Int32, Int16 n spirits
    kArrowStar = 151102,            // Int32, Int32 group, Int32 lit
    kArrowBow = 151103,             // Int32, Int32, Int32
    kArrowSpirits = 151104,         // Int32, Int16 n spirits
    kArrowSearch = 151105,          // Int32 times, Int32 zone, Int32 flag
    kArrowLightStar = 151202,       // request: Int32 group, Int32 star

    // ---- the zone manager and its zone objects ----
    // (380 kFloodZoneRewardClosed, 103130 kZoneText, 128204 kLeaveZoneRequest, 128213
    // kDungeonActivitySpend, 128214 kZoneRewardAsk, 411-413, 528, 529, 144201, 369, 467 stand above)
    kZoneRewardCards = 378,          // the payload of 128103: the hub opens the reward cards
    kZoneRewardCardsClose = 379,     // no payload
    kZoneAutoChallengeClose = 386,   // no payload: the hub closes the auto-challenge countdown
    kFloodZoneMatchOpen = 392,       // no payload: the hub creates the flood-zone matching window
    kFloodZoneMatchRefresh = 393,    // no payload: the matching window reads the application again
    kZoneListRefresh = 469,          // no payload: the dungeon activity panel refreshes
    kZoneTeamInvite = 475,           // Int64 inviter, string name, Int32 zone, Int32 invite s, Int32 entry s
    kZoneTeamAnswer = 477,           // UInt8 answer (1 refused), Int64 member, Int32 zone
    kZoneOpenNotice = 526,           // Int32 zone id: the zone-opening notice
    kZoneOpenNoticeClose = 527,      // no payload
    kFourBeastsRewardForm = 10147,   // string text: the four-beasts reward form
    kZoneRewardItems = 128103,       // Int16 n, n items, UInt8 kind, Int32 zone, 5 Int32
    kZoneChosenReward = 128104,      // item, Int8, Int8
    kZoneRecords = 128106,           // UInt16 n, n zone records
    kZoneAutoBegin = 128107,         // Int32 seconds, Int32 zone id
    kZonePendingRewards = 128108,    // Int16 n, n (Int32 zone, Int32 count)
    kZoneCountdownRestart = 128110,  // Int32 seconds
    kZoneSaodangBegin = 128114,      // Int32 total, elapsed, reward count, kept, kind
    kZoneSaodangEnd = 128115,        // Int32 value, Int8 success, Int32 kind
    kZoneTeamRecords = 128116,       // UInt16 n, n team-zone records
    kZoneTeamInviteServ = 128117,    // as 475
    kZoneTeamAnswerServ = 128118,    // as 477
    kZoneOpened = 128119,            // Int32 zone id
    kFloodZoneApply = 128120,        // application record, Int32 state
    kFloodZoneCancel = 128216,       // request: Int32 kind 1, Int32 zone id 3005
    kZoneRewardRequest = 128207,     // request: Int8 on an ordinary map, Int32 zone id
    kZoneCardRequest = 128203,       // request: Int32 0, Int8 zone kind (0 for types 1 and 2)

    // The four spirit beasts
    kFourBeastsClose = 10143,        // no payload: the four-beasts window closes
    kFourBeastsTipOpen = 10144,      // 32-bit beast type: the tip dialog of a beast with bless value
    kFourBeastsTipClose = 10145,     // no payload
    kFourBeastsRewardClose = 10148,  // no payload: the four-beasts reward window closes
    kPrestigeChanged = 10151,        // no payload: the arena logic stored a new prestige
    kArenaPrestige = 104115,         // 32-bit prestige
    kFourBeastsStates = 178101,      // Int16 n, n beast states
    kFourBeastsResult = 178102,      // a beast state, Int8 stage rose, Int8 go on
    kFourBeastsAttempt = 178201,     // request: 32-bit beast type, 32-bit 0
    // ---- the zone windows: notices and the zone HUDs ----
    kStoryZoneClose = 370,           // no payload: the hub closes the story-zone panel
    kSwordHudOpen = 383,             // no payload: the sword-formation HUD
    kSwordHudClose = 384,            // no payload
    kZoneAutoRewardOpen = 387,       // Int32 count: the sweep-reward notice
    kZoneAutoRewardClose = 388,      // no payload
    kBaGuaHudOpen = 432,             // no payload: the eight-trigram HUD
    kBaGuaHudClose = 433,            // no payload
    kBaGuaHudText = 434,             // the payload of 103130: Int32 kind, Int32 sub kind, string text
    kZoneTeamInviteClose = 476,      // no payload: the team-zone invitation goes
    kZoneTeamChoice = 128212,        // request: Int8 choice (2 agree, 1 refuse), Int32 zone id
    // ---- the story-zone window ----
    kZoneAutoChallengeOpen = 385,    // Int32 zone id, or nothing: the one-zone sweep countdown
    // ---- the story zone and its HUD ----
    kStoryMonsterHudOpen = 373,      // Int32 zone id: the monster HUD
    kStoryMonsterHudClose = 374,     // no payload
    kZoneClockOpen = 376,            // Int32 zone id: the zone clock
    kZoneClockClose = 377,           // no payload
    kZoneCountdownOpen = 415,        // Int32 zone id: the zone countdown
    kZoneCountdownClose = 416,       // no payload
    kStoryZoneRecord = 128101,       // zone record, Int32, Int32
    kStoryZoneGoals = 128102,        // 5 Int32, Int8, Int16 n, n (Int32 monster, Int32 required)
    kStoryZonePassed = 128105,       // Int32
    kStoryZoneKill = 128109,         // 4 Int32, Int8, Int32 monster, Int32 killed
    kStoryZoneGoal = 128111,         // Int32 monster, Int32 required
    kZoneEnterRequest = 128202,      // request: Int32 zone id, Int8 flag (0 enter, 1 one-zone sweep)
    kZoneDataAsk = 128206,           // request: the id alone, the zone records again
    kZoneSweepStart = 128208,        // request: Int32 sweep type (1 story, 4 seven warriors): the sweep starts
    kZoneSweepFinish = 128209,       // request: Int32 sweep type: the sweep ends at once (paid)
    kZoneSweepStop = 128210,         // request: Int32 sweep type: the sweep stops
    kStoryZoneQuitBoxOpen = 381,     // no payload: the zone quit box
    kStoryZoneQuitBoxClose = 382,    // no payload
    // ---- the mount: its logic, advancement, hints and skill panel (mount) ----
    kHorseSkillPanelClose = 245,    // no payload: the mount skill panel goes
    kNextHorseOpen = 252,           // no payload: the mount information panel opens
    kNextHorseClose = 253,          // no payload: it closes
    kNextHorseSkillScroll = 254,    // float x, float y: where its skill list stopped scrolling
    kHorseLayerUpClose = 255,       // no payload: the advancement panel closes
    kHorseNoticeOpen = 256,         // no payload: the daily mount hint opens
    kHorseNoticeClose = 257,        // no payload: the daily mount hint closes
    kHorseBlessNoticeClose = 258,   // no payload: the bless warning goes, the advancement panel stays
    kHorseInfo = 126101,            // Int64 role id, the hero's mount record
    kRideCountdown = 126102,        // UInt8 seconds: the riding countdown bar
    kHorseLayerUpOpen = 126104,     // Int32, Int32: open the advancement panel
    kHorseAdvanceResult = 126105,   // Int8 success, Int32 bless, Int8 kind, Int32 exp, Int32 item, count, money
    kHorseSkillList = 126106,       // Int8, UInt16 n, n skill entries
    kHorseSkillOne = 126107,        // Int8, one skill entry
    kHorseSkillCdFirst = 126108,    // not read: the skill cool-down changed (up to 126111)
    kHorseSkillCdLast = 126111,
    kHorseSkillPanelOpen = 126113,  // Int8 draws, Int32 price, Int32 price: the skill panel
    kHorseSkillNote = 126114,       // not read
    kHorseInfoAsk = 126201,         // request: the id alone, the hero's mount record
    kHorseLayerUpAsk = 126203,      // request: the id alone, the advancement panel
    kHorseAdvance = 126204,         // request: Int8 0, one advancement attempt
    // ---- the mount skill draw ----
    kHorseLuckyRod = 126205,        // request: the id alone, a lucky-rod draw for money
    kHorseLuckyPente = 126206,      // request: the id alone, a lucky-pente draw (through the gold-spend confirmation)
    kHorseSkillCdClear = 126208,    // request: the id alone, clear the draw cool-down for gold
    // ---- the mount weapon: its record, window, group skills and stage-up windows ----
    kStageUpShowOpen = 10086,          // no payload: the stage-up show window
    kStageUpShowClose = 10087,         // no payload
    kStageUpOpen = 10088,              // no payload: the stage-up window
    kStageUpClose = 10089,             // no payload
    kStageUpNeedOpen = 10090,          // no payload: the need-materials window
    kStageUpNeedClose = 10091,         // no payload
    kStageUpNoticeOpen = 10092,        // host-order float percent: the notice window
    kStageUpNoticeClose = 10093,       // no payload
    kHorseWeaponWarningToggle = 10094, // no payload: the expiry warning opens, or closes
    kHorseWeaponWarningClose = 10095,  // no payload
    kHorseWeaponGroupToggle = 10096,   // Int32 slot index 2 or 3: the group-skill window
    kHorseWeaponGroupClose = 10097,    // no payload
    kHorseWeaponInfo = 155101,         // Int64 role, Int16 stage, Int16 worn rank, UInt8 worn, Int32 s, Int32 bless, skills
    kHorseWeaponWorn = 155102,         // Int64 role, Int16 rank, UInt8 worn
    kHorseWeaponNote = 155103,         // Int32, not used
    kHorseWeaponStageUpResult = 155104,  // UInt8 done, Int32 bless, Int32 gained, Int32 second gain, UInt8 kind
    kHorseWeaponStageUpRefused = 155106, // UInt8 kind, Int32 code, string text
    kHorseWeaponWear = 155202,         // request: Int16 rank, Int8 1 wear / 0 take off
    kHorseWeaponStageUp = 155204,      // request: UInt8 flag (1 buys what is missing)
    kHorseWeaponGroupSkill = 155205,   // request: Int32 slot index, Int32 skill id
    // Cloak, bow and hidden-weapon skill panels
    kHiddenSkillLearnClose = 418,    // no payload: the skill-book panel closes
    // Script panels (the script host, its handler and the panel builder)
    kScriptPanelClose = 513,         // string panel name: a built window's close button
    kScriptPanelTap = 514,           // panel, widget name, Int32 value position, value text
    kScriptPanelUpdate = 148103,     // panel name, UInt8 kind, unless 1: UInt16 n button entries
    kScriptPanelCloseAsk = 148388,   // posted by the script: Int32 (unused), panel name
    kScriptPanelRemove = 148390,     // panel name, Int16 n, n widget names

    // Shop and recharge: the catalogue, the NPC shop, the spending dialogs, recharge
    kNpcShopClose = 168,            // no payload: the hub deletes the NPC shop
    kGoldMallBuyClose = 172,        // no payload: the quick-buy dialog goes
    kRechargeClose = 174,           // no payload: the recharge panel goes
    kShopBuyDialogClose = 180,      // no payload: the NPC shop's buy dialog goes
    kShopRebuyChanged = 202,        // no payload: the rebuy list changed
    kShopSellConfirmOpen = 203,     // 32-bit bag cell: the NPC shop's sell confirmation
    kShopSellConfirmClose = 204,    // no payload: it goes
    kShopCatalogueChanged = 206,    // no payload: a catalogue page changed
    kShopNote = 105101,             // not read
    kShopRebuyAskAgain = 105102,    // not read: the client asks for the rebuy list again
    kShopRebuyDrop = 105103,        // 64-bit instance: a rebuy entry goes
    kShopRebuyList = 105104,        // 16-bit n, n item records: the whole rebuy list
    kShopGoodsPage = 105105,        // 32-bit shop type, 8-bit page, 16-bit n, n goods entries
    kShopRefused = 105106,          // not read: the purchase was refused
    kShopRebuyRequest = 105204,     // request: 64-bit rebuy instance
    kShopRebuyListRequest = 105205, // request: the id alone
    kGodTreeRipenDialogClose = 505, // no payload: the fruit tree's ripen dialog goes
    kGodTreeAskAgain = 133201,      // request: the id alone, after a paid ripening
    kSellConfirmClose = 72,         // no payload: the sell question goes
    kGoldShortTipClose = 321,       // no payload: the not-enough-gold tip goes

    // Shop and recharge: the first- and cumulative-recharge gifts
    kFirstRechargeClaim = 103213,   // request: 32-bit 1201, 32-bit 1, string "": the first-recharge gift
    kDrillGroundRanking = 103131,   // 32-bit, 32-bit, string; the first-recharge panel reads and drops it
    kMultiChargeList = 199101,      // 32-bit total, 16-bit n, n levels: the cumulative-recharge rewards
    kMultiChargeResult = 199102,    // 32-bit level, 32-bit state: a level claimed
    kMultiChargeClaim = 199202,     // request: 32-bit level
    kMultiRechargeClose = 10126,    // no payload: the cumulative-recharge panel goes
    kMultiRechargeBtnHide = 10128,  // no payload: no level is left, the HUD button goes

    // ---- the operational activity list and its panels (activity) ----
    kHolidayButtonOpen = 407,          // no payload: the holiday button appears
    kDiscountButtonOpen = 423,         // no payload: the discount-sale button appears
    kLoginGiftButtonClose = 324,       // no payload
    kLoginGiftButtonOpen = 325,        // no payload: the login-gift button appears (outside zones)
    kCycleActivityToggle = 10098,      // no payload: the recurring-activity panel opens or closes
    kCycleBuyClose = 10105,            // no payload: the limited-buy dialog goes
    kCycleInfoClose = 10107,           // no payload: the information dialog goes
    kActivityList = 138101,            // UInt16 n, n activity records: the whole list
    kActivityListAgain = 138110,       // the same as 138101
    kActivityServerPair = 138102,      // UInt32, Int8: read, nothing else
    kActivityZeroTime = 138103,        // UInt32: the server's midnight
    kOpenServerWindowToggle = 523,     // no payload: the open-server window opens or closes
    kOpenServerWindowClose = 524,      // no payload
    kHolidayPanelToggle = 405,         // no payload: the holiday panel opens or closes
    kHolidayPanelClose = 406,          // no payload
    kCyclePanelClose = 10099,          // no payload: the recurring-activity panel goes
    kCycleBatchClose = 10108,          // no payload: the recurring panel's batch convert dialog goes
    // ---- the discount sale ----
    kDiscountPanelOpen = 421,          // no payload: the discount-sale panel opens
    kDiscountPanelClose = 422,         // no payload
    kCycleBuyOpen = 10104,             // Int32 activity, Int32 type, Int32 item: the limited-buy dialog
    // ---- the recurring activities' pages ----
    kCycleInfoOpen = 10106,            // Int32 activity, Int32 type, Int32 amount: the information dialog
    // Team: the hero's team, the map's teams and players, the team dialogs and notices
    kTeamMapTeamsChanged = 316,     // no payload: the map-team list was replaced
    kTeamMapPlayersChanged = 317,   // no payload: the map-player list was replaced
    kTeamSwitchesSet = 493,         // bool auto-invite, bool auto-apply: the server set the switches
    kTeamConfirmOpen = 435,         // Int32 request, UInt64 player, Int8 flag, string text
    kTeamConfirmClose = 436,        // no payload
    kTeamAnswerOpen = 437,          // UInt64, UInt64, name, Int32 level, Int32 answer id, caption
    kTeamAnswerClose = 438,         // no payload
    kTeamNoticeShow = 461,          // the layout of 437: the invitation or application notice
    kTeamNoticeHide = 462,          // no payload
    kTeamMembers = 118101,          // UInt64 team id, Int16 count, member entries
    kTeamApplication = 118102,      // UInt64, UInt64, name, Int32 level
    kTeamInvitation = 118103,       // UInt64, UInt64, name, Int32 level, the rest of a member entry
    kTeamCaptaincyOffer = 118104,   // UInt64, UInt64, name, Int32 level
    kMapTeams = 118108,             // Int16 count, map-team entries
    kMapPlayers = 118109,           // Int16 count, map-player entries
    kTappedTeamMembers = 118110,    // Int16 n, n names; Int16 n, n Int16 levels; Int16 n, n Int8 lines
    kTeamSwitches = 118113,         // Int8 auto-apply, Int8 auto-invite
    kTeamNote = 118114,             // UInt64, Int32, Int8: not kept
    kTeamNamedNote = 118115,        // UInt64, string: not kept
    kTeamApplicationAnswer = 118203, // request: UInt64, UInt64, Int8 0 agree / 1 refuse
    kTeamInvitationAnswer = 118205,  // request: UInt64, UInt64, Int8 0 agree / 1 refuse
    kTeamRemove = 118206,            // request: UInt64 player, Int8 0 remove / 1 leave
    kTeamCaptaincyAnswer = 118208,   // request: UInt64, Int8 0 agree / 1 refuse
    // Team window and invite panel
    kTeamWindowClose = 312,          // no payload: the team window goes
    kTeamInviteOpen = 458,           // no payload: the hub asks for the map's players and opens the invite panel
    kTeamInviteClose = 459,          // no payload: the invite panel goes
    kTeamCreate = 118201,            // request: no payload: form a team for the hero
    kTeamApply = 118202,             // request: UInt64 team id
    kTeamInviteAsk = 118204,         // request: UInt64 the hero's team id, UInt64 player, Int32 0
    kTeamAppoint = 118207,           // request: UInt64 team id, UInt64 the new captain
    kTeamAutoInviteSet = 118209,     // request: Int8 1 on / 0 off
    kTeamAutoApplySet = 118210,      // request: Int8 1 on / 0 off
    kTappedTeamQuery = 118214,       // request: UInt64 team id: its members come as 118110

    // ---- the hero's character panel (characterpanel) ----
    kRoleAttrItemOpen = 129,             // no payload: the attribute-item list opens beside the panel
    kRoleAttrItemClose = 130,            // no payload: it closes

    // World player search
    kWorldSearchAsk = 118215,       // request: Int8 mode, Int8 panel + 1, name, Int16, Int16, UInt8 flag
    kWorldSearchList = 118111,      // Int16 n, n found players, UInt8 panel + 1
    // Rename card
    kRenameCardPanelOpen = 277,     // no payload: the rename-card panel (the HUD button hides)
    kRenameCardPanelClose = 278,    // no payload: the panel closes (the HUD button shows)
    kRenameCardButtonMake = 279,    // no payload: the HUD rename-card button
    kRenameNameInfo = 103128,       // UInt8, UInt8: nothing of the client depends on them
    kRenameCardList = 103142,       // Int32 open type, Int16 n, n rename records
    kRenameCooldown = 103143,       // Int32 seconds left before the next rename
    kRenameAsk = 103218,            // request: the new name
    // Rankings
    kRankingWindowOpen = 313,       // no payload: the ranking window (the hub asks for type 1)
    kRankingWindowClose = 314,      // no payload: it closes
    kRankingReply = 142101,         // UInt8, UInt8 worships used, UInt8 type, 4 x (Int16 n, n snapshots)
    kWorshipReply = 142102,         // UInt8, UInt8 worships used, Int64 player, Int32 worship total
    kWorshipRequest = 142202,       // request: UInt64 player to worship

    // Friends: the relation lists, the friend window, the search panel and the requests
    kFriendPanelClose = 10047,      // no payload: the friend window closes
    kFriendSearchOpen = 10050,      // no payload: the search-and-add panel opens
    kFriendSearchClose = 10051,     // no payload: it closes
    kFriendConfirmClose = 10052,    // no payload: the friend-request answer dialog closes
    kFriendNoticeHide = 10053,      // no payload: the friend-request notice button hides
    kFriendsList = 119101,          // own record, UInt16 n, n relation records
    kFriendAdded = 119102,          // Int8 result (0 done), one relation record
    kFriendRemoved = 119103,        // UInt8, UInt8 list + 1, Int64 player id
    kFriendRequested = 119104,      // UInt8, UInt8 list + 1, Int64 id, name, Int32 level, looks
    kFriendDelete = 119203,         // request: UInt8 list + 1, UInt64 player id
    kFriendSwitches = 119206,       // request: UInt8 share position, UInt8 show offline, UInt8 0
    kFriendFlags = 119250,          // four UInt8 relation switches

    // Other player's view
    kOtherPlayerClose = 510,        // no payload: the other player's panel goes
    kOtherCompareToggle = 511,      // no payload: the compare view opens or closes
    kOtherCompareClose = 512,       // no payload: the compare view closes
    kOtherPlayerRecord = 103108,    // the other player's record
    kOtherHorseRecord = 126112,     // the other player's mount record

    // Arena: the ranking reply, the challenge, the side panels and the fight
    kArenaChallengeTarget = 43,      // 32-bit place, 64-bit player, string name: open or retarget the dialog
    kArenaChallengeClose = 44,       // no payload
    kArenaReplayClose = 45,          // no payload
    kArenaResultOpen = 46,           // 32-bit result, three 32-bit values
    kArenaResultClose = 47,          // no payload
    kCountryPanelClose = 305,        // no payload
    kArenaRewardOpen = 10152,        // 32-bit rank
    kArenaRewardClose = 10153,       // no payload
    kArenaPanelOpen = 10154,         // 32-bit panel id; 1003 also 32-bit text id, 32-bit kind
    kArenaPanelClose = 10155,        // 32-bit panel id or nothing
    kArenaList = 177101,             // the hero's arena state, the snapshots, the top ten
    kArenaFight = 177102,            // the fight reply
    kArenaAward = 177103,            // 64-bit, not read
    kArenaPurchased = 177104,        // 32-bit, 32-bit, string, not read
    kArenaListRequest = 177201,      // request: nothing
    kArenaChallenge = 177202,        // request: 32-bit place, 64-bit player
    kArenaAwardRequest = 177203,     // request: nothing
    kArenaPurchase = 177204,         // request: 32-bit kind (1 cool-down, 2 attempts)
    kArenaFightSeen = 177205,        // request: nothing, the replay was seen or skipped

    // Guild: the manager and its records, applications and invitations, banners, the guild window and its tabs
    // (10007 kTouchDownNotice, 10014 kRowGuildTap, 10019 kGuildRelationsChanged, 10021 kGuildApplyOpen, 10023 kGuildInviteOpen,
    // 103203 kPlayerRecordRequest, 118215 kWorldSearchAsk, 121205 kGuildInvite, 121392 kPlayerGuild and
    // 149201 kHubGuildRequest stand above)
    kGuildRecruitClose = 10008,      // no payload: the recruiting window and the diplomacy search form close
    kGuildOfficeClose = 10009,       // no payload: the office dialog and its confirmation close
    kGuildOfficeOpen = 10010,        // no payload: the office dialog opens
    kGuildRecruitRefresh = 10011,    // no payload: the recruiting list and the diplomacy list redraw
    kGuildDiplomacyRefresh = 10012,  // no payload: the diplomacy list redraws
    kGuildSearchOpen = 10013,        // no payload: the guild list is asked for again, the search form opens
    kGuildLeaveAnswer = 10015,       // no payload: the hero leaves the guild (121208)
    kGuildWindowClose = 10016,       // no payload: the guild window closes
    kGuildDisbandAnswer = 10017,     // no payload: the leader disbands the guild (121220)
    kGuildListClose = 10018,         // no payload: the guild list tab closes, the first tab is selected
    kGuildTabRefresh = 10020,        // 32-bit tab kind, 32-bit view, 32-bit spare: that tab redraws
    kGuildApplyClose = 10022,        // no payload: the application dialog closes
    kGuildInviteClose = 10024,       // no payload: the invitation dialog closes
    kGuildJoined = 121101,           // 8-bit, not read: the hero joined a guild
    kGuildJoinResult = 121102,       // 8-bit result of 121204
    kGuildList = 121103,             // 8-bit kind, 16-bit n, n guild records: the server's guild list
    kGuildApplication = 121104,      // 8-bit kind, one application
    kGuildInvitation = 121105,       // 8-bit kind, one invitation
    kGuildMembers = 121106,          // 8-bit kind, 16-bit n, n member records
    kGuildAnswerResult = 121107,     // 8-bit result of 121207
    kGuildLeaveResult = 121108,      // 8-bit result of 121208
    kGuildMemberResult = 121109,     // 8-bit result
    kGuildOfficeResult = 121110,     // 8-bit result of 121210
    kGuildExpelResult = 121111,      // 8-bit result of 121211
    kGuildAutoAcceptResult = 121112, // 8-bit result of 121212
    kGuildNoticeResult = 121113,     // 8-bit result of 121213
    kGuildContributeResult = 121114, // 8-bit result of 121214
    kGuildListResult = 121115,       // 8-bit result: the guild list is asked for again on success
    kGuildRenameResult = 121116,     // 8-bit result of 121216
    kGuildLevelUpResult = 121117,    // 8-bit result of 121217
    kGuildDiplomacyAdd = 121118,     // a diplomacy entry (answer of 121218)
    kGuildDiplomacyDel = 121119,     // a diplomacy entry (answer of 121219)
    kGuildDisbandResult = 121120,    // 8-bit result of 121220
    kGuildNews = 121121,             // the guild's events (answer of 121221)
    kGuildShortNames = 121122,       // 8-bit kind, 16-bit n, n short guild names
    kGuildHeroRecord = 121390,       // 8-bit kind, the hero's guild record (kind 2: no guild)
    kGuildOneMember = 121391,        // 8-bit kind, at most one member record
    kGuildCreate = 121201,           // request: the creation form's names and style
    kGuildOwnAutoAccept = 121202,    // request: 8-bit flag, invitations accepted automatically
    kGuildListRequest = 121203,      // request: the id alone, the server's guild list
    kGuildJoinRequest = 121204,      // request: 64-bit guild id
    kGuildMembersRequest = 121206,   // request: 64-bit guild id, its member list
    kGuildAnswer = 121207,           // request: 64-bit guild id, 64-bit player id, 8-bit answer (1 yes)
    kGuildLeave = 121208,            // request: 64-bit guild id
    kGuildAppoint = 121210,          // request: 64-bit guild id, 64-bit member id, 8-bit office
    kGuildExpel = 121211,            // request: 64-bit guild id, 64-bit member id
    kGuildAutoAccept = 121212,       // request: 64-bit guild id, 8-bit flag
    kGuildNotice = 121213,           // request: 64-bit guild id, the new guild notice
    kGuildContribute = 121214,       // request: 64-bit guild id, 8-bit kind 1-5, 32-bit amount
    kGuildRename = 121216,           // request: 64-bit guild id, the new name
    kGuildLevelUp = 121217,          // request: 64-bit guild id, the banner level-up
    kGuildDiplomacy = 121218,        // request: 64-bit guild id, 8-bit kind, 64-bit other guild, 8-bit 1 ask or accept, 0 refuse
    kGuildDiplomacyEnd = 121219,     // request: 64-bit guild id, 8-bit kind, 64-bit other guild, 8-bit 1
    kGuildDisband = 121220,          // request: 64-bit guild id
    kGuildNewsRequest = 121221,      // request: 64-bit guild id
    kGuildFlagList = 149101,         // 16-bit n, n planted banners, string description
    kGuildFlagWar = 149102,          // 32-bit value: the banner war is on above 0
    kGuildFlagPlant = 149202,        // request: the id alone, plant the banner
    // Sand-field battle: its windows' client messages, module 175
    kScbzHelpListAsk = 34,           // no payload: the hub asks for the help candidates (175203)
    kScbzHelpListClose = 35,         // Bool clear: the hub closes the help-request list
    kScbzHelpMinOpen = 36,           // no payload: the minimised help button
    kScbzHelpMinClose = 37,          // no payload
    kScbzHelpMinCheck = 38,          // no payload: the minimised button closes when nothing waits
    kSevenWarriorEnterGo = 10079,    // no payload: the seven-warrior window goes on with its entry
    kClassicBattleConfirm = 361,     // no payload: the classic battle opens its confirmation
    // The classic battle's other windows and its module 165 (CClassicBattleLogic)
    kClassicBattleMainClose = 360,        // no payload: the main window closes
    kClassicBattleConfirmClose = 362,     // no payload: the challenge confirmation closes
    kClassicBattlePassClose = 363,        // no payload: the first-pass reward window closes
    kClassicBattleProcessOpen = 364,      // no payload: the battle-process window opens (or takes the layer)
    kClassicBattleProcessClose = 365,     // no payload: the battle-process window closes
    kClassicBattleNextOpen = 366,         // no payload: the next-layer confirmation opens
    kClassicBattleNextClose = 367,        // no payload: the next-layer confirmation closes
    kClassicBattleInfo = 165101,          // Int32, Int32 layers passed, Int16 n, n x (string boss, string reward, UInt8)
    kClassicBattleChallengeAnswer = 165102,  // read by nobody
    kClassicBattleSuccess = 165103,       // Int32, Int32 layers passed
    kClassicBattleFirstPass = 165104,     // string reward, Int32 number echoed in 165202
    kClassicBattleFirstPassAnswer = 165202,  // request: Int32 the 165104's number
    kClassicBattleChallenge = 165204,     // request: Int32 1
    kClassicBattleNextLayer = 165205,     // request: the id alone
    kZoneActivitySingleGo = 470,     // no payload: the dungeon panel's confirmed single entry
    kZoneActivityGroupGo = 471,      // no payload: its confirmed group entry
    kScbzInviterListOpen = 10112,    // no payload
    kScbzInviterListClose = 10113,   // no payload
    kScbzInviterBtnOpen = 10114,     // no payload
    kScbzInviterBtnClose = 10115,    // no payload
    kScbzRewardClose = 10116,        // no payload
    kScbzProgressClose = 10117,      // no payload
    kScbzEnterWarningClose = 10118,  // no payload
    kScbzExitAskClose = 10119,       // no payload
    kScbzZoneId = 10120,             // Int32 zone id of the running battle, for the zone object
    kScbzTeamInZone = 10121,         // Bool
    kScbzExitNoticeClose = 10122,    // no payload
    kScbzCancelAskOpen = 10123,      // Int32 entry kind 3 to 7
    kScbzCancelAskClose = 10124,     // no payload
    kScbzInfo = 175101,
    kScbzResult = 175102,
    kScbzInviteList = 175103,
    kScbzInvite = 175104,
    kScbzInviteResponse = 175105,
    kScbzInviteCancel = 175107,
    kScbzDpsAndSec = 175110,
    kScbzFinish = 175111,
    kScbzFailed = 175114,
    kScbzExitInfo = 175115,
    kScbzInviteToSelf = 175116,
    kScbzEnter = 175117,
    kScbzExitWait = 175118,
    kScbzOffLine = 175119,
    kScbzInfoRequest = 175201,       // request: the id alone
    kScbzPrizeRequest = 175202,      // request: Int32 zone id
    kScbzAskHelpRequest = 175204,    // request: Int32 zone id, UInt64 role id
    kScbzInviteAnswerRequest = 175205, // request: Int32 zone id, UInt64 inviter, UInt8 answer
    kScbzEnterRequest = 175206,      // request: Int32 zone id, UInt64 partner (0 alone)
    kScbzInviteCancelRequest = 175207, // request: Int32 zone id, UInt64 role id
    kScbzExitRequest = 175210,       // request: UInt8 0 leave, 1 stay
    kScbzSweepRequest = 175211,      // request: Int32 zone id
    // VIP windows
    kToBeVipClose = 486,             // no payload: the become-VIP window goes
    kVipRewardsClose = 488,          // no payload: the VIP reward window closes
    kVipDailyRewardClaim = 147201,   // request: nothing, the daily VIP reward
    kVipTopRewardClaim = 147203,     // request: nothing, the top-VIP reward
    // Stall and trade: the trade's module 122, the stall market's module 123, their client messages
    kTradeClose = 10070,             // no payload: a window that excludes the trade opened; the trade closes
    kTradeRequested = 122101,        // requester's role record, 32-bit value, 64-bit request id
    kTradeCancelled = 122102,        // nothing read: the trade is off
    kTradeStarted = 122103,          // two role records, either may be the hero
    kTradeItemIn = 122104,           // 64-bit owner, 16-bit slot (6-11), item record
    kTradeItemOut = 122105,          // 64-bit owner, 64-bit item instance
    kTradeCopper = 122106,           // 64-bit owner, 32-bit copper
    kTradeGold = 122107,             // 64-bit owner, 32-bit gold
    kTradeSideState = 122108,        // 64-bit actor, 8-bit 1 locked / 2 confirmed
    kTradeSucceeded = 122109,        // 64-bit role, not read
    kStallEarnings = 122110,         // the stall's earned gold
    kStallEarningsClose = 10033,     // no payload: the earnings dialog closes
    kTradeError = 122111,            // 32-bit code, read only
    kTradeAccept = 122202,           // request: 64-bit request id
    kTradeRefuse = 122203,           // request: 64-bit request id
    kTradeCancel = 122204,           // request: nothing
    kTradeSetCopper = 122207,        // request: 32-bit copper
    kTradeSetGold = 122208,          // request: 32-bit gold
    kTradeSetState = 122209,         // request: 8-bit 1 lock / 2 confirm
    kStallEarningsCollect = 122213,  // request: nothing
    kStallCloseUI = 10031,           // no payload: the market closes
    kStallConfirmBuyClose = 10034,   // no payload: the purchase confirmation goes
    kStallAdjustClose = 10035,       // no payload: the re-price dialog goes
    kStallList = 123101,             // start, end, total, kind, 16-bit n, n stall entries
    kStallWhole = 123102,            // a whole stall: names, id, byte, 16-bit n, n goods
    kStallListSorted = 123103,       // as 123101
    kStallWhole4 = 123104,           // as 123102
    kStallWhole5 = 123105,
    kStallWhole6 = 123106,
    kStallWhole7 = 123107,
    kStallListSearched = 123108,     // as 123101
    kStallLog = 123109,              // 16-bit n, n log entries
    kStallName = 123110,             // string name, 8-bit result (1: refused)
    kStallNameFor = 123111,          // 64-bit player, then as 123110
    kStallOpenUp = 123201,           // request: 32-bit start, 32-bit end
    kStallByPlayer = 123202,         // request: 64-bit player id
    kStallSort = 123203,             // request: 8-bit kind, 32-bit start, 32-bit end
    kStallBuy = 123204,              // request: 64-bit seller, copper, gold, 64-bit goods key
    kStallPutOn = 123205,            // request: 64-bit key, copper, gold, count, goods now on the stall
    kStallReprice = 123206,          // request: 64-bit key, template, copper, gold, value, count, count
    kStallTakeOff = 123207,          // request: 64-bit key, 32-bit count
    kStallSearch = 123208,           // request: item name, seller name, 8-bit kind
    kStallLogRequest = 123209,       // request: nothing
    kStallRename = 123211,           // request: string name

    // ---- the promoter system and its windows (promotion) ----
    kPromoterUiOpen = 117,        // no payload: posted with the HUD's 198201 kind 0; nothing to do
    kPromoterUiClose = 118,       // no payload: the promoter window closes
    kPromoterUiIdle = 119,        // no payload: nothing to do
    kPromoterSmsClose = 120,      // no payload: the invitation-text form closes
    kPromoterConfirmOpen = 121,   // no payload: the send confirmation opens
    // Seven-warrior window and its boss search
    kSevenWarriorClose = 10077,      // no payload: the hub deletes the seven-warrior window
    kSevenWarriorSearchClose = 10080, // no payload: the window closes its search panel
    kQiYaoFinishAuto = 128205,       // request: Int8 4, finish the grind at once
    kQiYaoSearchAsk = 151204,        // request: Int32 zone id, the floor's search information
    kQiYaoSearch = 151205,           // request: Int32 0, Int32 zone id, one search
    kPromoterConfirmClose = 122,  // no payload: the send confirmation closes
    kPromoterClaimOpen = 123,     // no payload: the claim-count form opens on the chosen tier
    kPromoterClaimClose = 124,    // no payload: the claim-count form closes
    kPromoterData = 198101,       // 32-bit, 32-bit accept tab, id, 32-bit number, inviter id, 64-bit role, name, 32-bit
    kPromoterTiers = 198102,      // 32-bit list kind, 16-bit n tiers (5 x 32-bit, 16-bit n items)
    kPromoterSmsData = 198103,    // own promoter id, 32-bit text number
    kPromoterBindResult = 198104, // 32-bit result (1 success), two strings, 32-bit
    kPromoterSmsAsk = 198202,     // request: nothing
    kPromoterBind = 198203,       // request: device id, promoter id
    kPromoterClaim = 198204,      // request: 32-bit count, 32-bit tier id (the promoter's list)
    kPromoterClaimOne = 198205,   // request: 32-bit 1, 32-bit tier id (the invited player's list)
    // The contest island (CRaceIslandLogic) and the HUD pieces it hides and restores
    kRaceIslandEnterClose = 516,    // no payload: the island's entry window closes
    kRaceIslandInfoOpen = 517,      // no payload: the island's info window opens
    kRaceIslandInfoClose = 518,     // no payload
    kRaceIslandLeaveOpen = 519,     // no payload: the island's leave button opens
    kRaceIslandLeaveClose = 520,    // no payload
    kRaceIslandNoticeOpen = 521,    // no payload: the event's notice (heroes above level 39)
    kRaceIslandNoticeClose = 522,   // no payload
    kRaceIslandAll = 157101,        // Int32 rate, exp, zhenqi, String guild, Int64 guild id, 4 x Int32 totals, Int32 left, Int32 cool-down
    kRaceIslandTotals = 157103,     // 4 x Int32: the hero's running totals
    kRaceIslandFaction = 157104,    // String guild name, Int64 guild id: the flag's holder
    kRaceIslandCoolDown = 157105,   // Int32 seconds of the flag's cool-down
    kRaceIslandLeftTime = 157106,   // Int32 seconds left of the event
    kActivityButtonHide = 442,      // no payload
    kActivityButtonShow = 441,      // no payload
    kFirstRechargeBtnHide = 265,    // no payload
    kFirstRechargeBtnShow = 266,    // no payload
    kTaskTrackerHide = 453,         // no payload
    kCountryButtonHide = 272,       // no payload
    kCountryButtonShow = 271,       // no payload
    kFlowerButtonHide = 274,        // no payload
    kFlowerButtonShow = 273,        // no payload
    kBecomeVipBtnHide = 270,        // no payload
    kBecomeVipBtnShow = 269,        // no payload
    kMultiRechargeBtnShow = 10129,  // no payload: under the hub's own condition
    kRechargeButtonClose = 426,     // no payload
    kRechargeButtonOpen = 425,      // no payload
    kPlatformPanelClose = 125,      // no payload: the platform activity panel goes
    kPlatformButtonHide = 126,      // no payload
    kPlatformButtonShow = 127,      // no payload

    // ---- the country war: its map, siege car and windows ----
    kCountryRuleOpen = 318,          // no payload: the war's rules window
    kCountryRuleClose = 319,         // no payload
    kCountryWarInfoOpen = 439,       // no payload: the war information panel, on entering the war map
    kCountryWarInfoClose = 440,      // no payload
    kCountryEnterOpen = 443,         // no payload: the war-started entry dialog
    kCountryEnterClose = 444,        // no payload
    kCountryRankOpen = 445,          // no payload: the contest ranking window
    kCountryRankClose = 446,         // no payload
    kCountryRankData = 447,          // the payload of 146114, unchanged, to the open ranking window
    kSiegeCarClose = 449,            // no payload: the siege-car window goes
    kSiegeCarShot = 472,             // 32-bit car key (0 keeps the last), 8-bit type, 32-bit x, 32-bit y (tiles)
    kCountryRankButtonMake = 479,    // no payload: the ranking HUD button, replaced when it stands
    kCountryRankButtonDrop = 480,    // no payload
    kCountryRankButtonShow = 525,    // no payload: the hidden ranking button shows again
    kCountryBattleInfo = 146104,     // 64-bit side, 64-bit holder, name, 16-bit x, y (pixels), 32-bit held s, end s
    kCountryShotImpact = 146106,     // 8-bit car type, 32-bit x, 32-bit y (tiles), 64-bit shooter
    kCountryWarReward = 146110,      // 32-bit true qi, 32-bit experience
    kCountryCarDamage = 146112,      // three 16-bit values, read and dropped
    kCountryRankReply = 146114,      // 16-bit n rows: two names, 64-bit id, six 32-bit values
    kCountryShot = 146202,           // request: 32-bit car key, 8-bit type, 32-bit x, 32-bit y, after the aim
    kSiegeCarFire = 146206,          // request: the same four fields, when the car has charged
    kCountryRankQuery = 146207,      // request: nothing, the ranking window is built

    // Country panel, realm map and country-buff vote
    kCountryVoteClose = 450,         // no payload: the vote window closes
    kCountryVoteResultClose = 451,   // no payload: the vote result window closes
    kCountryPanelRefresh = 478,      // no payload: the world state read a 146105
    kCountryRealmRulesClose = 533,   // no payload: the realm map's rules window closes
    kCountryVoteNumbers = 146115,    // 16-bit n, n buff ids, 16-bit m, m counts, 32-bit seconds left
    kCountryVoteResult = 146116,     // 32-bit winning buff, 32-bit votes, 32-bit unread
    kCountrySalary = 146204,         // request: the id alone, the king guild's salary
    kCountryVoteCast = 146208,       // request: 32-bit buff id
    kCountryVoteAsk = 146209,        // request: the id alone, the HUD vote button was tapped

    // ---- the wave-defence zone and its HUD ----
    kWaveHudOpen = 429,              // no payload: the wave-defence HUD
    kWaveHudClose = 430,             // no payload
    kWaveHudText = 431,              // the payload of 103130: Int32 kind, Int32 sub kind, string text
    // Prison
    kPrisonWindowOpen = 10044,       // no payload: the prison zone opens its notice window
    kPrisonWindowClose = 10045,      // no payload
    kPrisonInfo = 103134,            // 32-bit shown value, 32-bit seconds until release
    // Maze
    kMazePassOpen = 10054,           // the 32-byte floor reward, host order: 64-bit id, five 32-bit values, filler
    kMazePassClose = 10055,          // no payload: the floor-pass window goes
    kMazeDirOpen = 10056,            // 32-bit portal number 1 to 4, host order
    kMazeDirClose = 10057,           // no payload: the direction window goes
    kMazeQuitRequest = 140202,       // request: 64-bit reward id, string (empty)
    kMazeFloorChange = 145101,       // 32-bit kind; unless 0 or 3: 32-bit left figure, right figure
    kMazeFloorReward = 145102,       // 64-bit id, 32-bit pass figure, used s, bound gold, experience, true qi
    // Plum-blossom formation (map 42121): its map window, map button and info HUD
    kFormationMapToggle = 25,        // no payload: the hub opens the formation map, or closes an open one
    kFormationMapClose = 26,         // no payload
    kFormationButtonToggle = 27,     // no payload: the hub makes the map button, or destroys one there
    kFormationButtonClose = 28,      // no payload
    kFormationHudOpen = 29,          // no payload: the hub makes the info HUD unless one exists
    kFormationHudClose = 30,         // no payload
    kFormationButtonDisable = 31,    // no payload: the map button is disabled for good
    // Drill ground: its HUD windows (the leave request 128204, the nearby list's
    // 295/296 and 103130/103131 stand above)
    kDrillRankHudOpen = 463,         // no payload: the ranking HUD is made
    kDrillRankHudClose = 464,        // no payload: the ranking HUD goes
    kDrillResultOpen = 465,          // no payload: the result window is made hidden
    kDrillResultClose = 466,         // no payload: the result window goes

    // Ids from here up are the servers'; a server may post nothing below it but
    // the login replies.
    kFirstServerId = 100000,
};

} // namespace MsgId

#endif
