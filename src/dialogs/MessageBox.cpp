#include "MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace tervalo {

namespace {

MessageHandler &Handler()
{
    static MessageHandler handler;
    return handler;
}

MessageAnswer ShowModalBox(const MessageRequest &request)
{
    QMessageBox box(request.Icon == MessageIcon::Error ? QMessageBox::Critical
                                                       : QMessageBox::NoIcon,
                    request.Caption, request.Text,
                    request.Buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                             : QMessageBox::Ok,
                    request.Parent);
    if (request.Buttons == MessageButtons::YesNo)
        box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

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
    const QString stem = fileName.left(fileName.indexOf(QLatin1Char('.')));
    if (stem.isEmpty())
        return stem;
    return stem.left(1).toUpper() + stem.mid(1).toLower();
}

void ShowApplicationError(QWidget *parent, const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    ShowMessage(parent, text, ApplicationTitle(), MessageButtons::Ok, MessageIcon::Error);
}

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace tervalo
