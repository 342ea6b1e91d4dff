// The figures of the help pages, drawn with QPainter. Each is registered with
// the page documents under the name the pages use in <img src="...">.
#pragma once

#include "Spectrum.h"

#include <QImage>
#include <QMap>
#include <QString>

namespace helppages {

// Every figure by its name in the pages ("abra:..."). spectrum is the measured
// "U238 / U234" spectrum that the spectrum and window figures show.
QMap<QString, QImage> DrawAllFigures(const Spectrum &spectrum);

} // namespace helppages
