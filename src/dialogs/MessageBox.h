// The program's one way to show a message box. Every box of every window goes
// through ShowMessage, so tests install a handler that answers it instead of
// a modal dialog.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace tervalo {

enum class MessageButtons
{
    Ok,
    YesNo
};
enum class MessageIcon
{
    None,
    Error
};
enum class MessageAnswer
{
    Ok,
    Yes,
    No
};

struct MessageRequest
{
    QWidget *Parent = nullptr;
    QString Text;
    QString Caption;
    MessageButtons Buttons = MessageButtons::Ok;
    MessageIcon Icon = MessageIcon::None;
};

using MessageHandler = std::function<MessageAnswer(const MessageRequest &)>;

// Shows a modal box and returns the button pressed.
MessageAnswer ShowMessage(QWidget *parent, const QString &text, const QString &caption,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None);

// The application's standard error box for an error a handler does not
// catch: the application title as caption, an error icon, and a final "."
// after the message when its last character sorts after the full stop.
void ShowApplicationError(QWidget *parent, const QString &message);

// The application title: the executable's file name up to its first full
// stop, its first letter in upper case and every other in lower case, so the
// installed "tervalo" is shown as "Tervalo", as the window caption names it.
QString ApplicationTitle();
QString ApplicationTitle(const QString &executableFileName);

// The box ShowMessage shows when no handler answers, not yet shown. It is
// wide enough for a window manager to show its whole caption in its title
// bar, beside the bar's buttons.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest &request);

// The least width of a window whose title bar shows the caption whole.
int CaptionRoom(const QString &caption);

// Replaces the modal box, for tests; an empty handler restores it.
void SetMessageHandler(MessageHandler handler);

} // namespace tervalo
