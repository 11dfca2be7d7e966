package org.vantix.lib;

/**
 * How a host runs the game. It may be started on any thread; from a launch on, call it on the thread that
 * launched it: a call from another is an IllegalStateException. A launch may come from a new thread, as when a
 * host makes its drawing thread anew, but not while another thread is inside a call to the game; the new thread
 * then draws the game, whether the old one waits or has ended. What stops the game is an IllegalStateException
 * too, and so is a start, a launch or a step from inside a call to the game, such as from a VantixHelper method;
 * draw, touch, releaseBackKey and setInBackground may be called from there. An argument that is not allowed is an
 * IllegalArgumentException.
 */
final class VantixEngine {
    static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    /** The start hook. The server is an http or https URL without a closing slash. */
    static native void start(String server);
    /**
     * Sides from 200 to 4096. After a launch that failed, no game runs until one succeeds. A game launched in
     * the background stays there until setInBackground(false).
     */
    static native void launch(String assetsFolder, String storeFile, int width, int height);
    /** 1/60 s. */
    static native void step();
    /** Red, green, blue and alpha, top row first. */
    static native byte[] draw();
    /** One of the four phases above, at a place in finite numbers. The origin is bottom left. */
    static native void touch(int phase, int finger, float x, float y);
    static native void releaseBackKey();
    /**
     * After the start, also while no game runs, as before the first launch or after one that failed: the next
     * launch holds to what was said last.
     */
    static native void setInBackground(boolean inBackground);
}
