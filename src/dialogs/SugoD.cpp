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
#include <QtMath>

#include <algorithm>
#include <cstring>

namespace {

constexpr int TheoryPage = 0;
constexpr int UsagePage = 1;
constexpr int TheoryPageRows = 2469;
constexpr int UsagePageRows = 2045;
constexpr int DialogWidth = 761;
constexpr int DialogHeight = 886;
// An arrow key moves about two lines of the page's text, as a browser does.
constexpr int KeyLineStep = 40;

// Device pixels per logical pixel of a page: 1, or 2 for an @2x page.
int PageRatio(const QImage &page)
{
    return qRound(page.devicePixelRatio()) == 2 ? 2 : 1;
}

// Brings a page to one pixel format and to at least one row more than the
// visible area, so that row copies are plain memory copies and every scroll
// range is valid. A page that could not be read becomes a blank page of the
// usual size that says so, rather than an empty window.
QImage PreparePage(const QImage &page, int usualRows)
{
    const int width = THelpDlg::PageWidth;
    const int minimumRows = THelpDlg::DesignVisibleRows + 1;
    const int ratio = PageRatio(page);
    if (!page.isNull() && page.devicePixelRatio() == ratio && page.width() == width * ratio &&
        page.height() >= minimumRows * ratio) {
        QImage prepared = page.convertToFormat(QImage::Format_RGB32);
        prepared.setDevicePixelRatio(ratio);
        return prepared;
    }

    const int pageRows = qCeil(page.deviceIndependentSize().height());
    const int rows = page.isNull() ? usualRows : std::max(pageRows, minimumRows);
    QImage prepared(width, rows, QImage::Format_RGB32);
    prepared.fill(Qt::white);
    QPainter painter(&prepared);
    if (page.isNull()) {
        painter.setFont(tervalo::ArialFont(16, true));
        painter.drawText(QRect(0, 40, width, 40), Qt::AlignCenter,
                         QStringLiteral("Ez a súgóoldal nem található."));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, page);
    }
    painter.end();
    return prepared;
}

} // namespace

QImage LoadHelpPage(const QString &path, qreal screenRatio)
{
    if (screenRatio > 1.0) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        const QString doublePath = dot > path.lastIndexOf(QLatin1Char('/'))
                                       ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot)
                                       : path + QStringLiteral("@2x");
        QImage page(doublePath);
        if (!page.isNull()) {
            page.setDevicePixelRatio(2.0);
            return page;
        }
    }
    QImage page(path);
    page.setDevicePixelRatio(1.0);
    return page;
}

PagePicture::PagePicture(const QSize &size, QWidget *parent)
    : QWidget(parent), m_picture(size, QImage::Format_RGB32)
{
    m_picture.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(size);
}

void PagePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An @2x page on a screen below 200 % is shrunk to the logical size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size()), m_picture);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.drawRect(QRectF(1.0, 1.0, width() - 2.0, height() - 2.0));
    }
}

THelpDlg::THelpDlg(QWidget *parent)
    : THelpDlg(LoadHelpPage(QStringLiteral(":/help/theory.png"), qGuiApp->devicePixelRatio()),
               LoadHelpPage(QStringLiteral(":/help/usage.png"), qGuiApp->devicePixelRatio()),
               parent)
{
}

