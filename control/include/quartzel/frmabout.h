#pragma once

#include "quartzel_export.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quartzel {

// The library's about box: title and version, the copyright notice and the emblem. A
// fresh form is built for every showing; nothing survives between them.
class QUARTZEL_EXPORT frmAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

    // The library's 16 x 15 emblem, also the form's window icon.
    static QImage emblem();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The form's widgets, found by these object names from outside.
    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblDescription = nullptr;
    QPushButton *cmdOK = nullptr;
};

} // namespace quartzel
