#include "services.h"

#include "services/routes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <string>

namespace varn2a {

namespace {

QString qtextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void showMessage(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Varnholt"), qtextOf(text), QMessageBox::Ok,
                    routes().mainWidget());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void showFailure(std::string_view text) {
    const QString q = qtextOf(text);
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnholt"), q, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } else {
        std::fprintf(stderr, "%s\n", q.toLocal8Bit().constData());
    }
}

// A monotonic clock in microseconds, counted from the system's steady epoch (its start-up), so
// that the first press of a run lies far from the 0 of "no press yet".
double steadyMicroseconds() {
    using namespace std::chrono;
    return static_cast<double>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

Services defaults() {
    Services s;
    s.messageBox = showMessage;
    s.failureBox = showFailure;
    // Before the event loop runs (the start-up) main sees unhandledFailureSeen() and returns.
    s.quit = [](int status) { QCoreApplication::exit(status); };
    s.openWebAddress = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    s.makePrinter = [] { return std::make_unique<QPrinter>(QPrinter::HighResolution); };
    s.pageSetup = [](QPrinter &printer) {
        QPageSetupDialog dlg(&printer, routes().mainWidget());
        return dlg.exec() == QDialog::Accepted;
    };
    s.printDialog = [](QPrinter &printer) {
        QPrintDialog dlg(&printer, routes().mainWidget());
        return dlg.exec() == QDialog::Accepted;
    };
    s.chooseFile = [](const QString &defaultName) {
        // The dialog adds ".png" to a name typed without extension itself, so that its question
        // before replacing a file asks about the file that is written.
        QFileDialog dlg(routes().mainWidget(), QString(), QString(), QStringLiteral("PNG (*.png)"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(QStringLiteral("png"));
        dlg.selectFile(defaultName);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
        return dlg.selectedFiles().constFirst();
    };
    s.clock = steadyMicroseconds;
    s.switchLanguage = [](std::string_view tag) { routes().languageSwitch(tag); };
    return s;
}

} // namespace

Services &services() {
    static Services installed = defaults();
    return installed;
}

void resetServices() { services() = defaults(); }

} // namespace varn2a
