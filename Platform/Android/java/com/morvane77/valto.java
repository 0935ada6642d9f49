package com.morvane77;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;

/**
 * Desktop stand-in for the application class: what the device would do is kept
 * in memory or recorded. Device information and the connection type come from
 * system properties ("valto.machine.N", "valto.connectedType").
 */
public final class valto {
    private static String clipboard = "";
    private static String webViewUrl = null;

    private valto() {}

    public static void setupAPK(String path) {
        CallLog.record("setupAPK", path);
    }

    public static void showLogo() {
        CallLog.record("showLogo");
    }

    /** Copies a file; 0 on success, -1 on failure. */
    public static int copy(String from, String to) {
        CallLog.record("copy", from, to);
        try {
            Files.copy(Paths.get(from), Paths.get(to), StandardCopyOption.REPLACE_EXISTING);
            return 0;
        } catch (IOException | RuntimeException e) {
            return -1;
        }
    }

    /** Recorded only: the desktop host ends through its director, never from here. */
    public static void exitGame() {
        CallLog.record("exitGame");
    }

    public static synchronized String getClipboard() {
        CallLog.record("getClipboard");
        return clipboard;
    }

    public static synchronized void setClipboard(String text) {
        CallLog.record("setClipboard", text);
        clipboard = text == null ? "" : text;
    }

    public static void openUrl(String url) {
        CallLog.record("openUrl", url);
    }

    public static synchronized void openWebView(String url, int left, int top, int width, int height) {
        CallLog.record("openWebView", url, left, top, width, height);
        webViewUrl = url;
    }

    public static synchronized void closeWebView() {
        CallLog.record("closeWebView", webViewUrl);
        webViewUrl = null;
    }

    public static void openWebViewActivity(String url) {
        CallLog.record("openWebViewActivity", url);
    }

    public static String getMachineInfoByType(int kind) {
        CallLog.record("getMachineInfoByType", kind);
        return System.getProperty("valto.machine." + kind, "");
    }

    /** 1 stands for a Wi-Fi connection. */
    public static int getConnectedType() {
        CallLog.record("getConnectedType");
        return Integer.getInteger("valto.connectedType", 1);
    }

    public static void osSendMessage(String text) {
        CallLog.record("osSendMessage", text);
    }

    public static void FlurryTotal(String name) {
        CallLog.record("FlurryTotal", name);
    }
}
