#include "SugoD.h"

#include "DialogLook.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {

constexpr int TheoryPage = 0;
constexpr int UsagePage = 1;
constexpr int TheoryPageRows = 2469;
constexpr int UsagePageRows = 2045;

// Brings a page to one pixel format and to at least one row more than the
// visible area, so that row copies are plain memory copies and every scroll
// range is valid. A page that could not be read becomes a blank page of the
// usual size that says so, rather than an empty window.
QImage PreparePage(const QImage &page, int usualRows)
{
    const int width = THelpDlg::PageWidth;
    const int minimumRows = THelpDlg::VisibleRows + 1;
    if (!page.isNull() && page.width() == width && page.height() >= minimumRows)
        return page.convertToFormat(QImage::Format_RGB32);

    const int rows = page.isNull() ? usualRows : std::max(page.height(), minimumRows);
    QImage prepared(width, rows, QImage::Format_RGB32);
    prepared.fill(Qt::white);
    QPainter painter(&prepared);
    if (page.isNull()) {
        painter.setFont(tervalo::ArialFont(16, true));
        painter.drawText(QRect(0, 40, width, 40), Qt::AlignCenter,
                         QStringLiteral("Ez a súgóoldal nem található."));
    } else {
        painter.drawImage(0, 0, page);
    }
    painter.end();
    return prepared;
}

int ScrollMaximum(const QImage &page)
{
    // One less than height - 825: the page's last row stays just below the
    // visible area even at the end of the range.
    return page.height() - THelpDlg::VisibleRows - 1;
}

} // namespace

PagePicture::PagePicture(const QSize &size, QWidget *parent)
    : QWidget(parent), m_picture(size, QImage::Format_RGB32)
{
    m_picture.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
}

void PagePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

THelpDlg::THelpDlg(QWidget *parent)
    : THelpDlg(QImage(QStringLiteral(":/help/theory.png")),
               QImage(QStringLiteral(":/help/usage.png")), parent)
{
}

THelpDlg::THelpDlg(const QImage &theoryPage, const QImage &usagePage, QWidget *parent)
    : FormDialog(FormDialog::Escape::Ignored, parent, FormDialog::Placement::CentredOnScreenOnce),
      Image2(PreparePage(theoryPage, TheoryPageRows)), Image3(PreparePage(usagePage, UsagePageRows))
{
    setWindowTitle(QStringLiteral("Súgó"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(tervalo::DialogFont());
    setFixedSize(761, 886);
    tervalo::SetBackground(this, tervalo::Palette::Teal);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(16, 8, 729, 841);

    Image1 = new PagePicture(QSize(PageWidth, VisibleRows), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(24, 16);
    Image1->installEventFilter(this);

    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(717, 17, 17, 825);
    ScrollBar1->setMinimum(0);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(100);
    ScrollBar1->installEventFilter(this);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &THelpDlg::ScrollBar1Change);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(332, 856, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &THelpDlg::OKBtnClick);

    FormCreate();
}

void THelpDlg::FormCreate()
{
    // The wheel hook goes onto the window's handle when it is first shown
    // (showEvent), and Qt paints every window through a back buffer.
    CopyRows(Image2, 0);
    ScrollBar1->setMaximum(ScrollMaximum(Image2));
}

void THelpDlg::ShowTheoryPage()
{
    ShowPage(Image2, TheoryPage, QStringLiteral("Súgó (Elmélet + feladatok)"));
}

void THelpDlg::ShowUsagePage()
{
    ShowPage(Image3, UsagePage, QStringLiteral("Súgó (A program használata)"));
}

void THelpDlg::ShowPage(const QImage &page, int pageNumber, const QString &caption)
{
    CopyRows(page, 0);
    Image1->update();
    // A smaller maximum may pull the position down and redraw the old page
    // for a moment; the position 0 below redraws the new one.
    ScrollBar1->setMaximum(ScrollMaximum(page));
    m_currentPage = pageNumber;
    m_dragStartY = 0;
    ScrollBar1->setValue(0);
    setWindowTitle(caption);
    if (isVisible())
        raise();
    else
        show();
    activateWindow();
}

void THelpDlg::ScrollBar1Change(int position)
{
    CopyRows(PageImage(m_currentPage), position);
    Image1->update();
}

void THelpDlg::CopyRows(const QImage &page, int firstRow)
{
    QImage &picture = Image1->Picture();
    const qsizetype rowBytes = qsizetype(PageWidth) * 4;
    const int rows = std::min(VisibleRows, page.height() - firstRow);
    for (int row = 0; row < rows; ++row)
        std::memcpy(picture.scanLine(row), page.constScanLine(firstRow + row), rowBytes);
}

const QImage &THelpDlg::PageImage(int pageNumber) const
{
    return pageNumber == UsagePage ? Image3 : Image2;
}

bool THelpDlg::FormMouseWheel(Qt::KeyboardModifiers, int wheelDelta, const QPoint &globalPos)
{
    // The page, the frame and the background are the window's own surface;
    // the scroll bar and the button are windows of their own.
    const QWidget *under = QApplication::widgetAt(globalPos);
    if (under != this && under != Image1 && under != Bevel1)
        return false;
    ScrollBar1->setValue(ScrollBar1->value() - wheelDelta);
    return true;
}

namespace {

bool LeftButtonAlone(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift)
{
    return buttons == Qt::LeftButton &&
           !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

void THelpDlg::Image1MouseDown(Qt::MouseButton, Qt::MouseButtons buttons,
                               Qt::KeyboardModifiers shift, int, int y)
{
    if (LeftButtonAlone(buttons, shift))
        m_dragStartY = y;
}

void THelpDlg::Image1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int, int y)
{
    if (!LeftButtonAlone(buttons, shift))
        return;
    // Moving the mouse down moves the view down the page, as the thumb does.
    ScrollBar1->setValue(ScrollBar1->value() + (y - m_dragStartY));
    m_dragStartY = y;
}

void THelpDlg::OKBtnClick()
{
    hide();
}

bool THelpDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        return FormMouseWheel(wheel->modifiers(), wheel->angleDelta().y(),
                              wheel->globalPosition().toPoint());
    }
    if (watched == Image1) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint pos = mouse->position().toPoint();
            Image1MouseDown(mouse->button(), mouse->buttons(), mouse->modifiers(), pos.x(),
                            pos.y());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint pos = mouse->position().toPoint();
            Image1MouseMove(mouse->buttons(), mouse->modifiers(), pos.x(), pos.y());
            return true;
        }
    }
    // A wheel turn over the scroll bar is left unhandled by FormMouseWheel;
    // the bar must not scroll by it on its own either.
    if (watched == ScrollBar1 && event->type() == QEvent::Wheel) {
        event->ignore();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void THelpDlg::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    // FormMouseWheel sees every wheel turn of the window before any of its
    // widgets does, as the window's own wheel hook; installing twice is
    // harmless, and the window may have a new handle since the last showing.
    if (QWindow *window = windowHandle())
        window->installEventFilter(this);
}
