#pragma once

#include <QDialog>
#include <QPointer>

#include "versioninfo.h"

class QLabel;
class QPushButton;

namespace belvane {

// The program's about box: title, version and the version-information texts.
// While it is open the main window is disabled; however it closes, it enables the main
// window again, even one that is hidden.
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
    void done(int result) override;
    void showEvent(QShowEvent *event) override;

private:
    void enableMainWindow();

    QPointer<QWidget> m_mainWindow;
};

// Shows the about box modally (main window's "&About Belvane", the tray's "&About").
void showAboutBox(QWidget *mainWindow);

} // namespace belvane
