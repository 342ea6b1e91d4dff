// The behaviour the secondary windows share: FormActivate runs at every
// showing and every activation, windows without a Cancel button keep
// themselves open on Escape, and reference windows open centred on screen.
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

    enum class Placement
    {
        Platform,
        CentredOnScreenOnce
    };

    explicit FormDialog(Escape escape, QWidget *parent = nullptr,
                        Placement placement = Placement::Platform);

    // Centres the window on its screen at its first showing when asked to;
    // afterwards it stays where the user left it.
    void setVisible(bool visible) override;

    // Runs at every showing and activation; nothing by default.
    virtual void FormActivate() {}

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Escape m_escape;
    Placement m_placement;
    bool m_placed = false;
};

} // namespace tervalo
