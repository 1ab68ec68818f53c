#include "quartzelaccessible.h"

#include "quartzel/quartzel.h"

#include <QAccessibleWidget>

namespace quartzel {

namespace {

// What assistive technology sees. AT-SPI has no clock role (Qt's Clock role arrives as
// "unknown", which screen readers skip), so the control is a label whose name is the time
// it shows, as a screen reader reads a clock in a status bar; a name the host gives the
// control takes the name's place and the time stays in the text. The text interface
// carries the shown time in either case; it is read-only and has no caret.
class QuartzelAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit QuartzelAccessible(Quartzel *w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = clock()->accessibleName();
            if (!name.isEmpty())
                return name;
            return shown().isEmpty() ? Quartzel::tr("Clock") : shown();
        }
        case QAccessible::Value:
            return shown();
        case QAccessible::Description: {
            const QString d = clock()->accessibleDescription();
            return d.isEmpty() ? Quartzel::tr("Clock") : d;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    Quartzel *clock() const { return static_cast<Quartzel *>(widget()); }
    QString shown() const { return clock()->displayedTimeText(); }
};

} // namespace

QAccessibleInterface *quartzelAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("quartzel::Quartzel") && object && object->isWidgetType())
        return new QuartzelAccessible(static_cast<Quartzel *>(object));
    return nullptr;
}

} // namespace quartzel
