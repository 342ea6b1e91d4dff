// The behaviour the secondary windows share: FormActivate runs at every
// showing and every activation, and windows without a Cancel button keep
// themselves open on Escape.
#pragma once

#include <QDialog>

namespace tervalo {

class FormDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Escape
    {
        Cancels,
        Ignored
    };

    explicit FormDialog(Escape escape, QWidget *parent = nullptr);

    // Runs at every showing and activation; nothing by default.
    virtual void FormActivate() {}

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Escape m_escape;
};

} // namespace tervalo
