#include "Figures.h"

namespace helppages {

QMap<QString, QImage> DrawAllFigures()
{
    QMap<QString, QImage> figures;
    figures.insert(QStringLiteral("abra:meresi-lanc"), DrawSetupFigure());
    figures.insert(QStringLiteral("abra:bomlasi-sema"), DrawDecaySchemeFigure());
    figures.insert(QStringLiteral("abra:spektrum"), DrawSpectrumFigure());
    figures.insert(QStringLiteral("abra:roi"), DrawRoiFigure());
    figures.insert(QStringLiteral("abra:foablak"), DrawMainWindowFigure());
    figures.insert(QStringLiteral("abra:potmeter"), DrawPotentiometerFigure());
    return figures;
}

} // namespace helppages
