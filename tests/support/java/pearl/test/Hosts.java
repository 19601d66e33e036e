package pearl.test;

import com.common.android.ads.jni.InterstitialAdsJni;
import com.common.android.moregame.MoreGamesJni;
import com.common.android.system.SystemFunction;
import java.util.ArrayList;
import java.util.List;
import pearl.host.Desktop;

/** Host objects that do what the desktop's never do. */
public final class Hosts {
    private Hosts() {}

    /** Sends an event such as "Interstitial", "Expanded" from a thread of its own, and waits for it. */
    public static void sendAdEvent(String kind, String event) throws Exception {
        Class<?> type = Class.forName("com.common.android.ads.jni." + kind + "AdsJni");
        Object ads = type.getConstructor().newInstance();
        String entry = "nativeOn" + kind.replace("NativeBanner", "NativeAds") + event;
        onAnotherThread(() -> {
            try {
                if (event.equals("Failed")) {
                    type.getMethod(entry, String.class).invoke(ads, "no fill");
                } else {
                    type.getMethod(entry).invoke(ads);
                }
            } catch (ReflectiveOperationException error) {
                throw new IllegalStateException(error);
            }
        });
    }

    /** The interstitial has an ad to show from now on. */
    public static void offerInterstitial() {
        new InterstitialAdsJni() {
            @Override
            public boolean show() {
                return true;
            }
        }.nativeInit();
    }

    /** Announces, from a thread of its own, the pictures "button.png", "small.png" and "0.png" to "2.png". */
    public static void offerMoreGames() throws InterruptedException {
        MoreGamesJni games = new MoreGamesJni() {
            @Override
            public ArrayList<String> getIconsPath() {
                return new ArrayList<>(List.of("0.png", "1.png", "2.png"));
            }

            @Override
            public String getFirstAppIconPath() {
                return "0.png";
            }

            @Override
            public String getButtonImagePath() {
                return "button.png";
            }

            @Override
            public String getSmallButtonImagePath() {
                return "small.png";
            }
        };
        games.nativeInit();
        onAnotherThread(games::nativeMoreGamesIconDownloaded);
    }

    /** The system functions have no storage path from now on, and throw when asked to count. */
    public static void breakSystemFunctions() {
        new SystemFunction() {
            @Override
            public String getSdCardPath() {
                return null;
            }

            @Override
            public int listAssetFiles(String folder) {
                throw new IllegalStateException("out of order");
            }
        }.nativeInit();
    }

    public static void destroySystemFunctions() {
        new SystemFunction().nativeDestroy();
    }

    /** System functions that lack their second method. */
    public static final class Lacking {
        public void popAlertDialog(String message) {
            Desktop.note(this, "popAlertDialog", message);
        }

        public void rateUs() {
            Desktop.note(this, "rateUs");
        }
    }

    private static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }
}
