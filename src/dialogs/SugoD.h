// The help viewer: a modeless window the main window creates once and opens
// from its "Súgó" menu on one of two tall page pictures, scrolled with the
// scroll bar, the mouse wheel or by dragging the page.
#pragma once

#include "FormDialog.h"
#include <QImage>
#include <QString>
#include <QWidget>

class QFrame;
class QPushButton;
class QScrollBar;

// The visible part of a help page: a fixed picture the viewer copies rows
// into, painted as it is, never stretched.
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
    // ":/help/usage.png".
    explicit THelpDlg(QWidget *parent = nullptr);
    // The theory and tasks page and the usage page, 688 pixels wide and more
    // than 825 rows high. A missing picture gives a blank page saying so.
    THelpDlg(const QImage &theoryPage, const QImage &usagePage, QWidget *parent = nullptr);

    // Opens the window on a page, at its top, and brings it to the front.
    void ShowTheoryPage();
    void ShowUsagePage();

    // 0 for the theory and tasks page, 1 for the usage page.
    int CurrentPage() const { return m_currentPage; }
    // Where in Image1 the current drag step started.
    int DragStartY() const { return m_dragStartY; }

    // Copies the page's rows position..position + 824 into Image1.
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

    static constexpr int PageWidth = 688;
    static constexpr int VisibleRows = 825;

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

private:
    void FormCreate();
    void ShowPage(const QImage &page, int pageNumber, const QString &caption);
    void CopyRows(const QImage &page, int firstRow);
    const QImage &PageImage(int pageNumber) const;

    int m_currentPage = 0;
    int m_dragStartY = 0;
};
