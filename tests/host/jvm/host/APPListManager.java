package org.vantix.lib;

final class APPListManager {
    /** The installed packages, with commas between them. Any thread may call it. */
    static native void setAppList(String packages);
}
