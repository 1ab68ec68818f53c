#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Belvane"));
    label.setWindowTitle(QStringLiteral("Belvane"));
    label.show();
    return app.exec();
}
