#include "launcher.h"

#include "adapter.h"
#include "linux/linux-service.h"
#include "log.h"
#include "orvanta-service.h"
#include "strtab.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace
{

const char *const kComp = "launcher_debug";

QIcon ProductIcon()
{
    return QIcon(QString::fromUtf8(Service::GetRootOrvantaResourceInstallPath().c_str()) +
                 QStringLiteral("/images/ico_72_orvanta.png"));
}

// Platforms that open without anything the user could see.
bool NoDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

QMessageBox *OpenFailureNotice(QWidget *parent, const QString &text, int seconds)
{
    auto *box = new QMessageBox(QMessageBox::Warning, StrTable::LoadStr(StrTable::app_name), text,
                                QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowIcon(ProductIcon());
    box->setDefaultButton(
        box->addButton(StrTable::LoadStr(StrTable::btn_ok), QMessageBox::AcceptRole));
    QTimer::singleShot(seconds * 1000, box, [box] { box->done(QMessageBox::Accepted); });
    box->open();
    return box;
}

Launcher::Launcher() : QObject(nullptr)
{
    m_worker = new Worker;
    m_progress = new ProcessingProgressDialog;
    m_progress->setCancelButton(nullptr);
    m_progress->setAutoReset(false);

    // The window system may still close the dialog; the sequence must then run
    // on, and the objects the worker thread uses must outlive it.
    QApplication::setQuitOnLastWindowClosed(false);

    connect(this, SIGNAL(sigStart()), m_worker, SLOT(HandleServicce()));
    connect(m_worker, SIGNAL(sigShowMsg()), this, SLOT(ShowMsgBox()));
    connect(m_worker, SIGNAL(sigServiceDone()), this, SLOT(LaunchDone()));
    connect(m_worker, SIGNAL(sigUpdateProgress(int, int)), this, SLOT(UpdateProgress(int, int)));
    connect(m_worker, SIGNAL(sigSetLabelText(QString)), this, SLOT(SetLabelText(QString)));
    connect(m_worker, SIGNAL(sigShowFailure(int)), this, SLOT(ShowFailure(int)));
    connect(this, SIGNAL(sigFailureNoticed()), m_worker, SLOT(FinishService()));
    connect(&Notify_Adapter::GetInstance(), SIGNAL(sigUpdateProgress(int, int)), this,
            SLOT(UpdateProgress(int, int)));
    connect(&Notify_Adapter::GetInstance(), SIGNAL(sigUpdateDialogText(QString)), this,
            SLOT(SetLabelText(QString)));
}

Launcher::~Launcher()
{
    delete m_worker;
    delete m_progress;
}

void Launcher::Run()
{
    m_worker->StartThread();
}

void Launcher::Start()
{
    emit sigStart();
}

void Launcher::LaunchDone()
{
    m_progress->setValue(100);
    m_progress->hide();
    m_worker->QuitThread();
    m_worker->JoinThread();
    QCoreApplication::quit();
}

void Launcher::UpdateProgress(int total, int steps)
{
    if (total <= 0)
        return;
    // In 64 bits, so that counts above INT_MAX / 100 cannot overflow.
    const long long value = static_cast<long long>(steps) * 100 / total;
    m_progress->setValue(static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)));
}

void Launcher::SetLabelText(const QString &label)
{
    m_progress->setLabelText(label);
}

void Launcher::ShowMsgBox()
{
    m_progress->show();
}

void Launcher::ShowFailure(int id)
{
    if (NoDisplay()) {
        LOG_MSG(L_WARNING, kComp,
                "[WARNING] launcher(%d): no display to tell the user of the failure\n");
        emit sigFailureNoticed();
        return;
    }
    // Over the progress dialog when it is up, so that both are seen together.
    QWidget *over = m_progress->isVisible() ? m_progress : nullptr;
    QMessageBox *box = OpenFailureNotice(over, StrTable::LoadStr(id), kFailureNoticeSeconds);
    connect(box, &QDialog::finished, this, &Launcher::sigFailureNoticed);
}

void HandlerThread::run()
{
    exec();
}

