#include "AlfaDlg.h"

#include "DialogLook.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr int ColumnCount = 3;
constexpr int ColumnWidth = 120;
constexpr int DialogWidth = 601;
constexpr int DialogHeight = 781;
constexpr int GridHeight = 681;

// The header texts are indented by ordinary blanks, the table's cells by
// non-breaking spaces; the sort relies on that difference.
const QString HeaderTexts[ColumnCount] = {
    QStringLiteral("    Atommag"),
    QStringLiteral("    Alfa energia (keV)"),
    QStringLiteral("         Intenzitás (%)"),
};

// What a screen reader says for each header: its column, and for the first
// two that a click sorts by it.
const QString HeaderNames[ColumnCount] = {
    QStringLiteral("Atommag, kattintásra rendezés atommag szerint"),
    QStringLiteral("Alfa-energia (keV), kattintásra rendezés energia szerint"),
    QStringLiteral("Intenzitás (%)"),
};

} // namespace

GridTextOrder::GridTextOrder() : m_collator(QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool GridTextOrder::operator()(const QString &left, const QString &right) const
{
    const bool leftBlank = left.startsWith(QLatin1Char(' '));
    const bool rightBlank = right.startsWith(QLatin1Char(' '));
    if (leftBlank != rightBlank)
        return leftBlank;
    return m_collator.compare(left, right) < 0;
}

TAlfaListDlg::TAlfaListDlg(const QString &tableText, QWidget *parent)
    : FormDialog(FormDialog::Escape::Ignored, parent, FormDialog::Placement::CentredOnScreenOnce)
{
    Bevel1 = SetUpReferenceWindow(QStringLiteral("Alfa energiák"), QSize(DialogWidth, DialogHeight),
                                  QRect(8, 8, 465, 753));

    Label1 = new QLabel(
        QStringLiteral(
            "Az első két oszlop fejlécére kattintással az oszlop szerint sorrendbe rakható"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tervalo::ArialFont(12, true));
    tervalo::SetTextColour(Label1, Qt::white);
    Label1->move(29, 28);
    Label1->adjustSize();

    OKBtn = new QPushButton(QStringLiteral("Elrejt"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(492, 16, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setAccessibleName(QStringLiteral("Elrejt"));
    OKBtn->setAccessibleDescription(QStringLiteral("A táblázat elrejtése"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    StringGrid1 = new QTableWidget(1, ColumnCount, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(48, 56, 401, GridHeight);
    StringGrid1->setAccessibleName(QStringLiteral("Alfa-energiák táblázata"));
    StringGrid1->setAccessibleDescription(Label1->text());
    Label1->setBuddy(StringGrid1);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setShowGrid(true);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setWordWrap(false);

    // The header is the grid's fixed row: it neither selects nor sorts by
    // itself, it only reports presses to StringGrid1MouseDown.
    QHeaderView *header = StringGrid1->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont headerFont = StringGrid1->font();
    headerFont.setBold(true);
    header->setFont(headerFont);
    for (int column = 0; column < ColumnCount; ++column)
        StringGrid1->setColumnWidth(column, ColumnWidth);
    header->viewport()->installEventFilter(this);
    StringGrid1->viewport()->installEventFilter(this);

    FormCreate(tableText);
}

void TAlfaListDlg::FormCreate(const QString &tableText)
{
    StringGrid1->setHorizontalHeaderLabels({HeaderTexts[0], HeaderTexts[1], HeaderTexts[2]});
    for (int column = 0; column < ColumnCount; ++column)
        StringGrid1->horizontalHeaderItem(column)->setData(Qt::AccessibleTextRole,
                                                           HeaderNames[column]);

    QString text = tableText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));

    // The grid starts with one empty row below the header and gains one per
    // complete line; the spare row is dropped at the end. Line i fills row i,
    // which holds because only the text's final empty line is incomplete.
    int rowCount = 1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const qsizetype firstTab = line.indexOf(QLatin1Char('\t'));
        if (firstTab < 0)
            continue;
        const qsizetype secondTab = line.indexOf(QLatin1Char('\t'), firstTab + 1);
        if (secondTab < 0)
            continue;
        if (StringGrid1->rowCount() < i + 1)
            StringGrid1->setRowCount(i + 1);
        StringGrid1->setItem(i, 0, new QTableWidgetItem(line.left(firstTab)));
        StringGrid1->setItem(
            i, 1, new QTableWidgetItem(line.mid(firstTab + 1, secondTab - firstTab - 1)));
        StringGrid1->setItem(i, 2, new QTableWidgetItem(line.mid(secondTab + 1)));
        ++rowCount;
    }
    StringGrid1->setRowCount(rowCount - 1);
    if (StringGrid1->rowCount() > 0)
        StringGrid1->setCurrentCell(0, 0);
}

void TAlfaListDlg::FormActivate()
{
    StringGrid1->setFocus();
}

int TAlfaListDlg::DesignHeight() const
{
    return DialogHeight;
}

// The grid and its frame shorten; the header, the text above and the button
// stay where they are.
void TAlfaListDlg::FitHeight(int maximum)
{
    const int lowest = DialogHeight - (GridHeight - MinimumGridHeight);
    const int shortBy = DialogHeight - std::clamp(maximum, lowest, DialogHeight);
    setFixedSize(DialogWidth, DialogHeight - shortBy);
    Bevel1->setGeometry(8, 8, 465, 753 - shortBy);
    StringGrid1->setGeometry(48, 56, 401, GridHeight - shortBy);
}

void TAlfaListDlg::StringGrid1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &pos)
{
    const QHeaderView *header = StringGrid1->horizontalHeader();
    if (!header->geometry().contains(pos))
        return;
    const int column = header->logicalIndexAt(header->viewport()->mapFrom(StringGrid1, pos));
    if (column == 0 || column == 1)
        SortByColumn(column);
}

void TAlfaListDlg::SortByColumn(int column)
{
    // Grid row 0 is the header, grid row r > 0 is StringGrid1's row r - 1.
    const int gridRows = StringGrid1->rowCount() + 1;
    const int selectedRow = StringGrid1->currentRow() + 1;

    // Every text carries its row number as three digits, so no two texts are
    // equal and texts equal apart from them keep their top-to-bottom order.
    QStringList texts;
    for (int row = 0; row < gridRows; ++row) {
        const QTableWidgetItem *item = row == 0 ? StringGrid1->horizontalHeaderItem(column)
                                                : StringGrid1->item(row - 1, column);
        texts << (item ? item->text() : QString()) + QString::number(row + 1000).right(3);
    }

    const GridTextOrder order;
    std::vector<int> oldRow(gridRows);
    for (int row = 0; row < gridRows; ++row)
        oldRow[row] = row;
    std::stable_sort(oldRow.begin(), oldRow.end(),
                     [&](int left, int right) { return order(texts[left], texts[right]); });

    // The header sorts first with this table; should a cell ever sort above
    // it, the header still stays the header and the rows keep their order.
    oldRow.erase(std::find(oldRow.begin(), oldRow.end(), 0));

    std::vector<QList<QTableWidgetItem *>> rows(gridRows);
    for (int row = 1; row < gridRows; ++row) {
        for (int col = 0; col < ColumnCount; ++col)
            rows[row] << StringGrid1->takeItem(row - 1, col);
    }
    int newSelectedRow = -1;
    for (int k = 0; k < static_cast<int>(oldRow.size()); ++k) {
        for (int col = 0; col < ColumnCount; ++col)
            StringGrid1->setItem(k, col, rows[oldRow[k]].at(col));
        if (oldRow[k] == selectedRow)
            newSelectedRow = k;
    }
    if (newSelectedRow >= 0)
        StringGrid1->setCurrentCell(newSelectedRow, 0);
}

bool TAlfaListDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == StringGrid1->horizontalHeader()->viewport()) {
            const QPoint pos = StringGrid1->horizontalHeader()->viewport()->mapTo(
                StringGrid1, mouse->position().toPoint());
            StringGrid1MouseDown(mouse->button(), mouse->modifiers(), pos);
            return true;
        }
        // Only the left button chooses a row; the others leave the grid as it is.
        if (watched == StringGrid1->viewport() && mouse->button() != Qt::LeftButton)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
