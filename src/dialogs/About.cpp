/*
 * Builds the about box entirely in code at a fixed 378 by 208 pixels. A teal panel with a double
 * bevel holds seven labels at fixed pixel positions, each sized to its own text, and an OK button
 * below the panel accepts the dialog. The labels are parented to the panel, so their positions are
 * in panel coordinates. The task's title is created yellow and is recoloured at each activation.
 */
#include "About.h"

#include "DialogLook.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

namespace {

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    // The frame paints itself first. Then two one-pixel shade panels are drawn over it: the whole
    // rectangle sunken, and the rectangle inset by one pixel raised, so the two bevels lie side by
    // side without overlapping.
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        const QRect outer = rect();
        qDrawShadePanel(&painter, outer, palette(), true, 1);
        qDrawShadePanel(&painter, outer.adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

// The font is set before adjustSize, so the label's size fits its text in that font. The move
// fixes only the top-left corner, in the panel's coordinates.
QLabel *PanelLabel(QWidget *panel, const char *objectName, const QString &text, const QFont &font,
                   const QColor &colour, int left, int top)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setFont(font);
    tervalo::SetTextColour(label, colour);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

// Only a title and a close button are allowed. The fixed-size hint together with setFixedSize
// keeps the user from resizing the box.
TAboutBox::TAboutBox(QWidget *parent) : FormDialog(FormDialog::Escape::Ignored, parent)
{
    setWindowTitle(QStringLiteral("Névjegy"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(tervalo::DialogFont());
    setFixedSize(378, 208);
    // SetBackground also turns on background filling, without which the dialog's colour would not
    // be painted.
    tervalo::SetBackground(this, tervalo::Palette::MoneyGreen);

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 361, 153);
    tervalo::SetBackground(Panel1, tervalo::Palette::Teal);

    ProductName = PanelLabel(Panel1, "ProductName", QStringLiteral("Pelmaran  "),
                             tervalo::ArialFont(15, true), Qt::white, 51, 15);
    Version = PanelLabel(Panel1, "Version", QStringLiteral("Számítógépes feladat 2026"),
                         tervalo::ArialFont(12, true), Qt::white, 104, 40);
    Label5 = PanelLabel(Panel1, "Label5",
                        QStringLiteral("Alfa-sugárzás energiájának és intenzitásának mérése"),
                        tervalo::ArialNarrowFont(16, true), Qt::yellow, 17, 61);
    Label3 = PanelLabel(Panel1, "Label3", QStringLiteral("Készítették:"),
                        tervalo::ArialFont(12, true), Qt::white, 37, 107);
    Label1 = PanelLabel(Panel1, "Label1", QStringLiteral("Szalontai Ábel (Pécs, 2026)"),
                        tervalo::ArialFont(11, true), Qt::white, 121, 92);
    Label4 = PanelLabel(Panel1, "Label4", QStringLiteral("Virágh Dorottya (Győr, 2026)"),
                        tervalo::ArialFont(11, true), Qt::white, 122, 110);
    Label2 = PanelLabel(Panel1, "Label2", QStringLiteral("Kertai Bence (Szeged, 2026)"),
                        tervalo::ArialFont(11, true), Qt::white, 121, 125);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(151, 172, 75, 25);
    OKButton->setDefault(true);
    OKButton->setAccessibleName(QStringLiteral("OK"));
    OKButton->setAccessibleDescription(QStringLiteral("A névjegy bezárása"));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The constructor gives this label Qt::yellow, and every activation replaces it with the paler
// QColor(255, 255, 204).
void TAboutBox::FormActivate()
{
    tervalo::SetTextColour(Label5, QColor(255, 255, 204));
}
