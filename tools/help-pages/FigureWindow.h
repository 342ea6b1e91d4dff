// The program's real main window as the window figure shows it: the code
// dialog answered with a made-up contestant code, and the clock skipped so that
// a measurement runs at once. Nothing of the window is redrawn here.
#pragma once

#include "Main.h"

namespace helppages {

class FigureWindow : public TForm1
{
public:
    // The code shown in the window's caption.
    static inline const QString ContestantCode = QStringLiteral("123");

    // Makes the help pages' measurement (ShownRun.h) with the window's own
    // controls and handlers, as a contestant would, until its preset time.
    void MeasureShownRun();

protected:
    bool ExecCodeDialog(QString &enteredText) override;
    void AwaitTickEnd() override {}
};

} // namespace helppages