Worker::Worker() : QObject(nullptr)
{
    m_service = new LinuxService;
    m_handler_thread = new HandlerThread;
    moveToThread(m_handler_thread);
}

Worker::~Worker()
{
    if (m_handler_thread) {
        // Normally joined already; if the event loop ended early, the sequence
        // still runs to its end before anything it uses is deleted.
        m_handler_thread->quit();
        m_handler_thread->wait();
        delete m_handler_thread;
    }
    delete m_service;
}

void Worker::StartThread()
{
    m_handler_thread->start(QThread::InheritPriority);
}

void Worker::QuitThread()
{
    m_handler_thread->quit();
}

void Worker::JoinThread()
{
    m_handler_thread->wait();
}

void Worker::HandleServicce()
{
    LOG_MSG(L_DEBUG, kComp, "[DEBUG] launcher(%d): running\n");
    m_service->PreUpgrade();

    int failure = -1; // the string-table row to tell the user, if any
    const char *package_state = "is not newer than the copy";
    if (!m_service->IsNeedUpgrade()) {
        LOG_MSG(L_DEBUG, kComp, "[DEBUG] launcher(%d): no need to upgrade\n");
    } else {
        emit sigShowMsg();
        if (m_service->HandlePackageUpgrade() != 0) {
            LOG_MSG(L_ERR, kComp, "[ERROR] launcher(%d): Failed to upgrade package\n");
            package_state = "could not be installed";
            failure = m_service->LastUpgradeFailure() == Service::UpgradeFailure::NoSpace
                          ? StrTable::err_diskfull
                          : StrTable::upgrade_failed;
        } else {
            package_state = "holds none either";
            emit sigUpdateProgress(100, 100);
            emit sigSetLabelText(StrTable::LoadStr(StrTable::desc_orvt_env_preparation_done));
        }
    }
    if (!m_service->HasClient()) {
        const ustring package =
            Service::GetRootOrvantaResourceInstallPath() + "/package/orvanta.ovp";
        const int package_errno = access(package.c_str(), F_OK) == 0 ? 0 : errno;
        LOG_MSG(L_ERR, kComp,
                "[ERROR] launcher(%d): nothing to start: the copy '%s' holds no client, and the "
                "package '%s' %s%s\n",
                Service::GetUserOrvantaAppInstallPath().c_str(), package.c_str(),
                package_errno ? "cannot be read: " : package_state,
                package_errno ? std::strerror(package_errno) : "");
        // Lack of room is the more useful thing to know, as the user can act on it.
        if (failure != StrTable::err_diskfull)
            failure = StrTable::err_init_failed;
    }
    if (failure >= 0)
        emit sigShowFailure(failure);
    else
        FinishService();
}

void Worker::FinishService()
{
    m_service->RemoveAgedFolders();
    m_service->PostUpgrade();
    LOG_MSG(L_DEBUG, kComp, "[DEBUG] launcher(%d): done\n");
    emit sigServiceDone();
}

ProcessingProgressDialog::ProcessingProgressDialog() : QProgressDialog(nullptr, Qt::WindowFlags())
{
    const QFont f("Arial", -1, -1, false);

    setWindowTitle(StrTable::LoadStr(3));
    setWindowIcon(ProductIcon());
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setValue(0);
    setRange(0, 100);
    setLabelText(StrTable::LoadStr(45));
    setFont(f);
    setFixedWidth(400);
    setModal(true);
    setWindowModality(Qt::WindowModal);
    setStyleSheet(" QProgressDialog { background-color: WhiteSmoke; \n  vertical-align: middle } ");
    // QProgressDialog shows itself once its minimum duration has passed, even if
    // it was never asked to; this one appears only when an upgrade shows it.
    setMinimumDuration(INT_MAX);
}

ProcessingProgressDialog::~ProcessingProgressDialog() = default;

void ProcessingProgressDialog::reject()
{
    // Escape ends here; QDialog would hide the dialog while the upgrade goes on.
}

void ProcessingProgressDialog::closeEvent(QCloseEvent *event)
{
    // QProgressDialog would cancel, which hides the dialog for good.
    event->ignore();
}
