// The figures of the help pages, one file each. The pages refer to them by
// name in <img src="abra:...">. The window and knob figures show the program's
// own widgets; the others are drawings of the physics, fed by the engine.
// Each figure is drawn at a pixel ratio, 1 or 2: at 2 it has exactly twice the
// pixels each way of the 1x figure and the device pixel ratio 2, so the pages
// lay both out in the same logical box.
#pragma once

#include <QImage>
#include <QMap>
#include <QString>

namespace helppages {

// Every figure by its name in the pages ("abra:...").
QMap<QString, QImage> DrawAllFigures(int pixelRatio);

QImage DrawSetupFigure(int pixelRatio);         // the measuring chain
QImage DrawDecaySchemeFigure(int pixelRatio);   // the two alpha branches of U-238
QImage DrawSpectrumFigure(int pixelRatio);      // the measured "U238 / U234" spectrum
QImage DrawRoiFigure(int pixelRatio);           // gross, net and background of a region
QImage DrawMainWindowFigure(int pixelRatio);    // the main window after a measurement
QImage DrawPotentiometerFigure(int pixelRatio); // the discriminator knob

} // namespace helppages
