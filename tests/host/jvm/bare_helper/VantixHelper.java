package org.vantix.lib;

import static org.vantix.lib.TestHost.*;

import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * A helper that lacks nearly every method, throws from one of the two that it has and launches from the other,
 * and a host that gets its calls wrong.
 */
public final class VantixHelper {
    private static String assets;

    static void onMore() {
        calls.add("onMore");
        refusedFromWithin("a launch", () -> VantixEngine.launch(assets, "", WIDTH, HEIGHT));
        refusedFromWithin("a start", () -> VantixEngine.start("http://127.0.0.1"));
        VantixEngine.touch(VantixEngine.CANCELLED, 0, 0, 0);
        stepFromWithin();
        launchFromAnotherThread();
    }

    /** While this thread is inside a step. */
    private static void launchFromAnotherThread() {
        Thread launcher = new Thread(() -> {
            String why = expectThrows(IllegalStateException.class,
                    () -> VantixEngine.launch(assets, "", WIDTH, HEIGHT)).getMessage();
            if (!why.contains("another thread is inside")) calls.add("a launch from another thread: " + why);
        });
        launcher.setUncaughtExceptionHandler((thread, failure) -> calls.add(failure.toString()));
        launcher.start();
        try {
            launcher.join();
        } catch (InterruptedException interrupted) {
            throw new AssertionError(interrupted);
        }
    }

    private static void refusedFromWithin(String what, Call call) {
        try {
            call.run();
            calls.add(what + " from onMore");
        } catch (IllegalStateException refused) {
            if (!refused.getMessage().contains("inside a call to the game")) calls.add(refused.getMessage());
        } catch (Exception unexpected) {
            calls.add(unexpected.toString());
        }
    }

    static void onCommon() {
        throw new UnsupportedOperationException();
    }

    private static void requireTheGameGoesOn() {
        require(VantixEngine.draw().length == WIDTH * HEIGHT * 4, "the game has gone");
    }

    private static void wrongArguments() {
        int[][] sizes = {{0, 0}, {-WIDTH, HEIGHT}, {Integer.MAX_VALUE, 1}, {199, HEIGHT}, {WIDTH, 4097}};
        for (int[] size : sizes) {
            String allowed = expectThrows(IllegalArgumentException.class,
                    () -> VantixEngine.launch(assets, "", size[0], size[1])).getMessage();
            require(allowed.contains("200 to 4096"), "a launch at " + size[0] + " x " + size[1] + ": " + allowed);
        }
        for (float odd : new float[] {Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY}) {
            for (float[] place : new float[][] {{odd, 1}, {1, odd}}) {
                String allowed = expectThrows(IllegalArgumentException.class,
                        () -> VantixEngine.touch(VantixEngine.BEGAN, 0, place[0], place[1])).getMessage();
                require(allowed.contains("finite"), "a touch at " + place[0] + ", " + place[1] + ": " + allowed);
            }
        }
        for (int phase : new int[] {-1, 4, 99}) {
            String allowed = expectThrows(IllegalArgumentException.class, () -> VantixEngine.touch(phase, 0, 1, 1))
                    .getMessage();
            require(allowed.contains("BEGAN, MOVED, ENDED or CANCELLED"), "touch phase " + phase + ": " + allowed);
        }
        expectThrows(OutOfMemoryError.class, () -> VantixEngine.launch(tooLongToConvert(), "", WIDTH, HEIGHT));
        expectThrows(OutOfMemoryError.class, () -> VantixEngine.launch(assets, tooLongToConvert(), WIDTH, HEIGHT));
        expectThrows(OutOfMemoryError.class, () -> VantixEngine.start(tooLongToConvert()));
        requireTheGameGoesOn();
        tap(Place.TITLE_MORE, 0);
        expectCalls("onMore");
    }

    /** As an Android host's UI thread would, while this one steps and draws. */
    private static void touchesFromAnotherThread() throws InterruptedException {
        AtomicBoolean playing = new AtomicBoolean(true);
        AtomicInteger refused = new AtomicInteger();
        Thread toucher = new Thread(() -> {
            for (int next = 0; playing.get(); next = (next + 1) % 3) {
                final int phase = next;
                String why = expectThrows(IllegalStateException.class,
                        () -> VantixEngine.touch(phase, 0, Place.AGREE.x, Place.AGREE.y)).getMessage();
                require(why.contains("one thread"), "a touch from another thread fails with " + why);
                refused.incrementAndGet();
            }
            expectThrows(IllegalStateException.class, VantixEngine::step);
            expectThrows(IllegalStateException.class, VantixEngine::draw);
            expectThrows(IllegalStateException.class, VantixEngine::releaseBackKey);
            expectThrows(IllegalStateException.class, () -> VantixEngine.setInBackground(true));
            expectThrows(IllegalStateException.class, () -> VantixEngine.start("http://127.0.0.1"));
            APPListManager.setAppList("any.thread");
        });
        toucher.setUncaughtExceptionHandler((thread, failure) -> calls.add(failure.toString()));
        toucher.start();
        for (int frame = 0; frame < 120; ++frame) {
            VantixEngine.step();
            requireTheGameGoesOn();
        }
        playing.set(false);
        toucher.join();
        expectCalls();
        require(refused.get() > 0, "no touch came from the other thread");
    }

    /** No game runs until a launch succeeds; what the host says of the background is kept for it (Handovers). */
    private static void afterAFailedLaunch() {
        String why = expectThrows(IllegalStateException.class,
                () -> VantixEngine.launch("/no/art/here", "", WIDTH, HEIGHT)).getMessage();
        require(!why.isEmpty(), "the failure has no message");
        Call[] refusedCalls = {VantixEngine::step, VantixEngine::draw, VantixEngine::releaseBackKey,
                () -> VantixEngine.touch(VantixEngine.BEGAN, 0, 1, 1)};
        for (Call call : refusedCalls) {
            why = expectThrows(IllegalStateException.class, call).getMessage();
            require(why.contains("no engine is running"), "a call after a failed launch fails with " + why);
        }
        APPListManager.setAppList("after.failure");
        VantixEngine.launch(assets, "", WIDTH, HEIGHT);
        waitSeconds(0.1);
        requireTheGameGoesOn();
    }

    /** As a host that makes its drawing thread anew, each time after the last one has ended. */
    private static void launchesFromNewThreads() throws InterruptedException {
        final int threads = 20;
        AtomicInteger played = new AtomicInteger();
        for (int made = 0; made < threads; ++made) {
            Thread drawer = new Thread(() -> {
                VantixEngine.launch(assets, "", WIDTH, HEIGHT);
                waitSeconds(0.1);
                requireTheGameGoesOn();
                played.incrementAndGet();
            });
            drawer.setUncaughtExceptionHandler((thread, failure) -> calls.add(failure.toString()));
            drawer.start();
            drawer.join();
        }
        expectCalls();
        require(played.get() == threads, played.get() + " of " + threads + " new threads played");
        String why = expectThrows(IllegalStateException.class, VantixEngine::step).getMessage();
        require(why.contains("one thread"), "a step from the thread that the game has left fails with " + why);
    }

    public static void main(String[] arguments) {
        assets = arguments[0];
        run(assets, () -> {
            for (int i = 0; i < 100; ++i) queueTap(Place.DISAGREE);
            tap(Place.AGREE, 7);
            queueTap(Place.TITLE_COMMON);
            tap(Place.TITLE_MORE, 0);
            expectCalls("onMore");
            wrongArguments();
            touchesFromAnotherThread();
            afterAFailedLaunch();
            launchesFromNewThreads();
        });
    }
}
