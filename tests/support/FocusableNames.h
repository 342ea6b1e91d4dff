// What a screen reader would say wrong in a window: every control of it that
// can take the keyboard focus (the window itself included) must have a name,
// as the accessibility interface reports it, and no two of them the same.
// For any window's tests: the dialogs' and the knob's here, the main
// window's likewise.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace tervalo::test {

// One line per control without a name or with a name another control of the
// window has too; empty when all is well. Controls hidden in the window are
// not heard and are left out.
inline QStringList UnnamedOrRepeatedControls(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    QStringList problems;
    QHash<QString, QString> namedBy;
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(window))
            continue;
        const QString control =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        const QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            problems << control + QStringLiteral(" has no name");
        else if (namedBy.contains(name))
            problems << QStringLiteral("%1 and %2 are both called \"%3\"")
                            .arg(namedBy.value(name), control, name);
        else
            namedBy.insert(name, control);
    }
    return problems;
}

} // namespace tervalo::test
