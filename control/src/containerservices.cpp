/*
 * Shows error messages through a replaceable presenter. Until one is installed, a built-in
 * presenter opens a modal critical message box with a single OK button.
 */
#include "quartzel/containerservices.h"

#include <QMessageBox>

namespace quartzel {

ContainerServices::~ContainerServices() = default;
MessagePresenter::~MessagePresenter() = default;

namespace {

class MessageBoxPresenter final : public MessagePresenter
{
public:
    void showError(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        box.exec();
    }
};

MessagePresenter *g_presenter = nullptr;

} // namespace

MessagePresenter *messagePresenter()
{
    static MessageBoxPresenter standard;
    return g_presenter ? g_presenter : &standard;
}

// A null presenter brings back the built-in message box.
void setMessagePresenter(MessagePresenter *presenter)
{
    g_presenter = presenter;
}

} // namespace quartzel
