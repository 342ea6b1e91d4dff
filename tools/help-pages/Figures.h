// The figures of the help pages, one file each. The pages refer to them by
// name in <img src="abra:...">. The window and knob figures show the program's
// own widgets; the others are drawings of the physics, fed by the engine.
#pragma once

#include <QImage>
#include <QMap>
#include <QString>

namespace helppages {

// Every figure by its name in the pages ("abra:...").
QMap<QString, QImage> DrawAllFigures();

QImage DrawSetupFigure();         // the measuring chain
QImage DrawDecaySchemeFigure();   // the two alpha branches of U-238
QImage DrawSpectrumFigure();      // the measured "U238 / U234" spectrum
QImage DrawRoiFigure();           // gross, net and background of a region
QImage DrawMainWindowFigure();    // the main window after a measurement
QImage DrawPotentiometerFigure(); // the discriminator knob

} // namespace helppages
