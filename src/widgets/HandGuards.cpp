#include "HandGuards.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tervalo {

namespace {

class WheelNeedsFocus : public QObject
{
public:
    explicit WheelNeedsFocus(QWidget *widget) : QObject(widget)
    {
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

class SingleClicks : public QObject
{
public:
    explicit SingleClicks(QAbstractButton *button) : QObject(button)
    {
        button->installEventFilter(this);
    }

protected:
    // Without its press, the second click's release finds the button up and
    // clicks nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonDblClick;
    }
};

// The room a line edit gives its text: its contents less the frame, the
// text margins and the edit's own margin of 2 pixels on each side.
double TextRoom(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return contents.width() - 2 * 2;
}

// The pixel size, at most the font's own, at which the text fits the box.
int FittingPixelSize(const QLineEdit *box, const QString &text, int ownPixelSize)
{
    // Smaller than this, no digit could be read anyway.
    constexpr int SmallestPixelSize = 6;
    const double room = TextRoom(box);
    QFont font = box->font();
    int size = ownPixelSize;
    for (; size > SmallestPixelSize; --size) {
        font.setPixelSize(size);
        // The edit scrolls once the text and its cursor need more than the room.
        if (QFontMetricsF(font).horizontalAdvance(text) + 1 <= room)
            break;
    }
    return size;
}

class FontFitter : public QObject
{
public:
    explicit FontFitter(QLineEdit *box) : QObject(box), m_box(box), m_ownFont(box->font())
    {
        connect(box, &QLineEdit::textChanged, this, &FontFitter::Fit);
        Fit(box->text());
    }

private:
    void Fit(const QString &text)
    {
        QFont font = m_ownFont;
        font.setPixelSize(FittingPixelSize(m_box, text, m_ownFont.pixelSize()));
        if (font != m_box->font())
            m_box->setFont(font);
        // The start of a value is its sign and leading digits.
        m_box->setCursorPosition(0);
    }

    QLineEdit *m_box;
    QFont m_ownFont;
};

} // namespace

void IgnoreWheelWithoutFocus(QWidget *widget)
{
    new WheelNeedsFocus(widget);
}

void IgnoreDoubleClicks(QAbstractButton *button)
{
    new SingleClicks(button);
}

void ShrinkFontToFit(QLineEdit *box)
{
    new FontFitter(box);
}

} // namespace tervalo