THelpDlg::THelpDlg(const QImage &theoryPage, const QImage &usagePage, QWidget *parent)
    : FormDialog(FormDialog::Escape::Ignored, parent, FormDialog::Placement::CentredOnScreenOnce),
      Image2(PreparePage(theoryPage, TheoryPageRows)), Image3(PreparePage(usagePage, UsagePageRows))
{
    Bevel1 = SetUpReferenceWindow(QStringLiteral("Súgó"), QSize(DialogWidth, DialogHeight),
                                  QRect(16, 8, 729, 841));

    Image1 = new PagePicture(QSize(PageWidth, DesignVisibleRows), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(24, 16);
    Image1->installEventFilter(this);
    Image1->setAccessibleName(QStringLiteral("Súgó oldal"));
    Image1->setAccessibleDescription(
        QStringLiteral("Görgetés a nyilakkal, a Page Up, Page Down, Home és End billentyűkkel"));

    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(717, 17, 17, 825);
    ScrollBar1->setMinimum(0);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(100);
    ScrollBar1->installEventFilter(this);
    ScrollBar1->setAccessibleName(QStringLiteral("Súgó görgetősávja"));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &THelpDlg::ScrollBar1Change);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(332, 856, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setAccessibleName(QStringLiteral("OK"));
    OKBtn->setAccessibleDescription(QStringLiteral("A súgó elrejtése"));
    connect(OKBtn, &QPushButton::clicked, this, &THelpDlg::OKBtnClick);

    // The keys scroll the page from the start; Tab reaches the button.
    Image1->setFocus();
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

// Positions are logical rows; an @2x page gives two pixel rows for each, and
// Image1's picture takes the page's density.
void THelpDlg::CopyRows(const QImage &page, int firstRow)
{
    const int ratio = PageRatio(page);
    QImage &picture = Image1->Picture();
    const QSize pixels(PageWidth * ratio, m_visibleRows * ratio);
    if (picture.size() != pixels || picture.devicePixelRatio() != ratio) {
        picture = QImage(pixels, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setDevicePixelRatio(ratio);
    }
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    const int rows = std::min(pixels.height(), page.height() - firstRow * ratio);
    for (int row = 0; row < rows; ++row)
        std::memcpy(picture.scanLine(row), page.constScanLine(firstRow * ratio + row), rowBytes);
}

int THelpDlg::ScrollMaximum(const QImage &page) const
{
    // One less than height - visible rows: the page's last row stays just
    // below the visible area even at the end of the range.
    return page.height() / PageRatio(page) - m_visibleRows - 1;
}

int THelpDlg::DesignHeight() const
{
    return DialogHeight;
}

void THelpDlg::FitHeight(int maximum)
{
    const int aroundPage = DialogHeight - DesignVisibleRows;
    SetVisibleRows(std::clamp(maximum - aroundPage, MinimumVisibleRows, DesignVisibleRows));
}

// A shorter page area: the frame, the picture and the scroll bar shorten by
// as much, and the button moves up with the window's bottom.
void THelpDlg::SetVisibleRows(int rows)
{
    const int shortBy = DesignVisibleRows - rows;
    m_visibleRows = rows;
    setFixedSize(DialogWidth, DialogHeight - shortBy);
    Bevel1->setGeometry(16, 8, 729, 841 - shortBy);
    Image1->setFixedSize(PageWidth, rows);
    ScrollBar1->setGeometry(717, 17, 17, 825 - shortBy);
    OKBtn->setGeometry(332, 856 - shortBy, 75, 25);
    const QImage &page = PageImage(m_currentPage);
    ScrollBar1->setMaximum(ScrollMaximum(page));
    CopyRows(page, ScrollBar1->value());
    Image1->update();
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

void THelpDlg::keyPressEvent(QKeyEvent *event)
{
    const int position = ScrollBar1->value();
    int target = position;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (plain ? event->key() : 0) {
    case Qt::Key_Up:
        target = position - KeyLineStep;
        break;
    case Qt::Key_Down:
        target = position + KeyLineStep;
        break;
    // A screenful less a step, so that the last lines seen stay in sight.
    case Qt::Key_PageUp:
        target = position - (m_visibleRows - KeyLineStep);
        break;
    case Qt::Key_PageDown:
        target = position + (m_visibleRows - KeyLineStep);
        break;
    case Qt::Key_Home:
        target = ScrollBar1->minimum();
        break;
    case Qt::Key_End:
        target = ScrollBar1->maximum();
        break;
    default:
        FormDialog::keyPressEvent(event);
        return;
    }
    ScrollBar1->setValue(target);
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
