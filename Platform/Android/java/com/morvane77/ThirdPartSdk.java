package com.morvane77;

/**
 * Desktop stand-in for the account and payment SDK: every call is recorded.
 * The platform name and the channel's platform id come from the system
 * properties "valto.platform" and "valto.platformId".
 */
public final class ThirdPartSdk {
    private ThirdPartSdk() {}

    // Natives of the client library (registered by its JNI_OnLoad).
    /** Hands a finished login to the client; 1. */
    static native int startGame(String token, String name, long userId, long extra);
    /** The zone (game server) id of the login, -1 before there is one. */
    static native int getGsId();
    /** The hero's level, 0 without a hero. */
    static native int GetLevel();
    /** The hero's id as unsigned decimal text; null without a hero. */
    static native String GetRoleID();
    static native String GetRoleName();
    static native String GetZoneName();
    /** The platform user name (channel prefix and account); null before the login data. */
    static native String GetAccount();
    static native void GameLogout();
    static native void LoginCancelBack();

    public static String getPlatformName() {
        CallLog.record("getPlatformName");
        return System.getProperty("valto.platform", "desktop");
    }

    /**
     * Starts the platform login. With an account in the system properties
     * ("valto.account", "valto.token", "valto.userId") the login answers
     * through startGame from a thread of its own, as an SDK does; the token is
     * never recorded or printed.
     */
    public static int doSdkLogin() {
        CallLog.record("doSdkLogin");
        final String account = System.getProperty("valto.account");
        final String token = System.getProperty("valto.token");
        if (account != null && token != null) {
            final long userId = Long.getLong("valto.userId", 0L);
            Thread answer = new Thread(() -> startGame(token, account, userId, 0L), "sdk-login");
            answer.setDaemon(true);
            answer.start();
        }
        return Integer.getInteger("valto.platformId", 0);
    }

    public static void doSdkPay(String account, String token, String placeholder, int amount,
                                short reserved, short zoneId, long roleId) {
        CallLog.record("doSdkPay", account, token, placeholder, amount, reserved, zoneId, roleId);
    }

    public static void doSdkTypePay(String account, int type, int count, short reserved, short zoneId,
                                    long roleId) {
        CallLog.record("doSdkTypePay", account, type, count, reserved, zoneId, roleId);
    }

    public static void openUserCenter() {
        CallLog.record("openUserCenter");
    }

    public static void openFackBook() {
        CallLog.record("openFackBook");
    }

    public static void CancelLogin() {
        CallLog.record("CancelLogin");
    }

    public static void OpenDownloadUrl() {
        CallLog.record("OpenDownloadUrl");
    }

    public static void openBBS() {
        CallLog.record("openBBS");
    }

    public static void openFeedBack() {
        CallLog.record("openFeedBack");
    }

    public static void chaibaoTotal(int level) {
        CallLog.record("chaibaoTotal", level);
    }

    public static void setLoginServerLog(String text) {
        CallLog.record("setLoginServerLog", text);
    }

    public static void createRole(int zoneId) {
        CallLog.record("createRole", zoneId);
    }

    public static void enterGame(int zoneId) {
        CallLog.record("enterGame", zoneId);
    }
}
