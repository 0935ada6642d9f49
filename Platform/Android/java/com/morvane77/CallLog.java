package com.morvane77;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/** Records every call the native side makes into the stand-in classes, so a host or test can read them back. */
public final class CallLog {
    private static final List<String> entries = new ArrayList<>();
    private static final Set<String> failing = new HashSet<>();

    private CallLog() {}

    /** Records "method(arg,arg,...)"; throws when a test asked this method to fail once. */
    static synchronized void record(String method, Object... args) {
        StringBuilder sb = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) sb.append(',');
            sb.append(args[i]);
        }
        entries.add(sb.append(')').toString());
        if (failing.remove(method)) {
            throw new IllegalStateException(method + " failed on request");
        }
    }

    /** All entries since the last drain, one per line, and forgets them. */
    public static synchronized String drain() {
        String all = String.join("\n", entries);
        entries.clear();
        return all;
    }

    /** Makes the next call of the method throw after it has been recorded. */
    public static synchronized void failNext(String method) {
        failing.add(method);
    }
}
