#pragma once

#include <QDialog>
#include <QPointer>

#include "common/versioninfo.h"

class QLabel;
class QPushButton;

namespace belvane {

// The program's about box: title, version and the version-information texts.
// Modal to the main window, its parent, so the tray keeps working while it is open.
class frmAbout final : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *mainWindow, const VersionInfo &info = programVersionInfo());
    ~frmAbout() override;

    QLabel *Title = nullptr;
    QLabel *Version = nullptr;
    QLabel *Info = nullptr;
    QPushButton *Ok = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

// Shows the about box and returns when it has closed (for tools and tests; the program
// opens it with frmMain::showAbout, without waiting).
void showAboutBox(QWidget *mainWindow);

} // namespace belvane
