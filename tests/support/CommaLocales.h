// A user whose number formats write a decimal comma: the C++ global locale
// and, where one is installed, the C locale, both restored when it goes.
// Tests of the engine, tervalo-sim and the exports use it to show that
// numbers are read and written with "." whatever the user's locale.
#pragma once

#include <locale>
#include <string>

class CommaLocales
{
public:
    CommaLocales();
    ~CommaLocales();
    CommaLocales(const CommaLocales &) = delete;
    CommaLocales &operator=(const CommaLocales &) = delete;

private:
    std::string m_cLocale;
    std::locale m_cppLocale;
};
