// A pair of step arrows bound to an entry box, as beside the channel axis
// limits. It only asks: each arrow click or Up/Down key on its box emits
// StepRequested, and the owner decides whether to take the step (the change
// check) and sets the new position.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tervalo {

class UpDown : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int Position() const { return m_position; }
    int Increment() const { return m_increment; }
    void SetMinimum(int minimum) { m_minimum = minimum; }
    void SetMaximum(int maximum) { m_maximum = maximum; }
    void SetPosition(int position) { m_position = position; }
    void SetIncrement(int increment) { m_increment = increment; }

    // The box whose Up and Down keys also step.
    void SetAssociate(QLineEdit *edit);
    QLineEdit *Associate() const { return m_associate; }

    // What a screen reader calls the two arrows.
    void SetAccessibleNames(const QString &up, const QString &down);

    // Clicks an arrow, as a user would.
    void Step(bool up) { emit StepRequested(up); }

signals:
    void StepRequested(bool up);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
    QLineEdit *m_associate = nullptr;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    int m_increment = 1;
};

} // namespace tervalo
