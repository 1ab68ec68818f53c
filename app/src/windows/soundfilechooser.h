#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace belvane {

// How the file-open dialog is set up before every use.
struct FileOpenRequest
{
    QString title;
    QString filter;        // Qt's form: "Audio Files (*.wav)"
    QString defaultSuffix; // ".wav"; QFileDialog drops the dot
    QString initialFolder;
    QString initialFile;
    bool mustExist = true;
};

// The request for choosing a wave file: title "Select Sound File", the one filter for
// *.wav, default extension .wav, starting in the program's folder with no file name,
// and only an existing file accepted.
FileOpenRequest soundFileOpenRequest();

// Applies a request to a dialog.
void applyFileOpenRequest(QFileDialog &dialog, const FileOpenRequest &request);

// Asks the user for a file. The product asks with QFileDialog; tests install an answer.
class SoundFileChooser
{
public:
    virtual ~SoundFileChooser() = default;
    // The full path of the chosen file, or nothing when the user cancelled or the dialog
    // failed.
    virtual std::optional<QString> chooseFile(QWidget *parent, const FileOpenRequest &request) = 0;
};

SoundFileChooser *soundFileChooser();
// The caller keeps ownership; nullptr goes back to QFileDialog.
void setSoundFileChooser(SoundFileChooser *chooser);

class ScopedSoundFileChooser
{
public:
    explicit ScopedSoundFileChooser(SoundFileChooser *chooser) { setSoundFileChooser(chooser); }
    ~ScopedSoundFileChooser() { setSoundFileChooser(nullptr); }
    ScopedSoundFileChooser(const ScopedSoundFileChooser &) = delete;
    ScopedSoundFileChooser &operator=(const ScopedSoundFileChooser &) = delete;
};

} // namespace belvane
