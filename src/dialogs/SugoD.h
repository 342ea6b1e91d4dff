// The help viewer: a modeless window the main window creates once and opens
// from its "Súgó" menu on one of two tall page pictures, scrolled with the
// scroll bar, the mouse wheel, by dragging the page or from the keyboard
// (arrows, Page Up, Page Down, Home, End). On a screen too low for it the
// visible part of the page is shortened; positions stay in logical pixels,
// also for pages drawn at twice the size for high-resolution screens.
#pragma once

#include "FormDialog.h"
#include <QImage>
#include <QString>
#include <QWidget>

class QFrame;
class QPushButton;
class QScrollBar;

// A help page picture, or where a denser one exists and a screen is
// high-resolution (screenRatio above 1), its twin in Qt's naming beside it,
// "theory@2x.png" for "theory.png", marked as twice as dense. A missing
// picture gives a null image.
QImage LoadHelpPage(const QString &path, qreal screenRatio);

// The visible part of a help page: a picture the viewer copies rows into,
// painted at its logical size, never stretched. It takes the keyboard focus,
// so that the keys scroll the page, and shows it by a frame.
class PagePicture : public QWidget
{
    Q_OBJECT

public:
    PagePicture(const QSize &size, QWidget *parent);

    const QImage &Picture() const { return m_picture; }
    QImage &Picture() { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

class THelpDlg : public tervalo::FormDialog
{
    Q_OBJECT

public:
    // The pages of the built-in resources ":/help/theory.png" and
    // ":/help/usage.png", or their @2x twins when a screen is dense enough.
    explicit THelpDlg(QWidget *parent = nullptr);
    // The theory and tasks page and the usage page, 688 logical pixels wide
    // and more than 825 rows high (a picture of device pixel ratio 2 has
    // twice as many pixels). A missing picture gives a blank page saying so.
    THelpDlg(const QImage &theoryPage, const QImage &usagePage, QWidget *parent = nullptr);

    // Opens the window on a page, at its top, and brings it to the front.
    void ShowTheoryPage();
    void ShowUsagePage();

    // 0 for the theory and tasks page, 1 for the usage page.
    int CurrentPage() const { return m_currentPage; }
    // Where in Image1 the current drag step started.
    int DragStartY() const { return m_dragStartY; }

    // Copies the page's rows position..position + VisibleRows() - 1 into
    // Image1.
    void ScrollBar1Change(int position);

    // A wheel turn reaching the window with the pointer at globalPos (screen
    // coordinates): scrolls by -wheelDelta and returns true (handled) only
    // when the pointer is over the window's own surface.
    bool FormMouseWheel(Qt::KeyboardModifiers shift, int wheelDelta, const QPoint &globalPos);

    // Dragging the page with the left button alone; y in Image1's coordinates.
    void Image1MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons,
                         Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

    void OKBtnClick();

    // The rows of the page Image1 shows: 825, fewer on a low screen.
    int VisibleRows() const { return m_visibleRows; }

    static constexpr int PageWidth = 688;
    static constexpr int DesignVisibleRows = 825;
    static constexpr int MinimumVisibleRows = 200;

    QFrame *Bevel1 = nullptr;
    PagePicture *Image1 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;
    QPushButton *OKBtn = nullptr;

    // The two decoded pages; only Image1 is ever shown.
    QImage Image2;
    QImage Image3;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    int DesignHeight() const override;
    void FitHeight(int maximum) override;

private:
    void FormCreate();
    void ShowPage(const QImage &page, int pageNumber, const QString &caption);
    void SetVisibleRows(int rows);
    void CopyRows(const QImage &page, int firstRow);
    int ScrollMaximum(const QImage &page) const;
    const QImage &PageImage(int pageNumber) const;

    int m_currentPage = 0;
    int m_dragStartY = 0;
    int m_visibleRows = DesignVisibleRows;
};
