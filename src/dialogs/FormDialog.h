// The behaviour the secondary windows share: FormActivate runs at every
// showing and every activation, windows without a Cancel button keep
// themselves open on Escape, and reference windows open centred on screen and
// always within its available area, shrinking to it when they are too tall.
#pragma once

#include <QDialog>

class QFrame;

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

    // A reference window is centred on its screen at its first showing and
    // afterwards stays where the user left it; at every showing it is fitted
    // to the screen's available area (FitOnScreen).
    void setVisible(bool visible) override;

    // Runs at every showing and activation; nothing by default.
    virtual void FormActivate() {}

    // The area a reference window keeps within: its screen's available area.
    virtual QRect AvailableArea() const;

protected:
    // What the reference windows (alpha table, help) share: a teal window of
    // a fixed size with a close box and no other title buttons, the dialog
    // font, and a sunken bevel at the given place, which is returned.
    QFrame *SetUpReferenceWindow(const QString &title, QSize size, const QRect &bevel);

    // The client height the window is laid out for when the screen has room.
    virtual int DesignHeight() const { return height(); }

    // Lays the window out for a client area at most maximum pixels high, and
    // no higher than DesignHeight; a window that cannot shrink keeps its size.
    virtual void FitHeight(int maximum) { Q_UNUSED(maximum); }

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FitAndPlace();

    Escape m_escape;
    Placement m_placement;
    bool m_placed = false;
};

} // namespace tervalo
