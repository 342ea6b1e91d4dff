// The alpha energy table: a modeless reference window the main window creates
// once, with the table text of its Memo3, and shows from the menu item
// "Alfa-energiák". Closing only hides it, so the user's sort order and
// selection are still there at the next showing. On a screen too low for it
// the grid is shortened and scrolls.
#pragma once

#include "FormDialog.h"
#include <QCollator>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// The order of the grid's texts when sorting: the collation of the default
// locale (QLocale()), without regard to letter case, except that a text
// beginning with an ordinary blank, as the headers do, comes before every
// text that does not. Collations differ in how they weigh blanks (some make
// the non-breaking space equal to the blank, some may skip both), and the
// header must stay on top under every one of them.
class GridTextOrder
{
public:
    GridTextOrder();

    bool operator()(const QString &left, const QString &right) const;

private:
    QCollator m_collator;
};

class TAlfaListDlg : public tervalo::FormDialog
{
    Q_OBJECT

public:
    // tableText: lines of three tab-separated fields, as AlphaTableText().
    explicit TAlfaListDlg(const QString &tableText, QWidget *parent = nullptr);

    // Gives the grid the keyboard focus, at every activation.
    void FormActivate() override;

    // A press on the grid at pos (in StringGrid1's coordinates), any button
    // and modifiers: on the first or second header it sorts by that column.
    void StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                              const QPoint &pos);

    // Sorts the rows by the column's texts, ascending, keeping the selected
    // entry selected; equal texts keep their present order.
    void SortByColumn(int column);

    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QTableWidget *StringGrid1 = nullptr;

    static constexpr int MinimumGridHeight = 150;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    int DesignHeight() const override;
    void FitHeight(int maximum) override;

private:
    // Fills the grid from the table text, once: the constructor runs it, and
    // afterwards the grid changes only by sorting.
    void FormCreate(const QString &tableText);
};
