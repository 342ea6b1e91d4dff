/*
 * Answers the code dialog with the fixed contestant code and reports it accepted, then makes the
 * shown measurement through the window's own controls, calling each setting's handler after it and
 * BitBtn1Click last.
 */
#include "FigureWindow.h"

#include "ShownRun.h"

#include "HelicalPotmeter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace helppages {

bool FigureWindow::ExecCodeDialog(QString &enteredText)
{
    enteredText = ContestantCode;
    return true;
}

void FigureWindow::MeasureShownRun()
{
    static_assert(ShownSource == tervalo::Source::U238U234,
                  "the button pressed is \"U238 / U234\"");
    RadioButton1->setChecked(true);
    ComboBox1->setCurrentIndex(ComboBox1->findText(QString::number(ShownGain)));
    HelicalPotmeter1->SetPosition(ShownPosition);
    HelicalPotmeter1Changed();
    Edit10->setText(QString::number(ShownSeconds));
    Edit10Exit();
    BitBtn1Click();
}

} // namespace helppages
