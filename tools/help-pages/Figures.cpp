/*
 * Draws every help-page figure once at the given pixel ratio and files it under the name the pages
 * use in their image sources; inserting a name twice would keep only the later image.
 */
#include "Figures.h"

namespace helppages {

QMap<QString, QImage> DrawAllFigures(int pixelRatio)
{
    QMap<QString, QImage> figures;
    figures.insert(QStringLiteral("abra:meresi-lanc"), DrawSetupFigure(pixelRatio));
    figures.insert(QStringLiteral("abra:bomlasi-sema"), DrawDecaySchemeFigure(pixelRatio));
    figures.insert(QStringLiteral("abra:spektrum"), DrawSpectrumFigure(pixelRatio));
    figures.insert(QStringLiteral("abra:roi"), DrawRoiFigure(pixelRatio));
    figures.insert(QStringLiteral("abra:foablak"), DrawMainWindowFigure(pixelRatio));
    figures.insert(QStringLiteral("abra:potmeter"), DrawPotentiometerFigure(pixelRatio));
    return figures;
}

} // namespace helppages
