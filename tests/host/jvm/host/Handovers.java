package org.vantix.lib;

import static org.vantix.lib.TestHost.*;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * A host that makes its drawing thread anew, as Android does when an activity is recreated, and that goes to the
 * background and back whether or not a game runs. Arguments: the art, the file that SDL's disk driver writes what
 * would be heard into, and how many rounds of a handover to a new thread follow, an even number above 10. Each
 * case is judged on its own, and the process fails if any does.
 */
public final class Handovers {
    private static final int STEPS_BETWEEN_FRAMES = 20;
    private static final int NEW_THREADS = 20;
    private static final int STRANGER_RUNS = 5;
    private static final int DRAWN_STEPS_A_ROUND = 60;
    private static final long MOST_GROWTH = 20L << 20;
    /** Past the logo, to the title and its music. */
    private static final double SECONDS_TO_THE_TITLE = 10;

    private static String assets;
    private static Path heard;
    /** A parent who has agreed: the game goes straight to the logo and then to the title, which has music. */
    private static Path agreedStore;
    private static final List<String> failures = new ArrayList<>();

    interface Case {
        void run() throws Exception;
    }

    private static void judge(String name, Case check) {
        try {
            check.run();
            System.out.println("passed: " + name);
        } catch (Throwable failure) {
            System.out.println("FAILED: " + name + ": " + failure);
            failures.add(name);
        }
    }

    /**
     * The consent screen as it comes in, a few steps after a first start and a few steps later. The two differ, so
     * that one old frame handed back for both would not pass.
     */
    private static byte[][] launchedFrames() {
        VantixEngine.launch(assets, "", WIDTH, HEIGHT);
        byte[][] frames = new byte[2][];
        for (int frame = 0; frame < frames.length; ++frame) {
            for (int step = 0; step < STEPS_BETWEEN_FRAMES; ++step) VantixEngine.step();
            frames[frame] = litFrame(WIDTH, HEIGHT);
        }
        require(!Arrays.equals(frames[0], frames[1]), "the consent screen stands still as it comes in");
        return frames;
    }

    /** What a launch on another thread drew. */
    private static void requireSameFrames(byte[][] expected, byte[][] drawn, String where) {
        for (int frame = 0; frame < expected.length; ++frame) {
            if (Arrays.equals(expected[frame], drawn[frame])) continue;
            int differing = 0;
            for (int pixel = 0; pixel < expected[frame].length; pixel += 4) {
                if (!Arrays.equals(expected[frame], pixel, pixel + 4, drawn[frame], pixel, pixel + 4)) ++differing;
            }
            throw new AssertionError(where + ", frame " + (frame + 1) + ": " + differing
                    + " pixels differ from the frame of the thread before, " + litPixels(drawn[frame]) + " are lit");
        }
    }

    // The background.

    /** Since the last launch opened the audio; SDL's disk driver writes 16-bit samples. */
    private static boolean silent() throws Exception {
        Thread.sleep(500);  // the driver writes as a sound card would play
        ByteBuffer samples = ByteBuffer.wrap(Files.readAllBytes(heard)).order(ByteOrder.LITTLE_ENDIAN);
        require(samples.remaining() > 0, "the audio has written nothing");
        while (samples.remaining() >= 2) {
            if (samples.getShort() != 0) return false;
        }
        return true;
    }

    /** Neither the frame nor the sound changes, and a tap does nothing. */
    private static void requireStill() throws Exception {
        byte[] launched = VantixEngine.draw();
        queueTap(Place.TITLE_START);
        waitSeconds(SECONDS_TO_THE_TITLE);
        require(Arrays.equals(VantixEngine.draw(), launched), "the game moves in the background");
        require(silent(), "the game plays in the background");
    }

    /** To the title, where the music plays. */
    private static void requireMoving() throws Exception {
        byte[] before = VantixEngine.draw();
        waitSeconds(SECONDS_TO_THE_TITLE);
        require(!Arrays.equals(VantixEngine.draw(), before), "the game stands still in the foreground");
        require(!silent(), "the game is silent in the foreground");
    }

    private static void launchAgreed() {
        VantixEngine.launch(assets, agreedStore.toString(), WIDTH, HEIGHT);
    }

    /** Whatever a case left, the next starts in the foreground. */
    private static void backToTheForeground() {
        launchAgreed();
        VantixEngine.setInBackground(false);
    }

    /** On a thread that then ends, as the display is made on it. */
    private static void backgroundBeforeTheFirstLaunch() {
        judge("the background said before the first launch holds for it", () -> onNewThread(() -> {
            VantixEngine.setInBackground(true);
            launchAgreed();
            requireStill();
            VantixEngine.setInBackground(false);
            requireMoving();
        }));
    }

    private static void backgroundWhileNoGameRuns() {
        judge("the foreground said after a failed launch holds for the next", () -> {
            launchAgreed();
            VantixEngine.setInBackground(true);
            failedLaunch();
            VantixEngine.setInBackground(false);
            launchAgreed();
            requireMoving();
        });
        backToTheForeground();
        judge("the background said after a failed launch holds for the next", () -> {
            launchAgreed();
            failedLaunch();
            VantixEngine.setInBackground(true);
            launchAgreed();
            requireStill();
            VantixEngine.setInBackground(false);
            requireMoving();
        });
        backToTheForeground();
    }

