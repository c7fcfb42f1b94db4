// Preloaded into the installed launcher by the tests: notes every title and
// label text the program gives its windows, and every time its progress dialog
// is shown or hidden, one line each in the file named by ORVANTA_DIALOG_SPY
// ("title: ...", "label: ...", "dialog: shown" / "dialog: hidden"), then lets
// Qt do its work. When the launcher hides its progress dialog at the end of a
// run, it also notes what the user saw:
//   platform: <Qt platform in use>
//   visible: <1 when the dialog was on screen>
//   window: <native window id> <width>x<height> (in the dialog's own pixels)
//   label-room: <width the label has> <width of the widest label text seen>
//   held: 1
// and, when ORVANTA_DIALOG_SPY_HOLD names a file, keeps the dialog up until
// that file exists, so that a test can look at the window meanwhile.
// A notice the launcher opens (a message box) is noted, when its default
// button is set, as
//   notice-title: ... / notice-text: ... / notice-button: ... (one per button)
// and then answered with its default button ("notice: answered"), unless
// ORVANTA_DIALOG_SPY_NOTICE is "leave", which lets it close by itself.
// The launcher's calls reach these through the dynamic linker, since Qt is a
// shared library; showing and hiding end in the virtual setVisible(), whose
// entry in the dialog's virtual table the dynamic linker fills in too.
// Nothing of the launcher is changed.
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

namespace {

const int kHoldLimitMs = 30000;

void note(const char *what, const QString &text)
{
    static std::mutex lock;
    const char *path = std::getenv("ORVANTA_DIALOG_SPY");
    if (path == nullptr)
        return;
    std::lock_guard<std::mutex> guard(lock);
    if (FILE *f = std::fopen(path, "a")) {
        std::fprintf(f, "%s: %s\n", what, text.toUtf8().constData());
        std::fclose(f);
    }
}

template <typename Fn> Fn next_definition(const char *symbol)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, symbol));
}

// Label texts, in the order given; set and read on the GUI thread only.
QStringList &label_texts()
{
    static QStringList texts;
    return texts;
}

void report_and_hold(QProgressDialog *dialog)
{
    note("platform", QGuiApplication::platformName());
    note("visible", QString::number(dialog->isVisible() ? 1 : 0));
    note("window", QStringLiteral("%1 %2x%3")
                       .arg(dialog->internalWinId())
                       .arg(dialog->width())
                       .arg(dialog->height()));
    if (const QLabel *label = dialog->findChild<QLabel *>()) {
        int widest = 0;
        for (const QString &text : label_texts())
            widest = qMax(widest, label->fontMetrics().horizontalAdvance(text));
        note("label-room", QStringLiteral("%1 %2").arg(label->contentsRect().width()).arg(widest));
    }
    note("held", QStringLiteral("1"));

    const char *release = std::getenv("ORVANTA_DIALOG_SPY_HOLD");
    if (release == nullptr)
        return;
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(QString::fromLocal8Bit(release)) && timer.elapsed() < kHoldLimitMs)
        QThread::msleep(20);
}

void note_and_answer(QMessageBox *box)
{
    note("notice-title", box->windowTitle());
    note("notice-text", box->text());
    for (QAbstractButton *button : box->buttons())
        note("notice-button", button->text());
    const char *how = std::getenv("ORVANTA_DIALOG_SPY_NOTICE");
    if (how != nullptr && QByteArray(how) == "leave")
        return;
    QTimer::singleShot(0, box, [box] {
        note("notice", QStringLiteral("answered"));
        box->defaultButton()->click();
    });
}

} // namespace

// The launcher gives its notice a default button last, just before opening it
// (QDialog::open() is virtual, called through Qt's own table); the answer comes
// from the event loop, once the notice is open.
void QMessageBox::setDefaultButton(QPushButton *button)
{
    static const auto real = next_definition<void (*)(QMessageBox *, QPushButton *)>(
        "_ZN11QMessageBox16setDefaultButtonEP11QPushButton");
    real(this, button);
    note_and_answer(this);
}

void QWidget::setWindowTitle(const QString &title)
{
    note("title", title);
    static const auto real = next_definition<void (*)(QWidget *, const QString &)>(
        "_ZN7QWidget14setWindowTitleERK7QString");
    real(this, title);
}

void QProgressDialog::setLabelText(const QString &text)
{
    note("label", text);
    label_texts().append(text);
    static const auto real = next_definition<void (*)(QProgressDialog *, const QString &)>(
        "_ZN15QProgressDialog12setLabelTextERK7QString");
    real(this, text);
}

void QWidget::hide()
{
    if (auto *dialog = qobject_cast<QProgressDialog *>(this))
        report_and_hold(dialog);
    static const auto real = next_definition<void (*)(QWidget *)>("_ZN7QWidget4hideEv");
    real(this);
}

void QDialog::setVisible(bool visible)
{
    if (qobject_cast<QProgressDialog *>(this) != nullptr)
        note("dialog", visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    static const auto real =
        next_definition<void (*)(QDialog *, bool)>("_ZN7QDialog10setVisibleEb");
    real(this, visible);
}
