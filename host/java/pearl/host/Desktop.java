package pearl.host;

import java.util.StringJoiner;

/** What the desktop does for the host's classes. Any thread may call it. */
public final class Desktop {
    private Desktop() {}

    /** Writes a call, as in "BannerAdsJni.setLayout(167)", to the verbose log. Nothing leaves this computer. */
    public static void note(Object receiver, String method, Object... arguments) {
        StringJoiner call = new StringJoiner(", ", receiver.getClass().getSimpleName() + "." + method + "(", ")");
        for (Object argument : arguments) call.add(String.valueOf(argument));
        log(call.toString());
    }

    /** Shows a few words in the window for a moment. */
    public static native void toast(String text);

    public static native String assetRoot();

    public static native String writablePath();

    private static native void log(String call);
}