    // New threads.

    private static void onNewThread(Case work) throws Exception {
        ExecutorService thread = Executors.newSingleThreadExecutor();
        try {
            on(thread, work);
        } finally {
            thread.shutdown();
        }
    }

    private static void on(ExecutorService thread, Case work) throws Exception {
        try {
            thread.submit(() -> {
                work.run();
                return null;
            }).get();
        } catch (ExecutionException failed) {
            if (failed.getCause() instanceof Exception cause) throw cause;
            throw new AssertionError(failed.getCause());
        }
    }

    private static void newThreads() {
        final byte[][][] first = new byte[1][][];
        judge("each of " + NEW_THREADS + " new threads in turn draws the first one's frames", () -> {
            onNewThread(() -> first[0] = launchedFrames());
            for (int made = 2; made <= NEW_THREADS; ++made) {
                final String which = "new thread " + made;
                onNewThread(() -> requireSameFrames(first[0], launchedFrames(), which));
            }
        });
        judge("a second thread draws while the first lives, and the first when it takes the game back", () -> {
            ExecutorService firstThread = Executors.newSingleThreadExecutor();
            ExecutorService secondThread = Executors.newSingleThreadExecutor();
            try {
                final byte[][][] drawn = new byte[1][][];
                on(firstThread, () -> drawn[0] = launchedFrames());
                on(secondThread, () -> requireSameFrames(drawn[0], launchedFrames(), "the second thread"));
                on(firstThread, () -> requireSameFrames(drawn[0], launchedFrames(), "the first thread again"));
            } finally {
                firstThread.shutdown();
                secondThread.shutdown();
            }
        });
    }

    /** Threads that never launched, after the one that did has ended, whatever ids they are given. */
    private static void strangers() {
        judge("threads that did not launch are refused after the game's thread has ended", () -> {
            final Case[] calls = {
                VantixEngine::step, VantixEngine::draw, () -> VantixEngine.start("http://127.0.0.1:9")};
            AtomicInteger accepted = new AtomicInteger();
            for (int run = 0; run < STRANGER_RUNS; ++run) {
                onNewThread(() -> {
                    VantixEngine.launch(assets, "", WIDTH, HEIGHT);
                    VantixEngine.step();
                });
                for (int stranger = 0; stranger < NEW_THREADS; ++stranger) {
                    onNewThread(() -> {
                        for (Case call : calls) {
                            try {
                                call.run();
                                accepted.incrementAndGet();
                            } catch (IllegalStateException refused) {
                                require(refused.getMessage().contains("one thread"), refused.getMessage());
                            }
                        }
                    });
                }
            }
            require(accepted.get() == 0, accepted + " of " + STRANGER_RUNS * NEW_THREADS * calls.length
                    + " calls from threads that did not launch were accepted");
        });
    }

    // Memory.

    /** Counts the frames that are not lit, so that memory is measured whatever is drawn. */
    private static void handoverRound(int[] size, AtomicInteger dark) {
        VantixEngine.launch(assets, "", size[0], size[1]);
        for (int step = 0; step < DRAWN_STEPS_A_ROUND; ++step) {
            VantixEngine.step();
            if (isDark(VantixEngine.draw(), size[0], size[1])) dark.incrementAndGet();
        }
    }

    /** Measured at the tenth round and the last, which draw at one size when there is an even number. */
    private static void handoverRounds(int rounds) {
        require(rounds > MEASURED_ROUND && rounds % SIZES.length == 0, "the rounds are an even number above 10");
        judge(rounds + " rounds of a launch and drawn steps, each on a new thread, stay level", () -> {
            Figures measured = null;
            AtomicInteger dark = new AtomicInteger();
            for (int round = 1; round <= rounds; ++round) {
                final int[] size = SIZES[round % SIZES.length];
                onNewThread(() -> handoverRound(size, dark));
                if (round != MEASURED_ROUND && round != rounds) continue;
                System.gc();
                Figures now = Figures.now();
                System.out.println("round " + round + ": " + now);
                if (measured == null) {
                    measured = now;
                    continue;
                }
                require(now.files() == measured.files(), "open files from " + measured + " to " + now);
                require(now.residentBytes() - measured.residentBytes() <= MOST_GROWTH,
                        "grew from " + measured + " to " + now);
            }
            require(dark.get() == 0, dark + " of " + rounds * DRAWN_STEPS_A_ROUND + " frames are dark");
        });
    }

    public static void main(String[] arguments) {
        try {
            assets = arguments[0];
            heard = Path.of(arguments[1]);
            agreedStore = Files.createTempFile("store", ".json");
            agreedStore.toFile().deleteOnExit();
            Files.writeString(agreedStore, "{\"yinsi_agree\": true}");
            System.loadLibrary("babbelwin");
            VantixEngine.start("http://127.0.0.1:9");  // nothing listens there
            backgroundBeforeTheFirstLaunch();
            handoverRounds(Integer.parseInt(arguments[2]));
            backToTheForeground();
            backgroundWhileNoGameRuns();
            newThreads();
            strangers();
            System.out.println(failures.isEmpty() ? "all passed" : failures.size() + " failed");
            System.exit(failures.isEmpty() ? 0 : 1);
        } catch (Throwable failure) {
            failure.printStackTrace();
            System.exit(1);
        }
    }
}
