package pearl.host;

import java.io.File;

/** What the two classes of system functions have in common. */
public abstract class DesktopSystem {
    protected static final String NO_MAIL = "This shop sends no letters. Show a friend instead!";

    public void popAlertDialog(String message) {
        Desktop.note(this, "popAlertDialog", message);
        Desktop.toast(message);
    }

    public void makeToast(String text) {
        Desktop.note(this, "makeToast", text);
        Desktop.toast(text);
    }

    public void rateUs() {
        Desktop.note(this, "rateUs");
        Desktop.toast("Thank you! We are so glad you like our shop.");
    }

    public void sendMailByIntent(String subject, String message) {
        Desktop.note(this, "sendMailByIntent", subject, message);
        Desktop.toast(NO_MAIL);
    }

    public void sendEmailAndFilePic(String subject, String message, String file) {
        Desktop.note(this, "sendEmailAndFilePic", subject, message, file);
        Desktop.toast(NO_MAIL);
    }

    public void refreshDCIM(String path) {
        Desktop.note(this, "refreshDCIM", path);
    }

    public int listAssetFiles(String folder) {
        File[] files = new File(Desktop.assetRoot(), folder).listFiles(file -> file.isFile() && !file.isHidden());
        return files == null ? 0 : files.length;
    }

    public String getSdCardPath() {
        return new File(Desktop.writablePath()).getPath();
    }

    public boolean checkNetworkAvailable() {
        return false;
    }

    public float densityScale() {
        return 1;
    }
}
