/*
 * Installs a numpunct facet writing ',' for decimals and '.' for thousands, grouped by three, as
 * the global C++ locale, and switches the C locale to the first comma locale found; the destructor
 * puts both back.
 */
#include "CommaLocales.h"

#include <clocale>

namespace {

struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

// The setlocale query is copied into a std::string at once, since the next setlocale call may
// overwrite the buffer it points into; locale::global returns the previous global locale.
CommaLocales::CommaLocales()
    : m_cLocale(std::setlocale(LC_ALL, nullptr)),
      m_cppLocale(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal)))
{
    // The first name the system accepts ends the loop; if none is installed, the C locale stays as
    // it was.
    for (const char *name : {"hu_HU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "hu_HU", "de_DE"}) {
        if (std::setlocale(LC_ALL, name))
            break;
    }
}

CommaLocales::~CommaLocales()
{
    std::setlocale(LC_ALL, m_cLocale.c_str());
    std::locale::global(m_cppLocale);
}
