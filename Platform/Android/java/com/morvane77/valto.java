package com.morvane77;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Element;
import org.w3c.dom.Node;

/**
 * Desktop stand-in for the application class: what the device would do is kept
 * in memory or recorded. Device information and the connection type come from
 * system properties ("valto.machine.N", "valto.connectedType"). The copy of the
 * packaged resources reads the asset and storage folders from "valto.assets" and
 * "valto.storage" and the platform name from "valto.platform".
 */
public final class valto {
    private static String clipboard = "";
    private static String webViewUrl = null;
    private static Thread copyThread = null;
    private static volatile boolean copyCancelled = false;

    /** How a copy of the packaged resources failed, as setFailTag reports it. */
    static final int FAIL_NO_PACKAGED_FILE = 1;
    static final int FAIL_NOT_WRITABLE = 2;
    static final int FAIL_WRITE = 3;
    static final int FAIL_NO_RESOURCE_FOLDER = 4;

    private valto() {}

    // Natives of the client library (registered by its JNI_OnLoad).
    static native void exit();
    static native void setPercent(int percent);
    static native void setFailTag(int tag);
    /** Both in kilobytes. */
    static native void setMemoryInfo(int sysFree, int selfUsed);
    static native void setRepair(int value);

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

    /**
     * Copies the packaged "base_res" into the resource folder on a thread of its own,
     * reporting the percentage through setPercent (100 once the file stands complete
     * under its name) or the failure through setFailTag. A second call while a copy
     * runs does nothing.
     */
    public static synchronized void startCopyFiles() {
        CallLog.record("startCopyFiles");
        if (copyThread != null && copyThread.isAlive()) {
            return;
        }
        copyCancelled = false;
        copyThread = new Thread(valto::copyPackagedResources, "valto-copy");
        copyThread.setDaemon(true);
        copyThread.start();
    }

    /** Ends a running copy and waits for its thread, so the client can go away. */
    public static void stopCopyFiles() {
        Thread t;
        synchronized (valto.class) {
            t = copyThread;
            copyThread = null;
        }
        if (t == null) {
            return;
        }
        copyCancelled = true;
        t.interrupt();
        boolean interrupted = false;
        while (t.isAlive()) {
            try {
                t.join();
            } catch (InterruptedException e) {
                interrupted = true;
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private static void reportPercent(int percent) {
        CallLog.record("setPercent", percent);
        setPercent(percent);
    }

    private static void reportFailure(int tag) {
        CallLog.record("setFailTag", tag);
        setFailTag(tag);
    }

    /** The resource folder: storage/valto/platform/ + local_res_path of localVersion.xml; null when unknown. */
    static Path resourceFolder() {
        String storage = System.getProperty("valto.storage");
        if (storage == null || storage.isEmpty()) {
            return null;
        }
        Path root = Paths.get(storage, "valto", System.getProperty("valto.platform", "desktop"));
        try {
            Element doc = DocumentBuilderFactory.newInstance().newDocumentBuilder()
                    .parse(root.resolve("localVersion.xml").toFile()).getDocumentElement();
            String sub = null;
            for (Node n = doc.getFirstChild(); n != null; n = n.getNextSibling()) {
                if (n instanceof Element && "local_res_path".equals(n.getNodeName())) {
                    sub = n.getTextContent().trim();
                    break;
                }
            }
            if (sub == null || sub.isEmpty()) {
                return null;
            }
            Path folder = root.resolve(sub).normalize();
            // The folder named by a file on storage stays inside the resource root.
            if (Paths.get(sub).isAbsolute() || !folder.startsWith(root.normalize())) {
                return null;
            }
            return folder;
        } catch (Exception e) {
            return null;
        }
    }

    private static void copyPackagedResources() {
        String assets = System.getProperty("valto.assets");
        Path folder = resourceFolder();
        if (folder == null) {
            reportFailure(FAIL_NO_RESOURCE_FOLDER);
            return;
        }
        Path from = assets == null ? null : Paths.get(assets, "base_res");
        if (from == null || !Files.isRegularFile(from) || !Files.isReadable(from)) {
            reportFailure(FAIL_NO_PACKAGED_FILE);
            return;
        }
        Path to = folder.resolve("base_res");
        Path part = folder.resolve("base_res.part");
        OutputStream out;
        try {
            Files.createDirectories(folder);
            out = Files.newOutputStream(part);
        } catch (IOException | RuntimeException e) {
            reportFailure(FAIL_NOT_WRITABLE);
            return;
        }
        boolean done = false;
        try (InputStream in = Files.newInputStream(from)) {
            long total = Files.size(from);
            long written = 0;
            int last = -1;
            byte[] chunk = new byte[3072];
            for (int n; (n = in.readNBytes(chunk, 0, chunk.length)) > 0;) {
                if (copyCancelled) {
                    return;
                }
                out.write(chunk, 0, n);
                written += n;
                // 100 only once the file stands under its own name.
                int percent = (int) ((float) written / (float) total * 100.0f);
                if (percent < 100 && percent != last) {
                    reportPercent(percent);
                    last = percent;
                }
            }
            out.close();
            if (written != total || Files.size(part) != total) {
                reportFailure(FAIL_WRITE);
                return;
            }
            Files.move(part, to, StandardCopyOption.REPLACE_EXISTING);
            done = true;
        } catch (IOException | RuntimeException e) {
            if (!copyCancelled) {
                reportFailure(FAIL_WRITE);
            }
            return;
        } finally {
            try {
                out.close();
            } catch (IOException e) {
                // already reported
            }
            if (!done) {
                try {
                    Files.deleteIfExists(part);
                } catch (IOException e) {
                    // nothing more to do
                }
            }
        }
        if (!copyCancelled) {
            reportPercent(100);
        }
    }
}
