// The Qt side of the shared test fixtures: the comma locales with Qt's own
// default locale, the file reader on Qt's paths, and a bounded event pump.
#pragma once

#include "CommaLocales.h"
#include "ReadFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>

// A user whose every number format writes a decimal comma: Qt's default
// locale besides the C and C++ ones.
class QtCommaLocales
{
public:
    QtCommaLocales() { QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary)); }
    ~QtCommaLocales() { QLocale::setDefault(m_qtLocale); }
    QtCommaLocales(const QtCommaLocales &) = delete;
    QtCommaLocales &operator=(const QtCommaLocales &) = delete;

private:
    QLocale m_qtLocale;
    CommaLocales m_plain;
};

inline QByteArray ReadFile(const QString &path)
{
    return QByteArray::fromStdString(ReadFile(std::filesystem::path(path.toStdString())));
}

// Lets the event queue deliver what is pending, a fixed number of times: what
// a test waits for here comes from events, never from a clock.
inline void PumpEvents(int rounds = 10)
{
    for (int round = 0; round < rounds; ++round)
        QCoreApplication::processEvents();
}
