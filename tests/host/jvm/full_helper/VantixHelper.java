package org.vantix.lib;

import static org.vantix.lib.TestHost.*;

import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** A helper with every method, and a tour of the game that reaches each. */
public final class VantixHelper {
    private static Path photo;
    private static WeakReference<String> lastLink = new WeakReference<>(null);

    private static String assets;

    static void onCommon() { calls.add("onCommon"); }
    static void showCommon() { calls.add("showCommon"); }
    static void onExit() { calls.add("onExit"); }
    static void onApp(String link) { calls.add("onApp " + link); }
    static void sendEmailPrintScreen() { calls.add("sendEmailPrintScreen"); }

    /** From inside the action of the agree button, which has changed the scene. */
    static void onAllInit() {
        calls.add("onAllInit");
        if (VantixEngine.draw().length != WIDTH * HEIGHT * 4) calls.add("no frame from inside a step");
        stepFromWithin();
    }

    /** While the game follows the finger that tapped, which has ended, and four more that have come. */
    static void onMore() {
        calls.add("onMore");
        VantixEngine.touch(VantixEngine.ENDED, 0, Place.TITLE_MORE.x, Place.TITLE_MORE.y);
        stepFromWithin();
        for (int finger = 1; finger <= 4; ++finger) VantixEngine.touch(VantixEngine.BEGAN, finger, 1, 1);
        stepFromWithin();
        for (int finger = 1; finger <= 4; ++finger) VantixEngine.touch(VantixEngine.CANCELLED, finger, 1, 1);
        VantixEngine.setInBackground(true);  // where a step does not move the game, and is refused all the same
        stepFromWithin();
        VantixEngine.setInBackground(false);
    }

    static void savePrintScreen() {
        calls.add("savePrintScreen");
        stepFromWithin();
    }

    static String getSDPictures() {
        calls.add("getSDPictures");
        return photo.toString();
    }

    /** Within one step, only a local reference could keep the previous link alive. */
    static void onDownApp(String link) {
        System.gc();
        calls.add(lastLink.get() == null ? "onDownApp " + link : "a leaked link");
        lastLink = new WeakReference<>(link);
    }

    private static void consentAndTitle() throws InterruptedException {
        require(VantixEngine.draw().length == WIDTH * HEIGHT * 4, "the frame has the wrong size");
        tap(Place.DISAGREE, 0);
        tap(Place.AGREE, 7);
        tap(Place.TITLE_COMMON, 0);
        expectCalls("onExit", "onAllInit", "onCommon");

        VantixEngine.setInBackground(true);
        tap(Place.TITLE_MORE, 0);
        expectCalls();
        VantixEngine.setInBackground(false);
        VantixEngine.step();
        expectCalls("onMore");

        tapUntil(Place.TEASER_NEW_APP, () -> !calls.isEmpty());
        expectCalls("onApp " + PLAIN_LINK);
    }

    /** It neither moves nor plays until the host comes back. */
    private static void relaunchInTheBackground() {
        VantixEngine.setInBackground(true);
        VantixEngine.launch(assets, "", WIDTH, HEIGHT);
        byte[] launched = VantixEngine.draw();
        waitSeconds(1);
        require(Arrays.equals(VantixEngine.draw(), launched), "the relaunched game moves in the background");
        VantixEngine.setInBackground(false);
        waitSeconds(1);
        require(!Arrays.equals(VantixEngine.draw(), launched), "the relaunched game stands still in the foreground");
    }

    /** The apps that the host reported before the first launch stay known, for a new size say. */
    private static void relaunch() {
        VantixEngine.launch(assets, "", WIDTH, HEIGHT);
        waitSeconds(0.6);
        tap(Place.AGREE, 7);
        expectCalls("onAllInit");
    }

    private static void exitDialog() throws InterruptedException {
        String download = "onDownApp " + ODD_LINK;
        VantixEngine.releaseBackKey();
        waitSeconds(0.6);
        tapUntil(Place.DIALOG_FIRST_APP, () -> !calls.isEmpty());
        queueTap(Place.DIALOG_FIRST_APP);
        tap(Place.DIALOG_FIRST_APP, 0);
        expectCalls(download, download, download);

        for (int i = 0; i < 20; ++i) {
            Thread.sleep(10);
            tap(Place.DIALOG_SECOND_APP, 0.1);  // where the installed app would be
        }
        tap(Place.DIALOG_QUIT, 0);
        expectCalls("onExit");
        tap(Place.DIALOG_CLOSE, 0.6);
    }

    private static void gearMenu() throws Exception {
        tap(Place.TITLE_START, 7);
        tap(Place.GEAR, 0.5);
        tap(Place.MENU_COMMON, 1);
        expectCalls("showCommon");

        photo = Files.createTempFile("photo", ".png");
        photo.toFile().deleteOnExit();
        tap(Place.MENU_PHOTO, 2);
        tap(Place.PHOTO_SAVE, 1);
        tap(Place.PHOTO_MAIL, 1);
        expectCalls("getSDPictures", "savePrintScreen", "sendEmailPrintScreen");
        require(Files.size(photo) > 0, "the photo is not where the host wanted it");
    }

    private static final String STORE_WITH_TROPHY_ONE_AT = """
            {
                "has_pingfen": true,
                "trophy1_open": true,
                "trophy1_x": %d,
                "trophy1_y": %d,
                "yinsi_agree": true
            }
            """;
    /**
     * Where this window shows no trophy: what a drag to a place that was no number left behind, far outside
     * every window; a drop far right in a window of 2340 x 1080; and a place beside and above every window.
     */
    private static final int[][] PLACES_OUTSIDE = {{-2147483648, -2147483648}, {1259, 487}, {7000, 5000}};

    private static int stored(Path store, String key) throws Exception {
        Matcher value = Pattern.compile("\"" + key + "\"\\s*:\\s*(-?\\d+)").matcher(Files.readString(store));
        require(value.find(), "the store lacks " + key);
        return Integer.parseInt(value.group(1));
    }

    /**
     * The trophy stands on its shelf, where it can be seen and dragged, and its place stays stored until the
     * child drags it.
     */
    private static void trophyOutsideTheWindow(int[] outside) throws Exception {
        Path folder = Files.createTempDirectory("store");
        Path store = folder.resolve("babbelwin.json");
        Files.writeString(store, STORE_WITH_TROPHY_ONE_AT.formatted(outside[0], outside[1]));
        VantixEngine.launch(assets, store.toString(), WIDTH, HEIGHT);
        expectCalls("onAllInit");  // a parent who has agreed goes straight to the logo
        waitSeconds(7);
        tap(Place.TITLE_START, 7);
        tap(Place.ONE_BABY, 7);
        tap(Place.NEXT, 7);
        tap(Place.MAP_CUP, 15);  // the child walks the whole way to the cup first
        require(stored(store, "trophy1_x") == outside[0] && stored(store, "trophy1_y") == outside[1],
                "the room has stored another place than " + outside[0] + ", " + outside[1]);
        final int there = 400;
        drag(Place.TROPHY_ONE, there, there);
        for (String key : new String[] {"trophy1_x", "trophy1_y"}) {
            int place = stored(store, key);
            require(Math.abs(place - there) <= 1, key + " is " + place + " after a drag to " + there);
        }
        expectCalls();
    }

    public static void main(String[] arguments) {
        assets = arguments[0];
        run(assets, () -> {
            consentAndTitle();
            relaunchInTheBackground();
            relaunch();
            exitDialog();
            gearMenu();
            for (int[] outside : PLACES_OUTSIDE) trophyOutsideTheWindow(outside);
        });
    }
}
