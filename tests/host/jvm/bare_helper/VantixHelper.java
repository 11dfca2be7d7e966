package org.vantix.lib;

import static org.vantix.lib.TestHost.*;

/** A helper that lacks nearly every method, and throws from one of the two that it has. */
public final class VantixHelper {
    static void onMore() {
        calls.add("onMore");
    }

    static void onCommon() {
        throw new UnsupportedOperationException();
    }

    public static void main(String[] arguments) {
        run(arguments[0], () -> {
            for (int i = 0; i < 100; ++i) queueTap(Place.DISAGREE);
            tap(Place.AGREE, 7);
            queueTap(Place.TITLE_COMMON);
            tap(Place.TITLE_MORE, 0);
            expectCalls("onMore");
            try {
                VantixEngine.launch("/no/art/here", "", WIDTH, HEIGHT);
                require(false, "the game launched without its art");
            } catch (IllegalStateException expected) {
                require(!expected.getMessage().isEmpty(), "the failure has no message");
            }
        });
    }
}
