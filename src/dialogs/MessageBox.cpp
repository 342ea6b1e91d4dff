/*
 * Routes every message box through ShowMessage, which passes the request to the installed handler
 * when there is one, and otherwise builds a QMessageBox with MakeMessageBox and runs it modally.
 * The handler lives in a function-local static reached through Handler, so SetMessageHandler and
 * ShowMessage share it. An empty std::function tests false, which falls back to the real box.
 * ApplicationTitle and ShowApplicationError build the standard error box on top of ShowMessage.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace tervalo {

namespace {

MessageHandler &Handler()
{
    static MessageHandler handler;
    return handler;
}

MessageAnswer ShowModalBox(const MessageRequest &request)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(request);
    // Yes and No map straight through; every other result, including an Ok press, comes back as
    // Ok.
    switch (box->exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

int CaptionRoom(const QString &caption)
{
    // Window managers draw titles in a bold font, often larger than the
    // program's, beside an icon and three buttons of about a title's height.
    QFont title = QApplication::font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int buttons = 4 * (metrics.height() + 10);
    return metrics.horizontalAdvance(caption) * 5 / 4 + buttons + 20;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest &request)
{
    auto box = std::make_unique<QMessageBox>(
        request.Icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
        request.Caption, request.Text,
        request.Buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                 : QMessageBox::Ok,
        request.Parent);
    if (request.Buttons == MessageButtons::YesNo)
        box->setDefaultButton(QMessageBox::Yes);
    // The box sizes itself to its layout's least width when shown.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(CaptionRoom(request.Caption), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return box;
}

MessageAnswer ShowMessage(QWidget *parent, const QString &text, const QString &caption,
                          MessageButtons buttons, MessageIcon icon)
{
    const MessageRequest request{parent, text, caption, buttons, icon};
    if (Handler())
        return Handler()(request);
    return ShowModalBox(request);
}

QString ApplicationTitle()
{
    return ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString ApplicationTitle(const QString &fileName)
{
    // With no full stop, indexOf gives -1 and left keeps the whole name, so "TERVALO.exe" and
    // "tervalo" both become "Tervalo"; a name that starts with a full stop gives an empty title.
    const QString stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (stem.isEmpty())
        return stem;
    return stem.left(1).toUpper() + stem.mid(1).toLower();
}

void ShowApplicationError(QWidget *parent, const QString &message)
{
    QString text = message;
    // "Disk full" becomes "Disk full.", while text ending in '.' or in '!', which sorts before it,
    // is left alone; empty text stays empty.
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    ShowMessage(parent, text, ApplicationTitle(), MessageButtons::Ok, MessageIcon::Error);
}

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace tervalo
