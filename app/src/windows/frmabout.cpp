#include "windows/frmabout.h"

#include "common/programfolder.h"
#include "windows/twips.h"
#include "windows/titlebar.h"
#include "windows/x11windowhints.h"

#include <QLabel>
#include <QPushButton>

namespace belvane {

namespace {

QLabel *centredLabel(QWidget *parent, int left, int top, int width, int height,
                     const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    TwipsLayout::place(l, left, top, width, height);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

} // namespace

frmAbout::frmAbout(QWidget *mainWindow, const VersionInfo &info)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                  | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Modal to the main window only: the tray and its menu keep working.
    setWindowModality(mainWindow ? Qt::WindowModal : Qt::ApplicationModal);
    setWindowTitle(tr("About Belvane"));
    keepToOfferedStates(this);

    Title = centredLabel(this, 120, 120, 3855, 255, "Title");
    Version = centredLabel(this, 120, 600, 3855, 255, "Version");
    Info = centredLabel(this, 120, 1080, 3855, 1455, "Info");
    Ok = new QPushButton(tr("OK"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    TwipsLayout::place(Ok, 1440, 3360, 1215, 375);
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    Title->setText(applicationTitle());
    Version->setText(tr("Version %1.%2.%3").arg(info.major).arg(info.minor).arg(info.revision));
    // Each block ends in two carriage returns; a label breaks lines at \n, so they are
    // shown as such.
    const QString breaks = QStringLiteral("\n\n");
    //: The about box's line above the maker's name
    QString text = tr("By") + breaks;
    text += info.companyName + breaks;
    text += tr("Copyright %1").arg(info.legalCopyright) + breaks;
    text += info.comments + breaks;
    Info->setText(text);

    TwipsLayout::apply(this, {4020, 3915});
    useOwnTitleBarWhereQtDrawsOne(this);
    centreDialog(this);
}

frmAbout::~frmAbout() = default;

void showAboutBox(QWidget *mainWindow)
{
    frmAbout box(mainWindow);
    box.exec();
}

void frmAbout::showEvent(QShowEvent *event)
{
    // Stays where it opened, out of the taskbar, neither resized nor minimised.
    setSkipTaskbar(this);
    setFixedPlaceHints(this, FixedWindowKind::Dialog);
    QDialog::showEvent(event);
}

} // namespace belvane
