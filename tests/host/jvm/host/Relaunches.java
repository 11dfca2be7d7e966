package org.vantix.lib;

import static org.vantix.lib.TestHost.*;

import java.io.IOException;

/**
 * A host that launches again and again in one process: while the art is not there yet, and to change the size.
 * Arguments: the art, how many launches fail first, and how many rounds of a failed launch and two sizes follow.
 * The process keeps its threads and files, and grows by little.
 */
public final class Relaunches {
    private static final int SHOWN_EVERY = 50;
    private static final int FAILURES_SHOWN_EVERY = 100;
    private static final long MOST_GROWTH = 15L << 20;

    /** A few steps in, the consent screen is up. */
    private static void launchAndDraw(String assets, int width, int height) {
        VantixEngine.launch(assets, "", width, height);
        waitSeconds(0.1);
        litFrame(width, height);
    }

    private static void failedLaunches(int failures) {
        for (int launch = 1; launch <= failures; ++launch) {
            failedLaunch();
            if (launch % FAILURES_SHOWN_EVERY == 0) System.out.println(launch + " failed launches");
        }
    }

    /** Measured at the tenth round and the last, and shown every fiftieth. */
    private static void relaunchRounds(String assets, int rounds) throws IOException {
        Figures measured = null;
        for (int round = 1; round <= rounds; ++round) {
            failedLaunch();
            for (int[] size : SIZES) launchAndDraw(assets, size[0], size[1]);
            boolean first = round == Math.min(MEASURED_ROUND, rounds);
            if (!first && round != rounds && round % SHOWN_EVERY != 0) continue;
            System.gc();
            Figures now = Figures.now();
            System.out.println("round " + round + ": " + now);
            if (first) measured = now;
            if (round != rounds || first) continue;
            require(now.threads() == measured.threads(), "threads from " + measured + " to " + now);
            require(now.files() == measured.files(), "open files from " + measured + " to " + now);
            require(now.residentBytes() - measured.residentBytes() <= MOST_GROWTH,
                    "grew from " + measured + " to " + now);
        }
    }

    public static void main(String[] arguments) {
        try {
            String assets = arguments[0];
            int failures = Integer.parseInt(arguments[1]);
            System.loadLibrary("babbelwin");
            VantixEngine.start("http://127.0.0.1:9");  // nothing listens there
            failedLaunches(failures);
            launchAndDraw(assets, WIDTH, HEIGHT);
            System.out.println("after " + failures + " failed launches: a lit frame");
            relaunchRounds(assets, Integer.parseInt(arguments[2]));
            System.exit(0);
        } catch (Throwable failure) {
            failure.printStackTrace();
            System.exit(1);
        }
    }
}
