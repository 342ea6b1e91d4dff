// The about box: the competition, the task and its makers. The main window
// shows it modally from "Névjegy"; its result is not used.
#pragma once

#include "FormDialog.h"

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public tervalo::FormDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // Gives the task's title its pale yellow, at every activation.
    void FormActivate() override;

    QFrame *Panel1 = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *OKButton = nullptr;
};
