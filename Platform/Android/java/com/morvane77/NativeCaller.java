package com.morvane77;

import java.util.concurrent.Callable;
import java.util.concurrent.atomic.AtomicReference;

/**
 * Calls the client's natives the way the SDK and the installer do: each call on a
 * Java thread of its own, which this waits for. What the native threw is thrown
 * here again, so a host or test sees a missing or mismatched native.
 */
public final class NativeCaller {
    private static int counter = 0;

    private NativeCaller() {}

    private static synchronized String nextName() {
        return "sdk-callback-" + (++counter);
    }

    private static <T> T onJavaThread(Callable<T> call) {
        AtomicReference<T> result = new AtomicReference<>();
        AtomicReference<Throwable> failure = new AtomicReference<>();
        Thread t = new Thread(() -> {
            try {
                result.set(call.call());
            } catch (Throwable e) {
                failure.set(e);
            }
        }, nextName());
        t.start();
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
        if (failure.get() != null) {
            throw new IllegalStateException("native call failed", failure.get());
        }
        return result.get();
    }

    public static int startGame(String token, String name, long userId, long extra) {
        return onJavaThread(() -> ThirdPartSdk.startGame(token, name, userId, extra));
    }

    /** "getGsId" or "GetLevel". */
    public static int intGetter(String which) {
        return onJavaThread(() -> {
            switch (which) {
                case "getGsId":
                    return ThirdPartSdk.getGsId();
                case "GetLevel":
                    return ThirdPartSdk.GetLevel();
                default:
                    throw new IllegalArgumentException(which);
            }
        });
    }

    /** "GetRoleID", "GetRoleName", "GetZoneName" or "GetAccount"; null as the native answers it. */
    public static String textGetter(String which) {
        return onJavaThread(() -> {
            switch (which) {
                case "GetRoleID":
                    return ThirdPartSdk.GetRoleID();
                case "GetRoleName":
                    return ThirdPartSdk.GetRoleName();
                case "GetZoneName":
                    return ThirdPartSdk.GetZoneName();
                case "GetAccount":
                    return ThirdPartSdk.GetAccount();
                default:
                    throw new IllegalArgumentException(which);
            }
        });
    }

    /** "GameLogout", "LoginCancelBack" or "exit". */
    public static void notify(String which) {
        onJavaThread(() -> {
            switch (which) {
                case "GameLogout":
                    ThirdPartSdk.GameLogout();
                    break;
                case "LoginCancelBack":
                    ThirdPartSdk.LoginCancelBack();
                    break;
                case "exit":
                    valto.exit();
                    break;
                default:
                    throw new IllegalArgumentException(which);
            }
            return null;
        });
    }

    /** "setPercent", "setFailTag" or "setRepair". */
    public static void report(String which, int value) {
        onJavaThread(() -> {
            switch (which) {
                case "setPercent":
                    valto.setPercent(value);
                    break;
                case "setFailTag":
                    valto.setFailTag(value);
                    break;
                case "setRepair":
                    valto.setRepair(value);
                    break;
                default:
                    throw new IllegalArgumentException(which);
            }
            return null;
        });
    }

    public static void setMemoryInfo(int sysFree, int selfUsed) {
        onJavaThread(() -> {
            valto.setMemoryInfo(sysFree, selfUsed);
            return null;
        });
    }
}
