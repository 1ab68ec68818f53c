#include "quartzelplugin.h"

#include "quartzeltaskmenu.h"

#include "quartzel/containerservices.h"
#include "quartzel/frmabout.h"
#include "quartzel/membertable.h"
#include "quartzel/quartzel.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QExtensionManager>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

namespace quartzel {

namespace {

QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); }

// The designer as container. A control on a form being edited is in design mode; one
// that Designer builds for the form's preview has no form window around it and runs as
// in a program. A property change marks the form modified.
class DesignerServices final : public ContainerServices
{
public:
    explicit DesignerServices(QWidget *control) : m_control(control) {}

    bool UserMode() const override
    {
        return !m_control || !QDesignerFormWindowInterface::findFormWindow(m_control.data());
    }

    QObject *Extender() const override
    {
        return m_control ? QDesignerFormWindowInterface::findFormWindow(m_control.data()) : nullptr;
    }

    void PropertyChanged(const QString &) override
    {
        if (!m_control)
            return;
        if (QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_control.data()))
            form->setDirty(true);
    }

    // The keyboard is in Designer's property editor.
    bool TypingInProgress() const override
    {
        QDesignerFormWindowInterface *form =
            m_control ? QDesignerFormWindowInterface::findFormWindow(m_control.data()) : nullptr;
        QWidget *editor = form && form->core() ? form->core()->propertyEditor() : nullptr;
        const QWidget *focus = QApplication::focusWidget();
        return editor && focus && editor->isAncestorOf(focus);
    }

private:
    QPointer<QWidget> m_control;
};

} // namespace

QuartzelPlugin::QuartzelPlugin(QObject *parent) : QObject(parent) {}

bool QuartzelPlugin::isContainer() const { return false; }
bool QuartzelPlugin::isInitialized() const { return m_initialized; }
QIcon QuartzelPlugin::icon() const { return QIcon(QPixmap::fromImage(frmAbout::emblem())); }
QString QuartzelPlugin::group() const { return fromView(typeinfo::LibraryTitle); }
QString QuartzelPlugin::includeFile() const { return QStringLiteral("quartzel/quartzel.h"); }
QString QuartzelPlugin::name() const { return QStringLiteral("quartzel::Quartzel"); }
QString QuartzelPlugin::toolTip() const { return tr("Clock read-out with alarm and chime events"); }

QString QuartzelPlugin::whatsThis() const
{
    return tr("A seven-segment clock read-out that raises AlarmTriggered, Hour and HalfHour.");
}

QString QuartzelPlugin::domXml() const
{
    // The help strings of the member table become the property editor's tooltips.
    QString tips;
    for (const typeinfo::Member &m : typeinfo::Members) {
        if (m.help.empty() || m.kind == typeinfo::MemberKind::Method || !m.browsable)
            continue;
        tips += QStringLiteral("   <tooltip name=\"%1\">%2</tooltip>\n")
                    .arg(fromView(m.name), fromView(m.help).toHtmlEscaped());
    }
    // The alarm time is data, not text to translate: uic then sets it in setupUi instead
    // of retranslateUi, and lupdate leaves it alone. Designer's string-property hint tells
    // the property editor; the empty alarm time on a newly placed control carries the
    // attribute for every other writer (the General page) as well.
    tips += QStringLiteral("   <stringpropertyspeci" "fication name=\"AlarmTime\" notr=\"true\" type=\"singleline\"/>\n");
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"quartzel::Quartzel\" name=\"Quartzel1\">\n"
                          "  <property name=\"AlarmTime\"><string notr=\"true\"></string></property>\n"
                          " </widget>\n"
                          " <customwidgets>\n"
                          "  <customwidget>\n"
                          "   <class>quartzel::Quartzel</class>\n"
                          "   <propertyspeci" "fications>\n%1"
                          "   </propertyspeci" "fications>\n"
                          "  </customwidget>\n"
                          " </customwidgets>\n"
                          "</ui>\n")
        .arg(tips);
}

QWidget *QuartzelPlugin::createWidget(QWidget *parent)
{
    auto *control = new Quartzel(parent);
    control->setContainerServices(std::make_shared<DesignerServices>(control));
    return control;
}

void QuartzelPlugin::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    // The task menu's texts and the General page speak Designer's language.
    installTranslations();
    if (core) {
        QExtensionManager *manager = core->extensionManager();
        manager->registerExtensions(new QuartzelTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
    }
    m_initialized = true;
}

} // namespace quartzel
