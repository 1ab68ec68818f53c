/*
 * Picks a sound file through a chooser that can be swapped out. soundFileChooser returns the
 * installed one if any, else a static QFileDialog-based one; installed() keeps the pointer in a
 * function-local static and does not own it. soundFileOpenRequest describes the wave-file request,
 * and applyFileOpenRequest sets up a dialog from any request.
 */
#include "windows/soundfilechooser.h"

#include "common/programfolder.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace belvane {

namespace {

class QtSoundFileChooser final : public SoundFileChooser
{
public:
    std::optional<QString> chooseFile(QWidget *parent, const FileOpenRequest &request) override
    {
        QFileDialog dialog(parent);
        applyFileOpenRequest(dialog, request);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QStringList files = dialog.selectedFiles();
        // No selection, or an empty name, counts as cancelled.
        if (files.isEmpty() || files.first().isEmpty())
            return std::nullopt;
        return QFileInfo(files.first()).absoluteFilePath();
    }
};

SoundFileChooser *&installed()
{
    static SoundFileChooser *chooser = nullptr;
    return chooser;
}

} // namespace

FileOpenRequest soundFileOpenRequest()
{
    FileOpenRequest r;
    // The frmSettings context lets these strings share that dialog's translations.
    r.title = QCoreApplication::translate("belvane::frmSettings", "Select Sound File");
    r.filter = QCoreApplication::translate("belvane::frmSettings", "Audio Files (*.wav)");
    r.defaultSuffix = QStringLiteral(".wav");
    r.initialFolder = programFolder();
    r.mustExist = true;
    return r;
}

void applyFileOpenRequest(QFileDialog &dialog, const FileOpenRequest &request)
{
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    // Selecting the filter as well as setting it makes it the one shown.
    dialog.selectNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setDirectory(request.initialFolder);
    dialog.selectFile(request.initialFile);
}

SoundFileChooser *soundFileChooser()
{
    static QtSoundFileChooser qtChooser;
    // nullptr installed falls back to the Qt chooser.
    return installed() ? installed() : &qtChooser;
}

void setSoundFileChooser(SoundFileChooser *chooser)
{
    installed() = chooser;
}

} // namespace belvane
