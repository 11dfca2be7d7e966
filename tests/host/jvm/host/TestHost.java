package org.vantix.lib;

import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.BooleanSupplier;

/** A host with a server of its own. It plays by touches in a window of 1024 x 768. */
final class TestHost {
    static final int WIDTH = 1024, HEIGHT = 768;

    /** Each is a line of the file that tests/desktop/landmarks.cpp writes. */
    enum Place {
        DISAGREE, AGREE, TITLE_COMMON, TITLE_MORE, TITLE_START, TEASER_NEW_APP,
        DIALOG_FIRST_APP, DIALOG_SECOND_APP, DIALOG_QUIT, DIALOG_CLOSE,
        GEAR, MENU_PHOTO, MENU_COMMON, PHOTO_SAVE, PHOTO_MAIL, ONE_BABY, NEXT, MAP_CUP, TROPHY_ONE;

        final float x, y;

        Place() {
            String[] words = landmark(name());
            x = Float.parseFloat(words[1]);
            y = HEIGHT - Float.parseFloat(words[2]);
        }
    }

    /** Beyond the BMP, and then a byte that is no UTF-8. */
    static final String ODD_LINK = "https://example.org/\uD83D\uDE00\uFFFD?id=odd";
    private static final String ODD_LINK_BYTES = "https://example.org/\u00F0\u009F\u0098\u0080\u00FF?id=odd";
    static final String PLAIN_LINK = "https://example.org/?id=plain";

    /** What the helper has been called with. */
    static final List<String> calls = new ArrayList<>();

    interface Script {
        void play() throws Exception;
    }

    /** Launches a first start, plays the script, and ends the process with the verdict. */
    static void run(String assets, Script script) {
        try {
            System.loadLibrary("babbelwin");
            // An app that is installed is not promoted, whatever its name. A list that Java cannot convert
            // leaves the last one.
            Thread reporter = new Thread(() -> {
                APPListManager.setAppList(null);
                APPListManager.setAppList("one,,installed.\uD83D\uDE00,");
                expectThrows(OutOfMemoryError.class, () -> APPListManager.setAppList(tooLongToConvert()));
            });
            reporter.setUncaughtExceptionHandler((thread, failure) -> calls.add(failure.toString()));
            reporter.start();
            reporter.join();
            expectCalls();
            refusedStarts();
            // As an Android host would: started on its UI thread, launched on the one that steps and draws.
            String server = serve(Path.of(assets, "sample", "1.png"));
            Thread starter = new Thread(() -> VantixEngine.start(server));
            starter.setUncaughtExceptionHandler((thread, failure) -> calls.add(failure.toString()));
            starter.start();
            starter.join();
            expectCalls();
            launchWhileAnotherThreadTouches(assets);
            waitSeconds(0.6);
            script.play();
            System.exit(0);
        } catch (Throwable failure) {
            failure.printStackTrace();
            System.exit(1);
        }
    }

    /** None of them starts the game. */
    private static void refusedStarts() {
        expectThrows(OutOfMemoryError.class, () -> VantixEngine.start(tooLongToConvert()));
        for (String server : new String[] {null, "", "ftp://example.org", "example.org", "http://"}) {
            String allowed = expectThrows(IllegalArgumentException.class, () -> VantixEngine.start(server))
                    .getMessage();
            require(allowed.contains("http or https"), "start(" + server + ") is refused with " + allowed);
        }
        String why = expectThrows(IllegalStateException.class, () -> VantixEngine.launch("", "", WIDTH, HEIGHT))
                .getMessage();
        require(why.contains("not been started"), "a launch after refused starts fails with " + why);
    }

    /** As an Android host's UI thread may, before the game has a thread of its own. */
    private static void launchWhileAnotherThreadTouches(String assets) throws InterruptedException {
        AtomicBoolean launching = new AtomicBoolean(true);
        AtomicInteger refused = new AtomicInteger();
        Thread toucher = new Thread(() -> {
            while (launching.get()) {
                expectThrows(IllegalStateException.class, () -> VantixEngine.touch(VantixEngine.BEGAN, 0, 1, 1));
                refused.incrementAndGet();
            }
        });
        toucher.setUncaughtExceptionHandler((thread, failure) -> calls.add(failure.toString()));
        toucher.start();
        while (refused.get() < 100) Thread.onSpinWait();
        try {
            VantixEngine.launch(assets, "", WIDTH, HEIGHT);
        } finally {
            launching.set(false);
            toucher.join();
        }
        expectCalls();
    }

    /**
     * From inside a call to the game, as a host that keeps it moving behind a dialog of its own. What goes wrong
     * is noted among the calls, since the game takes what its host's methods throw.
     */
    static void stepFromWithin() {
        try {
            VantixEngine.step();
            calls.add("a step from inside a step");
        } catch (IllegalStateException refused) {
            if (!refused.getMessage().contains("from inside")) calls.add(refused.getMessage());
        }
    }

    private static String[] landmark(String name) {
        try (var lines = Files.lines(Path.of(System.getProperty("landmarks")))) {
            return lines.map(line -> line.split(" ")).filter(words -> words[0].equalsIgnoreCase(name))
                    .findFirst().orElseThrow(() -> new AssertionError("no landmark " + name));
        } catch (IOException failure) {
            throw new AssertionError(failure);
        }
    }

