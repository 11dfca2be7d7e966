package org.vantix.lib;

import static org.vantix.lib.TestHost.*;

import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.nio.file.Path;

/** A helper with every method, and a tour of the game that reaches each. */
public final class VantixHelper {
    private static Path photo;
    private static WeakReference<String> lastLink = new WeakReference<>(null);

    static void onCommon() { calls.add("onCommon"); }
    static void showCommon() { calls.add("showCommon"); }
    static void onMore() { calls.add("onMore"); }
    static void onExit() { calls.add("onExit"); }
    static void onAllInit() { calls.add("onAllInit"); }
    static void onApp(String link) { calls.add("onApp " + link); }
    static void savePrintScreen() { calls.add("savePrintScreen"); }
    static void sendEmailPrintScreen() { calls.add("sendEmailPrintScreen"); }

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

    public static void main(String[] arguments) {
        run(arguments[0], () -> {
            consentAndTitle();
            exitDialog();
            gearMenu();
        });
    }
}