    private static String serve(Path icon) throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0), 0);
        String url = "http://127.0.0.1:" + server.getAddress().getPort();
        server.createContext("/", exchange -> {
            String request = exchange.getRequestURI().toString();
            String apps = request.endsWith("type=2")
                    ? app(url, "plain", PLAIN_LINK, 0)
                    : app(url, "mine", "?id=installed.\\ud83d\\ude00", 0) + "," + app(url, "odd", ODD_LINK_BYTES, 1);
            byte[] body = request.equals("/icon")
                    ? Files.readAllBytes(icon)
                    : ("{\"data\":{\"apps\":[" + apps + "]}}").getBytes(StandardCharsets.ISO_8859_1);
            exchange.sendResponseHeaders(200, body.length);
            exchange.getResponseBody().write(body);
            exchange.close();
        });
        server.start();
        return url;
    }

    private static String app(String url, String name, String link, int recommended) {
        return "{\"app_name\":\"%s\",\"app_link\":\"%s\",\"app_image\":\"%s/icon\",\"is_recommend\":%d}"
                .formatted(name, link, url, recommended);
    }

    /** An art folder that is not there, so that a launch fails. */
    static final String NO_ART = "/no/art/here";
    /** The shapes that a host that launches again goes between: a tablet and a wide phone. */
    static final int[][] SIZES = {{1024, 768}, {2340, 1080}};
    /** The round whose figures the last round's are compared with. */
    static final int MEASURED_ROUND = 10;
    /** Of the frame, that is not black. */
    private static final double LEAST_LIT = 0.5;

    static void failedLaunch() {
        expectThrows(IllegalStateException.class, () -> VantixEngine.launch(NO_ART, "", WIDTH, HEIGHT));
    }

    static int litPixels(byte[] frame) {
        int lit = 0;
        for (int pixel = 0; pixel < frame.length; pixel += 4) {
            if (frame[pixel] != 0 || frame[pixel + 1] != 0 || frame[pixel + 2] != 0) ++lit;
        }
        return lit;
    }

    static boolean isDark(byte[] frame, int width, int height) {
        return litPixels(frame) < LEAST_LIT * width * height;
    }

    /** Drawn now, whole and not black. */
    static byte[] litFrame(int width, int height) {
        byte[] frame = VantixEngine.draw();
        require(frame.length == width * height * 4,
                "a frame of " + frame.length + " bytes at " + width + " x " + height);
        require(!isDark(frame, width, height),
                "only " + litPixels(frame) + " pixels are lit at " + width + " x " + height);
        return frame;
    }

    /** Resident memory, threads and open files. */
    record Figures(long residentBytes, int threads, int files) {
        static Figures now() throws IOException {
            long resident = 0;
            int threads = 0;
            for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
                String[] words = line.split("\\s+");
                if (words[0].equals("VmRSS:")) resident = Long.parseLong(words[1]) << 10;
                if (words[0].equals("Threads:")) threads = Integer.parseInt(words[1]);
            }
            try (var files = Files.list(Path.of("/proc/self/fd"))) {
                return new Figures(resident, threads, (int) files.count());
            }
        }

        @Override
        public String toString() {
            return "RSS %.1f MB, %d threads, %d files".formatted(residentBytes / 1048576.0, threads, files);
        }
    }

    static void waitSeconds(double seconds) {
        for (int step = 0; step < seconds * 60; ++step) VantixEngine.step();
    }

    /** The game hears of it in its next step. */
    static void queueTap(Place place) {
        VantixEngine.touch(VantixEngine.BEGAN, 0, place.x, place.y);
        VantixEngine.touch(VantixEngine.ENDED, 0, place.x, place.y);
    }

    static void tap(Place place, double thenWaitSeconds) {
        queueTap(place);
        VantixEngine.step();
        waitSeconds(thenWaitSeconds);
    }

    /** In ten moves, a step each. */
    static void drag(Place from, float toX, float toY) {
        final int moves = 10;
        VantixEngine.touch(VantixEngine.BEGAN, 0, from.x, from.y);
        VantixEngine.step();
        for (int move = 1; move <= moves; ++move) {
            float done = (float) move / moves;
            VantixEngine.touch(VantixEngine.MOVED, 0, from.x + (toX - from.x) * done, from.y + (toY - from.y) * done);
            VantixEngine.step();
        }
        VantixEngine.touch(VantixEngine.ENDED, 0, toX, toY);
        VantixEngine.step();
    }

    /** For an app whose icon may still be on its way. */
    static void tapUntil(Place place, BooleanSupplier done) throws InterruptedException {
        for (int attempt = 0; attempt < 1000 && !done.getAsBoolean(); ++attempt) {
            Thread.sleep(20);
            tap(place, 0.1);
        }
    }

    /** The calls since the last look. */
    static void expectCalls(String... expected) {
        require(calls.equals(List.of(expected)), "expected " + List.of(expected) + ", got " + calls);
        calls.clear();
    }

    interface Call {
        void run() throws Exception;
    }

    static <T extends Throwable> T expectThrows(Class<T> expected, Call call) {
        try {
            call.run();
        } catch (Throwable thrown) {
            if (expected.isInstance(thrown)) return expected.cast(thrown);
            throw new AssertionError("expected " + expected.getSimpleName() + ", got " + thrown, thrown);
        }
        throw new AssertionError("expected " + expected.getSimpleName() + ", but the call returned");
    }

    /** Its UTF-8 takes more than the heap has left, so converting it throws. */
    static String tooLongToConvert() {
        return "\u4E00".repeat((int) (Runtime.getRuntime().maxMemory() / 4));
    }

    static void require(boolean condition, String otherwise) {
        if (!condition) throw new AssertionError(otherwise);
    }
}
